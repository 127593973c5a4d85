// Apparatus wiring kept in step with the schematic, on a symbol drawn on the real host.

#include "main/compdb/errordescription.h"
#include "main/enclosures/ebox.h"
#include "main/items/tests/testapparatus.h"
#include "main/lines/lwire.h"
#include "main/nets/schemewiringorder.h"
#include "main/nets/tests/boxsurfaces.h"
#include "main/nets/tests/symbolwirefixture.h"

namespace {

class SchemeWiringTest : public SymbolWireFixture
{
protected:
    void SetUp() override
    {
        SymbolWireFixture::SetUp();
        m_pNode->SetFunctionalCircuit(QStringLiteral(" "));
        Place(m_pApparatus, m_pSurface);
        m_pA2 = &AddTestApparatus(m_project, 2, QStringLiteral("A2"));
        Place(m_pA2, m_pSurface);
    }
    static void Place(CApparatus* pApparatus, CESurface* pSurface)
    {
        PlaceApparatus(pApparatus, pSurface);
    }
    // The node's clamp record: its symbol clamps and one group on the surface.
    void SetRecord(const std::vector<std::int32_t>& clamps, bool bGroup)
    {
        CPUNetwork record;
        record.m_pNode = m_pNode;
        for (std::int32_t n : clamps)
            record.m_symbolClamps.push_back({m_pSymbol, n, 0, 1});
        if (bGroup)
            record.m_surfaceGroups.push_back({m_pNode, m_pSurface, {}});
        m_pNode->ClampRecords() = {record};
    }
    void AddAA(const CCOA& a, const CCOA& b, CPU* pNode)
    {
        CRealConnectionAA c(&Wires(), 0);
        c.SetEnds(a, b);
        c.SetPU(pNode);
        Wires().AddAA(c);
    }
    CCOA Plain(const char* psz) { return {m_pPlain, QString::fromLatin1(psz)}; }
    CCOA Other(const char* psz) { return {&m_pA2->GetParts().front(), QString::fromLatin1(psz)}; }

    CApparatus* m_pA2 = nullptr;
};

TEST_F(SchemeWiringTest, ApparatusWiresOfClampsTheRecordNoLongerListsGo)
{
    AddAA(Plain("13"), Other("1"), m_pNode);
    AddAT(Plain("14"), {m_pT1, 0}, m_pNode);
    SetRecord({1}, true);
    Wires().UpdateApparatusWiring(*m_pNode);
    // A2 is not in the schematic record: its wire to 13 goes; the terminal wire stays.
    EXPECT_TRUE(Wires().GetAA().empty());
    EXPECT_EQ(Wires().GetAT().size(), 1u);

    // An apparatus taken off its surface loses its apparatus wires even where listed.
    AddAA(Plain("13"), Plain("14"), m_pNode);
    SetRecord({1, 2}, true);
    Wires().UpdateApparatusWiring(*m_pNode);
    EXPECT_EQ(Wires().GetAA().size(), 1u);
    m_pSurface->DropApparatusEntry(*m_pApparatus);
    m_pApparatus->SetSurface(nullptr);
    Wires().UpdateApparatusWiring(*m_pNode);
    EXPECT_TRUE(Wires().GetAA().empty());
    EXPECT_EQ(Wires().GetAT().size(), 1u);
}

TEST_F(SchemeWiringTest, SymbolClampsGiveTheirEndsAndTheEndsOwnClampIsNoCandidate)
{
    const CPUNetwork::SymbolClamps clamps = {{m_pSymbol, 1, 0, 1}, {m_pSymbol, 2, 0, 1}};
    EXPECT_EQ(Names(CRCContainer::BuildApparatusEnds(clamps)), QStringList({"13", "14"}));

    EXPECT_FALSE(Wires().ConnectToNearestSymbolClamp({}, *m_pPlain, "13"));
    EXPECT_TRUE(Wires().ConnectToNearestSymbolClamp({clamps.front()}, *m_pPlain, "13"));
    EXPECT_TRUE(Wires().GetAA().empty());
    EXPECT_FALSE(Wires().HasFreeSymbolClampCandidate({clamps.front()}, *m_pPlain, "13"));
    EXPECT_FALSE(Wires().HasFreeCandidateOnSymbol(*m_pPlain, "13", {}));

    // The other clamp of the symbol is the candidate, named by the last name at its index
    // ("23"), which the part of its first name cannot take: no room there, but still the
    // only, free, candidate to wire to.
    EXPECT_FALSE(Wires().HasFreeSymbolClampCandidate(clamps, *m_pPlain, "13"));
    EXPECT_TRUE(Wires().ConnectToNearestSymbolClamp(clamps, *m_pPlain, "13"));
    ASSERT_EQ(Wires().GetAA().size(), 1u);
    EXPECT_EQ(Wires().GetAA().front().GetEnd1().GetClampName(), "13");
    EXPECT_EQ(Wires().GetAA().front().GetEnd2().GetClampName(), "23");
}

TEST_F(SchemeWiringTest, ALooseClampGoesThroughATransitClampOnlyOutsideMode5)
{
    // Surface 8 of the enclosure takes a strip of the net's circuit with a clamp to spare.
    CEBox* pBox = m_pSurface->GetBox();
    CESurface* pFar = pBox->AddSurface(QStringLiteral("8"), {}, {}, {}, {});
    pFar->SetID(8);
    CTerminalContainer& strips = m_project.GetTerminalContainer();
    CTerminal* pStrip =
        strips.Add(std::make_unique<CTerminal>(&strips, 31, pFar, false, QStringLiteral("X8")));
    pStrip->SetFZ(QStringLiteral(" "));
    AddClamp(pStrip, 200, 1);
    ASSERT_NE(m_pNode->GetOrAddTraceSurface(m_pSurface, pFar, QStringLiteral("Ж1")), 0u);
    SetRecord({1}, true);

    // A wired clamp is left alone.
    AddAT(Plain("13"), {m_pT1, 0}, m_pNode);
    Wires().ConnectLooseApparatusClamp(*m_pPlain, "13", *m_pNode, nullptr);
    EXPECT_EQ(Wires().GetAT().size(), 1u);
    Wires().Clear();

    m_project.GetSettings().m_nValue3 = 5;
    Wires().ConnectLooseApparatusClamp(*m_pPlain, "13", *m_pNode, nullptr);
    EXPECT_TRUE(Wires().GetAT().empty());

    m_project.GetSettings().m_nValue3 = 0;
    Wires().ConnectLooseApparatusClamp(*m_pPlain, "13", *m_pNode, nullptr);
    ASSERT_EQ(Wires().GetAT().size(), 1u);
    const CClamp* pTransit = Wires().GetAT().front().GetEnd2().GetClamp();
    EXPECT_EQ(pTransit->GetTerminal(), pStrip);
    EXPECT_EQ(pTransit->GetPU(), m_pNode);
}

TEST_F(SchemeWiringTest, ANumberedPartIsWiredBeforeTheFirstPart)
{
    CPart* pContact = m_pApparatus->FindPartByGUID(m_contact);
    ASSERT_NE(pContact, nullptr);
    const CCOA contact(pContact, QStringLiteral("23"));
    EXPECT_TRUE(ComesFirstInSchemeWiring(contact, Plain("13")));
    EXPECT_FALSE(ComesFirstInSchemeWiring(Plain("13"), contact));
}

TEST_F(SchemeWiringTest, AnOldProjectGetsTheApparatusWiresOfItsScheme)
{
    CConPoint* p13 = LineToClamp(1, 100);
    CConPoint* p14 = LineToClamp(2, 101);
    ASSERT_TRUE(p13 && p14);
    // The line at clamp 13 carries the node.
    ASSERT_FALSE(p13->GetLines().empty());
    p13->GetLines().front()->AddWire()->m_pPU = m_pNode;
    SetRecord({1, 2}, true);
    Wires().FormMissingConnections();
    ASSERT_EQ(Wires().GetAA().size(), 1u);
    const CRealConnectionAA& wire = Wires().GetAA().front();
    EXPECT_EQ(QStringList({wire.GetEnd1().GetClampName(), wire.GetEnd2().GetClampName()}),
              QStringList({"13", "14"}));
    // Formed once: a clamp with an apparatus wire is left alone the next time.
    Wires().FormMissingConnections();
    EXPECT_EQ(Wires().GetAA().size(), 1u);
}

TEST_F(SchemeWiringTest, TwoApparatusClampsAtOnePointArePluggedIntoEachOther)
{
    CConPoint* pOne = LineToClamp(1, 100);
    CConPoint* pTwo = LineToClamp(2, 101);
    ASSERT_TRUE(pOne && pTwo);
    int nStatus = 0;
    // Clamp 1 stands for one apparatus clamp: nothing to pair.
    EXPECT_FALSE(Wires().ConnectPointPairs({pOne}, *m_pNode, nullptr, nStatus));
    EXPECT_TRUE(Wires().GetAA().empty());

    // Clamp 2 stands for two: they are joined by a plug-in wire.
    EXPECT_TRUE(Wires().ConnectPointPairs({pOne, pTwo}, *m_pNode, nullptr, nStatus));
    EXPECT_EQ(nStatus, 0);
    ASSERT_EQ(Wires().GetAA().size(), 1u);
    const CRealConnectionAA& wire = Wires().GetAA().front();
    EXPECT_EQ(wire.GetKind(), 1);
    EXPECT_EQ(QStringList({wire.GetEnd1().GetClampName(), wire.GetEnd2().GetClampName()}),
              QStringList({"14", "23"}));
}

// The net's ends in the schematic, by the symbol clamps its lines end at: clamp 1 is one
// apparatus clamp (13), clamp 2 two (14 and 23).
struct CSchemeEndsCase
{
    std::vector<std::int32_t> symbolClamps;
    QStringList wires;
};

class SchemeEndsRebuildTest : public SchemeWiringTest,
                              public ::testing::WithParamInterface<CSchemeEndsCase>
{
protected:
    QStringList WireTexts()
    {
        QStringList texts;
        for (const CRealConnectionAA& c : Wires().GetAA())
            texts.append(c.GetEnd1().GetClampName() + "-" + c.GetEnd2().GetClampName());
        return texts;
    }
};

TEST_P(SchemeEndsRebuildTest, RebuildTraceWiresTheNetsSchematicEnds)
{
    std::vector<CLineConnection*> points;
    std::uint32_t nLine = 100;
    for (const std::int32_t nClamp : GetParam().symbolClamps) {
        CConPoint* pPoint = LineToClamp(nClamp, nLine++);
        ASSERT_TRUE(pPoint && !pPoint->GetLines().empty());
        pPoint->GetLines().front()->AddWire()->m_pPU = m_pNode;
        points.push_back(pPoint);
    }
    SetRecord(GetParam().symbolClamps, true);
    CErrorDescription errors;
    EXPECT_EQ(Wires().RebuildTrace(points, *m_pNode, errors), 0);
    EXPECT_TRUE(errors.IsEmpty());
    EXPECT_EQ(WireTexts(), GetParam().wires);
}

INSTANTIATE_TEST_SUITE_P(Ends, SchemeEndsRebuildTest,
                         ::testing::Values(CSchemeEndsCase{{1}, {}},
                                           CSchemeEndsCase{{2}, {"14-23"}},
                                           CSchemeEndsCase{{1, 2}, {"14-23", "13-14"}}));

} // namespace
