#include "main/nets/tests/tracefixture.h"

namespace {

class TraceRepairTest : public TraceFixture
{
protected:
    QStringList WireTexts()
    {
        std::vector<CRealConnectionBase*> wires;
        Wires().CollectPUConnections(*m_pNode, wires);
        QStringList texts;
        for (const CRealConnectionBase* p : wires)
            texts.append(p->GetEnd1Text(true, true) + "-" + p->GetEnd2Text(true, true));
        return texts;
    }
    int Check()
    {
        CTracePath path;
        QString sClamp;
        return Wires().CheckTraceComplete(*m_pNode, nullptr, path, -1, nullptr, sClamp, nullptr, 0,
                                          nullptr, true);
    }
};

TEST_F(TraceRepairTest, CompleteTraceIsLeftAsItIs)
{
    AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
    AddAT(A(m_pA2, "1"), T(m_pT1, 1), m_pNode);
    // A hop that no wire of the net uses stays: the hops are not rebuilt.
    const std::uint32_t nHop = m_pNode->GetOrAddTraceSurface(m_pSurface, nullptr, "Ж1");
    ASSERT_NE(nHop, 0u);
    EXPECT_TRUE(Wires().RepairTrace(*m_pNode));
    EXPECT_EQ(WireTexts(), QStringList({"A1:1-X1:1", "A2:1-X1:1"}));
    EXPECT_TRUE(m_pNode->HoldsTraceSurface(nHop));
}

TEST_F(TraceRepairTest, LoopOfThreeLosesOneWire)
{
    AddAA(A(m_pA1, "1"), A(m_pA2, "1"), m_pNode);
    AddAA(A(m_pA2, "1"), A(m_pA3, "1"), m_pNode);
    AddAA(A(m_pA3, "1"), A(m_pA1, "1"), m_pNode);
    const std::uint32_t nHop = m_pNode->GetOrAddTraceSurface(m_pSurface, nullptr, "Ж1");
    ASSERT_NE(nHop, 0u);
    ASSERT_EQ(Check(), -1);
    EXPECT_TRUE(Wires().RepairTrace(*m_pNode));
    EXPECT_EQ(WireTexts().size(), 2);
    EXPECT_EQ(Check(), 1);
    // Repaired, the hops were formed again: the hop no wire uses is gone.
    EXPECT_FALSE(m_pNode->HoldsTraceSurface(nHop));
}

TEST_F(TraceRepairTest, GapIsClosedByOneWire)
{
    AddAA(A(m_pA1, "1"), A(m_pA2, "1"), m_pNode);
    AddAT(A(m_pA3, "1"), T(m_pT1, 0), m_pNode);
    ASSERT_EQ(Check(), 0);
    EXPECT_TRUE(Wires().RepairTrace(*m_pNode));
    EXPECT_EQ(Check(), 1);
    // The check's path starts at A3 (apparatus ends of terminal wires come first), so A3 is the
    // path's end with room and A1 the first end outside it.
    EXPECT_EQ(WireTexts(), QStringList({"A1:1-A2:1", "A3:1-A1:1", "A3:1-X1:1"}));
}

TEST_F(TraceRepairTest, GapBetweenTerminalEndsTakesAFreeSide)
{
    AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
    AddTT(T(m_pT2, 0), T(m_pT3, 0), m_pNode);
    ASSERT_EQ(Check(), 0);
    EXPECT_TRUE(Wires().RepairTrace(*m_pNode));
    EXPECT_EQ(Check(), 1);
    EXPECT_EQ(WireTexts().size(), 3);
}

TEST_F(TraceRepairTest, LoopAndGapTogether)
{
    // A ring of three apparatus and, apart from it, a terminal wire of the net.
    AddAA(A(m_pA1, "1"), A(m_pA2, "1"), m_pNode);
    AddAA(A(m_pA2, "1"), A(m_pA3, "1"), m_pNode);
    AddAA(A(m_pA3, "1"), A(m_pA1, "1"), m_pNode);
    AddTT(T(m_pT1, 0), T(m_pT2, 0), m_pNode);
    EXPECT_TRUE(Wires().RepairTrace(*m_pNode));
    EXPECT_EQ(Check(), 1);
    EXPECT_EQ(WireTexts().size(), 4);
}

} // namespace
