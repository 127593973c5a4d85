// The newest end of a net with room, the side-aware room of a terminal clamp and strips that can
// take another clamp.

#include "main/nets/tests/tracefixture.h"
#include "main/terminals/terminal.h"

namespace {

class EndSearchTest : public TraceFixture
{
protected:
    EndSearchTest() { PlaceAll(); }

    static QString TextOf(const CRealConnectionBase::CCOBase* p)
    {
        return p ? p->GetText(true, true) : QStringLiteral("-");
    }
    static QString Text(const CCOA& end) { return end.GetText(true, true); }
};

TEST_F(EndSearchTest, ApparatusEndsNewestFirst)
{
    AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
    CRealConnectionAT* pNewest = AddAT(A(m_pA2, "1"), T(m_pT2, 0), m_pNode);
    AddAT(A(m_pA3, "1"), T(m_pT3, 0), m_pOther);
    CRCContainer::EndTexts none;
    EXPECT_EQ(Wires().FindPUApparatusEndWithRoom(*m_pNode, nullptr, 1, none), &pNewest->GetEnd1());
    // Excluded by text, or with no room left at A2:1 (two wires fit), the older wire answers.
    EXPECT_EQ(
        TextOf(Wires().FindPUApparatusEndWithRoom(*m_pNode, nullptr, 1, {Text(A(m_pA2, "1"))})),
        Text(A(m_pA1, "1")));
    AddAA(A(m_pA2, "1"), A(m_pA3, "2"), m_pOther);
    EXPECT_EQ(TextOf(Wires().FindPUApparatusEndWithRoom(*m_pNode, nullptr, 1, none)),
              Text(A(m_pA1, "1")));
    // A surface the ends do not stand on gives nothing.
    CESurface* pElsewhere = AddTestSurface(m_project.GetEComponents(), 70, QStringLiteral("Z"));
    EXPECT_EQ(Wires().FindPUApparatusEndWithRoom(*m_pNode, pElsewhere, 0, none), nullptr);

    // A pair wire newer than the candidate is tried from its second end.
    AddAA(A(m_pA3, "2"), A(m_pA1, "2"), m_pNode);
    EXPECT_EQ(TextOf(Wires().FindPUApparatusEndWithRoom(*m_pNode, m_pSurface, 1, none)),
              Text(A(m_pA1, "2")));
    // A3:2 is full: the candidate stands.
    EXPECT_EQ(
        TextOf(Wires().FindPUApparatusEndWithRoom(*m_pNode, m_pSurface, 1, {Text(A(m_pA1, "2"))})),
        Text(A(m_pA1, "1")));
}

TEST_F(EndSearchTest, PairWiresOlderThanTheCandidateAreNotAsked)
{
    AddAA(A(m_pA3, "2"), A(m_pA2, "2"), m_pNode);
    AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
    EXPECT_EQ(TextOf(Wires().FindPUApparatusEndWithRoom(*m_pNode, nullptr, 0, {})),
              Text(A(m_pA1, "1")));
    // Without a candidate every pair wire is asked.
    EXPECT_EQ(
        TextOf(Wires().FindPUApparatusEndWithRoom(*m_pNode, nullptr, 0, {Text(A(m_pA1, "1"))})),
        Text(A(m_pA2, "2")));
}

TEST_F(EndSearchTest, RoomBySideFollowsTheStripSideMode)
{
    // Two places per side; side 1 is full.
    AddAT(A(m_pA1, "1"), T(m_pT1, 1), m_pNode);
    AddAT(A(m_pA2, "1"), T(m_pT1, 1), m_pNode);
    struct Case
    {
        std::int32_t nMode;
        bool bOtherSurface;
        int n;
        bool bRoom;
    };
    for (const Case& c : {Case{0, false, 1, false}, Case{0, true, 1, true}, Case{1, false, 1, true},
                          Case{1, true, 1, false}, Case{2, false, 1, true}, Case{2, true, 2, true},
                          Case{2, true, 3, false}, Case{0, false, 0, true}}) {
        m_pStrip->SetConnectionMode(c.nMode);
        EXPECT_EQ(Wires().HasFreePlacesBySide(*m_pT1, c.bOtherSurface, c.n), c.bRoom)
            << c.nMode << " " << c.bOtherSurface << " " << c.n;
    }
}

TEST_F(EndSearchTest, TerminalEndsWithRoomAndOnStripsThatGrow)
{
    m_pStrip->SetConnectionMode(2);
    AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
    CRealConnectionTT* pTT = AddTT(T(m_pT2, 0), T(m_pT3, 1), m_pNode);
    EXPECT_EQ(Wires().FindPUTerminalEndWithRoom(*m_pNode, nullptr, false, 1, {}), &pTT->GetEnd1());
    // T2 full on both sides: the TT wire's second end.
    AddAT(A(m_pA2, "1"), T(m_pT2, 0), m_pOther);
    AddAT(A(m_pA2, "2"), T(m_pT2, 1), m_pOther);
    AddAT(A(m_pA3, "1"), T(m_pT2, 1), m_pOther);
    EXPECT_EQ(Wires().FindPUTerminalEndWithRoom(*m_pNode, nullptr, false, 2, {}), &pTT->GetEnd2());

    struct Case
    {
        std::int32_t nLimit;
        bool bFound;
    };
    // Three clamps stand on the strip.
    for (const Case& c : {Case{CTerminal::kUnlimitedClamps, true}, Case{4, true}, Case{3, false}}) {
        m_pStrip->SetClampLimit(c.nLimit);
        EXPECT_EQ(Wires().FindPUTerminalEndOnExtensibleStrip(*m_pNode, nullptr, {}) != nullptr,
                  c.bFound)
            << c.nLimit;
        EXPECT_EQ(m_project.GetClampContainer().CanExtendStrip(*m_pStrip), c.bFound) << c.nLimit;
    }
}

} // namespace

namespace {

TEST_F(EndSearchTest, EndsChangedByIDAreFoundAtTheirNewClamps)
{
    CRealConnectionAA* pAA = AddAA(A(m_pA1, "1"), A(m_pA2, "1"), m_pNode);
    CRealConnectionAT* pAT = AddAT(A(m_pA1, "2"), T(m_pT1, 0), m_pNode);
    CRealConnectionTT* pTT = AddTT(T(m_pT1, 1), T(m_pT2, 0), m_pNode);
    EXPECT_TRUE(Wires().SetAAEnds(pAA->GetID(), &Part(m_pA3), "1", &Part(m_pA2), "2"));
    EXPECT_TRUE(Wires().SetATEnds(pAT->GetID(), &Part(m_pA3), "2", m_pT3, 1));
    EXPECT_TRUE(Wires().SetTTEnds(pTT->GetID(), m_pT2, 1, m_pT3, 0));
    // Each list is searched for its own kind of wire only.
    EXPECT_FALSE(Wires().SetAAEnds(pAT->GetID(), &Part(m_pA1), "1", &Part(m_pA2), "1"));
    EXPECT_FALSE(Wires().SetATEnds(pTT->GetID(), &Part(m_pA1), "1", m_pT1, 0));
    EXPECT_FALSE(Wires().SetTTEnds(pAA->GetID(), m_pT1, 0, m_pT2, 0));

    struct Case
    {
        CApparatus* pApparatus;
        const char* pszClamp;
        std::size_t nAA;
        std::size_t nAT;
    };
    for (const Case& c : {Case{m_pA1, "1", 0, 0}, Case{m_pA1, "2", 0, 0}, Case{m_pA2, "1", 0, 0},
                          Case{m_pA3, "1", 1, 0}, Case{m_pA2, "2", 1, 0}, Case{m_pA3, "2", 0, 1}}) {
        const QString sClamp = QString::fromLatin1(c.pszClamp);
        EXPECT_EQ(Wires().GetAAPeersOfApparatusClamp(Part(c.pApparatus), sClamp).size(), c.nAA)
            << c.pApparatus->GetID() << c.pszClamp;
        EXPECT_EQ(Wires().GetTerminalEndsOfApparatusClamp(Part(c.pApparatus), sClamp).size(), c.nAT)
            << c.pApparatus->GetID() << c.pszClamp;
    }
    EXPECT_TRUE(Wires().GetATConnectionsAtClampSide(*m_pT1, 0).empty());
    EXPECT_EQ(Wires().GetATConnectionsAtClampSide(*m_pT3, 1).size(), 1u);
    EXPECT_TRUE(Wires().GetTTConnectionsAtClampSide(*m_pT1, 1).empty());
    EXPECT_EQ(Wires().GetTTConnectionsAtClampSide(*m_pT2, 1).size(), 1u);
    EXPECT_EQ(Wires().GetTTConnectionsAtClampSide(*m_pT3, 0).size(), 1u);
}

} // namespace
