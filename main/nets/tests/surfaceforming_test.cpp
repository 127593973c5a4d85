// Forming the data of a net whose apparatus stand on two mounting surfaces of one enclosure: the
// project's refresh leads it through a terminal clamp on each, on a sheet of the real host.

#include "main/lines/lwire.h"
#include "main/nets/tests/boxsurfaces.h"
#include "main/nets/tests/symbolwirefixture.h"
#include "main/terminals/terminal.h"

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
        CLContainer& lines = m_project.GetLContainer();
        lines
            .AddLine(std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, 100, m_pSheet,
                                                   m_pSymbol->GetClampPoint(1),
                                                   pSymbol2->GetClampPoint(1), &lines))
            ->AddWire()
            ->m_pPU = m_pNode;
        m_pSymbol->ConnectClampsToLines(m_pDoc);
        pSymbol2->ConnectClampsToLines(m_pDoc);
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
    CTracePath path;
    QString sClamp;
    EXPECT_EQ(Wires().CheckTraceComplete(*m_pNode, nullptr, path, -1, nullptr, sClamp, nullptr, 0,
                                         nullptr, true),
              1);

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

} // namespace
