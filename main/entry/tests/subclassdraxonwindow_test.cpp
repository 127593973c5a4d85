#include "main/entry/autosave.h"
#include "main/entry/commandswitch.h"
#include "main/entry/hostmessagehook.h"
#include "main/entry/librarymessages.h"
#include "main/entry/pendingwork.h"
#include "main/entry/pointchanges.h"
#include "main/entry/subclassdraxonwindow.h"
#include "main/entry/tests/entryfixture.h"
#include "main/entry/tests/testprojectmanager.h"
#include "main/entry/vxapp.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linecontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/recoveryfile.h"
#include "main/project/recoverystep.h"
#include "main/project/sheete3.h"
#include "main/project/tests/sheetfixture.h"
#include "main/project/undorecorder.h"
#include "main/settings/settingstable.h"
#include "main/symbols/tests/symbolfixture.h"
#include "main/symbols/ue3dcontainer.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3container.h"
#include "main/symbols/ugoe3description.h"
#include "main/symgraphics/primitives.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/application.h"
#include "platform/draxon/document.h"
#include "platform/draxon/idocument.h"
#include "platform/win/messagebox.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QStringList>

#include <set>

namespace {

constexpr int kUndoSwitchSetting = 62;
constexpr std::uint32_t kWmHelp = 0x0053;

class SubclassDraxonWindow : public CEntryTest
{
protected:
    void SetUp() override
    {
        CEntryTest::SetUp();
        while (CAutoSave::GetLockCount() > 0)
            CAutoSave::Unlock();
        ASSERT_TRUE(RegisterLibraryMessages());
        m_hMain = VXWin::CreateWindowHandle(
            &m_mainWindow, [this](const VXWin::SMessage& msg, const VXWin::FnPrevious&) {
                m_reachedHost.push_back(msg);
                return std::int64_t(7);
            });
        Host().SetMainWindow(m_hMain);
        VXWin::CMessageBoxService::Clear();
        DestroyMainWindowSubclass(); // whatever an earlier test left attached
        ASSERT_TRUE(AttachMainWindowSubclass(GetMainWindowSubclass()));
    }
    void TearDown() override
    {
        DetachMainWindowSubclass(GetMainWindowSubclass());
        DestroyMainWindowSubclass();
        CVXApp::Instance().SetProjectManager(nullptr);
        CVXApp::Instance().m_bSaveWizardRunning = false;
        WriteSetting(kUndoSwitchSetting, 1);
        CAutoSave::KillTimer();
        while (CAutoSave::GetLockCount() > 0)
            CAutoSave::Unlock();
        g_bPendingClose = g_bPendingCloseDocument = g_bPendingProperties = false;
        g_bPendingSaveAll = g_bPendingSave = g_bTrackViewScale = false;
        Host().SetMainWindow(0);
        VXWin::DestroyWindowHandle(m_hMain);
        VXWin::CMessageBoxService::Clear();
        CEntryTest::TearDown();
    }

    // Sends a host command to the main window; true when the host's own procedure received it.
    bool Command(std::uint32_t nCommand)
    {
        m_reachedHost.clear();
        VXWin::SendMessage(m_hMain, VXWin::kWmCommand, nCommand, 0);
        return ReachedHost(VXWin::kWmCommand);
    }
    bool ReachedHost(std::uint32_t nMessage) const
    {
        for (const VXWin::SMessage& msg : m_reachedHost)
            if (msg.nMessage == nMessage)
                return true;
        return false;
    }
    static void DeliverPosted() { QCoreApplication::sendPostedEvents(); }

    void OpenProjectManager()
    {
        m_pManager = std::make_unique<CTestProjectManager>();
        CVXApp::Instance().SetProjectManager(m_pManager.get());
    }
    void SetActiveSheet()
    {
        CProjectContainer& container = CProjectContainer::Instance();
        CProject* pProject = container.GetProjects().empty()
                                 ? container.AddProject()
                                 : container.GetProjects().front().get();
        m_pSheet = std::make_unique<CGraphSheet>(pProject, 1, "Лист 1");
        container.SetActiveSheet(m_pSheet.get());
    }
    static QStringList HostMessages()
    {
        QStringList texts;
        for (const VXWin::SMessageBox& box : VXWin::CMessageBoxService::Shown())
            texts << box.sCaption + ": " + box.sText;
        return texts;
    }

    QObject m_mainWindow;
    VXWin::HWnd m_hMain = 0;
    std::vector<VXWin::SMessage> m_reachedHost;
    std::unique_ptr<CTestProjectManager> m_pManager;
    std::unique_ptr<CGraphSheet> m_pSheet;
};

} // namespace

TEST_F(SubclassDraxonWindow, AttachesOnceAndDetachesCleanly)
{
    CSubclassDraxonWindow* pSubclass = GetMainWindowSubclass();
    EXPECT_EQ(GetMainWindowSubclass(), pSubclass);
    EXPECT_TRUE(pSubclass->IsAttached());
    EXPECT_TRUE(AttachMainWindowSubclass(pSubclass)) << "attached already";

    SetActiveSheet();
    EXPECT_FALSE(Command(5931)) << "the subclass sees the command first";
    EXPECT_TRUE(DetachMainWindowSubclass(pSubclass));
    EXPECT_FALSE(pSubclass->IsAttached());
    EXPECT_TRUE(DetachMainWindowSubclass(pSubclass)) << "detached already";
    EXPECT_TRUE(Command(5931)) << "without the subclass the host gets every command";

    DestroyMainWindowSubclass();
    EXPECT_FALSE(GetMainWindowSubclass()->IsAttached()) << "a new object starts detached";

    // A main window that goes away takes the subclass with it; a new one can be subclassed.
    ASSERT_TRUE(AttachMainWindowSubclass(GetMainWindowSubclass()));
    QObject otherWindow;
    const VXWin::HWnd hOther = VXWin::CreateWindowHandle(
        &otherWindow, [](const VXWin::SMessage&, const VXWin::FnPrevious&) { return 0; });
    VXWin::DestroyWindowHandle(m_hMain);
    Host().SetMainWindow(hOther);
    EXPECT_TRUE(DetachMainWindowSubclass(GetMainWindowSubclass()));
    EXPECT_TRUE(AttachMainWindowSubclass(GetMainWindowSubclass()));
    m_hMain = hOther;
    EXPECT_FALSE(Command(5931));
    DetachMainWindowSubclass(GetMainWindowSubclass());
}

TEST_F(SubclassDraxonWindow, RefusesHostEditsOnProjectSheetsAndPassesTheRest)
{
    const QString sOnlyHost =
        "Draxon: Команда может быть применена только к объектам Draxon-График.";
    struct
    {
        std::uint32_t nCommand;
        bool bSheet;
        bool bLibraryObjectSelected;
        bool bReachesHost;
        QString sMessage;
    } cases[] = {
        {5931, true, false, false, "Draxon: Команда очистки заданной области запрещена в Voltrix."},
        {5931, false, false, true, ""},
        {5870, true, false, false,
         "Draxon: Команда деформации масштабированием запрещена в Voltrix."},
        {5869, true, false, false, "Draxon: Команда деформации поворотом запрещена в Voltrix."},
        {5803, true, false, false, "Draxon: Команда деформации сдвигом запрещена в Voltrix."},
        {5803, false, false, true, ""},
        {5727, true, true, false, sOnlyHost},
        {5871, true, true, false, sOnlyHost},
        {5800, true, false, true, ""},
        {5800, false, true, true, ""},
        {7609, false, false, false, "VX: Нельзя отключить работающую библиотеку!"},
        {1234, true, true, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nCommand << " sheet " << c.bSheet << " selected "
                                        << c.bLibraryObjectSelected);
        CloseHostDocuments();
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        if (c.bSheet)
            SetActiveSheet();
        Draxon::IDocument* pDoc = NewHostSheet(1);
        Draxon::CObjectData data;
        data.eType = Draxon::EObjType::Point;
        data.points = {QPointF(1, 1)};
        Draxon::IDrawingObject* pPlain = pDoc->AddObject(data);
        Draxon::IDrawingObject* pLibrary = pDoc->AddObject(data);
        SetLibraryAttribute(pLibrary->Reference(), 5, 1, 42, false);
        pDoc->Select(pPlain, true);
        if (c.bLibraryObjectSelected)
            pDoc->Select(pLibrary, true);
        VXWin::CMessageBoxService::Clear();

        EXPECT_EQ(Command(c.nCommand), c.bReachesHost);
        EXPECT_EQ(HostMessages(), c.sMessage.isEmpty() ? QStringList() : QStringList{c.sMessage});
    }
}

TEST_F(SubclassDraxonWindow, UndoAndRedoPassOnlyWhenTheLibraryAllowsThem)
{
    struct
    {
        bool bSheet;
        bool bWizard;
        bool bUndoOn;
        bool bPasses;
    } cases[] = {
        {false, false, false, true}, {false, true, false, false}, {false, true, true, true},
        {true, false, true, true},   {true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "sheet " << c.bSheet << " wizard " << c.bWizard << " undo " << c.bUndoOn);
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        if (c.bSheet)
            SetActiveSheet();
        CVXApp::Instance().m_bSaveWizardRunning = c.bWizard;
        WriteSetting(kUndoSwitchSetting, c.bUndoOn ? 1 : 0);
        EXPECT_EQ(Command(57643), c.bPasses);
        EXPECT_EQ(Command(57644), c.bPasses);
    }
}

TEST_F(SubclassDraxonWindow, FindHelpAndPropertiesGoToTheProjectManager)
{
    const std::uint32_t nFind = VXWin::RegisterWindowMessage("WM_USER_EDIT_FIND");
    EXPECT_FALSE(Command(57636)) << "no project manager: nothing happens";

    OpenProjectManager();
    EXPECT_FALSE(Command(57636));
    DeliverPosted();
    EXPECT_EQ(m_pManager->Received(nFind).size(), 1u);

    // Help without a project sheet is the host's; with one, the project manager answers.
    m_reachedHost.clear();
    EXPECT_EQ(VXWin::SendMessage(m_hMain, kWmHelp, 0, 0), 7);
    SetActiveSheet();
    m_pManager->m_nAnswer = 3;
    EXPECT_EQ(VXWin::SendMessage(m_hMain, kWmHelp, 0, 0), 3);
    EXPECT_EQ(m_pManager->Received(kWmHelp).size(), 1u);

    // Properties of the active sheet are shown by the project manager.
    EXPECT_FALSE(Command(2440));
    DeliverPosted();
    ASSERT_EQ(m_pManager->Received(VXWin::kWmCommand).size(), 1u);
    EXPECT_EQ(m_pManager->Received(VXWin::kWmCommand)[0].wParam, 32785u);
    EXPECT_EQ(m_pManager->m_calls, std::vector<std::string>{"active sheet"});
}

TEST_F(SubclassDraxonWindow, PropertiesWithoutASheetFollowTheSelectedItem)
{
    struct
    {
        int nKind;
        bool bPosted;
    } cases[] = {{0, false}, {1, true}, {2, false}, {3, true}, {5, true}};
    OpenProjectManager();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nKind);
        m_pManager->m_received.clear();
        m_pManager->m_nSelectedKind = c.nKind;
        EXPECT_EQ(Command(2440), !c.bPosted);
        DeliverPosted();
        EXPECT_EQ(m_pManager->Received(VXWin::kWmCommand).size(), c.bPosted ? 1u : 0u);
    }
}

TEST_F(SubclassDraxonWindow, CommandsThatNeedTheProjectManagerOpenItThroughTheHost)
{
    SetActiveSheet();
    const std::uint32_t nBeginClose = VXWin::RegisterWindowMessage("WM_VX_BEGINCLOSEDOCUMENT");
    struct
    {
        const char* szName;
        std::function<void()> send;
        bool& bPending;
    } cases[] = {
        {"properties", [this] { Command(2440); }, g_bPendingProperties},
        {"save all", [this] { Command(2404); }, g_bPendingSaveAll},
        {"close document", [&] { VXWin::SendMessage(m_hMain, nBeginClose, 0, 0); },
         g_bPendingCloseDocument},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.szName);
        g_nRunningCommand = 12;
        m_requested.clear();
        c.send();
        EXPECT_TRUE(c.bPending);
        EXPECT_EQ(m_requested, std::vector<std::int32_t>{10}) << "the project-manager command";
        EXPECT_EQ(g_nRunningCommand, 0);
        c.bPending = false;

        // A host without the library's command: the flag does not stay set.
        Host().Libraries().Remove("Voltrix");
        ResetHostLibraryCache();
        c.send();
        EXPECT_FALSE(c.bPending);
        Host().Libraries().AddLibrary("Voltrix", "libVX.so", {{10, "Менеджер проектов..."}},
                                      [this](std::int32_t n) { m_requested.push_back(n); });
        ResetHostLibraryCache();
    }
}

TEST_F(SubclassDraxonWindow, SaveAllSavesEveryProjectThroughTheProjectManager)
{
    EXPECT_TRUE(Command(2404)) << "no project open";
    CProjectContainer& container = CProjectContainer::Instance();
    CProject* pFirst = container.AddProject();
    CProject* pSecond = container.AddProject();
    OpenProjectManager();

    EXPECT_TRUE(Command(2404)) << "the host saves its own documents too";
    EXPECT_EQ(m_pManager->m_calls, (std::vector<std::string>{"project", "project"}));
    EXPECT_EQ(m_pManager->Received(VXWin::kWmCommand).size(), 2u);
    EXPECT_EQ(m_pManager->m_pSelectedProject, pSecond);
    EXPECT_NE(pFirst, pSecond);
    EXPECT_FALSE(g_bPendingSaveAll);
}

TEST_F(SubclassDraxonWindow, PrintPreviewHidesTheProjectManagerUnderTheLock)
{
    OpenProjectManager();
    EXPECT_TRUE(Command(57609));
    EXPECT_TRUE(GetMainWindowSubclass()->IsPreview());
    EXPECT_EQ(CAutoSave::GetLockCount(), 1);
    EXPECT_EQ(m_pManager->m_nShow, 0);
    EXPECT_TRUE(Command(58112));
    EXPECT_FALSE(GetMainWindowSubclass()->IsPreview());
    EXPECT_EQ(CAutoSave::GetLockCount(), 0);
    EXPECT_EQ(m_pManager->m_nShow, 5);

    // A second preview command while the preview runs takes the lock no second time, and the
    // lock is released even when the project manager closed meanwhile.
    EXPECT_TRUE(Command(57609));
    EXPECT_TRUE(Command(7184));
    EXPECT_EQ(CAutoSave::GetLockCount(), 1);
    CVXApp::Instance().SetProjectManager(nullptr);
    EXPECT_TRUE(Command(58112));
    EXPECT_EQ(CAutoSave::GetLockCount(), 0);
    CVXApp::Instance().SetProjectManager(m_pManager.get());

    // Closing the main window during a preview closes only the preview.
    CProjectContainer::Instance().AddProject();
    EXPECT_TRUE(Command(7184));
    m_reachedHost.clear();
    VXWin::SendMessage(m_hMain, VXWin::kWmClose, 0, 0);
    EXPECT_TRUE(ReachedHost(VXWin::kWmClose));
    EXPECT_FALSE(GetMainWindowSubclass()->IsPreview());
    EXPECT_EQ(CAutoSave::GetLockCount(), 0);
    EXPECT_EQ(m_pManager->m_nShow, 5);
    EXPECT_TRUE(m_pManager->Received(VXWin::kWmCommand).empty()) << "no project was closed";
    EXPECT_TRUE(GetMainWindowSubclass()->IsAttached());
}

TEST_F(SubclassDraxonWindow, CloseWithTheProjectManagerOpenClosesEveryProjectFirst)
{
    CProjectContainer& container = CProjectContainer::Instance();
    OpenProjectManager();
    m_pManager->m_tree = {container.AddProject(), container.AddProject()};

    m_pManager->m_bKeepProjects = true;
    VXWin::SendMessage(m_hMain, VXWin::kWmClose, 0, 0);
    EXPECT_EQ(m_pManager->Received(VXWin::kWmCommand).size(), 1u) << "the user kept one";
    EXPECT_FALSE(g_bPendingClose);
    DeliverPosted();
    EXPECT_TRUE(m_pManager->Received(VXWin::kWmClose).empty());

    m_pManager->m_bKeepProjects = false;
    m_pManager->m_received.clear();
    VXWin::SendMessage(m_hMain, VXWin::kWmClose, 0, 0);
    EXPECT_EQ(m_pManager->Received(VXWin::kWmCommand).size(), 2u);
    EXPECT_EQ(m_pManager->TreeItemCount(), 0);
    EXPECT_TRUE(g_bPendingClose);
    DeliverPosted();
    EXPECT_EQ(m_pManager->Received(VXWin::kWmClose).size(), 1u);
    EXPECT_FALSE(ReachedHost(VXWin::kWmClose)) << "the project manager closes the host later";
}

TEST_F(SubclassDraxonWindow, CloseWithoutTheProjectManager)
{
    // Projects open: the project manager is opened to close them.
    CProjectContainer::Instance().AddProject();
    VXWin::SendMessage(m_hMain, VXWin::kWmClose, 0, 0);
    EXPECT_TRUE(g_bPendingClose);
    EXPECT_EQ(m_requested, std::vector<std::int32_t>{10});
    EXPECT_TRUE(GetMainWindowSubclass()->IsAttached());
    g_bPendingClose = false;

    // It cannot be opened: the library lets go of the host, which closes.
    Host().Libraries().Remove("Voltrix");
    ResetHostLibraryCache();
    WriteSetting(15, 3);
    CAutoSave::Start();
    VXWin::SendMessage(m_hMain, VXWin::kWmClose, 0, 0);
    EXPECT_FALSE(g_bPendingClose);
    EXPECT_FALSE(CAutoSave::IsTimerRunning());
    EXPECT_FALSE(GetMainWindowSubclass()->IsAttached()) << "the subclass was destroyed";
    m_reachedHost.clear();
    DeliverPosted();
    EXPECT_TRUE(ReachedHost(VXWin::kWmClose));
}

TEST_F(SubclassDraxonWindow, CloseWithNothingOpenReachesTheHost)
{
    VXWin::SendMessage(m_hMain, VXWin::kWmClose, 0, 0);
    EXPECT_FALSE(GetMainWindowSubclass()->IsAttached());
    DeliverPosted();
    EXPECT_TRUE(ReachedHost(VXWin::kWmClose));
}

TEST_F(SubclassDraxonWindow, ViewScaleIsPostedAsAWholeNumber)
{
    const std::uint32_t nViewScale = VXWin::RegisterWindowMessage("WM_UGO_TERMINAL_VIEW_SCALE");
    struct
    {
        double dScale;
        std::uint64_t nPosted;
    } cases[] = {{2.75, 2}, {1, 1}, {0.5, 0}, {40, 40}};
    // The library's own handler takes the message now, so it is read as it is posted.
    std::vector<std::uint64_t> posted;
    const std::uint64_t nHook = VXWin::SetMessageHook([&](VXWin::SMessage& message) {
        if (message.nMessage == nViewScale)
            posted.push_back(message.wParam);
        return true;
    });
    SetActiveSheet();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dScale);
        CloseHostDocuments();
        Draxon::IDocument* pDoc = NewHostSheet(1);
        Draxon::CViewData view;
        view.dScale = c.dScale;
        pDoc->SetActiveView(pDoc->AddView(view));

        EXPECT_TRUE(Command(3202));
        DeliverPosted();
        EXPECT_TRUE(posted.empty()) << "only after the scale command";
        EXPECT_TRUE(Command(5734));
        EXPECT_TRUE(g_bTrackViewScale);
        EXPECT_TRUE(Command(3202));
        EXPECT_FALSE(g_bTrackViewScale);
        DeliverPosted();
        EXPECT_EQ(posted, std::vector<std::uint64_t>{c.nPosted});
        posted.clear();
    }
    VXWin::RemoveMessageHook(nHook);
}

TEST(PendingWork, EntriesAreTakenOnceAndOnlyAsTheirKind)
{
    CPendingWork table;
    const std::uint64_t nList = table.Put(QStringList{"A1", "B2"});
    const std::uint64_t nNumber = table.Put(std::uint32_t(5));
    EXPECT_NE(nList, 0u);
    EXPECT_NE(nList, nNumber);
    EXPECT_FALSE(table.Take<std::uint32_t>(nList).has_value()) << "another kind";
    EXPECT_EQ(table.Count(), 2u);
    EXPECT_EQ(table.Take<QStringList>(nList), (QStringList{"A1", "B2"}));
    EXPECT_FALSE(table.Take<QStringList>(nList).has_value()) << "taken already";
    EXPECT_FALSE(table.Take<QStringList>(0).has_value());
    EXPECT_EQ(table.Take<std::uint32_t>(nNumber), 5u);
    EXPECT_EQ(table.Count(), 0u);
}

TEST_F(SubclassDraxonWindow, PostedDesignationListsEndWithTheirMessage)
{
    const std::uint32_t nXrefs = VXWin::RegisterWindowMessage("WM_XREFS_UPDATE");
    CPendingWork& table = CPendingWork::Instance();
    const std::size_t nBefore = table.Count();
    const std::uint64_t nId = table.Put(QStringList{"A1", "A1", "B2"});
    VXWin::PostMessage(m_hMain, nXrefs, nId, 0);
    VXWin::PostMessage(m_hMain, nXrefs, 0, 0);
    m_reachedHost.clear();
    DeliverPosted();
    EXPECT_EQ(table.Count(), nBefore);
    EXPECT_FALSE(ReachedHost(nXrefs));
}

TEST_F(SubclassDraxonWindow, PostedDesignationsWriteTheCrossReferencesOfTheActiveProject)
{
    SetActiveSheet();
    CProject* pProject = m_pSheet->GetProject();
    CUGOE3Description description;
    description.SetGUID(QUuid::createUuid());
    auto pText = std::make_unique<CTextObject>();
    description.m_Graphics.SetFieldValue("ПС", "Перекрестная ссылка");
    description.m_Graphics.SetFieldValue(*pText, "ПС");
    description.m_Graphics.AddObject(std::move(pText));
    CUGOE3Description* pDescription = pProject->GetUE3DContainer().Add(description);
    CUGOE3Container& symbols = pProject->GetUGOE3Container();
    std::vector<CUGOE3*> placed;
    for (std::int32_t n : {1, 2}) {
        CUGOE3* pSymbol = symbols.Add(CUGOE3(n, m_pSheet.get(), CDPoint(0, 10 * n), &symbols));
        pSymbol->SetDescription(pDescription);
        CBCO designation;
        designation.SetCodes("A1", QString());
        designation.SetOrdinalNumber(n);
        pSymbol->SetNamedFieldValue(designation);
        pSymbol->SetZone(n == 1 ? "C" : "D");
        pSymbol->m_bShowZoneNumber = true;
        pSymbol->m_nReferencesPerLine = 0;
        placed.push_back(pSymbol);
    }
    const std::uint64_t nId = CPendingWork::Instance().Put(QStringList{"B2", "A1", "A1"});
    VXWin::PostMessage(m_hMain, VXWin::RegisterWindowMessage("WM_XREFS_UPDATE"), nId, 0);
    DeliverPosted();
    EXPECT_EQ(placed[0]->GetHolder().FindValue("ПС")->GetText(), "(D)");
    EXPECT_EQ(placed[1]->GetHolder().FindValue("ПС")->GetText(), "(C)");
    EXPECT_FALSE(CPendingWork::Instance().Take<QStringList>(nId).has_value());
}

namespace {

// Projects with files on disk, saved through the subclass.
class SubclassSaveAll : public CProjectFileTest
{
protected:
    void SetUp() override
    {
        CProjectFileTest::SetUp();
        m_hMain = VXWin::CreateWindowHandle(
            &m_mainWindow, [this](const VXWin::SMessage& msg, const VXWin::FnPrevious&) {
                m_reachedHost.push_back(msg.nMessage);
                return std::int64_t(0);
            });
        Host().SetMainWindow(m_hMain);
        DestroyMainWindowSubclass(); // whatever an earlier test left attached
        ASSERT_TRUE(AttachMainWindowSubclass(GetMainWindowSubclass()));
    }
    void TearDown() override
    {
        DetachMainWindowSubclass(GetMainWindowSubclass());
        DestroyMainWindowSubclass();
        Host().SetMainWindow(0);
        VXWin::DestroyWindowHandle(m_hMain);
        CProjectContainer& container = CProjectContainer::Instance();
        container.SetActiveSheet(nullptr);
        while (!container.GetProjects().empty()) {
            CProject* pProject = container.GetProjects().front().get();
            pProject->GetProjectFile().Clear();
            container.RemoveProject(pProject->GetProjectNumber());
        }
        CRecoveryFile::Instance().Write(container);
        CProjectFileTest::TearDown();
    }
    CProject* NewProjectWithFile(const QString& sName)
    {
        CProject* pProject = CProjectContainer::Instance().AddProject();
        pProject->SetName(sName);
        EXPECT_TRUE(pProject->GetProjectFile().CreateNew(sName));
        pProject->GetProjectFile().SetPath(Path(sName + ".vxp"));
        EXPECT_TRUE(pProject->SaveToFile(false));
        pProject->SetOpenedFromFile(true);
        return pProject;
    }

    QObject m_mainWindow;
    VXWin::HWnd m_hMain = 0;
    std::vector<std::uint32_t> m_reachedHost;
};

} // namespace

TEST_F(SubclassSaveAll, ProjectsWithTheirFilesAreSavedAtOnce)
{
    CProject* pFirst = NewProjectWithFile("Первый");
    CProject* pSecond = NewProjectWithFile("Второй");
    const QByteArray first = ReadBytes(Path("Первый.vxp"));
    const QByteArray second = ReadBytes(Path("Второй.vxp"));
    pFirst->SetDesignation("АБВГ.001");
    pSecond->SetDesignation("АБВГ.002");
    const std::int32_t nLocks = CAutoSave::GetLockCount();

    VXWin::SendMessage(m_hMain, VXWin::kWmCommand, 2404, 0);
    EXPECT_EQ(m_reachedHost, std::vector<std::uint32_t>{VXWin::kWmCommand})
        << "the host saves its own documents too";
    EXPECT_NE(ReadBytes(Path("Первый.vxp")), first);
    EXPECT_NE(ReadBytes(Path("Второй.vxp")), second);
    EXPECT_FALSE(g_bPendingSaveAll);
    EXPECT_EQ(CAutoSave::GetLockCount(), nLocks);
}

TEST_F(SubclassSaveAll, RecoveredProjectThatWasNeverSavedIsSavedThroughTheProjectManager)
{
    // The session that ended abnormally held a project that was never saved and a saved one.
    CProjectContainer crashed;
    CProject* pUnsaved = crashed.AddProject();
    pUnsaved->SetName("Новый");
    ASSERT_TRUE(pUnsaved->GetProjectFile().CreateNew("Новый"));
    ASSERT_TRUE(pUnsaved->SaveToFile(true));
    CProject* pSaved = crashed.AddProject();
    pSaved->SetName("Сохранённый");
    ASSERT_TRUE(pSaved->GetProjectFile().CreateNew("Сохранённый"));
    pSaved->GetProjectFile().SetPath(Path("Сохранённый.vxp"));
    ASSERT_TRUE(pSaved->SaveToFile(false));
    pSaved->SetDesignation("АБВГ.003");
    ASSERT_TRUE(pSaved->SaveToFile(true));
    const QByteArray saved = ReadBytes(Path("Сохранённый.vxp"));
    CRecoveryFile(Path("vxrecovery.tmp")).Write(crashed);
    crashed.RemoveProject(pUnsaved->GetProjectNumber());
    crashed.RemoveProject(pSaved->GetProjectNumber());

    CRecoveryFile recovery(Path("vxrecovery.tmp"));
    CProjectContainer& container = CProjectContainer::Instance();
    ASSERT_EQ(RecoverProjects(recovery, container, [](const CRecoveryDlgRules&) { return true; }),
              2);
    CProject* pRecoveredUnsaved = nullptr;
    for (const auto& pProject : container.GetProjects()) {
        EXPECT_EQ(pProject->IsOpenedFromFile(), !pProject->GetProjectFile().GetPath().isEmpty())
            << pProject->GetName().toStdString();
        if (pProject->GetName() == "Новый")
            pRecoveredUnsaved = pProject.get();
    }
    ASSERT_TRUE(pRecoveredUnsaved);

    // Save all writes the project that has its file; the other goes to the project manager's
    // save, which asks where to put it, instead of failing to write it again and again.
    CTestProjectManager manager;
    CVXApp::Instance().SetProjectManager(&manager);
    VXWin::SendMessage(m_hMain, VXWin::kWmCommand, 2404, 0);
    CVXApp::Instance().SetProjectManager(nullptr);
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty())
        << VXWin::CMessageBoxService::Shown().front().sText.toStdString();
    EXPECT_NE(ReadBytes(Path("Сохранённый.vxp")), saved);
    const auto commands = manager.Received(VXWin::kWmCommand);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, 32786u);
    EXPECT_EQ(manager.m_pSelectedProject, pRecoveredUnsaved);
}

TEST_F(SubclassDraxonWindow, WaitingJunctionDotsAreDrawnThroughTheirMessage)
{
    CProjectContainer& container = CProjectContainer::Instance();
    CProject* pProject = container.GetProjects().empty() ? container.AddProject()
                                                         : container.GetProjects().front().get();
    auto* pSheet = dynamic_cast<CSheetE3*>(
        pProject->GetDocuments().CreateDocument(0)->AddSheet(QStringLiteral("Дот")));
    ASSERT_TRUE(pSheet);
    container.SetActiveSheet(pSheet);
    CloseHostDocuments();
    Draxon::IDocument* pDoc = Host().AddDocument(Draxon::EDocKind::Sheet);
    const std::uint32_t nMessage = VXWin::RegisterWindowMessage("WM_EXECUTE_DELETECREATEPOINT");

    // Three lines meet at each point; a refreshed point waits for the posted message.
    CPContainer& points = pProject->GetPContainer();
    const auto addJunction = [&](std::uint32_t nID, const CDPoint& at) {
        auto pGraphic = std::make_unique<CLCPUGOSimple>(CLCPUGOSimple::kKindIndex, nID, pSheet);
        pGraphic->SetPosition(at);
        auto* pPoint = static_cast<CConPoint*>(
            points.ReindexConnection(points.CreatePoint(std::move(pGraphic))));
        for (const CDPoint& away : {CDPoint(-10, 0), CDPoint(10, 0), CDPoint(0, 10)})
            pPoint->AddLine(pProject->GetLContainer().AddLine(std::make_unique<CSimpleLine>(
                CLineBase::kLineKindIndex, nID * 10 + pPoint->GetLines().size(), pSheet, at + away,
                at, &pProject->GetLContainer())));
        return pPoint;
    };
    CConPoint* pFirst = addJunction(9001, CDPoint(30, 30));
    m_reachedHost.clear();
    pFirst->GetGraphic()->Refresh(pDoc);
    EXPECT_TRUE(pDoc->Objects().empty()) << "drawn only once the host is idle";
    DeliverPosted();
    EXPECT_FALSE(ReachedHost(nMessage));
    EXPECT_TRUE(points.PendingRedraw().empty());
    ASSERT_EQ(pDoc->Objects().size(), 1u);
    EXPECT_EQ(pDoc->Objects()[0]->Type(), Draxon::EObjType::Macro);

    // Without the subclass the library's message hook draws them.
    DetachMainWindowSubclass(GetMainWindowSubclass());
    const std::uint64_t nHook = VXWin::SetMessageHook(&HostMessageHook);
    CConPoint* pSecond = addJunction(9002, CDPoint(60, 30));
    pSecond->GetGraphic()->Refresh(pDoc);
    DeliverPosted();
    VXWin::RemoveMessageHook(nHook);
    EXPECT_FALSE(ReachedHost(nMessage));
    EXPECT_EQ(pDoc->Objects().size(), 2u);
    container.SetActiveSheet(nullptr);
    CloseHostDocuments();
}

// The dots that DrawPoints leaves waiting are drawn on the message that names their project; a
// second call before the message refills the table, and a project closed meanwhile draws nothing.
TEST_F(SubclassDraxonWindow, DrawPointsLeavesTheSheetsDotsToItsProjectsMessage)
{
    CProjectContainer& container = CProjectContainer::Instance();
    CProject* pProject = container.AddProject();
    auto* pSheet = dynamic_cast<CSheetE3*>(
        pProject->GetDocuments().CreateDocument(0)->AddSheet(QStringLiteral("Точки")));
    ASSERT_TRUE(pSheet);
    container.SetActiveSheet(pSheet);
    CloseHostDocuments();
    Draxon::IDocument* pDoc = Host().AddDocument(Draxon::EDocKind::Sheet);
    CPContainer& points = pProject->GetPContainer();
    // Three simple lines of a node flagged as changed meet at the point.
    const auto addJunction = [&](std::uint32_t nID, const CDPoint& at) {
        CPU* pNode = pProject->GetPUContainer().AddPU();
        auto pGraphic = std::make_unique<CLCPUGOSimple>(CLCPUGOSimple::kKindIndex, nID, pSheet);
        pGraphic->SetPosition(at);
        auto* pPoint = static_cast<CConPoint*>(
            points.ReindexConnection(points.CreatePoint(std::move(pGraphic))));
        for (const CDPoint& away : {CDPoint(-10, 0), CDPoint(10, 0), CDPoint(0, 10)}) {
            CLineBase* pLine = pProject->GetLContainer().AddLine(std::make_unique<CSimpleLine>(
                CLineBase::kLineKindIndex, nID * 10 + pPoint->GetLines().size(), pSheet, at + away,
                at, &pProject->GetLContainer()));
            pLine->AddWire()->m_pPU = pNode;
            pPoint->AddLine(pLine);
        }
        pNode->SetNeedsRefresh(true);
        return pNode;
    };
    const std::uint32_t nMessage = VXWin::RegisterWindowMessage("WM_DRAW_CON_POINTS");
    const std::size_t nWork = CPendingWork::Instance().Count();
    m_reachedHost.clear();

    CPU* pFirst = addJunction(9101, CDPoint(30, 30));
    points.DrawPoints(pDoc, pSheet);
    EXPECT_EQ(points.PendingRedraw(), std::set<std::uint32_t>{9101});
    EXPECT_EQ(CPendingWork::Instance().Count(), nWork + 1) << "one message for the sheet";
    EXPECT_TRUE(pDoc->Objects().empty()) << "drawn only after the command";

    pFirst->SetNeedsRefresh(false);
    CPU* pSecond = addJunction(9102, CDPoint(60, 30));
    points.DrawPoints(pDoc, pSheet);
    EXPECT_EQ(points.PendingRedraw(), std::set<std::uint32_t>{9102}) << "emptied and refilled";
    DeliverPosted();
    EXPECT_FALSE(ReachedHost(nMessage));
    EXPECT_TRUE(points.PendingRedraw().empty());
    ASSERT_EQ(pDoc->Objects().size(), 1u) << "the second set, once";
    EXPECT_EQ(pDoc->Objects()[0]->Type(), Draxon::EObjType::Macro);
    EXPECT_EQ(CPendingWork::Instance().Count(), nWork) << "each message took its entry";

    pSecond->SetNeedsRefresh(false);
    addJunction(9103, CDPoint(90, 30));
    points.DrawPoints(pDoc, pSheet);
    EXPECT_EQ(points.PendingRedraw().size(), 1u);
    container.RemoveProject(pProject->GetProjectNumber());
    DeliverPosted();
    EXPECT_EQ(pDoc->Objects().size(), 1u) << "the project is gone: nothing more is drawn";
    EXPECT_EQ(CPendingWork::Instance().Count(), nWork);
    CloseHostDocuments();
}

TEST_F(SubclassDraxonWindow, ChosenHostStyleGoesToTheSelectedLines)
{
    CProjectContainer& container = CProjectContainer::Instance();
    CProject* pProject = container.GetProjects().empty() ? container.AddProject()
                                                         : container.GetProjects().front().get();
    auto* pSheet = dynamic_cast<CGraphSheet*>(
        pProject->GetDocuments().CreateDocument(0)->AddSheet(QStringLiteral("Стиль")));
    ASSERT_TRUE(pSheet);
    container.SetActiveSheet(pSheet);
    CloseHostDocuments();
    Draxon::IDocument* pDoc = Host().AddDocument(Draxon::EDocKind::Sheet);
    CLContainer& lines = pProject->GetLContainer();
    const auto addLine = [&](std::uint32_t nID, double dY) {
        CLineBase* pLine = lines.AddLine(std::make_unique<CSimpleLine>(
            CLineBase::kLineKindIndex, nID, pSheet, CDPoint(10, dY), CDPoint(50, dY), &lines));
        Draxon::IDrawingObject* pMacro = pDoc->Object(pLine->Draw(pDoc, true));
        // The host restyles the drawing of the line.
        Draxon::CObjectData data = pMacro->Children().front()->Data();
        data.style.nLineStyle = 3;
        pMacro->Children().front()->SetData(data);
        return std::make_pair(pLine, pMacro);
    };
    const auto [pSelected, pSelectedMacro] = addLine(8101, 20);
    CLineBase* pOther = addLine(8102, 40).first;
    pDoc->Select(pSelectedMacro, true);

    const std::uint64_t nHook = VXWin::SetMessageHook(&HostMessageHook);
    // The apply alone, without the style chosen first, changes nothing.
    VXWin::PostMessage(m_hMain, VXWin::kWmCommand, 1838, 0);
    DeliverPosted();
    EXPECT_EQ(pSelected->GetLineStyle(), 1);
    VXWin::PostMessage(m_hMain, VXWin::kWmCommand, 5730, 0);
    VXWin::PostMessage(m_hMain, VXWin::kWmCommand, 1838, 0);
    DeliverPosted();
    VXWin::RemoveMessageHook(nHook);
    EXPECT_EQ(pSelected->GetLineStyle(), 3);
    EXPECT_EQ(pOther->GetLineStyle(), 1);
    container.SetActiveSheet(nullptr);
    CloseHostDocuments();
}

namespace {

TEST_F(SubclassDraxonWindow, DeleteLineMessageDeletesTheLineAndRedrawsTheSheet)
{
    CProjectContainer& container = CProjectContainer::Instance();
    CProject* pProject = container.GetProjects().empty() ? container.AddProject()
                                                         : container.GetProjects().front().get();
    auto* pSheet = dynamic_cast<CSheetE3*>(
        pProject->GetDocuments().CreateDocument(0)->AddSheet(QStringLiteral("Удаление")));
    ASSERT_TRUE(pSheet);
    container.SetActiveSheet(pSheet);
    CloseHostDocuments();
    Draxon::IDocument* pDoc = Host().AddDocument(Draxon::EDocKind::Sheet);
    auto* pHost = dynamic_cast<Draxon::CApplication*>(&Host());
    ASSERT_TRUE(pHost);

    std::vector<CDPoint> trunk = {CDPoint(0, 0), CDPoint(20, 0)};
    std::vector<CDPoint> branch = {CDPoint(10, 0), CDPoint(10, 10)};
    CLineContainer& lines = pProject->GetLineContainers();
    lines.AddLine(1, pDoc, pSheet, 1, trunk, 1, nullptr, true, false, true, false, nullptr);
    CLineBase* pBranch =
        lines.AddLine(1, pDoc, pSheet, 1, branch, 1, nullptr, true, false, true, false, nullptr);
    ASSERT_TRUE(pBranch);
    const std::uint32_t nID = pBranch->GetID();
    // The redraws of the deletion only: each drawn line's refresh redraws the sheet too.
    int nWholeRedraws = 0;
    pHost->SetRedrawObserver([&](const Draxon::CDocument&, const std::optional<QRectF>& area) {
        nWholeRedraws += area ? 0 : 1;
    });

    VXWin::PostMessage(m_hMain, VXWin::RegisterWindowMessage("WM_DELETE_LINE"), nID, 0);
    DeliverPosted();
    EXPECT_FALSE(pProject->GetLContainer().FindLine(nID));
    std::vector<CLineBase*> left;
    pProject->GetLContainer().GetLinesOnSheet(pSheet, left);
    EXPECT_EQ(left.size(), 2u);
    EXPECT_EQ(nWholeRedraws, 1);

    // The two halves left at the free point are joined again, as after a deleted strip table.
    VXWin::PostMessage(
        m_hMain, VXWin::RegisterWindowMessage("WM_DRAW_LINES_AFTER_DELETE_UGO_TERMINAL"), 0, 0);
    DeliverPosted();
    left.clear();
    pProject->GetLContainer().GetLinesOnSheet(pSheet, left);
    ASSERT_EQ(left.size(), 1u);
    const CDPoint low(std::min(left[0]->GetStart().x, left[0]->GetEnd().x), 0);
    const CDPoint high(std::max(left[0]->GetStart().x, left[0]->GetEnd().x), 0);
    EXPECT_TRUE(low.Coincides(CDPoint(0, 0)) && high.Coincides(CDPoint(20, 0)));
    EXPECT_GE(nWholeRedraws, 2) << "the sheet is redrawn";

    pHost->SetRedrawObserver(nullptr);
    container.SetActiveSheet(nullptr);
    CloseHostDocuments();
}

TEST_F(SubclassDraxonWindow, AutosaveMessageFormsTheNetsOfTheEditedSheet)
{
    CProjectContainer& container = CProjectContainer::Instance();
    CProject* pProject = container.AddProject();
    auto* pSheet = dynamic_cast<CSheetE3*>(
        pProject->GetDocuments().CreateDocument(0)->AddSheet(QStringLiteral("Автосохранение")));
    ASSERT_TRUE(pSheet);
    container.SetActiveSheet(pSheet);
    CloseHostDocuments();
    Draxon::IDocument* pDoc = Host().AddDocument(Draxon::EDocKind::Sheet);

    // A line drawn on the circuit sheet makes a net.
    std::vector<CDPoint> points = {CDPoint(0, 0), CDPoint(40, 0)};
    CLineBase* pLine = pProject->GetLineContainers().AddLine(1, pDoc, pSheet, 1, points, 1, nullptr,
                                                             true, false, true, false, nullptr);
    ASSERT_TRUE(pLine);
    ASSERT_FALSE(pLine->GetWires().empty());
    CPU* pNode = pLine->GetWires().front()->m_pPU;
    ASSERT_TRUE(pNode);
    const std::uint32_t nNode = pNode->GetID();
    // The refresh after the line formed the net; a later edit of it leaves it waiting again.
    ASSERT_FALSE(pNode->NeedsRefresh());
    pNode->SetNeedsRefresh(true);

    VXWin::PostMessage(m_hMain, VXWin::RegisterWindowMessage("WM_EXECUTE_AUTOSAVE"), 0, 0);
    DeliverPosted();
    // Formed: the flag is down, and the net, carried by a line of a circuit diagram, stays.
    ASSERT_EQ(pProject->GetPUContainer().FindPU(nNode), pNode);
    EXPECT_FALSE(pNode->NeedsRefresh());
    EXPECT_EQ(pNode->LineFlags(), (std::array<bool, 2>{true, true}));
    EXPECT_EQ(pProject->GetPURefreshState().GetMode(), 2);

    container.SetActiveSheet(nullptr);
    container.RemoveProject(pProject->GetProjectNumber());
    CloseHostDocuments();
}

TEST_F(SubclassDraxonWindow, EditTextMessageEditsTheSymbolItNamesInTheActiveProject)
{
    CProjectContainer& container = CProjectContainer::Instance();
    CProject* pProject = container.AddProject();
    auto* pSheet = dynamic_cast<CSheetE3*>(
        pProject->GetDocuments().CreateDocument(0)->AddSheet(QStringLiteral("Тексты")));
    ASSERT_TRUE(pSheet);
    container.SetActiveSheet(pSheet);
    CloseHostDocuments();
    Draxon::IDocument* pDoc = Host().AddDocument(Draxon::EDocKind::Sheet);
    ASSERT_TRUE(pSheet->GetStorage().Attach(pDoc, true));
    CUGOE3Description description;
    BuildRelayDescription(description);
    CUGOE3Container& symbols = pProject->GetUGOE3Container();
    // The stored symbol gives its description use back before the description goes.
    const auto forget = qScopeGuard([&] { symbols.Delete(nullptr, 7, false); });
    CUGOE3 symbol(7, pSheet, CDPoint(40, 30), &symbols);
    symbol.SetDescription(&description);
    symbol.GetHolder().SetValue(3, QStringLiteral("БЦО"), QStringLiteral("-K1"), false);
    CUGOE3* pStored = symbols.Add(symbol);
    Draxon::IDrawingObject* pMacro = pDoc->Object(pStored->Draw(pDoc, true));
    ASSERT_TRUE(pMacro);
    const auto designation = [&]() -> Draxon::IDrawingObject* {
        for (Draxon::IDrawingObject* pGroup : pMacro->Children())
            for (Draxon::IDrawingObject* pText : pGroup->Children())
                if (pText->Type() == Draxon::EObjType::Text)
                    return pText;
        return nullptr;
    };
    ASSERT_TRUE(designation());
    const QPointF at = designation()->BoundingBox().center();
    const std::size_t nObjects = pDoc->ObjectCount();
    const std::uint32_t nMessage = VXWin::RegisterWindowMessage("WM_EDIT_TEXT_UGO");
    const qsizetype nPrompts = Host().Prompts().size();
    // An undo state asked for uses up one skip (the sheet here has no file to take a state of).
    CUndoRecorder& undo = CUndoRecorder::Instance();
    undo.SetSkipCount(1);

    // No identifier, one the project does not know, one beyond 32 bits: nothing happens.
    for (std::uint64_t nID : {std::uint64_t(0), std::uint64_t(8), (std::uint64_t(1) << 32) | 7})
        VXWin::PostMessage(m_hMain, nMessage, nID, 0);
    DeliverPosted();
    EXPECT_EQ(Host().Prompts().size(), nPrompts);
    EXPECT_EQ(undo.GetSkipCount(), 1);

    Host().QueuePointAnswer(at);
    Draxon::CApplication::Instance().QueueTextAnswer(QStringLiteral("-K5"));
    VXWin::PostMessage(m_hMain, nMessage, 7, 0);
    DeliverPosted();
    ASSERT_TRUE(designation());
    EXPECT_EQ(designation()->Data().sText, "-K5");
    EXPECT_EQ(pStored->GetHolder().FindValue(QStringLiteral("БЦО"))->GetText(), "-K5");
    EXPECT_EQ(pDoc->ObjectCount(), nObjects);
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());
    EXPECT_EQ(undo.GetSkipCount(), 0) << "the edit asked for an undo state";

    // A failing host call: the user is told, the symbol has its objects back, the copy is gone.
    Host().SetPointSource([](const QString&) -> std::optional<QPointF> {
        throw CVXError(Draxon::errHostState, QStringLiteral("Ввод прерван"));
    });
    VXWin::CMessageBoxService::QueueAnswer(VXWin::EMsgResult::Ok);
    VXWin::PostMessage(m_hMain, nMessage, 7, 0);
    DeliverPosted();
    Host().SetPointSource(nullptr);
    const auto boxes = VXWin::CMessageBoxService::Shown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].sCaption, "Ошибка");
    EXPECT_EQ(boxes[0].sText, "Ввод прерван");
    EXPECT_EQ(designation()->Data().sText, "-K5");
    EXPECT_EQ(designation()->Data().style.nLayer, 0);
    EXPECT_EQ(pDoc->ObjectCount(), nObjects);
    undo.SetSkipCount(0);
    container.SetActiveSheet(nullptr);
}

} // namespace

TEST_F(SubclassDraxonWindow, GatheredPointChangesAreHandedOverOnce)
{
    const int nCreated = g_nCreatedObjects;
    {
        const CCollectPointChanges collecting;
        EXPECT_TRUE(g_bCollectPointChanges);
        FlushPendingPointChanges(0); // nothing gathered: nothing is sent
        EXPECT_EQ(g_nCreatedObjects, nCreated);
        g_PendingPointChanges = {5, 9};
        m_reachedHost.clear();
        FlushPendingPointChanges(0);
        EXPECT_TRUE(g_PendingPointChanges.empty());
        EXPECT_EQ(g_nCreatedObjects, nCreated + 1);
        EXPECT_FALSE(ReachedHost(g_nMsgExecuteDeleteCreatePoint)); // the library handled it
        FlushPendingPointChanges(0);
        EXPECT_EQ(g_nCreatedObjects, nCreated + 1);
    }
    EXPECT_FALSE(g_bCollectPointChanges);
}
