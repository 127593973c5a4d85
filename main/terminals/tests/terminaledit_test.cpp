// The edit request of a strip table in a document of the real host: the selected table's strip
// opens in its property sheet, answered as a person would; a wrong selection or a table the
// project lost is told.

#include "main/entry/host/libraryattributes.h"
#include "main/terminals/terminallayouts.h"
#include "main/terminals/tests/ugoclampfixture.h"
#include "main/terminals/ugoterminalcontainer.h"
#include "platform/draxon/draxontypes.h"
#include "platform/draxon/idrawingobject.h"
#include "platform/win/batchmode.h"
#include "platform/win/ui/dialogservice.h"

namespace {

class TerminalEditTest : public UGOClampFixture
{
protected:
    void SetUp() override
    {
        UGOClampFixture::SetUp();
        VXWin::SetBatchMode(true);
        VXWin::CDialogService::Clear();
        m_pDoc->Activate();
        m_pStrip = AddStrip(30);
        m_pTable = m_project.GetUGOTerminalContainer().CreateTable(m_pSheet, {}, false, false, false, false);
        auto pGraph = std::make_unique<CTerminal::GraphTerminal>();
        pGraph->m_lstTables = {m_pTable->GetID()};
        m_pTable->SetGraph(m_pStrip->AddGraphTerminal(std::move(pGraph)));
        m_pTable->SetTerminal(m_pStrip);
        m_pTable->SetTerminalID(30);
    }
    void TearDown() override
    {
        VXWin::CDialogService::Clear();
        UGOClampFixture::TearDown();
    }
    // A host object standing for the table with the id, selected alone or beside another.
    void SelectTableObject(std::uint32_t nTableID, bool bWithAnother = false)
    {
        m_pDoc->ClearSelection();
        Draxon::CObjectData data;
        data.points = {QPointF(10, 10)};
        Draxon::IDrawingObject* pObject = m_pDoc->AddObject(data);
        SetLibraryAttribute(pObject->Reference(), 26, 0, nTableID, false);
        m_pDoc->Select(pObject, true);
        if (bWithAnother)
            m_pDoc->Select(m_pDoc->AddObject(data), true);
    }
    void Answer(const char* pszButton)
    {
        VXWin::CDialogService::QueueAnswer({QStringLiteral("Свойства клеммника XT30"),
                                            {{QStringLiteral("designation"), QStringLiteral("XT9")}},
                                            {QString::fromLatin1(pszButton)}});
    }

    // The sheet takes the active host document as its open drawing, as opening it does.
    void ShowSheet(bool bShown)
    {
        struct CBinding : CSheetBase
        {
            using CSheetBase::BindDocuments;
            using CSheetBase::ReleaseDocuments;
        };
        m_pSheet->SetOpen(bShown);
        if (bShown)
            (m_pSheet->*&CBinding::BindDocuments)(m_pDoc);
        else
            (m_pSheet->*&CBinding::ReleaseDocuments)();
    }

    CTerminal* m_pStrip = nullptr;
    CUGOTerminal* m_pTable = nullptr;
};

TEST_F(TerminalEditTest, TheSelectedTablesStripTakesWhatTheSheetAnswers)
{
    SelectTableObject(m_pTable->GetID());
    Answer("cancel");
    ASSERT_TRUE(m_pTable->GetViewName().isEmpty());
    m_project.GetTerminalContainer().EditUGOTerminal();
    EXPECT_EQ(m_pTable->GetViewName(), QStringLiteral("1")) << "the sheet shows where it stands";
    ASSERT_EQ(VXWin::CDialogService::Shown().size(), 1u);
    EXPECT_TRUE(VXWin::CDialogService::Shown().front().sError.isEmpty())
        << VXWin::CDialogService::Shown().front().sError.toStdString();
    EXPECT_EQ(m_pStrip->GetDesignation(), QStringLiteral("XT30")) << "Cancel changes nothing";
    EXPECT_FALSE(m_pTable->IsModified());

    // Shown in the active document, the table is drawn anew with the designation.
    m_pTable->m_bShowDesignation = 1;
    const std::uint32_t nObject = m_pTable->Draw(m_pDoc, true);
    ShowSheet(true);
    SelectTableObject(m_pTable->GetID());
    VXWin::CDialogService::Clear();
    Answer("ok");
    m_project.GetTerminalContainer().EditUGOTerminal();
    ASSERT_EQ(VXWin::CDialogService::Shown().size(), 1u);
    EXPECT_TRUE(VXWin::CDialogService::Shown().front().bAccepted);
    EXPECT_EQ(m_pStrip->GetFullMarkCache(), QStringLiteral("XT9"));
    EXPECT_FALSE(m_pTable->IsModified());
    EXPECT_EQ(m_pTable->GetReference(), nObject);
    QStringList texts;
    for (const Draxon::IDrawingObject* pChild : m_pDoc->Object(nObject)->Children())
        if (pChild->Type() == Draxon::EObjType::Text)
            texts << pChild->Data().sText;
    EXPECT_EQ(texts, QStringList{QStringLiteral("XT9")});
    ShowSheet(false);
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());
}

TEST_F(TerminalEditTest, AWrongSelectionOrALostTableIsTold)
{
    struct SCase
    {
        std::uint32_t nTable;
        bool bWithAnother;
        QString sText;
    };
    for (const SCase& c :
         {SCase{m_pTable->GetID(), true,
                QStringLiteral("Для установки маркировки следует выделить один объект.")},
          SCase{m_pTable->GetID() + 100, false,
                QStringLiteral("Выделенная таблица клеммника не найдена в проекте.")}}) {
        VXWin::CMessageBoxService::Clear();
        SelectTableObject(c.nTable, c.bWithAnother);
        m_project.GetTerminalContainer().EditUGOTerminal();
        ASSERT_EQ(VXWin::CMessageBoxService::Shown().size(), 1u);
        EXPECT_EQ(VXWin::CMessageBoxService::Shown().front().sText, c.sText);
        EXPECT_TRUE(VXWin::CDialogService::Shown().empty()) << "no sheet opens";
    }
}

} // namespace
