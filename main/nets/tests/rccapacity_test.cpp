#include "main/nets/tests/tracefixture.h"

namespace {

class CapacityTest : public TraceFixture
{
};

TEST_F(CapacityTest, TerminalPlacesPerSide)
{
    // Two places per side; side 0 takes one AT and one TT wire.
    AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
    AddTT(T(m_pT2, 1), T(m_pT1, 0), m_pNode);
    struct Case
    {
        std::uint8_t nSide;
        int n;
        bool bFree;
    };
    for (const Case& c : {Case{0, 1, false}, Case{0, 0, true}, Case{0, -1, true}, Case{1, 1, true},
                          Case{1, 2, true}, Case{1, 3, false}})
        EXPECT_EQ(Wires().HasFreeTerminalPlaces(*m_pT1, c.nSide, c.n), c.bFree)
            << int(c.nSide) << " " << c.n;
    EXPECT_TRUE(Wires().HasFreePlacesEitherSide(*m_pT1, 2));
    AddAT(A(m_pA2, "1"), T(m_pT1, 1), m_pNode);
    EXPECT_FALSE(Wires().HasFreePlacesEitherSide(*m_pT1, 2));
    EXPECT_TRUE(Wires().HasFreePlacesEitherSide(*m_pT1, 1));
    EXPECT_TRUE(Wires().HasFreePlacesEitherSide(*m_pT1, 0));
}

TEST_F(CapacityTest, ApparatusPlacesCountWiresOfEveryNode)
{
    // Two wires fit at a clamp of the test apparatus; "9" is no clamp of it and takes none.
    AddAA(A(m_pA1, "1"), A(m_pA2, "1"), m_pOther);
    EXPECT_TRUE(Wires().HasFreePlaces(Part(m_pA1), "1", 1));
    EXPECT_FALSE(Wires().HasFreePlaces(Part(m_pA1), "1", 2));
    AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
    EXPECT_FALSE(Wires().HasFreePlaces(Part(m_pA1), "1", 1));
    EXPECT_TRUE(Wires().HasFreePlaces(Part(m_pA1), "1", 0));
    EXPECT_TRUE(Wires().HasFreePlaces(Part(m_pA1), "9", 0));
    EXPECT_FALSE(Wires().HasFreePlaces(Part(m_pA1), "9", 1));
}

TEST_F(CapacityTest, LookupsBetweenClampsOfANode)
{
    AddAA(A(m_pA2, "1"), A(m_pA1, "1"), m_pNode);
    CRealConnectionAT* pAT = AddAT(A(m_pA1, "2"), T(m_pT2, 1), m_pNode);
    CRealConnectionTT* pTT = AddTT(T(m_pT2, 0), T(m_pT1, 1), m_pNode);
    EXPECT_TRUE(Wires().HasAAConnection(*m_pNode, Part(m_pA1), "1", Part(m_pA2), "1"));
    EXPECT_FALSE(Wires().HasAAConnection(*m_pOther, Part(m_pA1), "1", Part(m_pA2), "1"));
    EXPECT_FALSE(Wires().HasAAConnection(*m_pNode, Part(m_pA1), "1", Part(m_pA2), "2"));
    EXPECT_TRUE(Wires().HasNodeAAAtApparatusClamp(*m_pNode, Part(m_pA2), "1"));
    EXPECT_FALSE(Wires().HasNodeAAAtApparatusClamp(*m_pNode, Part(m_pA2), "2"));
    EXPECT_EQ(Wires().FindATConnection(*m_pNode, Part(m_pA1), "2", *m_pT2), pAT);
    EXPECT_EQ(Wires().FindATConnection(*m_pNode, Part(m_pA1), "2", *m_pT1), nullptr);
    EXPECT_TRUE(Wires().HasTTConnection(*m_pNode, *m_pT1, *m_pT2));
    EXPECT_FALSE(Wires().HasTTConnection(*m_pNode, *m_pT1, *m_pT3));
    EXPECT_TRUE(Wires().HasTTConnectionAtClamp(*m_pNode, *m_pT1));
    EXPECT_FALSE(Wires().HasTTConnectionAtClamp(*m_pOther, *m_pT1));
    EXPECT_EQ(Wires().CopyNodeATAtApparatusClamp(*m_pNode, Part(m_pA1), "2").size(), 1u);

    // The wire is stored T2-T1: asking for (T1, 0) and (T2, 1) sets its first end to side 1.
    EXPECT_TRUE(Wires().SetTTSides(*m_pNode, *m_pT1, 0, *m_pT2, 1));
    EXPECT_EQ(pTT->GetEnd1().GetClamp(), m_pT2);
    EXPECT_EQ(pTT->GetEnd1().GetSide(), 1);
    EXPECT_EQ(pTT->GetEnd2().GetSide(), 0);
    EXPECT_EQ(Wires().GetTTConnectionsAtTerminalClamp(*m_pT1, 0).size(), 1u);
    EXPECT_FALSE(Wires().SetTTSides(*m_pNode, *m_pT1, 0, *m_pT3, 1));
}

TEST_F(CapacityTest, PartnerAndPeerClampsByStripKind)
{
    // Strips are all of one kind here; the partner is the first clamp with another number.
    CTerminalContainer& strips = m_project.GetTerminalContainer();
    CTerminal* pOtherStrip =
        strips.Add(std::make_unique<CTerminal>(&strips, 31, nullptr, false, QStringLiteral("X2")));
    CClamp* pC1 = AddClamp(pOtherStrip, 110, 1);
    AddAT(A(m_pA1, "1"), T(pC1, 0), m_pNode);
    AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
    EXPECT_EQ(Wires().FindPartnerTerminalClamp(*m_pNode, Part(m_pA1), "1", *m_pT2), pC1);
    EXPECT_EQ(Wires().FindPartnerTerminalClamp(*m_pNode, Part(m_pA1), "1", *m_pT1), nullptr);
    EXPECT_EQ(Wires().FindPartnerTerminalClamp(*m_pOther, Part(m_pA1), "1", *m_pT2), nullptr);

    const std::int32_t nKind = m_pT1->GetTerminal()->GetKind();
    AddTT(T(m_pT2, 0), T(m_pT3, 1), m_pOther);
    AddTT(T(m_pT3, 0), T(pC1, 1), m_pNode);
    AddTT(T(m_pT2, 1), T(m_pT3, 1), m_pNode);
    EXPECT_EQ(Wires().FindTTPeerOfKind(*m_pNode, *m_pT3, nKind), pC1);
    EXPECT_EQ(Wires().FindTTPeerOfKind(*m_pNode, *m_pT2, nKind), m_pT3);
    EXPECT_EQ(Wires().FindTTPeerOfKind(*m_pNode, *m_pT3, nKind + 1), nullptr);
    EXPECT_EQ(Wires().FindTTPeerOfKind(*m_pOther, *m_pT3, nKind), m_pT2);
}

TEST_F(CapacityTest, ApparatusEndsOfANodeSortedOrNot)
{
    PlaceAll();
    AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
    AddAT(A(m_pA1, "1"), T(m_pT2, 0), m_pNode);
    AddAA(A(m_pA3, "1"), A(m_pA2, "2"), m_pNode);
    std::vector<CRealConnectionBase::CCOA> ends{A(m_pA2, "2")};
    EXPECT_EQ(Wires().GetATApparatusEndsOfPU(ends, *m_pNode, nullptr, false), 4);
    EXPECT_EQ(Texts(ends), QStringList({"A2:2", "A1:1", "A1:1", "A3:1", "A2:2"}));
    ends = {A(m_pA2, "2")};
    // The list held before is sorted and thinned too: it grows by two.
    EXPECT_EQ(Wires().GetATApparatusEndsOfPU(ends, *m_pNode, m_pSurface, true), 2);
    EXPECT_EQ(Texts(ends), QStringList({"A1:1", "A2:2", "A3:1"}));
    m_pA1->SetSurface(nullptr);
    ends.clear();
    EXPECT_EQ(Wires().GetATApparatusEndsOfPU(ends, *m_pNode, m_pSurface, true), 2);

    std::vector<const CRealConnectionBase::CCOA*> pointers;
    EXPECT_EQ(Wires().GetPUApparatusEndPointers(pointers, *m_pNode, nullptr), 3);
    EXPECT_EQ(pointers[0], &Wires().GetAT().front().GetEnd1());
    std::vector<const CRealConnectionBase::CCOT*> terminal;
    EXPECT_EQ(Wires().GetPUTerminalEndPointers(terminal, *m_pNode, m_pSurface), 2);
}

TEST_F(CapacityTest, ReachableThroughApparatusWiresOnly)
{
    // A ring A1:1 - A2:1 - A3:1 - A1:1 and a branch A2:1 - A2:2; A3:2 hangs on a terminal. The
    // start clamp is listed too, as the ring comes back to it.
    AddAA(A(m_pA1, "1"), A(m_pA2, "1"), m_pNode);
    AddAA(A(m_pA2, "1"), A(m_pA3, "1"), m_pNode);
    AddAA(A(m_pA3, "1"), A(m_pA1, "1"), m_pNode);
    AddAA(A(m_pA2, "2"), A(m_pA2, "1"), m_pNode);
    AddAT(A(m_pA3, "2"), T(m_pT1, 0), m_pNode);
    std::vector<CRealConnectionBase::CCOA> ends;
    Wires().CollectAAReachableEnds(Part(m_pA1), "1", ends);
    EXPECT_EQ(Texts(ends), QStringList({"A2:1", "A1:1", "A3:1", "A2:2"}));
}

TEST_F(CapacityTest, TraceEndsOfEndLists)
{
    std::vector<CRealConnectionBase::CCOA> apparatus{A(m_pA1, "1"), A(m_pA2, "2")};
    const CTracePath path = CRCContainer::ApparatusTraceEnds(std::move(apparatus));
    EXPECT_TRUE(apparatus.empty());
    EXPECT_EQ(Texts(path), QStringList({"A1:1", "A2:2"}));
    EXPECT_EQ(CRCContainer::FindTraceEnd(path, CTraceEnd(A(m_pA2, "2"))), &path[1]);
    EXPECT_EQ(CRCContainer::FindTraceEnd(path, CTraceEnd(A(m_pA2, "1"))), nullptr);
    std::vector<CRealConnectionBase::CCOT> terminal{T(m_pT1, 1)};
    const CTracePath clamps = CRCContainer::TerminalTraceEnds(std::move(terminal));
    EXPECT_EQ(CRCContainer::FindTraceEnd(clamps, CTraceEnd(T(m_pT1, 0))), &clamps[0]);

    CRealConnectionAT* pAT = AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
    std::vector<CRealConnectionBase*> list;
    Wires().CollectAllConnections(list);
    EXPECT_EQ(CRCContainer::FindConnectionInList(std::move(list), pAT->GetID()), pAT);
    EXPECT_TRUE(list.empty());
}

TEST_F(CapacityTest, SurfaceFlagsAreSavedClearedAndRestored)
{
    CEBox* pBox = m_project.GetEComponents().GetBoxByName(QStringLiteral("Ш"));
    CESurface* pOther = pBox->AddSurface(QStringLiteral("Д"), {}, {}, {}, {});
    pOther->m_bTerminals = false;
    std::vector<CESurface*> surfaces{m_pSurface, pOther};
    Wires().SaveSurfaceFlags(surfaces);
    EXPECT_TRUE(surfaces.empty());
    Wires().ClearSurfaceFlags();
    EXPECT_FALSE(m_pSurface->m_bTerminals);
    Wires().RestoreSurfaceFlags();
    EXPECT_TRUE(m_pSurface->m_bTerminals);
    EXPECT_FALSE(pOther->m_bTerminals);
    // Restored once: the map is empty afterwards.
    m_pSurface->m_bTerminals = false;
    Wires().RestoreSurfaceFlags();
    EXPECT_FALSE(m_pSurface->m_bTerminals);
}

} // namespace
