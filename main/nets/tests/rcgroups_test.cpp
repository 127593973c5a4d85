// Joining the apparatus ends of a net: chains of one part, links between parts, loose ends
// attached, and the choice among candidate clamps.

#include "main/nets/schemewiringorder.h"
#include "main/nets/tests/tracefixture.h"

#include <algorithm>

namespace {

class GroupJoinTest : public TraceFixture
{
protected:
    GroupJoinTest()
    {
        PlaceAll();
        m_pA4 = &AddApparatus(m_project, 4, QStringLiteral("A4"));
        m_pA4->SetSurface(m_pSurface);
    }

    CApparatusEndGroup Group(CApparatus* p, std::initializer_list<const char*> names)
    {
        CApparatusEndGroup group{&Part(p), {}};
        for (const char* psz : names)
            group.ends.push_back(A(p, psz));
        return group;
    }
    // The node's AA wires as "end-end" texts in list order.
    QStringList Pairs(const CPU* pNode = nullptr)
    {
        QStringList pairs;
        for (const CRealConnectionAA& c : Wires().GetAA())
            if (!pNode || c.GetPU() == pNode)
                pairs.append(c.GetEnd1().GetText(true, true) + "~" +
                             c.GetEnd2().GetText(true, true));
        return pairs;
    }
    QString Pair(const CCOA& a, const CCOA& b)
    {
        return a.GetText(true, true) + "~" + b.GetText(true, true);
    }

    CApparatus* m_pA4 = nullptr;
};

TEST_F(GroupJoinTest, APartIsChainedInOrderFromAClampTheNetAlreadyWires)
{
    AddAA(A(m_pA1, "4"), A(m_pA2, "1"), m_pNode);
    EXPECT_EQ(
        Wires().ChainApparatusGroups(*m_pNode, {Group(m_pA1, {"1", "2", "3"})}, nullptr, nullptr),
        0);
    EXPECT_EQ(
        Pairs(m_pNode),
        QStringList({Pair(A(m_pA1, "4"), A(m_pA2, "1")), Pair(A(m_pA1, "4"), A(m_pA1, "1")),
                     Pair(A(m_pA1, "1"), A(m_pA1, "2")), Pair(A(m_pA1, "2"), A(m_pA1, "3"))}));

    // Linking: the last end of each group to the first of the next.
    EXPECT_EQ(Wires().LinkApparatusGroups(
                  *m_pNode,
                  {Group(m_pA1, {"1", "3"}), Group(m_pA3, {"1", "2"}), Group(m_pA4, {"2"})},
                  nullptr, nullptr),
              0);
    const QStringList pairs = Pairs(m_pNode);
    EXPECT_EQ(pairs.mid(4), QStringList({Pair(A(m_pA1, "3"), A(m_pA3, "1")),
                                         Pair(A(m_pA3, "2"), A(m_pA4, "2"))}));
}

TEST_F(GroupJoinTest, LooseEndsGoToTheGroupsInTurnUntilNoneIsLeft)
{
    // Two groups, two loose ends: one end each, the first group's end with room first.
    std::vector<CApparatusEndGroup> groups = {Group(m_pA1, {"1"}), Group(m_pA2, {"1", "2"})};
    EXPECT_EQ(Wires().AttachEndsToGroups(*m_pNode, {A(m_pA3, "1"), A(m_pA3, "2")}, groups, nullptr,
                                         nullptr),
              0);
    EXPECT_EQ(Pairs(m_pNode), QStringList({Pair(A(m_pA3, "1"), A(m_pA1, "1")),
                                           Pair(A(m_pA3, "2"), A(m_pA2, "1"))}));
    EXPECT_EQ(groups.size(), 1u);

    // One group of two, three loose ends: each end of the group once, the third stays loose.
    Wires().Clear();
    groups = {Group(m_pA1, {"1", "2"})};
    Wires().AttachEndsToGroups(*m_pNode, {A(m_pA3, "1"), A(m_pA3, "2"), A(m_pA4, "1")}, groups,
                               nullptr, nullptr);
    EXPECT_EQ(Pairs(m_pNode), QStringList({Pair(A(m_pA3, "1"), A(m_pA1, "1")),
                                           Pair(A(m_pA3, "2"), A(m_pA1, "2"))}));
    EXPECT_TRUE(groups.empty());
}

TEST_F(GroupJoinTest, AClampIsWiredToAWiredCandidateWithRoomThenTheLeastLoadedThenAFreeOne)
{
    // Clamps "1" and "2" take two wires, clamp "3" none.
    struct Case
    {
        const char* pszName;
        std::vector<std::pair<CCOA, int>> candidates; // end, wires already there
        CCOA expected;
    };
    const std::vector<Case> cases = {
        {"free first, wired with room second",
         {{A(m_pA1, "1"), 0}, {A(m_pA2, "1"), 1}},
         A(m_pA2, "1")},
        {"wired with room first", {{A(m_pA2, "1"), 1}, {A(m_pA1, "1"), 0}}, A(m_pA2, "1")},
        {"two free: the last", {{A(m_pA1, "1"), 0}, {A(m_pA2, "1"), 0}}, A(m_pA2, "1")},
        {"all full 2, 1, 1: the first of the least loaded",
         {{A(m_pA1, "3"), 2}, {A(m_pA2, "3"), 1}, {A(m_pA3, "3"), 1}},
         A(m_pA2, "3")},
    };
    for (const Case& c : cases) {
        Wires().Clear();
        std::vector<CCOA> ends;
        for (const auto& [end, nWires] : c.candidates) {
            for (int i = 0; i < nWires; ++i)
                AddAT(end, T(i == 0 ? m_pT1 : m_pT2, 0), m_pOther);
            ends.push_back(end);
        }
        Wires().ConnectToBestCandidate(Part(m_pA4), "1", ends);
        ASSERT_EQ(Wires().GetAA().size(), 1u) << c.pszName;
        EXPECT_EQ(Pairs(), QStringList({Pair(A(m_pA4, "1"), c.expected)})) << c.pszName;
    }
    Wires().Clear();
    Wires().ConnectToBestCandidate(Part(m_pA4), "1", {});
    EXPECT_TRUE(Wires().GetAA().empty());
}

TEST_F(GroupJoinTest, SchemeWiringOrderRunsDesignationsDownAndClampNamesDown)
{
    std::vector<CCOA> ends = {A(m_pA1, "1"), A(m_pA2, "1"), A(m_pA3, "1"), A(m_pA2, "2"),
                              A(m_pA2, "1")};
    // Strict: no end comes before itself or before an equal end and after it too.
    for (const CCOA& x : ends)
        for (const CCOA& y : ends)
            EXPECT_FALSE(ComesFirstInSchemeWiring(x, y) && ComesFirstInSchemeWiring(y, x));
    EXPECT_FALSE(ComesFirstInSchemeWiring(ends[1], ends[4]));

    std::stable_sort(ends.begin(), ends.end(), ComesFirstInSchemeWiring);
    EXPECT_EQ(Texts(ends), Texts(std::vector<CCOA>({A(m_pA3, "1"), A(m_pA2, "2"), A(m_pA2, "1"),
                                                    A(m_pA2, "1"), A(m_pA1, "1")})));
}

} // namespace
