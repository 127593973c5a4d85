#include "main/entry/commandswitch.h"
#include "main/entry/hostmessagehook.h"
#include "main/entry/projectmanagershortcuts.h"
#include "main/entry/tests/entryfixture.h"
#include "main/entry/tests/testprojectmanager.h"
#include "main/entry/vxapp.h"
#include "main/project/sheetbase.h"

#include <QCoreApplication>

namespace {

constexpr std::uint32_t kVkShift = 0x10;
constexpr std::uint32_t kVkControl = 0x11;
constexpr std::uint32_t kVkEscape = 0x1B;

class ProjectManagerShortcuts : public CEntryTest
{
protected:
    void SetUp() override
    {
        CEntryTest::SetUp();
        m_hMain = VXWin::CreateWindowHandle(
            &m_mainWindow,
            [](const VXWin::SMessage&, const VXWin::FnPrevious&) { return std::int64_t(0); });
        Host().SetMainWindow(m_hMain);
        g_bShortcutSuppressed = g_bShortcutRunning = false;
    }
    void TearDown() override
    {
        SetModifiers(false, false);
        CVXApp::Instance().SetProjectManager(nullptr);
        Host().SetMainWindow(0);
        VXWin::DestroyWindowHandle(m_hMain);
        g_nRunningCommand = 0;
        g_bStopOnRepost = false;
        CEntryTest::TearDown();
    }

    // The modifier keys as the host's queue delivers them.
    void SetModifiers(bool bControl, bool bShift)
    {
        VXWin::PostMessage(m_hMain, bControl ? VXWin::kWmKeyDown : VXWin::kWmKeyUp, kVkControl, 0);
        VXWin::PostMessage(m_hMain, bShift ? VXWin::kWmKeyDown : VXWin::kWmKeyUp, kVkShift, 0);
        QCoreApplication::sendPostedEvents();
    }
    static void Down(std::uint64_t nKey)
    {
        EXPECT_EQ(HandleProjectManagerShortcut(0, VXWin::kWmKeyDown, nKey), 1);
    }
    static void Up(std::uint64_t nKey)
    {
        EXPECT_EQ(HandleProjectManagerShortcut(0, VXWin::kWmKeyUp, nKey), 1);
    }
    std::size_t Posted(const char* szMessage)
    {
        QCoreApplication::sendPostedEvents();
        return m_pManager->Received(VXWin::RegisterWindowMessage(szMessage)).size();
    }
    void OpenProjectManager()
    {
        m_pManager = std::make_unique<CTestProjectManager>();
        CVXApp::Instance().SetProjectManager(m_pManager.get());
    }

    QObject m_mainWindow;
    VXWin::HWnd m_hMain = 0;
    std::unique_ptr<CTestProjectManager> m_pManager;
};

} // namespace

TEST_F(ProjectManagerShortcuts, AHeldKeyFiresOnceUntilItIsReleased)
{
    OpenProjectManager();
    SetModifiers(true, true);
    Down('Z');
    Down('Z');
    Down('Z');
    EXPECT_EQ(Posted("WM_USER_UNDO"), 1u);
    EXPECT_TRUE(g_bShortcutSuppressed);
    EXPECT_FALSE(g_bShortcutRunning);

    Up(kVkShift); // not one of the handled keys
    Down('Z');
    EXPECT_EQ(Posted("WM_USER_UNDO"), 1u);
    Up('Z');
    Down('Z');
    EXPECT_EQ(Posted("WM_USER_UNDO"), 2u);
    Up('Z');
    Down('Y');
    EXPECT_EQ(Posted("WM_USER_REDO"), 1u);
}

TEST_F(ProjectManagerShortcuts, IgnoredHookCodesAndKeysOutsideTheTable)
{
    OpenProjectManager();
    SetModifiers(true, true);
    for (std::int32_t nCode : {-1, 3})
        EXPECT_EQ(HandleProjectManagerShortcut(nCode, VXWin::kWmKeyDown, 'Z'), 1);
    Down('K');
    EXPECT_FALSE(g_bShortcutSuppressed);
    g_bShortcutRunning = true; // an action in progress blocks every shortcut
    Down('Z');
    g_bShortcutRunning = false;
    EXPECT_EQ(Posted("WM_USER_UNDO"), 0u);
    SetModifiers(true, false);
    Down('Z');
    EXPECT_EQ(Posted("WM_USER_UNDO"), 0u) << "Ctrl+Z alone is the host's";
}

TEST_F(ProjectManagerShortcuts, EscapeClearsTheRunningCommand)
{
    g_nRepostedCommand = 0;
    g_nRunningCommand = 7;
    g_bStopOnRepost = true;
    Down(kVkEscape);
    EXPECT_EQ(g_nRunningCommand, 0);
    EXPECT_FALSE(g_bStopOnRepost);
    EXPECT_TRUE(g_bShortcutSuppressed);

    g_nRunningCommand = 8;
    Down(kVkEscape);
    EXPECT_EQ(g_nRunningCommand, 8) << "held";
    Up(kVkEscape);
    Down(kVkEscape);
    EXPECT_EQ(g_nRunningCommand, 0);
}

TEST_F(ProjectManagerShortcuts, EscapeLeavesTheEchoOfACommandEndedWithStopToBeSwallowed)
{
    // The command's restart re-posted it with this Escape before it.
    g_nRunningCommand = 0;
    g_nRepostedCommand = 57;
    g_bReposted = true;
    g_bStopOnRepost = true;
    Down(kVkEscape);
    EXPECT_EQ(g_nRunningCommand, 0);
    EXPECT_TRUE(g_bStopOnRepost);
    g_nRepostedCommand = 0;
    g_bReposted = false;
    g_bStopOnRepost = false;
}

TEST_F(ProjectManagerShortcuts, ProjectManagerMessagesAndSwitches)
{
    OpenProjectManager();
    SetModifiers(true, false);
    Down('F');
    Up('F');
    EXPECT_EQ(Posted("WM_USER_EDIT_FIND"), 1u);

    SetModifiers(true, true);
    for (std::uint64_t nKey : {'R', 'W', 'W'}) {
        Down(nKey);
        Up(nKey);
    }
    EXPECT_EQ(m_pManager->m_switches[0], 1);
    EXPECT_EQ(m_pManager->m_switches[1], 2);

    Down('Q');
    Up('Q');
    EXPECT_EQ(Posted("WM_USER_TEST"), 1u);
    m_pManager->m_bTestBlocked = true;
    Down('Q');
    Up('Q');
    EXPECT_EQ(Posted("WM_USER_TEST"), 1u);
}

TEST_F(ProjectManagerShortcuts, CtrlMOpensRestoresOrMinimisesTheProjectManager)
{
    SetModifiers(true, false);
    Down('M');
    Up('M');
    EXPECT_EQ(m_requested, std::vector<std::int32_t>{10}) << "opened through its command";

    OpenProjectManager();
    Down('M');
    Up('M');
    EXPECT_EQ(m_pManager->m_nShow, 6);
    Down('M');
    Up('M');
    EXPECT_EQ(m_pManager->m_nShow, 9);
    EXPECT_EQ(m_requested.size(), 1u);
}

TEST_F(ProjectManagerShortcuts, CtrlNAndCtrlOFollowTheSelectedItemAndTheButtons)
{
    struct
    {
        std::uint64_t nKey;
        int nKind;
        std::vector<int> enabled;
        std::int64_t nPosted; // the button command posted, 0: none
    } cases[] = {
        {'N', 0, {8286}, 8286}, {'N', 3, {8286}, 8286}, {'N', 5, {8286}, 0},
        {'N', 1, {}, 0},        {'O', 0, {8015}, 8015}, {'O', 1, {8286}, 0},
        {'O', 5, {8286}, 8015}, {'O', 5, {8015}, 0},    {'O', 2, {8015, 8286}, 0},
    };
    OpenProjectManager();
    SetModifiers(true, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << char(c.nKey) << " kind " << c.nKind);
        m_pManager->m_received.clear();
        m_pManager->m_nSelectedKind = c.nKind;
        m_pManager->m_enabledButtons = c.enabled;
        Down(c.nKey);
        Up(c.nKey);
        QCoreApplication::sendPostedEvents();
        const auto commands = m_pManager->Received(VXWin::kWmCommand);
        ASSERT_EQ(commands.size(), c.nPosted ? 1u : 0u);
        if (c.nPosted) {
            EXPECT_EQ(commands[0].wParam, std::uint64_t(c.nPosted));
        }
    }
}

TEST_F(ProjectManagerShortcuts, CtrlSSavesTheActiveSheetsProjectOrTheSelectedOne)
{
    OpenProjectManager();
    SetModifiers(true, false);
    m_pManager->m_nSelectedKind = 5;
    Down('S');
    Up('S');
    EXPECT_TRUE(m_pManager->m_received.empty()) << "a document is selected";

    m_pManager->m_nSelectedKind = 1;
    Down('S');
    Up('S');
    ASSERT_EQ(m_pManager->Received(VXWin::kWmCommand).size(), 1u);
    EXPECT_EQ(m_pManager->Received(VXWin::kWmCommand)[0].wParam, 32786u);

    CProject* pProject = CProjectContainer::Instance().AddProject();
    CSheetBase sheet(pProject, 3);
    CProjectContainer::Instance().SetActiveSheet(&sheet);
    Down('S');
    Up('S');
    EXPECT_EQ(m_pManager->m_saved, std::vector<CProject*>{pProject});
    EXPECT_EQ(m_pManager->Received(VXWin::kWmCommand).size(), 1u);
}

TEST_F(ProjectManagerShortcuts, ProjectManagerShortcutsNeedTheProjectManager)
{
    SetModifiers(true, true);
    for (std::uint64_t nKey : {'Q', 'R', 'W', 'Y', 'Z'}) {
        Down(nKey);
        EXPECT_FALSE(g_bShortcutSuppressed) << char(nKey);
    }
    SetModifiers(true, false);
    for (std::uint64_t nKey : {'F', 'N', 'O', 'S'}) {
        Down(nKey);
        EXPECT_FALSE(g_bShortcutSuppressed) << char(nKey);
    }
}

TEST_F(ProjectManagerShortcuts, KeyMessagesReachTheShortcutsThroughTheHostHook)
{
    std::vector<VXWin::SMessage> seen;
    const std::uint64_t nSubclass =
        VXWin::SubclassWindow(m_hMain, [&](const VXWin::SMessage& msg, const VXWin::FnPrevious&) {
            seen.push_back(msg);
            return std::int64_t(0);
        });
    const std::uint64_t nHook = VXWin::SetMessageHook(&HostMessageHook);
    OpenProjectManager();
    m_pManager->m_enabledButtons = {8286};
    SetModifiers(true, false);
    VXWin::PostMessage(m_hMain, VXWin::kWmKeyDown, 'N', 0);
    VXWin::PostMessage(m_hMain, VXWin::kWmKeyUp, 'N', 0);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(m_pManager->Received(VXWin::kWmCommand).size(), 1u) << "Ctrl+N posts 8286";
    // The host does not see its own new-document shortcut.
    for (const VXWin::SMessage& msg : seen)
        EXPECT_FALSE(msg.nMessage == VXWin::kWmKeyDown && msg.wParam == 'N');
    // Without a project manager the keys pass untouched.
    CVXApp::Instance().SetProjectManager(nullptr);
    seen.clear();
    VXWin::PostMessage(m_hMain, VXWin::kWmKeyDown, 'N', 0);
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].wParam, std::uint64_t('N'));
    VXWin::RemoveMessageHook(nHook);
    VXWin::RemoveSubclass(m_hMain, nSubclass);
}
