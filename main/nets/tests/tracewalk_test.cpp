#include "main/nets/tests/tracefixture.h"

#include <functional>

namespace {

class TraceWalkTest : public TraceFixture
{
protected:
    // Walks the node's trace from an end; the texts of the visited ends.
    QStringList Walk(const CTraceEnd& start, bool& bNoLoop, const CESurface* pSurface = nullptr)
    {
        CTracePath visited;
        bNoLoop = Wires().WalkTrace(*m_pNode, visited, start, nullptr, pSurface);
        return Texts(visited);
    }
};

TEST_F(TraceWalkTest, WalksAndLoops)
{
    struct Case
    {
        const char* pszName;
        std::function<void()> wire;
        bool bNoLoop;
        QStringList visited;
    };
    const std::vector<Case> cases = {
        {"chain",
         [this] {
             AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
             AddTT(T(m_pT1, 1), T(m_pT2, 0), m_pNode);
             AddAT(A(m_pA2, "1"), T(m_pT2, 1), m_pNode);
         },
         true,
         {"A1:1", "X1:1", "X1:2", "A2:1"}},
        {"two wires to both sides of one clamp",
         [this] {
             AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
             AddAT(A(m_pA1, "1"), T(m_pT1, 1), m_pNode);
         },
         false,
         {"A1:1", "X1:1", "X1:1"}},
        {"apparatus ring",
         [this] {
             AddAA(A(m_pA1, "1"), A(m_pA2, "1"), m_pNode);
             AddAA(A(m_pA2, "1"), A(m_pA3, "1"), m_pNode);
             AddAA(A(m_pA3, "1"), A(m_pA1, "1"), m_pNode);
         },
         false,
         {"A1:1", "A2:1", "A3:1", "A1:1"}},
        {"jumpered clamps wired to one apparatus clamp",
         [this] {
             m_pT1->SetGroup(4);
             m_pT2->SetGroup(4);
             AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
             AddAT(A(m_pA1, "1"), T(m_pT2, 0), m_pNode);
         },
         false,
         {"A1:1", "X1:1", "X1:2", "A1:1"}},
        {"jumpered clamps reached twice are no loop",
         [this] {
             for (CClamp* p : {m_pT1, m_pT2, m_pT3})
                 p->SetGroup(4);
             AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
         },
         true,
         {"A1:1", "X1:1", "X1:2", "X1:3"}},
        {"one wire on each side of a clamp",
         [this] {
             AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
             AddAT(A(m_pA2, "1"), T(m_pT1, 1), m_pNode);
         },
         true,
         {"A1:1", "X1:1", "A2:1"}},
        {"terminal wires of another node are not followed",
         [this] {
             AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
             AddTT(T(m_pT1, 1), T(m_pT2, 0), m_pOther);
         },
         true,
         {"A1:1", "X1:1"}},
    };
    for (const Case& c : cases) {
        Wires().Clear();
        for (CClamp* p : {m_pT1, m_pT2, m_pT3})
            p->SetGroup(0);
        c.wire();
        bool bNoLoop = false;
        EXPECT_EQ(Walk(CTraceEnd(A(m_pA1, "1")), bNoLoop), c.visited) << c.pszName;
        EXPECT_EQ(bNoLoop, c.bNoLoop) << c.pszName;
    }
}

TEST_F(TraceWalkTest, SurfaceFilterHidesWiresLeavingTheSurface)
{
    PlaceAll();
    CEBox* pBox = m_project.GetEComponents().GetBoxByName(QStringLiteral("Ш"));
    CESurface* pDoor = pBox->AddSurface(QStringLiteral("Дверь"), {}, {}, {}, {});
    m_pA3->SetSurface(pDoor);
    AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
    AddAT(A(m_pA3, "2"), T(m_pT1, 1), m_pNode);
    AddAA(A(m_pA3, "1"), A(m_pA2, "1"), m_pNode);
    bool bNoLoop = false;
    EXPECT_EQ(Walk(CTraceEnd(A(m_pA1, "1")), bNoLoop, m_pSurface), QStringList({"A1:1", "X1:1"}));
    EXPECT_EQ(Walk(CTraceEnd(A(m_pA1, "1")), bNoLoop), QStringList({"A1:1", "X1:1", "A3:2"}));

    // A2:1 stands on the surface but is reached only over the door: a gap.
    CTracePath path;
    QString sClamp = QStringLiteral("1");
    EXPECT_EQ(Wires().CheckTraceComplete(*m_pNode, m_pSurface, path, 1, &Part(m_pA1), sClamp,
                                         nullptr, 0, nullptr, true),
              0);
    EXPECT_EQ(Texts(path), QStringList({"A1:1", "X1:1"}));
}

TEST_F(TraceWalkTest, TreeHasNoLoopAndIsComplete)
{
    AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
    AddTT(T(m_pT1, 1), T(m_pT2, 0), m_pNode);
    AddAT(A(m_pA2, "1"), T(m_pT2, 1), m_pNode);
    CTracePath path;
    QString sClamp;
    EXPECT_FALSE(Wires().GetTracePath(*m_pNode, nullptr, path, -1, nullptr, sClamp, nullptr, 0));
    EXPECT_TRUE(path.empty());
    // The start is the node's first apparatus end, whose clamp name comes back.
    EXPECT_EQ(sClamp, "1");
    sClamp.clear();
    EXPECT_EQ(Wires().CheckTraceComplete(*m_pNode, nullptr, path, -1, nullptr, sClamp, nullptr, 0,
                                         nullptr, true),
              1);
    EXPECT_EQ(Texts(path), QStringList({"A1:1", "X1:1", "X1:2", "A2:1"}));

    // Two more ends joined only to each other are missing from the walk.
    AddAA(A(m_pA3, "1"), A(m_pA2, "2"), m_pNode);
    path.clear();
    EXPECT_EQ(Wires().CheckTraceComplete(*m_pNode, nullptr, path, 0, nullptr, sClamp, m_pT2, 1,
                                         nullptr, true),
              0);
    const CEBox* pBox = m_project.GetEComponents().GetBoxByName(QStringLiteral("Ш"));
    path.clear();
    // Nothing stands in the enclosure yet: no end is counted there.
    EXPECT_EQ(Wires().CheckTraceComplete(*m_pNode, nullptr, path, 0, nullptr, sClamp, m_pT2, 1,
                                         pBox, true),
              1);
    PlaceAll();
    path.clear();
    EXPECT_EQ(Wires().CheckTraceComplete(*m_pNode, nullptr, path, 0, nullptr, sClamp, m_pT2, 1,
                                         pBox, true),
              0);

    CPU* pBare = m_project.GetPUContainer().AddPU();
    path.clear();
    EXPECT_EQ(Wires().CheckTraceComplete(*pBare, nullptr, path, -1, nullptr, sClamp, nullptr, 0,
                                         nullptr, true),
              1);
    EXPECT_FALSE(Wires().GetTracePath(*pBare, nullptr, path, 0, nullptr, sClamp, nullptr, 0));
}

TEST_F(TraceWalkTest, RingOfTerminalClampsIsTheLoop)
{
    AddTT(T(m_pT1, 0), T(m_pT2, 1), m_pNode);
    AddTT(T(m_pT2, 0), T(m_pT3, 1), m_pNode);
    AddTT(T(m_pT3, 0), T(m_pT1, 1), m_pNode);
    CTracePath path;
    QString sClamp;
    EXPECT_TRUE(Wires().GetTracePath(*m_pNode, nullptr, path, 0, nullptr, sClamp, m_pT1, 0));
    EXPECT_EQ(Texts(path), QStringList({"X1:1", "X1:2", "X1:3"}));
    EXPECT_EQ(CRCContainer::FormatTracePath(path, " - "), "X1:1 - X1:2 - X1:3");
    path.resize(1);
    EXPECT_EQ(CRCContainer::FormatTracePath(path, " - "), "X1:1");
    EXPECT_EQ(CRCContainer::FormatTracePath({}, " - "), "");

    path.clear();
    EXPECT_EQ(Wires().CheckTraceComplete(*m_pNode, nullptr, path, 0, nullptr, sClamp, m_pT1, 0,
                                         nullptr, true),
              -1);
    EXPECT_EQ(Texts(path), QStringList({"X1:1", "X1:2", "X1:3", "X1:1"}));
}

TEST_F(TraceWalkTest, DeadBranchBeforeTheLoopIsCutOff)
{
    // From T1 the walk first goes to A3:1, a dead end, then round A1:1 - A2:1 back to T1.
    AddAT(A(m_pA3, "1"), T(m_pT1, 0), m_pNode);
    AddAT(A(m_pA1, "1"), T(m_pT1, 1), m_pNode);
    AddAA(A(m_pA1, "1"), A(m_pA2, "1"), m_pNode);
    AddAT(A(m_pA2, "1"), T(m_pT1, 1), m_pNode);
    CTracePath path;
    QString sClamp;
    EXPECT_TRUE(Wires().GetTracePath(*m_pNode, nullptr, path, 0, nullptr, sClamp, m_pT1, 0));
    EXPECT_EQ(Texts(path), QStringList({"X1:1", "A1:1", "A2:1"}));
}

TEST_F(TraceWalkTest, ConnectionsHangingOnApparatusEnds)
{
    CRealConnectionAT* pAT1 = AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
    CRealConnectionTT* pTT1 = AddTT(T(m_pT1, 1), T(m_pT2, 0), m_pNode);
    CRealConnectionAT* pAT2 = AddAT(A(m_pA2, "1"), T(m_pT2, 1), m_pNode);
    // T3 also carries a wire from A3:1, which is not given: its terminal wire stays.
    AddTT(T(m_pT2, 0), T(m_pT3, 0), m_pNode);
    AddAT(A(m_pA3, "1"), T(m_pT3, 1), m_pNode);
    std::vector<CRealConnectionBase*> list;
    Wires().CollectConnectionsOfEnds({A(m_pA2, "1"), A(m_pA1, "1")}, list);
    EXPECT_EQ(IDs(list), std::vector<std::uint32_t>({pAT1->GetID(), pTT1->GetID(), pAT2->GetID()}));
}

TEST_F(TraceWalkTest, ApparatusEndsWithTheDescriptionFlagGoByPart)
{
    std::vector<CSchemeApparatusEnd> records{
        {0, A(m_pA1, "1")}, {1, A(m_pA2, "1")}, {1, A(m_pA1, "2")}, {1, A(m_pA2, "2")}};
    std::vector<CApparatusEndGroup> groups;
    CRCContainer::GroupApparatusEndsByPart(records, groups);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].end.GetText(true, true), "A1:1");
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].pPart, &Part(m_pA2));
    EXPECT_EQ(Texts(groups[0].ends), QStringList({"A2:1", "A2:2"}));
    EXPECT_EQ(Texts(groups[1].ends), QStringList({"A1:2"}));
}

// The walk reads the lookups as they were kept up to date, not as they were first built.
TEST_F(TraceWalkTest, WalkFollowsWiresChangedAfterTheFirstWalk)
{
    AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
    CRealConnectionTT* pTT = AddTT(T(m_pT1, 1), T(m_pT2, 0), m_pNode);
    CRealConnectionAT* pLast = AddAT(A(m_pA2, "1"), T(m_pT2, 1), m_pNode);
    const std::uint32_t nTT = pTT->GetID();
    const std::uint32_t nLast = pLast->GetID();
    bool bNoLoop = false;
    const CTraceEnd start(A(m_pA1, "1"));
    ASSERT_EQ(Walk(start, bNoLoop), QStringList({"A1:1", "X1:1", "X1:2", "A2:1"}));

    ASSERT_TRUE(Wires().SetATEnds(nLast, &Part(m_pA3), QStringLiteral("2"), m_pT2, 1));
    EXPECT_EQ(Walk(start, bNoLoop), QStringList({"A1:1", "X1:1", "X1:2", "A3:2"}));

    ASSERT_TRUE(Wires().SetTTEnds(nTT, m_pT1, 1, m_pT3, 0));
    EXPECT_EQ(Walk(start, bNoLoop), QStringList({"A1:1", "X1:1", "X1:3"}));

    // A wire back to the first apparatus clamp closes a loop; once deleted, the walk ends again.
    CRealConnectionAT* pBack = AddAT(A(m_pA1, "1"), T(m_pT3, 1), m_pNode);
    EXPECT_EQ(Walk(start, bNoLoop), QStringList({"A1:1", "X1:1", "X1:3", "A1:1"}));
    EXPECT_FALSE(bNoLoop);
    ASSERT_TRUE(Wires().DeleteConnection(pBack->GetID()));
    ASSERT_TRUE(Wires().DeleteTTById(nTT));
    EXPECT_EQ(Walk(start, bNoLoop), QStringList({"A1:1", "X1:1"}));
    EXPECT_TRUE(bNoLoop);

    // An end already on the path counts as visited, and the end the walk came from is not
    // taken for a loop.
    AddTT(T(m_pT1, 1), T(m_pT2, 0), m_pNode);
    CTracePath visited{CTraceEnd(T(m_pT2, 0))};
    EXPECT_FALSE(Wires().WalkTrace(*m_pNode, visited, start, nullptr, nullptr));
    EXPECT_EQ(Texts(visited), QStringList({"X1:2", "A1:1", "X1:1", "X1:2"}));
    const CTraceEnd from(T(m_pT1, 0));
    visited.clear();
    EXPECT_TRUE(Wires().WalkTrace(*m_pNode, visited, start, &from, nullptr));
    EXPECT_EQ(Texts(visited), QStringList({"A1:1"}));
}

TEST_F(TraceWalkTest, LongChainIsWalkedWithoutDeepRecursion)
{
    constexpr std::int32_t kClamps = 100000;
    std::vector<CClamp*> clamps{m_pT1};
    for (std::int32_t i = 1; i < kClamps; ++i)
        clamps.push_back(AddClamp(m_pStrip, 1000 + std::uint32_t(i), 10 + i));
    for (std::size_t i = 0; i + 1 < clamps.size(); ++i)
        AddTT(T(clamps[i], 1), T(clamps[i + 1], 0), m_pNode);
    CTracePath visited;
    EXPECT_TRUE(Wires().WalkTrace(*m_pNode, visited, CTraceEnd(T(m_pT1, 0)), nullptr, nullptr));
    ASSERT_EQ(visited.size(), std::size_t(kClamps));
    EXPECT_EQ(visited.back().GetTerminalEnd().GetClamp(), clamps.back());

    // Closed into a ring, the whole chain is the loop.
    AddTT(T(clamps.back(), 1), T(m_pT1, 0), m_pNode);
    CTracePath path;
    QString sClamp;
    EXPECT_TRUE(Wires().GetTracePath(*m_pNode, nullptr, path, 0, nullptr, sClamp, m_pT1, 0));
    EXPECT_EQ(path.size(), std::size_t(kClamps));
}

} // namespace
