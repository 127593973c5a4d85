#include "main/project/tests/sheetfixture.h"

#include "main/project/projectcontainer.h"
#include "main/project/undorecorder.h"

namespace {

std::unique_ptr<UndoSnapshot> state(const char* pszMark)
{
    auto p = std::make_unique<UndoSnapshot>();
    p->m_model = pszMark;
    return p;
}

QByteArray markOf(const UndoSnapshot* p)
{
    return p ? p->m_model : QByteArray("none");
}

} // namespace

TEST(UndoSnapshotList, KeepsTheNewestStatesWithinItsCapacity)
{
    CUndoSnapshotList list;
    EXPECT_EQ(list.GetCapacity(), 5u);
    list.SetCapacity(4);
    for (const char* p : {"1", "2", "3", "4", "5"})
        list.Push(state(p));
    EXPECT_EQ(list.GetCount(), 4u);
    EXPECT_EQ(list.GetPosition(), -1);
    // Back from the newest lands on it first; then down to the oldest and no further.
    EXPECT_EQ(markOf(list.StepBack()), "5");
    EXPECT_EQ(markOf(list.StepBack()), "4");
    EXPECT_EQ(markOf(list.StepBack()), "3");
    EXPECT_EQ(markOf(list.StepBack()), "2");
    EXPECT_EQ(list.StepBack(), nullptr);
    EXPECT_EQ(markOf(list.StepForward()), "3");
    // A new state drops the undone ones after the position.
    list.Push(state("6"));
    EXPECT_EQ(list.GetCount(), 3u);
    EXPECT_EQ(list.StepForward(), nullptr);
    EXPECT_EQ(markOf(list.StepBack()), "6");
    EXPECT_EQ(markOf(list.StepBack()), "3");
    EXPECT_TRUE(list.DiscardLast());
    EXPECT_EQ(list.GetCount(), 1u);
    EXPECT_FALSE(list.DiscardLast());
}

class UndoRecorder : public CProjectFileTest
{
protected:
    static constexpr int kUndoSwitch = 62;
    static constexpr int kUndoMax = 63;

    void SetUp() override
    {
        CProjectFileTest::SetUp();
        ASSERT_EQ(QString::fromUtf16(IntSettingRow(kUndoMax).m_pszKey),
                  "Максимальное количество операций отмены");
        m_recorder.Clear();
        m_pProject = CProjectContainer::Instance().AddProject();
        m_pProject->SetName("Отмена");
        ASSERT_TRUE(m_pProject->GetProjectFile().CreateNew("Отмена"));
    }
    void TearDown() override
    {
        if (CProject* p = Current())
            p->GetProjectFile().Clear();
        for (const auto& p : CProjectContainer::Instance().GetProjects())
            p->GetProjectFile().Clear();
        while (!CProjectContainer::Instance().GetProjects().empty())
            CProjectContainer::Instance().RemoveProject(
                CProjectContainer::Instance().GetProjects().front()->GetProjectNumber());
        WriteSetting(kUndoSwitch, 1);
        WriteSetting(kUndoMax, 10);
        CProjectFileTest::TearDown();
    }
    CProject* Current() const
    {
        const auto& projects = CProjectContainer::Instance().GetProjects();
        return projects.empty() ? nullptr : projects.back().get();
    }
    void Edit(const QString& sDesignation)
    {
        Current()->SetDesignation(sDesignation);
        ASSERT_TRUE(m_recorder.TakeUndoSnapshot(Current()));
    }

    CUndoRecorder m_recorder;
    CProject* m_pProject = nullptr;
};

TEST_F(UndoRecorder, CapacityFollowsTheSettings)
{
    struct SCase
    {
        std::int32_t nSwitch, nMax;
        bool bEnabled;
        std::uint32_t nCapacity;
    };
    for (const SCase& c : {SCase{1, 3, true, 4}, SCase{1, 10, true, 11}, SCase{1, 0, false, 1},
                           SCase{0, 10, false, 11}}) {
        WriteSetting(kUndoSwitch, c.nSwitch);
        WriteSetting(kUndoMax, c.nMax);
        const std::size_t nBefore = m_recorder.GetList().GetCount();
        EXPECT_EQ(m_recorder.TakeUndoSnapshot(Current()), c.bEnabled);
        if (!c.bEnabled) {
            // Switching undo off drops the states taken before.
            EXPECT_TRUE(nBefore > 0 || c.nMax == 10);
            EXPECT_EQ(m_recorder.GetList().GetCount(), 0u);
            continue;
        }
        EXPECT_EQ(m_recorder.GetList().GetCapacity(), c.nCapacity);
    }
}

TEST_F(UndoRecorder, UndoAndRedoRebuildTheProjectFromItsStates)
{
    Edit("первый");
    Edit("второй");
    Edit("третий");
    EXPECT_FALSE(m_recorder.Redo(Current()));
    ASSERT_TRUE(m_recorder.Undo(Current()));
    EXPECT_EQ(Current()->GetDesignation(), "второй");
    EXPECT_EQ(Current()->GetProjectFile().GetWorkingFolder(), Base() + "Отмена");
    EXPECT_EQ(CProjectContainer::Instance().GetProjects().size(), 1u);
    ASSERT_TRUE(m_recorder.Undo(Current()));
    EXPECT_EQ(Current()->GetDesignation(), "первый");
    EXPECT_FALSE(m_recorder.Undo(Current()));
    ASSERT_TRUE(m_recorder.Redo(Current()));
    EXPECT_EQ(Current()->GetDesignation(), "второй");
    // A new edit drops what was undone.
    Edit("четвертый");
    EXPECT_EQ(m_recorder.GetList().GetCount(), 3u);
    EXPECT_FALSE(m_recorder.Redo(Current()));
}

TEST_F(UndoRecorder, APendingChangeIsKeptSoThatRedoReturnsToIt)
{
    Edit("сохранено");
    Current()->SetDesignation("не записано");
    m_recorder.SetPendingChange(true);
    ASSERT_TRUE(m_recorder.Undo(Current()));
    EXPECT_EQ(Current()->GetDesignation(), "сохранено");
    ASSERT_TRUE(m_recorder.Redo(Current()));
    EXPECT_EQ(Current()->GetDesignation(), "не записано");
}

TEST_F(UndoRecorder, SkippedRequestsTakeNothing)
{
    m_recorder.SetSkipCount(2);
    Edit("a");
    Edit("b");
    EXPECT_EQ(m_recorder.GetList().GetCount(), 0u);
    Edit("c");
    EXPECT_EQ(m_recorder.GetList().GetCount(), 1u);
}

TEST_F(UndoRecorder, AFailedRestoreKeepsTheProject)
{
    Edit("цел");
    const int nNumber = Current()->GetProjectNumber();
    UndoSnapshot damaged;
    damaged.m_model = QByteArray("Отмена\0", 7) + QByteArray("\x39\x01\0\0garbage", 11);
    EXPECT_FALSE(m_recorder.RestoreUndoSnapshot(Current(), damaged));
    ASSERT_EQ(CProjectContainer::Instance().GetProjects().size(), 1u);
    EXPECT_EQ(Current()->GetProjectNumber(), nNumber);
    EXPECT_EQ(Current()->GetDesignation(), "цел");
}
