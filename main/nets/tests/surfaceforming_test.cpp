// Forming the data of a net whose apparatus stand on two mounting surfaces of one enclosure: the
// project's refresh leads it through a terminal clamp on each, on a sheet of the real host.

#include "main/lines/lwire.h"
#include "main/nets/tests/boxsurfaces.h"
#include "main/nets/tests/symbolwirefixture.h"
#include "main/nets/tests/tracecheck.h"
#include "main/nets/tracesurface.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampsurfaceroute.h"
#include "main/terminals/terminal.h"

#include <set>

namespace {

// Symbol 1 (apparatus 9) stands on surface 7, symbol 2 (apparatus 10) on surface 8; one line of
// the net N1 joins their clamps 1 (13). Surface 7 holds the fixture's strip X1.
class SurfaceFormingTest : public SymbolWireFixture
{
protected:
    void SetUp() override
    {
        SymbolWireFixture::SetUp();
        m_pS8 =
            AddBoxSurface(m_project.GetEComponents(), QStringLiteral("Ш"), 8, QStringLiteral("8"));
        CApparatus* pSecond = nullptr;
        CUGOE3* pSymbol2 = AddShownSymbol(2, 10, CDPoint(0, 40), &pSecond);
        PlaceApparatus(m_pApparatus, m_pSurface);
        PlaceApparatus(pSecond, m_pS8);
        m_pNode->SetValue(CPU::kMarking, QStringLiteral("N1"));
        m_symbols = {m_pSymbol, pSymbol2};
        Join(m_pSymbol, pSymbol2);
    }
    // A line of N1 between clamps 1 of the two symbols.
    void Join(CUGOE3* pFrom, CUGOE3* pTo)
    {
        CLContainer& lines = m_project.GetLContainer();
        lines
            .AddLine(std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, m_nNextLine++,
                                                   m_pSheet, pFrom->GetClampPoint(1),
                                                   pTo->GetClampPoint(1), &lines))
            ->AddWire()
            ->m_pPU = m_pNode;
        pFrom->ConnectClampsToLines(m_pDoc);
        pTo->ConnectClampsToLines(m_pDoc);
    }
    // Another symbol on a new surface of the enclosure, joined to the last symbol.
    CESurface* AddSurfaceWithSymbol(std::uint32_t nSurface)
    {
        CESurface* pSurface = AddBoxSurface(m_project.GetEComponents(), QStringLiteral("Ш"),
                                            nSurface, QString::number(nSurface));
        CApparatus* pApparatus = nullptr;
        CUGOE3* pSymbol =
            AddShownSymbol(std::uint32_t(m_symbols.size() + 1), std::uint32_t(m_symbols.size() + 9),
                           CDPoint(0, 40.0 * double(m_symbols.size())), &pApparatus);
        PlaceApparatus(pApparatus, pSurface);
        Join(m_symbols.back(), pSymbol);
        m_symbols.push_back(pSymbol);
        return pSurface;
    }
    CTraceSurface* HopBetween(const CESurface* pA, const CESurface* pB)
    {
        for (CTraceSurface* pHop : m_pNode->CollectHops())
            if (pHop->IsBetween() && pHop->Touches(*pA) && pHop->Touches(*pB))
                return pHop;
        return nullptr;
    }
    bool TraceComplete() { return IsTraceComplete(Wires(), *m_pNode); }
    // The node's wires of the kind whose two ends lie on the two surfaces.
    template <class T>
    int CountBetween(const CESurface* pA, const CESurface* pB)
    {
        std::vector<CRealConnectionBase*> wires;
        Wires().CollectPUConnections(*m_pNode, wires);
        int n = 0;
        for (const CRealConnectionBase* p : wires)
            if (dynamic_cast<const T*>(p) && p->GetEnd1Surface() && p->GetEnd2Surface() &&
                ((p->GetEnd1Surface() == pA && p->GetEnd2Surface() == pB) ||
                 (p->GetEnd1Surface() == pB && p->GetEnd2Surface() == pA)))
                ++n;
        return n;
    }
    void Form()
    {
        m_pNode->SetNeedsRefresh(true);
        m_project.Refresh(m_pDoc, m_pSheet, 2, CProject::kRefreshForming);
    }
    std::vector<CClamp*> NodeClampsOn(const CESurface* pSurface)
    {
        return m_project.GetClampContainer().GetPUClampsOnSurface(pSurface, m_pNode);
    }
    QStringList WireTexts()
    {
        std::vector<CRealConnectionBase*> wires;
        Wires().CollectPUConnections(*m_pNode, wires);
        QStringList texts;
        for (const CRealConnectionBase* p : wires)
            texts << p->GetEnd1Text(true, true) + QStringLiteral("-") + p->GetEnd2Text(true, true);
        return texts;
    }

    CESurface* m_pS8 = nullptr;
    std::vector<CUGOE3*> m_symbols;
    std::uint32_t m_nNextLine = 100;
};

TEST_F(SurfaceFormingTest, ANetOverTwoSurfacesPassesAClampOnEachAndOneWireBetweenThem)
{
    Form();
    const std::vector<CClamp*> on7 = NodeClampsOn(m_pSurface);
    const std::vector<CClamp*> on8 = NodeClampsOn(m_pS8);
    ASSERT_EQ(on7.size(), 1u) << WireTexts().join(", ").toStdString();
    ASSERT_EQ(on8.size(), 1u) << WireTexts().join(", ").toStdString();
    // Surface 8 had no strip: one is made for the net.
    EXPECT_TRUE(on8.front()->GetTerminal()->GetDesignation().startsWith(QStringLiteral("XT")));
    EXPECT_TRUE(on8.front()->GetTerminal()->IsAutoCreated());
    std::vector<CRealConnectionBase*> wires;
    Wires().CollectPUConnections(*m_pNode, wires);
    ASSERT_EQ(wires.size(), 3u) << WireTexts().join(", ").toStdString();
    int nAT = 0;
    int nTT = 0;
    for (const CRealConnectionBase* p : wires) {
        if (const auto* pAT = dynamic_cast<const CRealConnectionAT*>(p)) {
            ++nAT;
            // Each apparatus goes to the clamp on its own surface.
            EXPECT_EQ(pAT->GetEnd1().GetSurface(), pAT->GetEnd2().GetSurface())
                << WireTexts().join(", ").toStdString();
        } else if (const auto* pTT = dynamic_cast<const CRealConnectionTT*>(p)) {
            ++nTT;
            EXPECT_NE(pTT->GetEnd1().GetSurface(), pTT->GetEnd2().GetSurface());
        }
    }
    EXPECT_EQ(nAT, 2);
    EXPECT_EQ(nTT, 1);
    EXPECT_TRUE(TraceComplete());

    // Forming again changes nothing.
    const QStringList before = WireTexts();
    Form();
    EXPECT_EQ(WireTexts(), before);
    EXPECT_EQ(NodeClampsOn(m_pS8).size(), 1u);
}

TEST_F(SurfaceFormingTest, ARefreshForgetsTheStripsKeptForACircuit)
{
    m_project.GetClampContainer().GetFCStripChoices().emplace_back(QStringLiteral("Силовая"),
                                                                   m_pT1->GetTerminal());
    Form();
    EXPECT_TRUE(m_project.GetClampContainer().GetFCStripChoices().empty());
}

TEST_F(SurfaceFormingTest, TheSymbolRecordsOfTheLastFormingBecomeThePreviousOnes)
{
    const auto surfaces = [&](const std::vector<CPUNetwork>& records) {
        std::set<std::uint32_t> ids;
        for (const CPUNetwork& r : records)
            for (const CPUNetwork::CPUSurfaceGroup& g : r.m_surfaceGroups)
                if (r.m_pNode == m_pNode && g.pSurface && !g.symbolClamps.empty())
                    ids.insert(g.pSurface->GetID());
        return ids;
    };
    Form();
    EXPECT_EQ(surfaces(m_pNode->ClampRecords()), (std::set<std::uint32_t>{7, 8}));
    EXPECT_TRUE(m_pNode->PrevClampRecords().empty());
    ASSERT_EQ(EntriesOnSurface(m_pNode->ClampRecords(), *m_pNode, *m_pS8).size(), 1u);

    // The net reaches a third surface: the records follow, the old ones are kept.
    CESurface* pS9 = AddSurfaceWithSymbol(9);
    Form();
    EXPECT_EQ(surfaces(m_pNode->ClampRecords()), (std::set<std::uint32_t>{7, 8, 9}));
    EXPECT_EQ(surfaces(m_pNode->PrevClampRecords()), (std::set<std::uint32_t>{7, 8}));
    EXPECT_EQ(EntriesOnSurface(m_pNode->ClampRecords(), *m_pNode, *pS9).size(), 1u);
}

struct CPassageCase
{
    std::uint32_t nOn7;
    std::uint32_t nOn8;
    int nTT;
    // The surface whose apparatus gets a wire to the other surface's clamp; 0 for none.
    std::uint32_t nAcross;
};

class SurfacePassageTest : public SurfaceFormingTest,
                           public testing::WithParamInterface<CPassageCase>
{
};

// The passage codes of the hop between surfaces 7 and 8 decide whether the net passes a clamp
// on each surface or an apparatus is wired to the far surface's clamp.
TEST_P(SurfacePassageTest, TheHopsPassageCodesDecideHowTheNetCrosses)
{
    const CPassageCase c = GetParam();
    Form();
    CTraceSurface* pHop = HopBetween(m_pSurface, m_pS8);
    ASSERT_NE(pHop, nullptr);
    pHop->ValueOn(*m_pSurface) = c.nOn7;
    pHop->ValueOn(*m_pS8) = c.nOn8;
    Form();
    EXPECT_EQ(CountBetween<CRealConnectionTT>(m_pSurface, m_pS8), c.nTT)
        << WireTexts().join(", ").toStdString();
    std::set<std::uint32_t> across;
    std::vector<CRealConnectionBase*> wires;
    Wires().CollectPUConnections(*m_pNode, wires);
    for (const CRealConnectionBase* p : wires)
        if (const auto* pAT = dynamic_cast<const CRealConnectionAT*>(p);
            pAT && pAT->GetEnd1().GetSurface() != pAT->GetEnd2().GetSurface())
            across.insert(pAT->GetEnd1().GetSurface()->GetID());
    EXPECT_EQ(across, c.nAcross ? std::set<std::uint32_t>{c.nAcross} : std::set<std::uint32_t>{})
        << WireTexts().join(", ").toStdString();
    EXPECT_TRUE(TraceComplete()) << WireTexts().join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Codes, SurfacePassageTest,
                         testing::Values(CPassageCase{1, 1, 1, 0}, CPassageCase{3, 3, 1, 0},
                                         CPassageCase{2, 1, 0, 7}, CPassageCase{1, 2, 0, 8}));

TEST_F(SurfaceFormingTest, AClampOfAnotherNetOnTheSurfaceIsNeverTaken)
{
    CTerminalContainer& strips = m_project.GetTerminalContainer();
    CTerminal* pStrip =
        strips.Add(std::make_unique<CTerminal>(&strips, 31, m_pS8, false, QStringLiteral("X2")));
    CClamp* pForeign = AddClamp(pStrip, 200, 1);
    // A net of its own line elsewhere on the sheet.
    CLContainer& lines = m_project.GetLContainer();
    lines
        .AddLine(std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, 300, m_pSheet,
                                               CDPoint(100, 100), CDPoint(140, 100), &lines))
        ->AddWire()
        ->m_pPU = m_pOther;
    pForeign->SetPU(m_pOther);
    pForeign->SetKind(0);
    Form();
    Form();
    EXPECT_EQ(pForeign->GetPU(), m_pOther);
    std::vector<CRealConnectionBase*> atForeign;
    Wires().CollectConnectionsAtTerminalClamp(*pForeign, atForeign);
    EXPECT_TRUE(atForeign.empty()) << WireTexts().join(", ").toStdString();
    for (const CClamp* pClamp : NodeClampsOn(m_pS8))
        EXPECT_EQ(pClamp->GetPU(), m_pNode);
    EXPECT_EQ(NodeClampsOn(m_pS8).size(), 1u);
    EXPECT_TRUE(TraceComplete());
}

class SurfaceCountTest : public SurfaceFormingTest, public testing::WithParamInterface<int>
{
};

// A net over two to four surfaces of one enclosure passes one clamp on each surface, the clamps
// joined by one wire less than there are surfaces, and a second forming changes nothing.
TEST_P(SurfaceCountTest, ANetOverSeveralSurfacesPassesOneClampOnEach)
{
    std::vector<CESurface*> surfaces = {m_pSurface, m_pS8};
    while (int(surfaces.size()) < GetParam())
        surfaces.push_back(AddSurfaceWithSymbol(std::uint32_t(surfaces.size() + 7)));
    Form();
    for (const CESurface* pSurface : surfaces)
        EXPECT_EQ(NodeClampsOn(pSurface).size(), 1u)
            << pSurface->GetID() << ": " << WireTexts().join(", ").toStdString();
    int nTT = 0;
    for (std::size_t i = 0; i < surfaces.size(); ++i)
        for (std::size_t j = i + 1; j < surfaces.size(); ++j)
            nTT += CountBetween<CRealConnectionTT>(surfaces[i], surfaces[j]);
    EXPECT_EQ(nTT, GetParam() - 1) << WireTexts().join(", ").toStdString();
    EXPECT_TRUE(TraceComplete()) << WireTexts().join(", ").toStdString();
    const QStringList before = WireTexts();
    Form();
    EXPECT_EQ(WireTexts(), before);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, SurfaceCountTest, testing::Values(2, 3, 4));

// A symbol joins the net on a surface it already reaches: the wires of the apparatus that were
// on the net stay, and the new apparatus is wired too.
TEST_F(SurfaceFormingTest, ASymbolThatJoinsTheNetLeavesTheOtherWiresInPlace)
{
    Form();
    std::vector<CCOA> before;
    Wires().GetATApparatusEndsOfPU(before, *m_pNode, nullptr, false);
    ASSERT_EQ(before.size(), 2u);
    CApparatus* pThird = nullptr;
    CUGOE3* pSymbol = AddShownSymbol(3, 11, CDPoint(0, 80), &pThird);
    PlaceApparatus(pThird, m_pS8);
    Join(m_symbols.back(), pSymbol);
    Form();
    std::vector<CCOA> after;
    Wires().GetATApparatusEndsOfPU(after, *m_pNode, nullptr, false);
    for (const CCOA& end : before)
        EXPECT_TRUE(
            std::any_of(after.begin(), after.end(), [&](const CCOA& e) { return e.Equals(end); }))
            << end.GetText(true, true).toStdString() << ": "
            << WireTexts().join(", ").toStdString();
    std::vector<CRealConnectionBase*> atThird;
    Wires().CollectConnectionsAtApparatusClamp(*pThird->FindPartByGUID(m_plain),
                                               QStringLiteral("13"), atThird);
    EXPECT_FALSE(atThird.empty()) << WireTexts().join(", ").toStdString();
    EXPECT_TRUE(TraceComplete()) << WireTexts().join(", ").toStdString();
}

} // namespace
