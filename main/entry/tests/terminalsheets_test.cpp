// What the scheme sheets do for terminal-strip tables when they are opened and refreshed in the
// real host: strips waiting for deletion go through the host's main window, changed table
// styles refresh the strips' tables once, and a connection-diagram sheet drops the tables
// deleted while it was closed.

#include "main/entry/librarymessages.h"
#include "main/entry/subclassdraxonwindow.h"
#include "main/project/sheete3.h"
#include "main/project/sheete4.h"
#include "main/terminals/tests/drawtablefixture.h"
#include "platform/win/windowmessages.h"

#include <QObject>

#include <algorithm>

namespace {

class TerminalSheetsTest : public DrawTableFixture
{
protected:
    void SetUp() override
    {
        DrawTableFixture::SetUp();
        ASSERT_TRUE(RegisterLibraryMessages());
        m_nDeleteMessage = VXWin::RegisterWindowMessage("WM_DETETE_EDIT_UGO_TERMINAL");
        m_hMain = VXWin::CreateWindowHandle(
            &m_mainWindow, [this](const VXWin::SMessage& msg, const VXWin::FnPrevious&) {
                m_reachedHost.push_back(msg.nMessage);
                return std::int64_t(0);
            });
        TestHost().SetMainWindow(m_hMain);
        DestroyMainWindowSubclass();
    }
    void TearDown() override
    {
        DetachMainWindowSubclass(GetMainWindowSubclass());
        DestroyMainWindowSubclass();
        TestHost().SetMainWindow(0);
        VXWin::DestroyWindowHandle(m_hMain);
        DrawTableFixture::TearDown();
    }
    CUGOTerminalContainer& Tables() { return m_project.GetUGOTerminalContainer(); }
    std::size_t DeleteMessagesSeen() const
    {
        return std::size_t(
            std::count(m_reachedHost.begin(), m_reachedHost.end(), m_nDeleteMessage));
    }
    // The sheet of a new document of the type, shown in the active host document with a table
    // of the strip.
    CUGOTerminal* TableOnNewSheet(int nDocumentType)
    {
        CDocumentBase* pDocument = m_project.GetDocuments().CreateDocument(nDocumentType);
        m_pSheet = dynamic_cast<CGraphSheet*>(pDocument->AddSheet(QStringLiteral("Лист")));
        if (!m_pSheet)
            return nullptr;
        CloseTestHostDocuments();
        m_pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        m_pDoc->Activate();
        if (!m_pSheet->GetStorage().Attach(m_pDoc, true))
            return nullptr;
        CProjectContainer::Instance().SetActiveSheet(m_pSheet);
        ShowSheet(true);
        return AddTable();
    }

    QObject m_mainWindow;
    VXWin::HWnd m_hMain = 0;
    std::uint32_t m_nDeleteMessage = 0;
    std::vector<std::uint32_t> m_reachedHost;
};

TEST_F(TerminalSheetsTest, ACircuitRefreshHasTheStripsWaitingForDeletionDeleted)
{
    CTerminalContainer& strips = m_project.GetTerminalContainer();
    CTerminal* pWaiting = strips.Add(std::make_unique<CTerminal>(
        &strips, m_project.GetNewID(CTerminal::kKind), nullptr, false, QStringLiteral("XT2")));
    const std::uint32_t nWaiting = pWaiting->GetID();
    ShowSheet(true);
    auto& sheet = dynamic_cast<CSheetE3&>(*m_pSheet);

    sheet.RefreshSheet(m_pDoc);
    EXPECT_EQ(DeleteMessagesSeen(), 0u) << "no strip waits";
    m_project.TerminalsToDelete() = {nWaiting};
    sheet.RefreshSheet(m_pDoc);
    EXPECT_EQ(DeleteMessagesSeen(), 1u) << "sent at once, not posted";

    // With the library's window subclass the strip goes during the refresh.
    ASSERT_TRUE(AttachMainWindowSubclass(GetMainWindowSubclass()));
    sheet.RefreshSheet(m_pDoc);
    EXPECT_EQ(strips.GetTerminalByID(nWaiting), nullptr);
    EXPECT_TRUE(m_project.TerminalsToDelete().empty());
    EXPECT_NE(strips.GetTerminalByID(m_pStrip->GetID()), nullptr);
    ShowSheet(false);
}

TEST_F(TerminalSheetsTest, SchemeSheetsRefreshTheirTablesOncePerChangeOfTheTableStyles)
{
    CTerminalContainer& strips = m_project.GetTerminalContainer();
    CTerminal* pOther = strips.Add(std::make_unique<CTerminal>(
        &strips, m_project.GetNewID(CTerminal::kKind), nullptr, false, QStringLiteral("XT2")));
    for (int nType : {0, 1, 2, 3}) {
        SCOPED_TRACE(nType);
        // A layout whose only clamp went over to another strip: the strip's refresh drops it
        // with its table.
        auto pGraph = std::make_unique<Graph>();
        m_pGraph = m_pStrip->AddGraphTerminal(std::move(pGraph));
        CClamp* pClamp = AddClamp(nType + 1);
        CUGOTerminal* pTable = TableOnNewSheet(nType);
        ASSERT_TRUE(pTable);
        const std::uint32_t nTable = pTable->GetID();
        pClamp->SetTerminal(pOther);

        m_pSheet->RefreshSheet(m_pDoc);
        EXPECT_NE(Tables().GetUGOTerminalByID(nTable), nullptr) << "the styles did not change";
        m_pSheet->SetTerminalStylesChanged(true);
        m_pSheet->RefreshSheet(m_pDoc);
        EXPECT_EQ(Tables().GetUGOTerminalByID(nTable), nullptr);
        EXPECT_FALSE(m_pSheet->IsTerminalStylesChanged()) << "once per change";
        ShowSheet(false);
    }
}

TEST_F(TerminalSheetsTest, OpeningAConnectionDiagramSheetErasesTheTablesDeletedWhileItWasClosed)
{
    AddClamp(1);
    CUGOTerminal* pTable = TableOnNewSheet(1);
    ASSERT_TRUE(dynamic_cast<CSheetE4*>(m_pSheet));
    const std::uint32_t nObject = pTable->Draw(m_pDoc, true);
    const std::uint32_t nTable = pTable->GetID();
    ASSERT_NE(m_pDoc->Object(nObject), nullptr);
    m_pSheet->RegisterObject(std::int32_t(nTable), CUGOTerminal::kKind, 0);
    // A table already gone leaves an entry that is passed over.
    m_pSheet->RegisterObject(4711, CUGOTerminal::kKind, 0);

    m_pSheet->OnDocumentOpened(m_pDoc);
    EXPECT_EQ(m_project.GetUGOTerminalContainer().GetUGOTerminalByID(nTable), nullptr);
    EXPECT_EQ(m_pDoc->Object(nObject), nullptr) << "its drawing went with it";
    EXPECT_TRUE(m_pSheet->GetRegistered().empty());
    ShowSheet(false);
}

} // namespace
