// Free ends of a node: the clamps of circuit symbols and terminal clamps the node reaches that no
// wire reaches yet.

#include "main/nets/tests/symbolwirefixture.h"

namespace {

class FreeEndsTest : public SymbolWireFixture
{
};

TEST_F(FreeEndsTest, EndsOfASymbolClamp)
{
    // No point at the clamp yet: no ends.
    EXPECT_TRUE(Wires().GetSymbolClampEnds(m_pSymbol, 1, nullptr, false, true).empty());
    CConPoint* pPoint = LineToClamp(1, 100);
    ASSERT_TRUE(pPoint);
    EXPECT_EQ(Names(Wires().GetSymbolClampEnds(m_pSymbol, 1, nullptr, false, false)),
              QStringList({"13"}));
    // Placed only: the apparatus stands nowhere yet.
    EXPECT_TRUE(Wires().GetSymbolClampEnds(m_pSymbol, 1, nullptr, true, false).empty());

    pPoint->SetClampPU({9, m_plain, QStringLiteral("13"), m_pNode->GetID()});
    EXPECT_EQ(Names(Wires().GetSymbolClampEnds(m_pSymbol, 1, m_pNode, false, false)),
              QStringList({"13"}));
    EXPECT_TRUE(Wires().GetSymbolClampEnds(m_pSymbol, 1, m_pOther, false, true).empty());

    // A wire of any node at the clamp makes it no free end.
    AddAT({m_pPlain, QStringLiteral("13")}, {m_pT1, 0}, m_pOther);
    EXPECT_TRUE(Wires().GetSymbolClampEnds(m_pSymbol, 1, m_pNode, false, false).empty());
    EXPECT_EQ(Wires().GetSymbolClampEnds(m_pSymbol, 1, m_pNode, false, true).size(), 1u);

    // Clamp 2 stands for two apparatus clamps: without a node, the names its entries give.
    CConPoint* pTwo = LineToClamp(2, 101);
    ASSERT_TRUE(pTwo);
    EXPECT_TRUE(Wires().GetSymbolClampEnds(m_pSymbol, 2, nullptr, false, false).empty());
    pTwo->SetClampPU({9, m_plain, QStringLiteral("14"), m_pOther->GetID()});
    EXPECT_EQ(Names(Wires().GetSymbolClampEnds(m_pSymbol, 2, nullptr, false, false)),
              QStringList({"14"}));
}

TEST_F(FreeEndsTest, ApparatusEndsOfANodeFromTheScheme)
{
    m_pApparatus->SetSurface(m_pSurface);
    CConPoint* pPoint = LineToClamp(1, 100);
    ASSERT_TRUE(pPoint);
    pPoint->SetClampPU({9, m_plain, QStringLiteral("13"), m_pNode->GetID()});
    std::vector<CCOA> ends;
    EXPECT_EQ(Wires().GetPUApparatusEndsFromScheme(ends, *m_pNode, false, false), 1);
    EXPECT_EQ(Names(ends), QStringList({"13"}));
    ends.clear();
    EXPECT_EQ(Wires().GetPUApparatusEndsFromScheme(ends, *m_pOther, true, false), 0);

    AddAT({m_pPlain, QStringLiteral("13")}, {m_pT1, 0}, m_pOther);
    EXPECT_EQ(Wires().GetPUApparatusEndsFromScheme(ends, *m_pNode, false, false), 0);
    EXPECT_EQ(Wires().GetPUApparatusEndsFromScheme(ends, *m_pNode, true, false), 1);
    // Twice the same end is one.
    EXPECT_EQ(Wires().GetPUApparatusEndsFromScheme(ends, *m_pNode, true, false), 0);
}

TEST_F(FreeEndsTest, PlugInPointsCountOnlyForTheirNodes)
{
    m_pApparatus->SetSurface(m_pSurface);
    CPContainer& points = m_project.GetPContainer();
    auto pGraphic = std::make_unique<CLCPUGOSimple>(CLCPUGOSimple::kKindIndex, 50, m_pSheet);
    pGraphic->SetPosition(CDPoint(40, 0));
    auto* pPoint =
        static_cast<CConPoint*>(points.ReindexConnection(points.CreatePoint(std::move(pGraphic))));
    auto pPlugIn = std::make_unique<CPlugInConnection>();
    pPlugIn->AddClamp(m_pSymbol, 2);
    pPoint->SetPlugInConnection(std::move(pPlugIn));

    // No line brings the node to the point.
    std::vector<CCOA> ends;
    EXPECT_EQ(Wires().GetPUApparatusEndsFromScheme(ends, *m_pNode, true, false), 0);

    CLContainer& lines = m_project.GetLContainer();
    auto* pLine = lines.AddLine(std::make_unique<CSimpleLine>(
        CLineBase::kLineKindIndex, 60, m_pSheet, CDPoint(40, 20), CDPoint(40, 0), &lines));
    pLine->AddWire()->MarkPUChange(m_pNode, false);
    ASSERT_TRUE(pPoint->AddLine(pLine));
    EXPECT_EQ(Wires().GetPUApparatusEndsFromScheme(ends, *m_pNode, false, false), 1);
    EXPECT_EQ(Names(ends), QStringList({"23"}));
    ends.clear();
    EXPECT_EQ(Wires().GetPUApparatusEndsFromScheme(ends, *m_pNode, false, true), 0);
}

TEST_F(FreeEndsTest, TerminalEndsOfANodeFromItsClamps)
{
    for (CClamp* p : {m_pT1, m_pT2}) {
        p->SetPU(m_pNode);
        p->SetGroup(2);
    }
    std::vector<CCOT> ends;
    EXPECT_EQ(Wires().GetPUTerminalEndsFromClamps(ends, *m_pNode, false), 2);
    // T1's bridged neighbour gets a wire: T1 is no free end, T2 has its wire.
    AddAT({m_pPlain, QStringLiteral("13")}, {m_pT2, 0}, m_pNode);
    ends.clear();
    EXPECT_EQ(Wires().GetPUTerminalEndsFromClamps(ends, *m_pNode, false), 0);
    // All ends: T1 on side 1 and T2 once, though a wire runs between its two sides too.
    CRealConnectionTT tt(&Wires(), 0);
    tt.SetEnds({m_pT2, 0}, {m_pT2, 1});
    tt.SetPU(m_pNode);
    Wires().AddTT(tt);
    EXPECT_EQ(Wires().GetPUTerminalEndsFromClamps(ends, *m_pNode, true), 2);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].GetClamp(), m_pT1);
    EXPECT_EQ(ends[0].GetSide(), 1);
    EXPECT_EQ(ends[1].GetClamp(), m_pT2);
}

TEST_F(FreeEndsTest, FreeEndsForTheSelfTestAndTheirSurfaces)
{
    m_pT1->SetPU(m_pNode);
    std::vector<CCOA> apparatus;
    std::vector<CCOT> terminal;
    // One free end and no wire: nothing to report.
    EXPECT_FALSE(Wires().GetPUFreeEnds(apparatus, terminal, *m_pNode));
    EXPECT_TRUE(terminal.empty());
    // One free end and a wire of the node elsewhere.
    m_pT2->SetPU(m_pNode);
    AddAT({m_pPlain, QStringLiteral("14")}, {m_pT2, 1}, m_pNode);
    EXPECT_TRUE(Wires().GetPUFreeEnds(apparatus, terminal, *m_pNode));
    ASSERT_EQ(terminal.size(), 1u);
    EXPECT_EQ(terminal[0].GetClamp(), m_pT1);
    EXPECT_TRUE(apparatus.empty());
    EXPECT_EQ(Wires().GetPUFreeEndSurfaces(*m_pNode), std::vector<CESurface*>({m_pSurface}));
    EXPECT_FALSE(Wires().GetPUFreeEnds(apparatus, terminal, *m_pOther));
}

TEST_F(FreeEndsTest, SchemeEndsLackingAWireOfTheNode)
{
    m_pSurface->AddApparatus(m_pApparatus);
    CConPoint* pPoint = LineToClamp(1, 100);
    ASSERT_TRUE(pPoint);
    pPoint->SetClampPU({9, m_plain, QStringLiteral("13"), m_pNode->GetID()});
    const std::vector<CLineConnection*> points{pPoint};
    const auto collect = [&](std::vector<CSchemeApparatusEnd>& apparatus) {
        std::vector<CCOT> terminal;
        return Wires().CollectPUEndsFromScheme(points, *m_pNode, apparatus, terminal, nullptr);
    };
    std::vector<CSchemeApparatusEnd> apparatus;
    EXPECT_EQ(collect(apparatus), 1);
    ASSERT_EQ(apparatus.size(), 1u);
    EXPECT_EQ(apparatus[0].end.GetClampName(), "13");
    EXPECT_EQ(apparatus[0].nDescriptionFlag, m_pSymbol->IsSinglePotential() ? 1 : 0);

    // Another node's wire leaves the end to this node; this node's wire takes it.
    AddAT({m_pPlain, QStringLiteral("13")}, {m_pT1, 0}, m_pOther);
    apparatus.clear();
    EXPECT_EQ(collect(apparatus), 1);
    AddAT({m_pPlain, QStringLiteral("13")}, {m_pT2, 0}, m_pNode);
    apparatus.clear();

    // With nothing to wire, the node's reserve clamps join the group of its first clamp.
    m_pT1->SetPU(m_pNode);
    m_pT1->SetGroup(5);
    m_pT2->SetPU(m_pNode);
    m_pT2->SetKind(1);
    EXPECT_EQ(collect(apparatus), 0);
    EXPECT_EQ(m_pT2->GetKind(), 0);
    EXPECT_EQ(m_pT2->GetGroup(), 5u);
}

} // namespace
