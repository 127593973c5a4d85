#include "main/nets/tests/tracefixture.h"

#include <functional>

namespace {

class LookupTest : public TraceFixture
{
};

TEST_F(LookupTest, WiresOfANodeComeListByListInListOrder)
{
    CRealConnectionTT* pTT = AddTT(T(m_pT1, 0), T(m_pT2, 0), m_pNode);
    CRealConnectionAT* pAT = AddAT(A(m_pA1, "1"), T(m_pT1, 1), m_pNode);
    CRealConnectionAA* pAA1 = AddAA(A(m_pA1, "2"), A(m_pA2, "1"), m_pNode);
    AddAA(A(m_pA2, "2"), A(m_pA3, "1"), m_pOther);
    CRealConnectionAA* pAA2 = AddAA(A(m_pA3, "2"), A(m_pA1, "1"), m_pNode);

    std::vector<CRealConnectionBase*> list;
    EXPECT_EQ(Wires().CollectPUConnections(*m_pNode, list), 4);
    EXPECT_EQ(IDs(list), std::vector<std::uint32_t>(
                             {pAA1->GetID(), pAA2->GetID(), pAT->GetID(), pTT->GetID()}));
    list.clear();
    EXPECT_EQ(Wires().CollectAllConnections(list), 5);
    EXPECT_EQ(Wires().CollectPUAAConnections(*m_pNode, list), 2);
    EXPECT_EQ(Wires().CollectPUATConnections(*m_pNode, list), 1);
    EXPECT_EQ(Wires().CollectPUTTConnections(*m_pOther, list), 0);
    std::vector<CRealConnectionAA> copies;
    EXPECT_EQ(Wires().CopyPUAAConnections(*m_pNode, copies), 2);
    EXPECT_EQ(copies[1].GetID(), pAA2->GetID());
    EXPECT_EQ(copies[1].GetPU(), m_pNode);

    EXPECT_TRUE(Wires().IsPUWired(*m_pOther));
    CPU* pBare = m_project.GetPUContainer().AddPU();
    EXPECT_FALSE(Wires().IsPUWired(*pBare));
    EXPECT_FALSE(Wires().HasPlugInAAConnection(*m_pNode));
    pAA2->SetKind(1);
    EXPECT_TRUE(Wires().HasPlugInAAConnection(*m_pNode));
}

TEST_F(LookupTest, AWireWithBothEndsAtOneClampCountsPerEnd)
{
    // Only a working copy takes such a wire; the project's list is filled directly here.
    CRealConnectionAA self(&Wires());
    self.SetEnds(A(m_pA1, "1"), A(m_pA1, "1"));
    self.SetPU(m_pNode);
    Wires().GetAA().push_back(self);
    Wires().InvalidateLookups();
    AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);

    std::vector<CRealConnectionBase*> list;
    EXPECT_EQ(Wires().CollectConnectionsAtApparatusClamp(Part(m_pA1), "1", list), 3);
    EXPECT_EQ(list[0], list[1]);
    EXPECT_EQ(Wires().GetAAPeersOfApparatusClamp(Part(m_pA1), "1").size(), 2u);
    EXPECT_EQ(Wires().GetAAPeersOfEnd(A(m_pA1, "1")).size(), 1u);
    EXPECT_EQ(Wires().GetAAConnectionsAtApparatusClamp(Part(m_pA1), "1").size(), 2u);
    EXPECT_EQ(Wires().GetAAPeersOfApparatus(*m_pA1).size(), 2u);
    EXPECT_EQ(Wires().GetATEndsAtApparatusEnd(A(m_pA1, "1")).size(), 1u);
    EXPECT_EQ(Wires().GetPUAAEnds(*m_pNode).size(), 1u);
}

TEST_F(LookupTest, AWireBetweenTheSidesOfOneClamp)
{
    CRealConnectionTT* pTT = AddTT(T(m_pT1, 0), T(m_pT1, 1), m_pNode);
    CRealConnectionAT* pAT = AddAT(A(m_pA1, "1"), T(m_pT1, 1), m_pNode);
    std::vector<CRealConnectionBase*> list;
    EXPECT_EQ(Wires().CollectConnectionsAtTerminalClamp(*m_pT1, list), 3);
    EXPECT_EQ(IDs(list), std::vector<std::uint32_t>({pTT->GetID(), pTT->GetID(), pAT->GetID()}));
    list.clear();
    EXPECT_EQ(Wires().CollectTTConnectionsAtClamp(*m_pT1, list), 1);
    EXPECT_EQ(Wires().CollectATConnectionsAtTerminalClamp(*m_pT1, list), 1);
    EXPECT_EQ(Wires().GetTTConnectionsAtTerminalClamp(*m_pT1, 0).size(), 1u);
    std::vector<CRealConnectionTT> tt;
    EXPECT_EQ(Wires().CopyTTConnectionsAtTerminalClampSide(m_pT1, 1, tt), 1);
    EXPECT_EQ(Wires().GetPUTTEnds(*m_pNode).size(), 2u);

    // Unique by text: both sides of the clamp are one end.
    std::vector<CRealConnectionBase::CCOT> ends;
    EXPECT_EQ(Wires().GetPUTerminalEnds(ends, *m_pNode, nullptr, false), 3);
    ends.clear();
    EXPECT_EQ(Wires().GetPUTerminalEnds(ends, *m_pNode, nullptr, true), 1);
}

TEST_F(LookupTest, EndsAtATerminalClampSide)
{
    AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
    AddAT(A(m_pA2, "1"), T(m_pT1, 1), m_pNode);
    AddAT(A(m_pA3, "1"), T(m_pT1, 0), m_pOther);
    AddTT(T(m_pT2, 1), T(m_pT1, 0), m_pNode);

    EXPECT_EQ(Texts(Wires().GetApparatusEndsAtTerminalClamp(*m_pT1)),
              QStringList({"A1:1", "A2:1", "A3:1"}));
    EXPECT_EQ(Texts(Wires().GetApparatusEndsAtTerminalClampSide(*m_pT1, 0)),
              QStringList({"A1:1", "A3:1"}));
    const auto records = Wires().GetATConnectionsAtTerminalClampSide(*m_pT1, 1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].farEnd.GetText(true, true), "A2:1");
    EXPECT_EQ(records[0].pFarEnd,
              &static_cast<CRealConnectionAT*>(records[0].pConnection)->GetEnd1());
    EXPECT_EQ(Texts(Wires().GetTTConnectionsAtTerminalClamp(*m_pT1, 0)), QStringList({"X1:2/1"}));

    // A clamp with the same id but another number is not the clamp at the wire.
    CClamp stranger(*m_pT1);
    stranger.SetNumber(9);
    EXPECT_TRUE(Wires().GetApparatusEndsAtTerminalClampSide(stranger, 0).empty());

    std::vector<CRealConnectionAT> copies;
    EXPECT_EQ(Wires().CopyATConnectionsAtTerminalClamp(nullptr, copies), 0);
    EXPECT_EQ(Wires().CopyATConnectionsAtTerminalClampSide(m_pT1, 0, copies), 2);
    std::vector<CRealConnectionBase::CCOA> ends;
    EXPECT_EQ(Wires().GetApparatusEndsOfTerminalEnd(T(m_pT1, 1), ends, nullptr), 1);
    std::vector<CRealConnectionBase::CCOT> peers;
    EXPECT_EQ(Wires().GetPUTTPeersOfTerminalEnd(T(m_pT1, 0), *m_pOther, peers, nullptr), 0);
    EXPECT_EQ(Wires().GetPUTTPeersOfTerminalEnd(T(m_pT1, 0), *m_pNode, peers, nullptr), 1);
    EXPECT_EQ(Texts(Wires().GetPUTerminalEndsOfApparatusClamp(Part(m_pA3), "1", *m_pOther)),
              QStringList({"X1:1/0"}));
}

TEST_F(LookupTest, SurfaceFiltersMatchNoEndWithoutSurface)
{
    AddAA(A(m_pA1, "1"), A(m_pA2, "1"), m_pNode);
    AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
    std::vector<CRealConnectionBase::CCOA> peers;
    EXPECT_EQ(Wires().GetAAPeersOfEndOnSurface(A(m_pA1, "1"), peers, m_pSurface), 0);
    EXPECT_EQ(Wires().GetAAPeersOfEndOnSurface(A(m_pA1, "1"), peers, nullptr), 1);
    std::vector<CRealConnectionBase::CCOT> ends;
    EXPECT_EQ(Wires().GetTerminalEndsOfEnd(A(m_pA1, "1"), ends, m_pSurface), 0);
    std::vector<CRealConnectionAT> copies;
    EXPECT_EQ(Wires().CopyATConnectionsOnStripSurface(m_pT1, copies), 0);

    PlaceAll();
    EXPECT_EQ(Wires().GetAAPeersOfEndOnSurface(A(m_pA1, "1"), peers, m_pSurface), 1);
    EXPECT_EQ(Wires().GetTerminalEndsOfEnd(A(m_pA1, "1"), ends, m_pSurface), 1);
    EXPECT_EQ(Wires().CopyATConnectionsOnStripSurface(m_pT1, copies), 1);
    // The A2 end alone leaves the surface: the wire is no longer on it.
    m_pA2->SetSurface(nullptr);
    EXPECT_EQ(Wires().GetAAPeersOfEndOnSurface(A(m_pA1, "1"), peers, m_pSurface), 0);
}

TEST_F(LookupTest, EndsOfANodeInAnEnclosure)
{
    PlaceAll();
    AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
    AddAA(A(m_pA1, "1"), A(m_pA2, "2"), m_pNode);
    AddTT(T(m_pT1, 1), T(m_pT2, 0), m_pNode);
    const CEBox& box = *m_project.GetEComponents().GetBoxByName(QStringLiteral("Ш"));
    std::vector<CRealConnectionBase::CCOA> apparatus;
    EXPECT_EQ(Wires().GetPUApparatusEndsInBox(apparatus, *m_pNode, box, false), 3);
    EXPECT_EQ(Texts(apparatus), QStringList({"A1:1", "A1:1", "A2:2"}));
    apparatus.clear();
    EXPECT_EQ(Wires().GetPUApparatusEndsInBox(apparatus, *m_pNode, box, true), 2);
    std::vector<CRealConnectionBase::CCOT> terminal;
    EXPECT_EQ(Wires().GetPUTerminalEndsInBox(terminal, *m_pNode, box, true), 2);

    // T3 is bridged to T1 and carries the node; T2 is an end itself.
    for (CClamp* p : {m_pT1, m_pT2, m_pT3})
        p->SetGroup(5);
    m_pT3->SetPU(m_pNode);
    m_pT2->SetPU(m_pNode);
    std::vector<CClamp*> clamps;
    EXPECT_EQ(Wires().GetPUGroupClamps(*m_pNode, terminal, clamps, nullptr, false), 2);
    EXPECT_EQ(clamps, std::vector<CClamp*>({m_pT3, m_pT3}));
    clamps.clear();
    EXPECT_EQ(Wires().GetPUGroupClampsInBox(*m_pNode, terminal, clamps, box, true), 1);
}

TEST_F(LookupTest, FindBetweenEndsWithDirections)
{
    CRealConnectionAA* pAA = AddAA(A(m_pA1, "1"), A(m_pA2, "1"), m_pNode);
    const CCOA a = A(m_pA1, "1");
    const CCOA b = A(m_pA2, "1");
    const std::uint8_t n0 = 0, n1 = 1, n2 = 2;
    struct Case
    {
        const CCOA* pFirst;
        const CCOA* pSecond;
        const std::uint8_t* pDirection;
        bool bDirected;
        bool bFound;
    };
    for (const Case& c : {Case{&a, &b, nullptr, false, true}, Case{&b, &a, nullptr, false, true},
                          Case{&a, &b, nullptr, true, true}, Case{&b, &a, nullptr, true, false},
                          Case{&a, &b, &n0, true, true}, Case{&a, &b, &n1, true, false},
                          Case{&b, &a, &n1, true, true}, Case{&a, &b, &n2, true, false}})
        EXPECT_EQ(Wires().FindAABetween(*c.pFirst, *c.pSecond, c.pDirection, c.bDirected),
                  c.bFound ? pAA : nullptr)
            << c.bDirected << " " << (c.pDirection ? int(*c.pDirection) : -1);

    CRealConnectionAT* pAT = AddAT(a, T(m_pT1, 1), m_pNode);
    pAT->SetReversed(true);
    EXPECT_EQ(Wires().FindATBetween(a, T(m_pT1, 1), nullptr), pAT);
    EXPECT_EQ(Wires().FindATBetween(a, T(m_pT1, 1), &n0), nullptr);
    EXPECT_EQ(Wires().FindATBetween(a, T(m_pT1, 0), nullptr), nullptr);
    EXPECT_EQ(Wires().FindConnectionBetween(T(m_pT1, 1), a, &n1, false), pAT);
    EXPECT_EQ(Wires().FindConnectionBetween(b, a, nullptr, false), pAA);
    EXPECT_EQ(Wires().FindConnection(pAT->GetID()), pAT);
    EXPECT_EQ(Wires().FindConnection(0xFFFFFFu), nullptr);
}

TEST_F(LookupTest, TraceEndsTryTheOtherSides)
{
    AddTT(T(m_pT1, 0), T(m_pT2, 1), m_pNode);
    AddAT(A(m_pA1, "1"), T(m_pT3, 0), m_pNode);
    struct Case
    {
        CTraceEnd x;
        CTraceEnd y;
        bool bFound;
        int nSideX; // afterwards; -1 for an apparatus end
        int nSideY;
    };
    const std::vector<Case> cases = {
        {CTraceEnd(T(m_pT1, 0)), CTraceEnd(T(m_pT2, 1)), true, 0, 1},
        {CTraceEnd(T(m_pT1, 1)), CTraceEnd(T(m_pT2, 1)), true, 0, 1},
        {CTraceEnd(T(m_pT1, 1)), CTraceEnd(T(m_pT2, 0)), true, 0, 1},
        {CTraceEnd(T(m_pT1, 0)), CTraceEnd(T(m_pT2, 0)), true, 0, 1},
        // Nothing between T1 and T3: x back where it was, y turned.
        {CTraceEnd(T(m_pT1, 0)), CTraceEnd(T(m_pT3, 0)), false, 0, 1},
        {CTraceEnd(A(m_pA1, "1")), CTraceEnd(T(m_pT3, 1)), true, -1, 0},
        {CTraceEnd(T(m_pT3, 1)), CTraceEnd(A(m_pA1, "1")), true, 0, -1},
        {CTraceEnd(A(m_pA1, "2")), CTraceEnd(T(m_pT3, 1)), false, -1, 0},
        {CTraceEnd(), CTraceEnd(T(m_pT3, 1)), false, -1, 1},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Case c = cases[i];
        EXPECT_EQ(Wires().FindConnectionBetweenTraceEnds(c.x, c.y) != nullptr, c.bFound) << i;
        if (c.nSideX >= 0) {
            EXPECT_EQ(c.x.GetTerminalEnd().GetSide(), c.nSideX) << i;
        }
        if (c.nSideY >= 0) {
            EXPECT_EQ(c.y.GetTerminalEnd().GetSide(), c.nSideY) << i;
        }
    }
}

TEST_F(LookupTest, LookupsFollowChangedEndsAndNodes)
{
    CRealConnectionAT* pAT = AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
    CRealConnectionAA* pAA = AddAA(A(m_pA1, "1"), A(m_pA2, "1"), m_pNode);
    EXPECT_EQ(Wires().GetApparatusEndsAtTerminalClamp(*m_pT1).size(), 1u);
    pAT->SetEnds(A(m_pA1, "1"), T(m_pT2, 1));
    EXPECT_TRUE(Wires().GetApparatusEndsAtTerminalClamp(*m_pT1).empty());
    EXPECT_EQ(Wires().GetApparatusEndsAtTerminalClampSide(*m_pT2, 1).size(), 1u);
    pAA->SetEnds(A(m_pA2, "2"), A(m_pA3, "1"));
    EXPECT_TRUE(Wires().GetAAPeersOfEnd(A(m_pA1, "1")).empty());
    EXPECT_EQ(Texts(Wires().GetAAPeersOfEnd(A(m_pA3, "1"))), QStringList({"A2:2"}));
    pAA->SetPU(m_pOther);
    EXPECT_TRUE(Wires().GetPUAAEnds(*m_pNode).empty());
    EXPECT_EQ(Wires().GetPUAAEnds(*m_pOther).size(), 2u);
    EXPECT_EQ(Wires().GetPUAAPeersOfApparatusClamp(m_pOther, &Part(m_pA3), "1").size(), 1u);
    EXPECT_TRUE(Wires().GetPUAAPeersOfApparatusClamp(m_pNode, &Part(m_pA3), "1").empty());
}

TEST_F(LookupTest, CablesOfWires)
{
    CRealConnectionAT* pAT = AddAT(A(m_pA1, "1"), T(m_pT1, 0), nullptr);
    CRealConnectionTT* pTT = AddTT(T(m_pT1, 1), T(m_pT2, 0), nullptr);
    CCable* pCable = Wires().CreateCable(kCableGUID);
    const auto nCable = std::int32_t(pCable->GetID());
    EXPECT_FALSE(Wires().IsCableUsed(nCable));
    EXPECT_EQ(Wires().GetCableMaxLength(nCable), 0.0f);
    pAT->SetCable(nCable);
    pTT->SetCable(nCable);
    pTT->SetLength(250.0);
    EXPECT_TRUE(Wires().IsCableUsed(nCable));
    EXPECT_EQ(Wires().GetCableMaxLength(nCable), 250.0f);
}

TEST_F(LookupTest, GroupConnectedThroughABridgedClamp)
{
    m_pT1->SetGroup(3);
    m_pT2->SetGroup(3);
    EXPECT_FALSE(Wires().IsGroupConnected(*m_pT1));
    AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
    EXPECT_FALSE(Wires().IsGroupConnected(*m_pT1));
    EXPECT_TRUE(Wires().IsGroupConnected(*m_pT2));
    EXPECT_FALSE(Wires().IsGroupConnected(*m_pT3));
}

TEST_F(LookupTest, FirstEndWithRoom)
{
    PlaceAll();
    // A1:1 is full (two wires), A2:2 still has room for one.
    AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
    AddAA(A(m_pA1, "1"), A(m_pA2, "2"), m_pNode);
    AddTT(T(m_pT1, 1), T(m_pT2, 0), m_pNode);
    EXPECT_EQ(Wires().FindFirstApparatusEnd(*m_pNode, nullptr, 0)->GetText(true, true), "A1:1");
    EXPECT_EQ(Wires().FindFirstApparatusEnd(*m_pNode, m_pSurface, 1)->GetText(true, true), "A2:2");
    EXPECT_EQ(Wires().FindFirstApparatusEnd(*m_pNode, nullptr, 2), nullptr);
    EXPECT_EQ(Wires().FindFirstApparatusEndByPlacement(*m_pNode, m_pSurface, 1)->GetClampName(),
              "2");
    // T1 has one wire on each side, two places per side.
    const CRealConnectionBase::CCOT* pEnd = Wires().FindFirstTerminalEnd(*m_pNode, nullptr, 1);
    ASSERT_NE(pEnd, nullptr);
    EXPECT_EQ(pEnd->GetClamp(), m_pT1);
    EXPECT_EQ(Wires().FindFirstTerminalEnd(*m_pNode, nullptr, 2)->GetClamp(), m_pT2);
    EXPECT_EQ(Wires().FindFirstTerminalEnd(*m_pNode, nullptr, 3), nullptr);
    EXPECT_EQ(Wires().FindFirstFreeEnd(m_pSurface, *m_pNode), pEnd);
    m_pStrip->SetSurface(nullptr);
    EXPECT_EQ(Wires().FindFirstFreeEnd(m_pSurface, *m_pNode)->GetText(true, true), "A2:2");
}

} // namespace

TEST_F(LookupTest, AnApparatusStampMovesWithEachChangeOfItsClampWires)
{
    CRCContainer& wires = Wires();
    EXPECT_EQ(wires.GetApparatusWiresStamp(m_pA1), 0u) << "no wire at A1 yet";
    CRealConnectionAA* pWire = AddAA(A(m_pA1, "1"), A(m_pA2, "1"), m_pNode);
    std::uint64_t nA1 = wires.GetApparatusWiresStamp(m_pA1);
    std::uint64_t nA2 = wires.GetApparatusWiresStamp(m_pA2);
    EXPECT_NE(nA1, 0u);
    EXPECT_NE(nA1, nA2);

    // Each step: what it does, and whether A1 and A2 see it.
    struct
    {
        const char* pszWhat;
        std::function<void()> change;
        bool bA1;
        bool bA2;
    } const steps[] = {
        {"nothing", [] {}, false, false},
        {"a terminal wire at A1", [&] { AddAT(A(m_pA1, "2"), T(m_pT1, 0), m_pNode); }, true, false},
        {"the wire takes another net", [&] { pWire->SetPU(m_pOther); }, true, true},
        {"the wire's far end moves to A3", [&] { pWire->SetEnds(A(m_pA1, "1"), A(m_pA3, "1")); },
         true, true},
        {"the wire goes", [&] { wires.RemoveWire(*pWire); }, true, false},
        {"the lookups are rebuilt", [&] { wires.InvalidateLookups(); }, true, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.pszWhat);
        step.change();
        const std::uint64_t n1 = wires.GetApparatusWiresStamp(m_pA1);
        const std::uint64_t n2 = wires.GetApparatusWiresStamp(m_pA2);
        EXPECT_EQ(n1 != nA1, step.bA1);
        EXPECT_EQ(n2 != nA2, step.bA2);
        nA1 = n1;
        nA2 = n2;
    }
    EXPECT_EQ(wires.GetApparatusWiresStamp(m_pA2), 0u) << "no wire at A2 after the rebuild";
}
