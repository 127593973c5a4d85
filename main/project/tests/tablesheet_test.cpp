#include "main/project/tests/sheetfixture.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/hosthelpers.h"
#include "main/project/projectcontainer.h"

#include "main/entry/streams/streamvalues.h"

#include <QFileInfo>

TEST(TableSheetText, WrapTextLines)
{
    struct SCase
    {
        const char* pszText;
        int nWidth;
        const char* pszWrapped;
    };
    const SCase cases[] = {
        {"one two three four five six", 10, "one two\nthree four\nfive six"},
        {"  short  ", 10, "short"},
        {"nospaceatallbutlong", 5, "nospaceatallbutlong"},
        {"a   b", 1, "a\n  b"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszText);
        QString sText = c.pszText;
        EXPECT_EQ(WrapTextLines(sText, c.nWidth), c.pszWrapped);
    }
}

TEST(TableSheetText, StampLinesSplitAtBackslashes)
{
    QStringList lines;
    BuildStampLines(lines, "А\\\\Б", "В");
    EXPECT_EQ(lines, QStringList({"А", "Б", "В"}));
    BuildStampLines(lines, " ", "");
    EXPECT_TRUE(lines.isEmpty());
}

class TableSheet : public CProjectFileTest
{
protected:
    void SetUp() override
    {
        CProjectFileTest::SetUp();
        CloseHostDocuments();
        m_pProject = CProjectContainer::Instance().AddProject();
        m_pProject->SetName("Таблицы");
        ASSERT_TRUE(m_pProject->GetProjectFile().CreateNew("Таблицы"));
        m_pDoc = AddDocument(*m_pProject);
        m_pDoc->SetName("Перечень");
        m_pSheet = m_pDoc->Add<CTableSheet>(4, "Перечень 1");
        // A table document has its one sheet, named after the document.
        CSheetsDocument* pOtherDoc = AddDocument(*m_pProject);
        pOtherDoc->SetName("Другая");
        m_pOther = pOtherDoc->Add<CTableSheet>(6, "Другая");
        // Two table documents made by the host, kept in the project file.
        for (CTableSheet* pSheet : {m_pSheet, m_pOther}) {
            Draxon::IDocument* pHostDoc =
                Host().AddDocument(Draxon::EDocKind::Specification, false);
            pHostDoc->SetStampCell(2, pSheet->GetName());
            const QString sPath = m_pProject->GetProjectFile().GetSheetFilePath(*pSheet);
            pHostDoc->SaveAs(sPath);
            pHostDoc->Close();
            pSheet->SetFilePath(sPath);
            pSheet->SetEdited(true);
        }
        m_pProject->GetProjectFile().SetPath(Path("Таблицы.vxp"));
        ASSERT_TRUE(m_pProject->SaveToFile(false));
        m_pSheet->ResetChangeMarks();
        m_pOther->ResetChangeMarks();
    }
    void TearDown() override
    {
        CloseHostDocuments();
        CProjectContainer& container = CProjectContainer::Instance();
        container.SetActiveSheet(nullptr);
        m_pProject->GetProjectFile().Clear();
        container.RemoveProject(m_pProject->GetProjectNumber());
        CTableSheet::SetProjectManagerState(false, false);
        CProjectFileTest::TearDown();
    }

    CProject* m_pProject = nullptr;
    CSheetsDocument* m_pDoc = nullptr;
    CTableSheet* m_pSheet = nullptr;
    CTableSheet* m_pOther = nullptr;
};

TEST_F(TableSheet, OpensFromTheProjectFileAndSwitchesBetweenSheets)
{
    CTableSheet::SetProjectManagerState(true, false);
    ASSERT_TRUE(m_pProject->CloseDocument(m_pSheet));
    EXPECT_TRUE(m_pSheet->IsOpen());
    ASSERT_NE(m_pSheet->GetHostDocument(), nullptr);
    EXPECT_EQ(m_pSheet->GetHostDocument()->StampCell(2), "Перечень 1");
    EXPECT_EQ(CProjectContainer::Instance().GetActiveSheet(), m_pSheet);

    // An edit in the host is saved into the project before the sheet is switched.
    m_pSheet->GetHostDocument()->SetStampCell(2, "Изменено");
    m_pSheet->GetHostDocument()->SetModified(true);
    ASSERT_TRUE(m_pProject->CloseDocument(m_pOther));
    EXPECT_FALSE(m_pSheet->IsOpen());
    EXPECT_FALSE(QFileInfo::exists(m_pSheet->GetFilePath()));
    EXPECT_TRUE(m_pOther->IsOpen());
    EXPECT_EQ(Host().DocumentCount(), 1);
    EXPECT_TRUE(Host().IsRedrawEnabled());
    EXPECT_TRUE(m_pProject->GetProjectFile().IsModified());

    ASSERT_TRUE(m_pProject->CloseDocument(m_pSheet));
    EXPECT_EQ(m_pSheet->GetHostDocument()->StampCell(2), "Изменено");
}

TEST_F(TableSheet, SaveWithoutTheProjectManagerWritesAnExportCopy)
{
    ASSERT_TRUE(m_pSheet->OpenSheet());
    const QByteArray before = ReadBytes(m_pSheet->GetFilePath());
    m_pSheet->SaveSheet();
    EXPECT_EQ(ReadBytes(m_pSheet->GetFilePath()), before);
    const QString sExport = m_pSheet->GetFilePath().chopped(4) + ".exp";
    EXPECT_TRUE(QFileInfo::exists(sExport));
    EXPECT_TRUE(m_pSheet->CloseSheet());
    EXPECT_FALSE(QFileInfo::exists(m_pSheet->GetFilePath()));
}

TEST_F(TableSheet, TitleBlockTravelsThroughItsRecord)
{
    ASSERT_TRUE(m_pSheet->OpenSheet());
    Draxon::IDocument* pDoc = m_pSheet->GetHostDocument();
    pDoc->SetStampCell(1, "АБВГ.001\nСхема");
    // Host texts hold the escaped form; the record holds the document's text.
    pDoc->SetStampCell(9, EscapeHostText("Завод & $1", true));
    pDoc->SetStampCell(112, "не переносится");
    omemstream out;
    m_pSheet->WriteStamp(out);
    imemstream check(out.bytes());
    QString sFirst;
    QString sSecond;
    ReadString(check, sFirst);
    ReadString(check, sSecond);
    EXPECT_EQ(sFirst, "АБВГ.001");
    EXPECT_EQ(sSecond, "Схема");
    QString sText;
    for (int i = 0; i < 4; ++i)
        ReadString(check, sText);
    EXPECT_EQ(sText, "Завод & $1");

    ASSERT_TRUE(m_pSheet->CloseSheet());
    ASSERT_TRUE(m_pOther->OpenSheet());
    imemstream in(out.bytes());
    m_pOther->ReadStamp(in);
    EXPECT_EQ(m_pOther->GetHostDocument()->StampCell(1), "АБВГ.001\nСхема");
    EXPECT_EQ(m_pOther->GetHostDocument()->StampCell(9), EscapeHostText("Завод & $1", true));
    EXPECT_NE(m_pOther->GetHostDocument()->StampCell(9), "Завод & $1");
    EXPECT_EQ(m_pOther->GetHostDocument()->StampCell(112), "");
    EXPECT_EQ(m_pOther->GetHostDocument()->StampCell(2), "Перечень 1");
}

TEST_F(TableSheet, ASheetMissingFromTheFileIsNotOpened)
{
    CSheetsDocument* pNewDoc = AddDocument(*m_pProject);
    pNewDoc->SetName("Новый");
    CTableSheet* pNew = pNewDoc->Add<CTableSheet>(8, "Новый");
    EXPECT_FALSE(pNew->OpenSheet());
    const auto shown = VXWin::CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].sText.startsWith("Невозможно открыть лист Новый."));
    EXPECT_FALSE(pNew->IsOpen());
    // No active host document to bind.
    EXPECT_FALSE(pNew->WriteDocumentID(0));
}

TEST_F(TableSheet, ClosingKeepsUnsavedChangesUntilTheProjectFileHoldsThem)
{
    CTableSheet::SetProjectManagerState(true, false);
    ASSERT_TRUE(m_pSheet->OpenSheet());
    m_pSheet->GetHostDocument()->SetStampCell(2, "Правка");
    m_pSheet->GetHostDocument()->SetModified(true);
    // The sheet closes itself: nothing saved the edit before.
    ASSERT_TRUE(m_pSheet->CloseSheet());
    EXPECT_TRUE(QFileInfo::exists(m_pSheet->GetFilePath()));
    ASSERT_TRUE(m_pSheet->OpenSheet());
    EXPECT_EQ(m_pSheet->GetHostDocument()->StampCell(2), "Правка");
    ASSERT_TRUE(m_pSheet->CloseSheet());
    ASSERT_TRUE(m_pProject->SaveToFile(false));
    ASSERT_TRUE(m_pSheet->OpenSheet());
    EXPECT_EQ(m_pSheet->GetHostDocument()->StampCell(2), "Правка");
}

TEST_F(TableSheet, StampRecordComesFromTheSheetsOwnDocument)
{
    ASSERT_TRUE(m_pSheet->OpenSheet());
    ASSERT_TRUE(m_pOther->OpenSheet());
    m_pOther->GetHostDocument()->Activate(); // the host shows the other sheet
    omemstream out;
    m_pSheet->WriteStamp(out);
    imemstream in(out.bytes());
    QString sText;
    for (int i = 0; i < 3; ++i)
        ReadString(in, sText);
    EXPECT_EQ(sText, "Перечень 1");
}
