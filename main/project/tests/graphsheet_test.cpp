#include "main/project/tests/sheetfixture.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/hosthelpers.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/streams/streamvalues.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectloadstruct.h"
#include "main/project/projectmanagerstate.h"

#include <QFileInfo>

namespace {

Draxon::IApplication& Host()
{
    return *CDA::GetDraxonApplication();
}

void CloseHostDocuments()
{
    while (Host().DocumentCount() > 0)
        Host().Document(0)->Close();
}

Draxon::CObjectData Circle(double x)
{
    Draxon::CObjectData d;
    d.eType = Draxon::EObjType::Circle;
    d.points = {{x, 10}};
    d.dRadius = 2;
    return d;
}

} // namespace

// A project with one document of two graphic sheets whose drawings are packed in the project
// file on disk.
class GraphSheet : public CProjectFileTest
{
protected:
    void SetUp() override
    {
        CProjectFileTest::SetUp();
        CloseHostDocuments();
        CProjectManagerState::Instance() = CProjectManagerState();
        m_pProject = CProjectContainer::Instance().AddProject();
        m_pProject->SetName("Схема");
        ASSERT_TRUE(m_pProject->GetProjectFile().CreateNew("Схема"));
        m_pDoc = AddDocument(*m_pProject);
        m_pDoc->SetID(21);
        m_pDoc->SetName("Схема");
        m_pSheet = m_pDoc->Add<CGraphSheet>(3, "Лист 1");
        m_pOther = m_pDoc->Add<CGraphSheet>(5, "Лист 2");
        for (CGraphSheet* pSheet : {m_pSheet, m_pOther}) {
            ASSERT_TRUE(pSheet->CreateSheet());
            pSheet->GetHostDocument()->AddObject(Circle(pSheet->GetID()));
            ASSERT_TRUE(pSheet->CloseSheet());
        }
        m_pProject->GetProjectFile().SetPath(Path("Схема.vxp"));
        ASSERT_TRUE(m_pProject->SaveToFile(false));
        for (CGraphSheet* pSheet : {m_pSheet, m_pOther}) {
            pSheet->ResetChangeMarks();
            pSheet->RemoveSheetFile();
        }
        VXWin::CMessageBoxService::Clear();
    }
    void TearDown() override
    {
        CloseHostDocuments();
        CProjectContainer& container = CProjectContainer::Instance();
        container.SetActiveSheet(nullptr);
        m_pProject->GetProjectFile().Clear();
        container.RemoveProject(m_pProject->GetProjectNumber());
        CProjectManagerState::Instance() = CProjectManagerState();
        CProjectFileTest::TearDown();
    }
    QString WorkingPath(const CSheetBase& sheet) const
    {
        return m_pProject->GetProjectFile().GetSheetFilePath(sheet);
    }

    CProject* m_pProject = nullptr;
    CSheetsDocument* m_pDoc = nullptr;
    CGraphSheet* m_pSheet = nullptr;
    CGraphSheet* m_pOther = nullptr;
};

TEST_F(GraphSheet, CreatedSheetIsBoundMarkedAndSetUp)
{
    CGraphSheet* pNew = m_pDoc->Add<CGraphSheet>(9, "Новый");
    ASSERT_TRUE(pNew->CreateSheet());
    Draxon::IDocument* pDoc = pNew->GetHostDocument();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_TRUE(pNew->IsOpen());
    EXPECT_EQ(pNew->GetFilePath(), WorkingPath(*pNew));
    EXPECT_EQ(pDoc->Information(), "Название проекта: Новый");
    EXPECT_EQ(pDoc->View(pDoc->ViewCount() - 1).sName, "Вид 1");
    EXPECT_EQ(pDoc->ActiveView(), pDoc->View(pDoc->ViewCount() - 1).nNumber);
    EXPECT_EQ(GetDocumentLibraryID(pDoc->Reference()), 21u);
    EXPECT_EQ(CProjectContainer::Instance().GetActiveSheet(), pNew);
    EXPECT_EQ(pNew->GetFormats().size(), 1u);
    // The grid follows the system setting (on by default).
    EXPECT_TRUE(Host().IsCommandOn(CGraphSheet::kGridCommand));
}

TEST_F(GraphSheet, OpenSaveCloseGoThroughTheWorkingFolderAndTheProjectFile)
{
    ASSERT_TRUE(m_pSheet->OpenSheet());
    Draxon::IDocument* pDoc = m_pSheet->GetHostDocument();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_TRUE(m_pSheet->IsExtracted());
    EXPECT_EQ(pDoc->ObjectCount(), 1u);
    EXPECT_EQ(pDoc->PathName(), WorkingPath(*m_pSheet));
    EXPECT_TRUE(m_pSheet->IsDocumentActive());
    EXPECT_FALSE(m_pSheet->IsDocumentModified());

    pDoc->AddObject(Circle(50));
    EXPECT_TRUE(m_pSheet->IsDocumentModified());
    const QString sStem = WorkingPath(*m_pSheet).chopped(4);
    WriteBytes(sStem + ".bak", "old backup");
    m_pSheet->SaveSheet();
    EXPECT_FALSE(m_pSheet->IsDocumentModified());
    EXPECT_FALSE(QFileInfo::exists(sStem + ".bak"));
    EXPECT_TRUE(m_pSheet->IsDocumentChanged());

    // Packed into the project file, then the sheet closes and its working file goes.
    ASSERT_TRUE(m_pProject->SaveToFile(false));
    ASSERT_TRUE(m_pSheet->CloseSheet());
    EXPECT_FALSE(m_pSheet->IsOpen());
    EXPECT_EQ(m_pSheet->GetHostDocument(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(WorkingPath(*m_pSheet)));
    EXPECT_EQ(Host().DocumentCount(), 0);
    EXPECT_EQ(CProjectContainer::Instance().GetActiveSheet(), nullptr);

    // Extracted again from the project file with the saved edit.
    ASSERT_TRUE(m_pSheet->OpenSheet());
    EXPECT_EQ(m_pSheet->GetHostDocument()->ObjectCount(), 2u);
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());
}

TEST_F(GraphSheet, HiddenModeOpensInvisibleWritesTheExportCopyAndCloses)
{
    CProjectManagerState& state = CProjectManagerState::Instance();
    state.m_bExists = true;
    state.m_nHiddenMode = 1;
    ASSERT_TRUE(m_pSheet->OpenSheet());
    EXPECT_EQ(state.m_nVisibleDocuments, 0);
    EXPECT_FALSE(m_pSheet->IsOpen());
    EXPECT_EQ(Host().DocumentCount(), 0);
    const QString sExport = WorkingPath(*m_pSheet).chopped(4) + ".exp";
    ASSERT_TRUE(QFileInfo::exists(sExport));
    // The export copy is a plain drawing: no library attribute on the document.
    Draxon::IDocument* pExport = Host().OpenDocument(sExport, false);
    EXPECT_FALSE(pExport->IsVisible());
    EXPECT_EQ(GetDocumentLibraryID(pExport->Reference()), 0u);
    EXPECT_EQ(pExport->ObjectCount(), 1u);
}

class CCircuitDocument : public CSheetsDocument
{
public:
    using CSheetsDocument::CSheetsDocument;
    int GetType() const override { return 0; }
};

TEST_F(GraphSheet, AFailedOpenIsReportedAndOffersRecoveryForCircuitDocuments)
{
    // A drawing damaged in the working folder after extraction: the replacement file of the
    // project manager stands for it.
    const QString sDamaged = Path("damaged.dxq");
    WriteBytes(sDamaged, "not a drawing");
    CProjectManagerState& state = CProjectManagerState::Instance();
    state.m_bExists = true;
    state.m_sReplacementFile = sDamaged;
    EXPECT_FALSE(m_pSheet->OpenSheet());
    auto shown = VXWin::CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].sText, "Невозможно открыть лист " + WorkingPath(*m_pSheet) + ".");
    EXPECT_EQ(shown[0].sCaption, "Ошибка");
    EXPECT_TRUE(state.m_sReplacementFile.isEmpty());
    EXPECT_FALSE(m_pSheet->IsOpen());

    // A circuit sheet whose drawing cannot be read may be made anew.
    auto* pCircuit = static_cast<CCircuitDocument*>(m_pProject->GetDocuments().AppendDocument(
        std::make_unique<CCircuitDocument>(&m_pProject->GetDocuments())));
    CGraphSheet* pSheet = pCircuit->Add<CGraphSheet>(11, "Э3");
    for (const auto eAnswer : {VXWin::EMsgResult::No, VXWin::EMsgResult::Yes}) {
        VXWin::CMessageBoxService::Clear();
        WriteBytes(WorkingPath(*pSheet), "not a drawing");
        pSheet->SetExtracted(true);
        pSheet->SetEdited(true);
        VXWin::CMessageBoxService::QueueAnswer(eAnswer);
        EXPECT_EQ(pSheet->OpenSheet(), eAnswer == VXWin::EMsgResult::Yes);
        shown = VXWin::CMessageBoxService::Shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].sText, "Невозможно открыть лист " + WorkingPath(*pSheet) +
                                      ". Выполнить восстановление?");
    }
    EXPECT_TRUE(pSheet->IsOpen());
    EXPECT_EQ(pSheet->GetHostDocument()->ObjectCount(), 0u);
}

TEST_F(GraphSheet, ReplacementFileIsCopiedBeforeTheWorkingFileGoes)
{
    CProjectManagerState& state = CProjectManagerState::Instance();
    state.m_bExists = true;
    // A replacement that cannot be copied leaves the working file in place.
    state.m_sReplacementFile = Path("absent.dxq");
    ASSERT_TRUE(m_pSheet->OpenSheet());
    EXPECT_EQ(m_pSheet->GetHostDocument()->ObjectCount(), 1u);
    ASSERT_TRUE(m_pSheet->CloseSheet());

    // A real replacement takes the working file's place once.
    Draxon::IDocument* pOther = Host().AddDocument(Draxon::EDocKind::Sheet, false);
    pOther->AddObject(Circle(1));
    pOther->AddObject(Circle(2));
    pOther->AddObject(Circle(3));
    pOther->SaveAs(Path("replacement.dxq"));
    pOther->Close();
    state.m_sReplacementFile = Path("replacement.dxq");
    ASSERT_TRUE(m_pSheet->OpenSheet());
    EXPECT_EQ(m_pSheet->GetHostDocument()->ObjectCount(), 3u);
    EXPECT_TRUE(state.m_sReplacementFile.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(Path("replacement.dxq")));
}

TEST_F(GraphSheet, ClosingKeepsUnsavedChanges)
{
    ASSERT_TRUE(m_pSheet->OpenSheet());
    m_pSheet->GetHostDocument()->AddObject(Circle(70));
    ASSERT_TRUE(m_pSheet->CloseSheet());
    EXPECT_EQ(Host().DocumentCount(), 0);
    // The edit is in the working file, which stays until the project file holds it.
    EXPECT_TRUE(QFileInfo::exists(WorkingPath(*m_pSheet)));
    ASSERT_TRUE(m_pSheet->OpenSheet());
    EXPECT_EQ(m_pSheet->GetHostDocument()->ObjectCount(), 2u);
    ASSERT_TRUE(m_pProject->SaveToFile(false));
    ASSERT_TRUE(m_pSheet->CloseSheet());
    EXPECT_FALSE(QFileInfo::exists(WorkingPath(*m_pSheet)));
}

TEST_F(GraphSheet, OperationsOnASheetUseItsOwnDocumentNotTheActiveOne)
{
    ASSERT_TRUE(m_pSheet->OpenSheet());
    m_pSheet->GetHostDocument()->SetLayoutFormat(0, Draxon::CSheetFormat{3, false, 1, 0, 0, 2});
    ASSERT_TRUE(m_pOther->OpenSheet());
    Draxon::IDocument* pOtherDoc = m_pOther->GetHostDocument();
    ASSERT_EQ(Host().ActiveDocument(), pOtherDoc);

    EXPECT_EQ(m_pSheet->UpdateFormatName(), "A3");
    EXPECT_EQ(m_pOther->UpdateFormatName(), "A4");
    ASSERT_TRUE(m_pSheet->UpdateFormats());
    EXPECT_EQ(m_pSheet->GetFormats()[0], (CFormatRect{0, 297, 420, 0}));

    // Closing the first sheet closes its document, not the active one of the second sheet.
    ASSERT_TRUE(m_pSheet->CloseSheet());
    EXPECT_FALSE(m_pSheet->IsOpen());
    ASSERT_EQ(Host().DocumentCount(), 1);
    EXPECT_EQ(Host().Document(0), pOtherDoc);
    EXPECT_TRUE(m_pOther->IsOpen());
    EXPECT_TRUE(pOtherDoc->IsOpen());
}

TEST_F(GraphSheet, AStoredPathNeverSteersWhereFilesGo)
{
    const QString sForeign = Path("foreign.dxq");
    WriteBytes(sForeign, "someone else's file");
    m_pSheet->SetFilePath(sForeign);
    m_pSheet->RemoveSheetFile();
    EXPECT_TRUE(QFileInfo::exists(sForeign));

    ASSERT_TRUE(m_pSheet->OpenSheet());
    m_pSheet->SetFilePath(sForeign);
    m_pSheet->GetHostDocument()->AddObject(Circle(80));
    m_pSheet->SaveSheet();
    EXPECT_EQ(ReadBytes(sForeign), "someone else's file");
    EXPECT_EQ(m_pSheet->GetFilePath(), WorkingPath(*m_pSheet));

    // A path read from a stream is kept for the stream only; the project writer packs the
    // working file.
    omemstream out;
    m_pSheet->SetFilePath(sForeign);
    m_pSheet->Save(out);
    CGraphSheet loaded(m_pProject, 0);
    loaded.SetDocument(m_pDoc);
    imemstream in(out.bytes());
    CProjectLoadStruct ls(in, CProject::kFormatVersion, m_pProject);
    ASSERT_TRUE(loaded.Load(ls));
    EXPECT_EQ(loaded.GetFilePath(), sForeign);
    ASSERT_TRUE(m_pProject->SaveToFile(false));
    EXPECT_EQ(ReadBytes(sForeign), "someone else's file");
}

TEST_F(GraphSheet, StampCellsAreEscapedWrittenOnceAndKeepPositiveHeights)
{
    ASSERT_TRUE(m_pSheet->OpenSheet());
    Draxon::IDocument* pDoc = m_pSheet->GetHostDocument();
    m_pSheet->SetStampCell(0, 9, {"ООО «Ток & $вет»"});
    const Draxon::CStampText text = pDoc->StampText(0, 9);
    ASSERT_EQ(text.size(), 1u);
    ASSERT_EQ(text[0].size(), 1u);
    EXPECT_EQ(text[0][0].sText, EscapeHostText("ООО «Ток & $вет»", true));
    EXPECT_NE(text[0][0].sText, "ООО «Ток & $вет»");
    EXPECT_EQ(m_pSheet->GetStampCellTextAt(9, 0), "ООО «Ток & $вет»");

    // The same lines again do not touch the document.
    pDoc->SetModified(false);
    m_pSheet->SetStampCell(0, 9, {"ООО «Ток & $вет»"});
    EXPECT_FALSE(pDoc->IsModified());

    // Many lines share the cell and never get a height of zero or less.
    QStringList many;
    for (int i = 0; i < 30; ++i)
        many.append(QString::number(i));
    m_pSheet->SetStampCell(0, 10, many);
    const Draxon::CStampText crowded = pDoc->StampText(0, 10);
    ASSERT_EQ(crowded.size(), 1u);
    ASSERT_EQ(crowded[0].size(), 30u);
    for (const Draxon::CStampItem& item : crowded[0])
        EXPECT_GT(item.dHeight, 0);
    // An index beyond the layout sheets writes nothing.
    m_pSheet->SetStampCell(1, 11, {"нет"});
    EXPECT_TRUE(pDoc->StampText(0, 11).empty());
}

TEST(StampTextHeight, ByLineCount)
{
    struct SCase
    {
        int nLines;
        bool bTable;
        double dHeight; // 0: the font's own height stays
    };
    const SCase cases[] = {
        {1, false, 0},
        {1, true, 0},
        {4, false, 0},
        {5, false, 3.5},
        {6, false, 20.0 / 6 - 0.6},
        {10, false, 1.0},
        {14, false, 10.0 / 14},
        {15, false, 10.0 / 15},
        {40, false, 10.0 / 40},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nLines);
        EXPECT_NEAR(CSheetBase::StampTextHeight(c.nLines, c.bTable), c.dHeight, 1e-12);
    }
}
