#include "main/nets/tests/netsfixture.h"

namespace {

// Wires of a node whose circuit calls for a four-core cable, at the sides of clamp X1:1.
class ClampSides : public NetsFixture
{
protected:
    ClampSides()
    {
        m_pNode = m_project.GetPUContainer().AddPU();
        m_pNode->SetFunctionalCircuit("Силовая");
        m_pT1->SetPU(m_pNode);
        m_pT1->GetTerminal()->SetConnections(2);
    }

    CPU* m_pNode = nullptr;
};

} // namespace

TEST_F(ClampSides, WiresAtASideAreCountedAndListed)
{
    CRCContainer& wires = m_project.GetRCContainer();
    const CRealConnectionAT* pAT1 = wires.AddAT(MakeAT(m_pT1, CClamp::kInputSide, m_pNode));
    CRealConnectionAT at2 = MakeAT(m_pT1, CClamp::kInputSide, m_pNode);
    at2.SetEnds({&Part(m_pA2), QStringLiteral("2")}, {m_pT1, CClamp::kInputSide});
    const CRealConnectionAT* pAT2 = wires.AddAT(at2);
    // Two wires from T2's output to T1's input, given end first and end second.
    const CRealConnectionTT* pTT =
        wires.AddTT(MakeTT(CClamp::kInputSide, CClamp::kOutputSide, m_pNode));
    CRealConnectionTT back = MakeTT(CClamp::kOutputSide, CClamp::kInputSide, m_pNode);
    back.SetEnds({m_pT2, CClamp::kOutputSide}, {m_pT1, CClamp::kInputSide});
    const CRealConnectionTT* pBack = wires.AddTT(back);
    wires.AddAT(MakeAT(m_pT2, CClamp::kOutputSide, m_pNode));

    // Two AT and two TT wires on a side that takes two.
    EXPECT_EQ(m_pT1->GetFreeConnectionCount(CClamp::kInputSide), -2);
    EXPECT_EQ(m_pT1->GetFreeConnectionCount(CClamp::kOutputSide), 2);
    EXPECT_EQ(m_pT2->GetFreeConnectionCount(CClamp::kOutputSide), -1);
    EXPECT_EQ(m_pT1->GetSideCapacity(true), 2);

    std::vector<CRealConnectionBase::CCOA> ends;
    std::vector<CRealConnectionTT*> connections;
    m_pT1->GetSideConnections(CClamp::kInputSide, ends, connections);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].GetPart(), &Part(m_pA1));
    EXPECT_EQ(ends[1].GetPart(), &Part(m_pA2));
    EXPECT_EQ(connections,
              (std::vector<CRealConnectionTT*>{const_cast<CRealConnectionTT*>(pTT),
                                               const_cast<CRealConnectionTT*>(pBack)}));

    // Each wire has its piece; AT wires first, "; " between all of them.
    ASSERT_FALSE(pAT1->GetCableNumber().isEmpty());
    ASSERT_FALSE(pAT1->GetCoreNumberText().isEmpty());
    const auto join = [&](auto piece) {
        return QStringList{piece(*pAT1), piece(*pAT2), piece(*pTT), piece(*pBack)}.join("; ");
    };
    EXPECT_EQ(m_pT1->GetCableNumbersText(CClamp::kInputSide),
              join([](const CRealConnectionBase& c) { return c.GetCableNumber(); }));
    EXPECT_EQ(m_pT1->GetCableTypesText(CClamp::kInputSide),
              join([](const CRealConnectionBase& c) { return c.GetCableName(); }));
    EXPECT_EQ(m_pT1->GetWireTypesText(CClamp::kInputSide), join([](const CRealConnectionBase& c) {
                  return c.GetCoreName() + " (" + c.GetCoreNumberText() + ")";
              }));
    // No hop of the node gives a harness number.
    EXPECT_EQ(m_pT1->GetHarnessText(CClamp::kInputSide), "");
    EXPECT_EQ(m_pT1->GetCableNumbersText(CClamp::kOutputSide), "");

    // The clamps page lists the other clamp's end of each TT wire and takes the side's capacity.
    std::vector<CClamp::CSideSymbol> symbols;
    connections.clear();
    EXPECT_EQ(m_pT1->CollectInputSideEnds(connections, symbols), 2);
    EXPECT_EQ(connections.size(), 2u);
    std::vector<CRealConnectionBase::CCOT> peers;
    connections.clear();
    m_pT1->CollectSideEnds(CClamp::kInputSide, connections, peers, symbols);
    ASSERT_EQ(peers.size(), 2u);
    EXPECT_EQ(peers[0].GetClamp(), m_pT2);
    EXPECT_EQ(peers[0].GetSide(), CClamp::kOutputSide);
    EXPECT_EQ(peers[1].GetClamp(), m_pT2);
}
