// Hosting of the project manager: a real window in this process stands where the dialog goes.

#include "main/entry/autosave.h"
#include "main/entry/libraryentry.h"
#include "main/entry/projectmanagerwindow.h"
#include "main/entry/subclassdraxonwindow.h"
#include "main/entry/tests/framefixture.h"
#include "main/entry/vxapp.h"
#include "main/lines/lcontainer.h"
#include "main/lines/simpleline.h"
#include "main/project/project.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3container.h"

#include <QTimer>

namespace {

constexpr int kSwShow = 5;
constexpr int kSwHide = 0;
constexpr int kSwRestore = 9;
constexpr std::uint32_t kWmUserRefreshTree = VXWin::kWmUser + 3;

// What the window saw; it outlives the window, which the hosting destroys.
struct SRecord
{
    VXWin::HWnd hCreatedParent = 0;
    QString sCreatedTitle;
    std::vector<int> shows;
    int nRefreshes = 0;
    int nDestroyed = 0;
};

class CTestManagerWindow final : public IProjectManagerWindow
{
public:
    explicit CTestManagerWindow(SRecord& record) : m_record(record) {}

    VXWin::HWnd Handle() const override { return m_hWnd; }
    bool Create(VXWin::HWnd hParent, const QString& sTitle, int nShow) override
    {
        m_record.hCreatedParent = hParent;
        m_record.sCreatedTitle = sTitle;
        m_record.shows.push_back(nShow);
        m_hWnd = VXWin::CreateWindowHandle(
            &m_window, [this](const VXWin::SMessage& msg, const VXWin::FnPrevious&) {
                if (msg.nMessage == VXWin::kWmClose)
                    m_bOpen = false;
                if (msg.nMessage == kWmUserRefreshTree)
                    ++m_record.nRefreshes;
                return std::int64_t(0);
            });
        return m_hWnd != 0;
    }
    void Show(int nShow) override
    {
        m_record.shows.push_back(nShow);
        if (nShow == kSwRestore)
            bMinimized = false;
    }
    bool IsMinimized() const override { return bMinimized; }
    void SetState(std::uint8_t nState) override { m_nState = nState; }
    std::uint8_t State() const override { return m_nState; }
    CProject* GetSelectedProject() const override { return pSelected; }
    bool IsPlcEditorOpen(const CProject*) const override { return false; }
    // The tree and its buttons play no part in the hosting.
    int SelectedItemKind() const override { return 0; }
    int TreeItemCount() const override { return 0; }
    void SelectRootItem() override {}
    void SelectActiveSheet() override {}
    void SelectProject(CProject*) override {}
    void SaveProject(CProject*, VXWin::HWnd) override {}
    bool IsButtonEnabled(int) const override { return false; }
    bool IsTestBlocked() const override { return false; }
    void ToggleSwitch(int) override {}
    void RunUpdateCheck() override {}
    bool IsOpen() const override { return m_bOpen; }
    void Destroy() override
    {
        VXWin::DestroyWindowHandle(m_hWnd);
        ++m_record.nDestroyed;
    }

    bool bMinimized = false;
    CProject* pSelected = nullptr;

private:
    SRecord& m_record;
    QObject m_window;
    VXWin::HWnd m_hWnd = 0;
    bool m_bOpen = true;
    std::uint8_t m_nState = 0;
};

class ProjectManagerHostTest : public CFrameTest
{
protected:
    void SetUp() override
    {
        CFrameTest::SetUp();
        SetProjectManagerFactory([this] {
            auto pWindow = std::make_unique<CTestManagerWindow>(m_record);
            m_pWindow = pWindow.get();
            ++m_nMade;
            return pWindow;
        });
    }
    void TearDown() override
    {
        SetProjectManagerFactory(nullptr);
        CFrameTest::TearDown();
    }
    // Runs the action once the host's event loop turns inside the hosting.
    static void WhileOpen(std::function<void()> action)
    {
        QTimer::singleShot(0, std::move(action));
    }

    SRecord m_record;
    CTestManagerWindow* m_pWindow = nullptr; // while the manager is open
    int m_nMade = 0;
};

} // namespace

TEST_F(ProjectManagerHostTest, HostsTheWindowUntilItClosesAndKeepsItsState)
{
    CVXApp& app = CVXApp::Instance();
    app.m_nProjectManagerState = 1;
    CAutoSave::Lock(); // as the command that shows the manager holds it
    const int nLocks = CAutoSave::GetLockCount();
    int nLocksWhileOpen = -1;
    WhileOpen([&] {
        nLocksWhileOpen = CAutoSave::GetLockCount();
        EXPECT_EQ(m_pWindow->State(), 1);
        m_pWindow->SetState(0);
        VXWin::PostMessage(app.ProjectManagerWindow(), VXWin::kWmClose, 0, 0);
    });
    app.ShowProjectManager(kSwShow);

    EXPECT_EQ(m_nMade, 1);
    EXPECT_EQ(m_record.hCreatedParent, m_hMain);
    EXPECT_EQ(m_record.sCreatedTitle, QStringLiteral("Voltrix. Менеджер проектов"));
    EXPECT_EQ(m_record.shows, std::vector<int>{kSwShow});
    EXPECT_EQ(nLocksWhileOpen, nLocks - 1); // autosave may run while the manager is open
    EXPECT_EQ(CAutoSave::GetLockCount(), nLocks);
    EXPECT_EQ(app.ProjectManager(), nullptr);
    EXPECT_EQ(app.m_nProjectManagerState, 0);
    CAutoSave::Unlock();
}

TEST_F(ProjectManagerHostTest, ShowingAgainRestoresAMinimisedManagerAndReturns)
{
    CVXApp& app = CVXApp::Instance();
    WhileOpen([&] {
        m_pWindow->bMinimized = true;
        app.ShowProjectManager(kSwShow);
        app.ShowProjectManager(kSwShow); // not minimised: nothing happens
        VXWin::PostMessage(app.ProjectManagerWindow(), VXWin::kWmClose, 0, 0);
    });
    app.ShowProjectManager(kSwHide);
    EXPECT_EQ(m_nMade, 1);
    EXPECT_EQ(m_record.shows, (std::vector<int>{kSwHide, kSwRestore}));
    EXPECT_EQ(m_record.nDestroyed, 1);
}

TEST_F(ProjectManagerHostTest, NotifiesOnlyAnOpenManager)
{
    CVXApp& app = CVXApp::Instance();
    app.NotifyProjectManager(); // no manager: nothing to send to
    WhileOpen([&] {
        app.NotifyProjectManager();
        VXWin::PostMessage(app.ProjectManagerWindow(), VXWin::kWmClose, 0, 0);
    });
    app.ShowProjectManager(kSwShow);
    EXPECT_EQ(m_record.nRefreshes, 1);
}

TEST_F(ProjectManagerHostTest, MainWindowClosedMeanwhileIsClosedAfterTheManager)
{
    CVXApp& app = CVXApp::Instance();
    WhileOpen([&] {
        g_bPendingClose = true;
        VXWin::PostMessage(app.ProjectManagerWindow(), VXWin::kWmClose, 0, 0);
    });
    app.ShowProjectManager(kSwShow);
    Pump();
    EXPECT_FALSE(g_bPendingClose);
    EXPECT_EQ(Count(m_mainMessages, VXWin::kWmClose, 0), 1);
}

TEST_F(ProjectManagerHostTest, SpecialPointsNeedASelectedProject)
{
    CVXApp& app = CVXApp::Instance();
    double dX = 0, dY = 0;
    EXPECT_EQ(GetSpecPoint(5, 1, 0, u"", 0, &dX, &dY), -1);
    CProject project;
    CLContainer& lines = project.GetLContainer();
    lines.AddLine(std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, 4, nullptr,
                                                CDPoint(1, 2), CDPoint(30, 2), &lines));
    CUGOE3Container& symbols = project.GetUGOE3Container();
    symbols.Add(CUGOE3(6, nullptr, CDPoint(15.5, 7.25), &symbols));
    struct SCase
    {
        std::uint32_t nKind;
        std::int32_t nType;
        std::uint32_t nIndex;
        std::int32_t nResult;
    };
    std::vector<std::int32_t> results;
    WhileOpen([&] {
        EXPECT_EQ(GetSpecPoint(5, 1, 0, u"", 0, &dX, &dY), -1); // open, nothing selected
        m_pWindow->pSelected = &project;
        for (const SCase& c :
             {SCase{1, 1, 2, -3}, SCase{5, 7, 0, -5}, SCase{5, -1, 0, -5}, SCase{2, 2, 0, -3},
              SCase{1, 0, 0, -5}, SCase{5, 0, 0, -3}, SCase{1, 1, 0, -2}})
            EXPECT_EQ(GetSpecPoint(c.nKind, 1, c.nType, u"", c.nIndex, &dX, &dY), c.nResult)
                << c.nKind << ' ' << c.nType << ' ' << c.nIndex;
        // Points of objects that exist: a line's ends, a symbol's base point; a symbol without
        // clamps has no clamp point.
        struct SPoint
        {
            std::uint32_t nKind, nId;
            std::int32_t nType;
            std::uint32_t nIndex;
            std::int32_t nResult;
            double dX, dY;
        };
        for (const SPoint& c : {SPoint{1, 4, 1, 0, 0, 1, 2}, SPoint{1, 4, 1, 1, 1, 30, 2},
                                SPoint{5, 6, 0, 3, 3, 15.5, 7.25}}) {
            dX = dY = -1;
            EXPECT_EQ(GetSpecPoint(c.nKind, c.nId, c.nType, u"", c.nIndex, &dX, &dY), c.nResult);
            EXPECT_EQ(dX, c.dX);
            EXPECT_EQ(dY, c.dY);
        }
        EXPECT_EQ(GetSpecPoint(5, 6, 1, u"", 0, &dX, &dY), -1);
        EXPECT_EQ(GetSpecPoint(32, 6, 0, u"", 0, &dX, &dY), -3);
        VXWin::PostMessage(app.ProjectManagerWindow(), VXWin::kWmClose, 0, 0);
    });
    app.ShowProjectManager(kSwShow);
}
