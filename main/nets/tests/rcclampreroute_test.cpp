// A net's terminal-terminal wires handed from one clamp to another.

#include "main/nets/rcrouting.h"
#include "main/nets/tests/tracefixture.h"

namespace {

class ClampRerouteTest : public TraceFixture
{
protected:
    ClampRerouteTest()
    {
        for (CClamp* p : {m_pT1, m_pT2, m_pT3})
            p->SetPU(m_pNode);
        m_pT4 = AddClamp(m_pStrip, 103, 4);
        m_pT4->SetPU(m_pNode);
    }
    // The far end of the wire at the clamp, as "id/side".
    static QString End(const CCOT& e)
    {
        return QStringLiteral("%1/%2").arg(e.GetClampID()).arg(e.GetSide());
    }
    QString Ends(std::uint32_t nID)
    {
        const CRealConnectionTT* p = Wires().FindTT(nID);
        return p ? End(p->GetEnd1()) + QStringLiteral("-") + End(p->GetEnd2())
                 : QStringLiteral("gone");
    }

    CClamp* m_pT4 = nullptr;
};

TEST_F(ClampRerouteTest, TheNetsWiresMoveOnTheirSidesAndTheWireBetweenGoes)
{
    const std::uint32_t nOnward = AddTT(T(m_pT3, 0), T(m_pT1, 1), m_pNode)->GetID();
    const std::uint32_t nBetween = AddTT(T(m_pT1, 0), T(m_pT2, 1), m_pNode)->GetID();
    const std::uint32_t nForeign = AddTT(T(m_pT1, 1), T(m_pT4, 1), m_pOther)->GetID();

    EXPECT_EQ(ReroutePUTTWires(Wires(), *m_pNode, *m_pT1, -1, *m_pT2), 1);
    EXPECT_EQ(Ends(nOnward), QStringLiteral("102/0-101/1"));
    EXPECT_EQ(Ends(nBetween), QStringLiteral("gone"));
    EXPECT_EQ(Ends(nForeign), QStringLiteral("100/1-103/1")) << "another net's wire stays";
    EXPECT_EQ(Wires().GetTTConnectionsAtClampSide(*m_pT1, 1).size(), 1u);
}

TEST_F(ClampRerouteTest, OneSideOnlyKeptEndsStayAndARepeatGoes)
{
    // Side 1 of T1 leads to T3 and T4; T2 already has a wire to T4 on that side.
    const std::uint32_t nToT3 = AddTT(T(m_pT1, 1), T(m_pT3, 0), m_pNode)->GetID();
    const std::uint32_t nToT4 = AddTT(T(m_pT1, 1), T(m_pT4, 0), m_pNode)->GetID();
    AddTT(T(m_pT2, 1), T(m_pT4, 0), m_pNode);
    const std::uint32_t nOtherSide = AddTT(T(m_pT1, 0), T(m_pT3, 1), m_pNode)->GetID();
    const std::uint32_t nKept = AddTT(T(m_pT1, 1), T(m_pT3, 1), m_pNode)->GetID();

    EXPECT_EQ(ReroutePUTTWires(Wires(), *m_pNode, *m_pT1, 1, *m_pT2, {T(m_pT3, 1)}), 1);
    EXPECT_EQ(Ends(nToT3), QStringLiteral("101/1-102/0"));
    EXPECT_EQ(Ends(nToT4), QStringLiteral("gone")) << "T2 has that wire already";
    EXPECT_EQ(Ends(nOtherSide), QStringLiteral("100/0-102/1"));
    EXPECT_EQ(Ends(nKept), QStringLiteral("100/1-102/1"));
    EXPECT_EQ(ReroutePUTTWires(Wires(), *m_pNode, *m_pT1, -1, *m_pT1), 0);
}

} // namespace
