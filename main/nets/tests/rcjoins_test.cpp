// Joining two ends of a net: duplicates and loops refused, full clamp sides avoided, transit
// clamps between surfaces and the entry surfaces of enclosures.

#include "main/compdb/errordescription.h"
#include "main/enclosures/ebox.h"
#include "main/nets/tests/boxsurfaces.h"
#include "main/nets/tests/tracefixture.h"

namespace {

// Enclosure "Ш" holds surfaces 7 (A1) and 8 (A2), each with a strip of the net's circuit that
// has one clamp without node; enclosure "Ш2" holds surface 9 (A3).
class JoinTest : public TraceFixture
{
protected:
    JoinTest()
    {
        m_pNode->SetValue(CPU::kMarking, QStringLiteral("N1"));
        m_pNode->SetFunctionalCircuit(QStringLiteral("Силовая"));
        m_pS7 = m_pSurface;
        m_pS8 = Surface(QStringLiteral("Ш"), 8);
        m_pS9 = Surface(QStringLiteral("Ш2"), 9);
        Place(m_pA1, m_pS7);
        Place(m_pA2, m_pS8);
        Place(m_pA3, m_pS9);
        m_pX7 = TransitStrip(31, QStringLiteral("X7"), m_pS7, 200);
        m_pX8 = TransitStrip(32, QStringLiteral("X8"), m_pS8, 210);
    }

    CESurface* Surface(const QString& sBox, std::uint32_t nID)
    {
        return AddBoxSurface(m_project.GetEComponents(), sBox, nID, QString::number(nID));
    }
    static void Place(CApparatus* pApparatus, CESurface* pSurface)
    {
        PlaceApparatus(pApparatus, pSurface);
    }
    CTerminal* TransitStrip(std::uint32_t nID, const QString& sName, CESurface* pSurface,
                            std::uint32_t nClampID)
    {
        CTerminalContainer& strips = m_project.GetTerminalContainer();
        CTerminal* pStrip =
            strips.Add(std::make_unique<CTerminal>(&strips, nID, nullptr, false, sName));
        pStrip->SetFZ(QStringLiteral("Силовая"));
        pStrip->SetSurface(pSurface);
        AddClamp(pStrip, nClampID, 1);
        return pStrip;
    }
    CClamp* FirstClamp(CTerminal* pStrip)
    {
        return m_project.GetClampContainer().GetClampsOfOwner(pStrip->GetID(), true).front();
    }
    std::size_t Count()
    {
        std::vector<CRealConnectionBase*> all;
        return std::size_t(Wires().CollectAllConnections(all));
    }
    int Join(const CCOA& a, const CCOA& b, CErrorDescription* pErrors = nullptr,
             bool bPlugIn = false)
    {
        return Wires().ConnectWithTransit(a, b, *m_pNode, pErrors, nullptr, false, nullptr,
                                          bPlugIn);
    }
    static int CountOf(const CErrorDescription& errors, std::int32_t nCode)
    {
        int n = 0;
        std::int32_t nAt = 0;
        QString sText;
        for (qsizetype i = 0; errors.GetAt(i, nAt, sText); ++i)
            n += nAt == nCode ? 1 : 0;
        return n;
    }

    CESurface* m_pS7 = nullptr;
    CESurface* m_pS8 = nullptr;
    CESurface* m_pS9 = nullptr;
    CTerminal* m_pX7 = nullptr;
    CTerminal* m_pX8 = nullptr;
};

TEST_F(JoinTest, JoinedEndsAreRefusedInEitherOrder)
{
    using E = CRCContainer::CAnyEnd;
    struct Case
    {
        const char* pszName;
        E end1;
        E end2;
    };
    for (const Case& c :
         {Case{"AA", A(m_pA1, "1"), A(m_pA2, "1")}, Case{"AT", A(m_pA1, "2"), T(m_pT1, 0)},
          Case{"TT", T(m_pT2, 0), T(m_pT3, 0)}}) {
        CRealConnectionBase* pWire = Wires().Connect(c.end1, c.end2, *m_pNode, 0);
        ASSERT_NE(pWire, nullptr) << c.pszName;
        EXPECT_EQ(pWire->GetPU(), m_pNode) << c.pszName;
        EXPECT_EQ(Wires().Connect(c.end1, c.end2, *m_pNode, 0), nullptr) << c.pszName;
        EXPECT_EQ(Wires().Connect(c.end2, c.end1, *m_pNode, 0), nullptr) << c.pszName;
    }
    EXPECT_EQ(Count(), 3u);

    // A wire to a clamp bridged with one already wired counts as there.
    m_pT1->SetGroup(5);
    m_pT3->SetGroup(6);
    CClamp* pMate1 = AddClamp(m_pStrip, 103, 4);
    CClamp* pMate3 = AddClamp(m_pStrip, 104, 5);
    pMate1->SetGroup(5);
    pMate3->SetGroup(6);
    EXPECT_EQ(Wires().Connect(A(m_pA1, "2"), T(pMate1, 0), *m_pNode, 0), nullptr);
    EXPECT_EQ(Wires().Connect(T(pMate3, 1), T(m_pT2, 1), *m_pNode, 0), nullptr);
    EXPECT_EQ(Count(), 3u);
}

TEST_F(JoinTest, AWireClosingALoopIsRemovedWithItsCoreAndReserveFlag)
{
    // Loaded wires: A1:1 - A2:1 - T2; T2 is still marked a reserve clamp.
    AddAA(A(m_pA1, "1"), A(m_pA2, "1"), m_pNode);
    AddAT(A(m_pA2, "1"), T(m_pT2, 0), m_pNode);
    m_pT2->SetKind(1);
    m_pT3->SetKind(1);
    const std::size_t nCables = m_project.GetCableContainer().GetCount();
    const std::vector<std::int32_t> cores = Wires().GetAA().front().GetCable()->GetUsedCores();

    EXPECT_EQ(Wires().Connect(T(m_pT2, 1), A(m_pA1, "1"), *m_pNode, 0), nullptr);
    EXPECT_EQ(Count(), 2u);
    EXPECT_EQ(m_pT2->GetKind(), 1);
    EXPECT_EQ(m_project.GetCableContainer().GetCount(), nCables);
    EXPECT_EQ(Wires().GetAA().front().GetCable()->GetUsedCores(), cores);

    // A wire that closes nothing takes the reserve clamp for the net.
    CRealConnectionBase* pWire = Wires().Connect(T(m_pT3, 0), A(m_pA1, "2"), *m_pNode, 0);
    ASSERT_NE(pWire, nullptr);
    EXPECT_EQ(m_pT3->GetKind(), 0);
    EXPECT_NE(pWire->GetCoreID(), 0);
}

class TransitModeTest : public JoinTest, public ::testing::WithParamInterface<std::uint32_t>
{
};

TEST_P(TransitModeTest, ApparatusOnTwoSurfacesAreJoinedThroughTransitClamps)
{
    m_project.GetSettings().m_nValue3 = GetParam();
    CErrorDescription errors;
    EXPECT_EQ(Join(A(m_pA1, "1"), A(m_pA2, "1"), &errors), 0);
    CClamp* p7 = FirstClamp(m_pX7);
    CClamp* p8 = FirstClamp(m_pX8);

    std::vector<CRealConnectionBase*> aa, at, tt;
    Wires().CollectPUAAConnections(*m_pNode, aa);
    Wires().CollectPUATConnections(*m_pNode, at);
    Wires().CollectPUTTConnections(*m_pNode, tt);
    if (GetParam() == 3 || GetParam() == 4) {
        EXPECT_EQ(aa.size(), 1u);
        EXPECT_TRUE(at.empty() && tt.empty());
        EXPECT_EQ(p7->GetPU(), nullptr);
        return;
    }
    EXPECT_TRUE(aa.empty());
    EXPECT_EQ(Texts(Wires().GetPUATTerminalEnds(*m_pNode)).size(), 2);
    EXPECT_NE(Wires().FindATConnection(*m_pNode, Part(m_pA1), "1", *p7), nullptr);
    EXPECT_NE(Wires().FindATConnection(*m_pNode, Part(m_pA2), "1", *p8), nullptr);
    EXPECT_TRUE(Wires().HasTTConnection(*m_pNode, *p7, *p8));
    EXPECT_EQ(tt.size(), 1u);
    EXPECT_EQ(p7->GetPU(), m_pNode);
    EXPECT_EQ(p8->GetPU(), m_pNode);
    EXPECT_TRUE(errors.IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modes, TransitModeTest, ::testing::Values(0u, 3u, 4u, 5u));

TEST_F(JoinTest, APlugInPairUsesNoTransitClampAndGivesTheStripFlagsBack)
{
    m_pS8->m_bTerminals = false;
    EXPECT_EQ(Join(A(m_pA1, "1"), A(m_pA2, "1"), nullptr, true), 0);
    ASSERT_EQ(Wires().GetAA().size(), 1u);
    EXPECT_EQ(Wires().GetAA().front().GetKind(), 1);
    EXPECT_TRUE(Wires().GetAT().empty());
    EXPECT_TRUE(m_pS7->m_bTerminals);
    EXPECT_FALSE(m_pS8->m_bTerminals);
    EXPECT_TRUE(m_pS9->m_bTerminals);

    // A refused pair gives the flags back too.
    EXPECT_EQ(Join(A(m_pA1, "1"), A(m_pA2, "1"), nullptr, true), -1);
    EXPECT_TRUE(m_pS7->m_bTerminals);
    EXPECT_FALSE(m_pS8->m_bTerminals);
}

TEST_F(JoinTest, AnEnclosureWithoutEntrySurfaceIsReportedOncePerSurface)
{
    for (CEBox& box : m_project.GetEComponents().GetBoxes()) {
        std::vector<CESurface*> surfaces;
        box.GetSurfaces(surfaces);
        for (CESurface* p : surfaces)
            p->m_bExternalLink = false;
    }
    CErrorDescription errors;
    EXPECT_EQ(Join(A(m_pA1, "1"), A(m_pA3, "1"), &errors), 0);
    EXPECT_EQ(CountOf(errors, 5), 2);
    EXPECT_TRUE(errors.Contains(
        5, CErrorDescription::FormatError(
               5, {QStringLiteral("N1"), m_pS7->GetShortName(), QStringLiteral("Ш")})));
    EXPECT_TRUE(errors.Contains(
        5, CErrorDescription::FormatError(
               5, {QStringLiteral("N1"), m_pS9->GetShortName(), QStringLiteral("Ш2")})));
    EXPECT_TRUE(m_pS7->m_bExternalLink);
    EXPECT_TRUE(m_pS9->m_bExternalLink);

    // Now surface 7 is the entry of "Ш": the next wire goes through its strip, no message.
    EXPECT_EQ(Join(A(m_pA1, "2"), A(m_pA3, "2"), &errors), 0);
    EXPECT_EQ(CountOf(errors, 5), 2);
    EXPECT_EQ(FirstClamp(m_pX7)->GetPU(), m_pNode);
}

TEST_F(JoinTest, AFullClampSideIsLeftForAClampOfItsGroupOrANewClamp)
{
    PlaceAll();
    m_pStrip->SetConnections(1);
    m_pStrip->SetConnectionMode(0); // side 1 for a wire from the strip's own surface
    m_pT1->SetGroup(5);
    m_pT2->SetGroup(5);

    struct Case
    {
        bool bOverLimit;
        int nWiresOnT1;
        CClamp* pExpected;
    };
    // Free places on T1's side: 0 with one wire, -1 with two.
    for (const Case& c : {Case{false, 1, m_pT2}, Case{true, 1, m_pT1}, Case{true, 2, m_pT2}}) {
        Wires().Clear();
        AddAT(A(m_pA3, "2"), T(m_pT1, 1), m_pOther);
        if (c.nWiresOnT1 == 2)
            AddTT(T(m_pT1, 1), T(m_pT3, 0), m_pOther);
        EXPECT_EQ(Wires().ConnectWithTransit(T(m_pT1, 0), A(m_pA1, "1"), *m_pNode, nullptr, nullptr,
                                             c.bOverLimit, nullptr, false),
                  0);
        ASSERT_NE(Wires().FindATConnection(*m_pNode, Part(m_pA1), "1", *c.pExpected), nullptr)
            << c.bOverLimit << " " << c.nWiresOnT1;
    }

    // Without a group mate with room the strip grows by a clamp.
    Wires().Clear();
    m_pT2->SetGroup(0);
    AddAT(A(m_pA3, "2"), T(m_pT1, 1), m_pOther);
    const std::size_t nClamps = m_project.GetClampContainer().GetCount();
    EXPECT_EQ(Wires().ConnectWithTransit(T(m_pT1, 0), A(m_pA1, "1"), *m_pNode, nullptr, nullptr,
                                         false, nullptr, false),
              0);
    EXPECT_EQ(m_project.GetClampContainer().GetCount(), nClamps + 1);
    const std::vector<CCOT> ends = Wires().GetPUATTerminalEnds(*m_pNode);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NE(ends.front().GetClampID(), m_pT1->GetID());
    EXPECT_EQ(ends.front().GetClamp()->GetTerminal(), m_pStrip);
}

TEST_F(JoinTest, AnEndWithoutPartnerIsReportedOnlyWithAnErrorDescription)
{
    EXPECT_EQ(Wires().ConnectToPartner(*m_pNode, A(m_pA1, "1"), nullptr), 0);
    CErrorDescription errors;
    EXPECT_EQ(Wires().ConnectToPartner(*m_pNode, A(m_pA1, "1"), &errors), -16);
    EXPECT_TRUE(
        errors.Contains(4, CErrorDescription::FormatError(
                               4, {QStringLiteral("N1"), A(m_pA1, "1").GetText(true, true)})));
    EXPECT_EQ(Count(), 0u);

    // The net's ends elsewhere are full (two wires each), so the end is joined beyond the
    // clamp limits, and that is said.
    m_project.GetSettings().m_nValue3 = 3;
    AddAA(A(m_pA2, "1"), A(m_pA3, "1"), m_pNode);
    AddAA(A(m_pA2, "1"), A(m_pA3, "2"), m_pOther);
    AddAA(A(m_pA3, "1"), A(m_pA1, "2"), m_pOther);
    CErrorDescription limits;
    EXPECT_EQ(Wires().ConnectToPartner(*m_pNode, A(m_pA1, "1"), &limits), -4);
    EXPECT_EQ(CountOf(limits, 1), 1);
    EXPECT_EQ(Count(), 4u);
    EXPECT_TRUE(Wires().HasNodeAAAtApparatusClamp(*m_pNode, Part(m_pA1), "1"));

    // With room at the partner the join is plain.
    Wires().Clear();
    AddAA(A(m_pA2, "1"), A(m_pA3, "1"), m_pNode);
    CErrorDescription none;
    EXPECT_EQ(Wires().ConnectToPartner(*m_pNode, A(m_pA1, "1"), &none), 0);
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(Count(), 2u);
}

} // namespace
