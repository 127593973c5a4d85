// The exports and the gates of the command dispatch, against the real host in this process.

#include "main/compdb/ui/compdbdialogs.h"
#include "main/entry/commandtable.h"
#include "main/entry/host/documentrefresh.h"
#include "main/entry/host/hostpicture.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/hostmessagehook.h"
#include "main/entry/libraryentry.h"
#include "main/entry/namedevents.h"
#include "main/entry/projectmanagerwindow.h"
#include "main/entry/tests/framefixture.h"
#include "main/entry/tests/testprojectmanager.h"
#include "main/entry/vxapilib.h"
#include "main/entry/vxapp.h"
#include "main/project/projectcontainer.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/application.h"
#include "platform/draxon/document.h"
#include "platform/vxapi/vxapi.h"
#include "platform/win/namedevent.h"
#include "platform/win/ui/dialogservice.h"

#include <QFile>
#include <QLibrary>
#include <QScopeGuard>

#include <functional>
#include <set>
#include <stdexcept>

namespace {

const QString kJumperText = QStringLiteral("Функция использования перемычки недоступна.");

class LibraryEntryTest : public CFrameTest
{
protected:
    void SetUp() override
    {
        CFrameTest::SetUp();
        ChooseDatabase();
    }
};

} // namespace

TEST(LibraryExports, NamesAndResourceNumbers)
{
    EXPECT_STREQ(LIBRARYNAME(), "Voltrix");
    EXPECT_STREQ(DisplayLibraryName(), "Voltrix");
    EXPECT_EQ(LIBRARYID(), 8000);
    struct SCase
    {
        int nBar, nFlag, nResult;
    };
    for (const SCase& c :
         {SCase{0, 0, -1}, SCase{1, 1, -1}, SCase{0, 1, -1}, SCase{1, 0, 105}, SCase{2, 0, 105}})
        EXPECT_EQ(LibToolBarId(c.nBar, c.nFlag), c.nResult) << c.nBar << ' ' << c.nFlag;
    for (const auto& [nKind, nBase] : std::vector<std::pair<int, int>>{
             {0, 1000}, {1, 2000}, {2, 3000}, {3, 4000}, {4, 0}, {-1, 0}})
        EXPECT_EQ(LibraryBmpBeginID(nKind), nBase) << nKind;
}

// The gap that later work closes: every command whose handler is not part of the library yet.
TEST(LibraryCommands, CommandsStillWithoutHandler)
{
    const std::vector<std::int32_t> expected = {32768, 47, 48,   32769, 32770, 32771, 1,    16,
                                                17,    22, 23,   28,    30,    40,    41,   45,
                                                46,    55, 8016, 8037,  8038,  8199,  8200, 32773};
    EXPECT_EQ(CommandsWithoutHandler(), expected);
}

TEST_F(LibraryEntryTest, StartingACommandPostsItToTheFrame)
{
    NewSheetWithFrame();
    LIBRARYENTRY(7);
    Pump();
    EXPECT_EQ(g_nRunningCommand, 7);
    EXPECT_EQ(Count(m_frameMessages, VXWin::kWmCommand, 7), 1);
}

TEST_F(LibraryEntryTest, AnotherCommandCancelsTheRunningOneAndDoesNotRun)
{
    NewSheetWithFrame();
    for (const int nSecond : {7, 19}) { // the same command again switches it off, too
        ResetSwitch();
        m_frameMessages.clear();
        VXWin::CMessageBoxService::Clear();
        LIBRARYENTRY(7);
        LIBRARYENTRY(nSecond);
        Pump();
        EXPECT_EQ(g_nRunningCommand, 0) << nSecond;
        EXPECT_EQ(Count(m_frameMessages, kWmKeyDown, kVkEscape), 1) << nSecond;
        EXPECT_EQ(Count(m_frameMessages, kWmKeyUp, kVkEscape), 1) << nSecond;
        EXPECT_EQ(BoxCount(kJumperText), 0) << nSecond;
    }
}

TEST_F(LibraryEntryTest, EndedCommandEchoIsSwallowed)
{
    NewSheetWithFrame();
    LIBRARYENTRY(19);
    Pump();
    EXPECT_EQ(BoxCount(kJumperText), 1);
    // The handler ended with stop: Escape and the command went to the main window.
    EXPECT_EQ(Count(m_mainMessages, kWmKeyDown, kVkEscape), 1);
    EXPECT_EQ(Count(m_mainMessages, VXWin::kWmCommand, 19), 1);
    EXPECT_TRUE(g_bReposted);
    EXPECT_EQ(g_nRepostedCommand, 19);

    // The host hands the re-posted command back: it is the echo and runs nothing.
    LIBRARYENTRY(19);
    EXPECT_EQ(BoxCount(kJumperText), 1);
    EXPECT_EQ(g_nRunningCommand, 0);
    EXPECT_EQ(g_nRepostedCommand, 0);
    EXPECT_FALSE(g_bStopOnRepost);
}

TEST_F(LibraryEntryTest, CommandEndingWithoutStopRunsAgainWhenHandedBack)
{
    // The database choice: the login comes filled in with the chosen database each time.
    InstallCompDbDialogs();
    for (int i = 0; i < 2; ++i)
        VXWin::CDialogService::QueueAnswer({QStringLiteral("Voltrix"), {}, {QStringLiteral("ok")}});
    NewSheetWithFrame();
    LIBRARYENTRY(42);
    Pump();
    EXPECT_EQ(Count(m_mainMessages, VXWin::kWmCommand, 42), 1);
    EXPECT_FALSE(g_bStopOnRepost);
    LIBRARYENTRY(42); // continuous mode: the command starts again and ends again
    Pump();
    EXPECT_EQ(Count(m_frameMessages, VXWin::kWmCommand, 42), 2);
    EXPECT_EQ(Count(m_mainMessages, VXWin::kWmCommand, 42), 2);
    EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 0u);
}

// The plug-in display command (here without a project document, so it changes nothing) ends
// with stop: its echo, handed back, runs nothing and posts nothing more.
TEST_F(LibraryEntryTest, PlugInDisplayEndsWithStopAndItsEchoRunsNothing)
{
    NewSheetWithFrame();
    LIBRARYENTRY(57);
    Pump();
    EXPECT_EQ(Count(m_frameMessages, VXWin::kWmCommand, 57), 1);
    EXPECT_EQ(Count(m_mainMessages, VXWin::kWmCommand, 57), 1);
    EXPECT_TRUE(g_bStopOnRepost);
    LIBRARYENTRY(57); // the echo
    Pump();
    EXPECT_EQ(Count(m_frameMessages, VXWin::kWmCommand, 57), 1);
    EXPECT_EQ(Count(m_mainMessages, VXWin::kWmCommand, 57), 1);
    EXPECT_EQ(g_nRunningCommand, 0);
}

TEST_F(LibraryEntryTest, CancelledDatabaseChoiceEndsWithStop)
{
    InstallCompDbDialogs();
    VXWin::CDialogService::Clear();
    VXWin::CDialogService::QueueAnswer({QStringLiteral("Voltrix"), {}, {QStringLiteral("cancel")}});
    NewSheetWithFrame();
    LIBRARYENTRY(42);
    Pump();
    EXPECT_TRUE(g_bStopOnRepost);
    EXPECT_FALSE(CUGODBSave::Instance().IsConnected());
    // The next command connects again with the stored settings.
    LIBRARYENTRY(19);
    EXPECT_EQ(BoxCount(kJumperText), 1);
}

TEST_F(LibraryEntryTest, SaveWizardsLeaveTheRunningCommandAlone)
{
    NewSheetWithFrame();
    for (const int nWizard : {1, 22, 23}) {
        ResetSwitch();
        m_frameMessages.clear();
        LIBRARYENTRY(7);
        LIBRARYENTRY(nWizard);
        Pump();
        EXPECT_EQ(g_nRunningCommand, 7) << nWizard;
        EXPECT_EQ(Count(m_frameMessages, kWmKeyDown, kVkEscape), 0) << nWizard;
        EXPECT_EQ(Count(m_frameMessages, VXWin::kWmCommand, nWizard), 0) << nWizard;
    }
}

TEST_F(LibraryEntryTest, WithoutSheetNoCommandIsRunning)
{
    LIBRARYENTRY(19);
    Pump();
    EXPECT_EQ(BoxCount(kJumperText), 1);
    EXPECT_EQ(g_nRunningCommand, 0);
}

TEST_F(LibraryEntryTest, BusyEventDropsEveryCommandUntilSignalled)
{
    NewSheetWithFrame();
    auto pBusy = VXWin::CNamedEvent::Create(QLatin1String(kBusyEventName), true, false);
    ASSERT_TRUE(pBusy);
    for (const int nCommand : {19, 7, kPdmCreateProject})
        LIBRARYENTRY(nCommand);
    Pump();
    EXPECT_EQ(BoxCount(kJumperText), 0);
    EXPECT_EQ(g_nRunningCommand, 0);
    EXPECT_TRUE(m_frameMessages.empty());

    pBusy->Set();
    LIBRARYENTRY(19);
    EXPECT_EQ(BoxCount(kJumperText), 1);
}

TEST_F(LibraryEntryTest, ProjectCreationRequestChangesNoSwitchState)
{
    NewSheetWithFrame();
    LIBRARYENTRY(7);
    LIBRARYENTRY(kPdmCreateProject);
    Pump();
    EXPECT_EQ(g_nRunningCommand, 7);
    EXPECT_EQ(Count(m_frameMessages, kWmKeyDown, kVkEscape), 0);
}

TEST_F(LibraryEntryTest, WithoutDatabaseNoCommandRuns)
{
    CDBConnectionSettings settings;
    settings.SetDBMSType(2);
    settings.m_strDatabase.clear();
    ASSERT_TRUE(settings.Save());
    CUGODBSave::Instance().m_bReopen = 1;
    CUGODBSave::Instance().Close();
    LIBRARYENTRY(19);
    EXPECT_EQ(BoxCount(kJumperText), 0);
}

TEST_F(LibraryEntryTest, CommandTableRowsAreUniquePerTable)
{
    std::set<std::pair<std::int32_t, bool>> seen;
    for (const SCommand& row : CommandTable())
        EXPECT_TRUE(seen.insert({row.nCommand, row.bDatabaseTable}).second) << row.nCommand;
}

TEST_F(LibraryEntryTest, FirstCallRemovesStaleAttributesEvenWhenBusy)
{
    constexpr std::int32_t kDocumentIdentity = 9; // the key of a document's library identifier
    Draxon::IDocument* pOld = App().AddDocument(Draxon::EDocKind::Sheet);
    SetLibraryAttribute(pOld->Reference(), kDocumentIdentity, 0, 77, false);
    ASSERT_EQ(GetDocumentLibraryID(pOld->Reference()), 77u);
    auto pBusy = VXWin::CNamedEvent::Create(QLatin1String(kBusyEventName), true, false);
    ASSERT_TRUE(pBusy);

    g_bFirstCall = true;
    LIBRARYENTRY(19);
    EXPECT_EQ(GetDocumentLibraryID(pOld->Reference()), 0u);
    EXPECT_FALSE(g_bFirstCall);

    // Later calls leave new attributes alone.
    SetLibraryAttribute(pOld->Reference(), kDocumentIdentity, 0, 78, false);
    LIBRARYENTRY(19);
    EXPECT_EQ(GetDocumentLibraryID(pOld->Reference()), 78u);
}

TEST_F(LibraryEntryTest, ObjectInterfacesOnlyForProjectDocumentsButTheUncheckedType)
{
    NewSheetWithFrame();
    const QString sRefusal = QStringLiteral("Текущий документ не принадлежит проекту Voltrix. Для "
                                            "продолжения работы откройте документ проекта.");
    int nDummy = 0;
    void* pObject = &nDummy;
    LibObjInterfaceEntry(1, 8015, &pObject);
    EXPECT_EQ(pObject, nullptr);
    EXPECT_EQ(BoxCount(sRefusal), 1);
    LibObjInterfaceEntry(1, 8022, &pObject);
    EXPECT_EQ(BoxCount(sRefusal), 1);
    LibObjInterfaceEntry(1, 8015, nullptr); // no place to answer: only the message
    EXPECT_EQ(BoxCount(sRefusal), 2);
}

TEST_F(LibraryEntryTest, NoObjectInterfacesWhileATemporaryDocumentLives)
{
    NewSheetWithFrame();
    const QString sRefusal = QStringLiteral("Текущий документ не принадлежит проекту Voltrix. Для "
                                            "продолжения работы откройте документ проекта.");
    int nDummy = 0;
    void* pObject = &nDummy;
    {
        CTemporaryHostDocument temporary;
        ASSERT_NE(temporary.Document(), nullptr);
        EXPECT_TRUE(CVXApp::Instance().m_bRefuseHotPointObjects);
        {
            CTemporaryHostDocument nested;
            EXPECT_TRUE(CVXApp::Instance().m_bRefuseHotPointObjects);
        }
        EXPECT_TRUE(CVXApp::Instance().m_bRefuseHotPointObjects); // one still lives
        // Neither an interface nor the question about the document, which is not the user's.
        LibObjInterfaceEntry(1, 8015, &pObject);
        EXPECT_EQ(pObject, nullptr);
        EXPECT_EQ(BoxCount(sRefusal), 0);
    }
    EXPECT_FALSE(CVXApp::Instance().m_bRefuseHotPointObjects);
    pObject = &nDummy;
    LibObjInterfaceEntry(1, 8015, &pObject);
    EXPECT_EQ(pObject, nullptr);
    EXPECT_EQ(BoxCount(sRefusal), 1);
}

TEST_F(LibraryEntryTest, TimerOfTheMainWindowOpensTheProjectManager)
{
    int nMade = 0;
    SetProjectManagerFactory([&nMade]() -> std::unique_ptr<IProjectManagerWindow> {
        ++nMade;
        return nullptr; // counted only: the hosting itself is tested elsewhere
    });
    const std::uint64_t nHook = VXWin::SetMessageHook(&HostMessageHook);
    QObject other;
    const VXWin::HWnd hOther = VXWin::CreateWindowHandle(
        &other, [](const VXWin::SMessage&, const VXWin::FnPrevious&) { return std::int64_t(0); });
    VXWin::PostMessage(hOther, VXWin::kWmTimer, kShowProjectManagerTimer, 0);
    Pump();
    EXPECT_EQ(nMade, 0); // another window's timer passes untouched
    VXWin::PostMessage(m_hMain, VXWin::kWmTimer, kShowProjectManagerTimer, 0);
    Pump();
    EXPECT_EQ(nMade, 1);
    EXPECT_EQ(Count(m_mainMessages, VXWin::kWmTimer, kShowProjectManagerTimer), 1);
    VXWin::RemoveMessageHook(nHook);
    SetProjectManagerFactory(nullptr);
}

TEST_F(LibraryEntryTest, OutsideServerBesideTheLibraryIsToldOfTheLibraryAndCreatedObjects)
{
    EXPECT_EQ(LibInterfaceNotifyEntry(&App()), 0);
    EXPECT_EQ(g_pHostApplicationObject, &App());
    ASSERT_TRUE(IsVXApiLibRunning());
    QLibrary server(QCoreApplication::applicationDirPath() + "/" + VXApi::kFileName);
    ASSERT_TRUE(server.load());
    const auto fnPath = reinterpret_cast<VXApi::FnLibraryPath>(server.resolve(VXApi::kLibraryPath));
    const auto fnCount =
        reinterpret_cast<VXApi::FnCreatedCount>(server.resolve(VXApi::kCreatedCount));
    const auto fnObject =
        reinterpret_cast<VXApi::FnCreatedObject>(server.resolve(VXApi::kCreatedObject));
    ASSERT_TRUE(fnPath && fnCount && fnObject);
    EXPECT_EQ(QString::fromUtf16(fnPath()), CVXApp::Instance().ModulePath());
    NotifyObjectCreated(42);
    NotifyObjectCreated(7);
    ASSERT_EQ(fnCount(), 2);
    EXPECT_EQ(fnObject(0), 42);
    EXPECT_EQ(fnObject(1), 7);
}

TEST_F(LibraryEntryTest, FailureInsideACommandIsShownAndNeverReachesTheHost)
{
    const QString sExhausted = QStringLiteral("CProject::GetNewID: исчерпан диапазон "
                                              "идентификаторов.\nОбъект не создан; сохраните "
                                              "проект.\nСообщите об этой ошибке разработчику");
    struct SCase
    {
        const char* szName;
        std::function<void()> fail;
        QString sText;
    };
    const SCase cases[] = {
        {"system error", [&] { throw CVXError(1, sExhausted); }, sExhausted},
        {"standard exception", [] { throw std::runtime_error("vector::reserve"); },
         QStringLiteral("Внутренняя ошибка при выполнении команды 30471.\nvector::reserve")},
        {"anything else", [] { throw 42; },
         QStringLiteral("Внутренняя ошибка при выполнении команды 30471.")},
    };
    // The update check runs inside the project manager, which fails here.
    CTestProjectManager manager;
    CVXApp::Instance().SetProjectManager(&manager);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.szName);
        VXWin::CMessageBoxService::Clear();
        manager.m_fnUpdateCheck = c.fail;
        EXPECT_NO_THROW(LIBRARYENTRY(30471));
        const auto boxes = VXWin::CMessageBoxService::Shown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].sText, c.sText);
        EXPECT_EQ(boxes[0].sCaption, QStringLiteral("Voltrix"));
        EXPECT_EQ(boxes[0].eIcon, VXWin::EMsgIcon::Error);
        EXPECT_EQ(boxes[0].hOwner, m_hMain);
    }
    EXPECT_EQ(manager.m_nUpdateChecks, 3);
    CVXApp::Instance().SetProjectManager(nullptr);
}

TEST_F(LibraryEntryTest, EveryCallEndsWithOneRefreshOfTheDocumentAskedFor)
{
    // A command that runs nothing, so only the refresh asked for shows.
    constexpr std::int32_t kCommandWithoutHandler = 32769;
    NewSheetWithFrame();
    auto* pHost = dynamic_cast<Draxon::CApplication*>(&App());
    ASSERT_TRUE(pHost);
    int nWholeRedraws = 0;
    pHost->SetRedrawObserver([&](const Draxon::CDocument&, const std::optional<QRectF>& area) {
        nWholeRedraws += area ? 0 : 1;
    });
    const auto forget = qScopeGuard([&] { pHost->SetRedrawObserver(nullptr); });

    ResetSwitch();
    LIBRARYENTRY(kCommandWithoutHandler);
    EXPECT_EQ(nWholeRedraws, 0) << "nothing asked for a refresh";
    RequestDocumentRefresh();
    RequestDocumentRefresh();
    ResetSwitch();
    LIBRARYENTRY(kCommandWithoutHandler);
    EXPECT_EQ(nWholeRedraws, 1);
    EXPECT_FALSE(IsDocumentRefreshPending());

    // Without an active document the request is dropped all the same.
    CloseAll();
    RequestDocumentRefresh();
    ResetSwitch();
    LIBRARYENTRY(kCommandWithoutHandler);
    EXPECT_FALSE(IsDocumentRefreshPending());
    EXPECT_EQ(nWholeRedraws, 1);
}
