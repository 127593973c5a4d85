#include "main/lines/tests/relaysymbolfixture.h"

#include "main/enclosures/esurface.h"
#include "main/enclosures/tests/testsurface.h"
#include "main/items/apparatus.h"
#include "main/items/appcontainer.h"
#include "main/items/ugoinappdescription.h"
#include "main/lines/groupline.h"
#include "main/lines/lcontainer.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/nets/surfaceconnection.h"
#include "main/symbols/jumper.h"
#include "main/symbols/jumpercontainer.h"
#include "main/symbols/ue3dcontainer.h"

#include <algorithm>
#include <limits>
#include <list>

namespace {

using Nodes = std::vector<CPU*>;

// Circuit symbols on a sheet of the real host (clamp 1 at the base point, clamp 2 ten to the
// right) and a jumper between two nets: net 1 runs from clamp 2 of K1 to the jumper, net 2 from
// the jumper's other end to clamp 2 of K2.
class PointNetworkTest : public RelaySymbolFixture
{
protected:
    void SetUp() override
    {
        RelaySymbolFixture::SetUp();
        m_pK1 = AddSymbol(1, CDPoint(0, 0), "K1");
        m_pK2 = AddSymbol(2, CDPoint(0, 100), "K2");
        m_pNet1 = m_project.GetPUContainer().AddPU();
        m_pNet2 = m_project.GetPUContainer().AddPU();
        m_pJumper = m_project.GetJumperContainer().Create(m_pSheet, CDPoint(50, 50));
        const std::vector<CDPointID>& ends = m_pJumper->GetClampPoints();
        ASSERT_EQ(ends.size(), 2u);
        m_pLine1 = Line(m_pK1->GetClampPoint(2), ends[0].point, m_pNet1);
        m_pLine2 = Line(ends[1].point, m_pK2->GetClampPoint(2), m_pNet2);
        for (CUGOE3* pSymbol : {m_pK1, m_pK2})
            pSymbol->ConnectClampsToLines(m_pDoc);
        for (CLineBase* pLine : {m_pLine1, m_pLine2})
            ASSERT_TRUE(m_project.GetJumperContainer().ConnectLine(m_pDoc, pLine));
    }

    CLineBase* Line(const CDPoint& a, const CDPoint& b, CPU* pNode)
    {
        CLContainer& lines = m_project.GetLContainer();
        auto pLine = std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, ++m_nLine, m_pSheet,
                                                   a, b, &lines);
        pLine->AddWire()->m_pPU = pNode;
        return lines.AddLine(std::move(pLine));
    }

    // An apparatus for the symbol, mounted on the surface.
    void Mount(CUGOE3* pSymbol, CESurface* pSurface)
    {
        CAppContainer& apparatus = m_project.GetAppContainer();
        CApparatus* pApparatus =
            apparatus.Add(CApparatus(500 + pSymbol->GetID(), nullptr, &apparatus));
        pSymbol->SetApparatusPointer(pApparatus);
        pSurface->AddApparatus(pApparatus);
    }

    std::vector<CPUNetwork> Networks(CPU* pNode)
    {
        std::vector<CPUNetwork> networks;
        std::unordered_set<std::uint32_t> visited;
        m_project.GetPContainer().CollectNodeNetworks(networks, pNode, visited);
        return networks;
    }

    static Nodes NodesOf(const std::vector<CPUNetwork>& networks)
    {
        Nodes nodes;
        for (const CPUNetwork& network : networks)
            nodes.push_back(network.m_pNode);
        return nodes;
    }

    std::uint32_t m_nLine = 100;
    CUGOE3* m_pK1 = nullptr;
    CUGOE3* m_pK2 = nullptr;
    CPU* m_pNet1 = nullptr;
    CPU* m_pNet2 = nullptr;
    CJumper* m_pJumper = nullptr;
    CLineBase* m_pLine1 = nullptr;
    CLineBase* m_pLine2 = nullptr;
};

} // namespace

TEST_F(PointNetworkTest, JumperedNodesGetOneRecordEachFromEitherSide)
{
    const std::vector<CPUNetwork> fromFirst = Networks(m_pNet1);
    ASSERT_EQ(NodesOf(fromFirst), (Nodes{m_pNet1, m_pNet2}));
    EXPECT_EQ(fromFirst[0].m_nextNodes, Nodes{m_pNet2});
    EXPECT_EQ(fromFirst[1].m_nextNodes, Nodes{m_pNet1}) << "reached back through the jumper";
    for (const CPUNetwork& network : fromFirst)
        EXPECT_EQ(network.m_jumpers, std::vector<const CMacroObject*>{m_pJumper});
    ASSERT_EQ(fromFirst[0].m_symbolClamps.size(), 1u);
    EXPECT_EQ(fromFirst[0].m_symbolClamps[0].pSymbol, m_pK1);
    EXPECT_EQ(fromFirst[0].m_symbolClamps[0].nClamp, 2);
    ASSERT_EQ(fromFirst[1].m_symbolClamps.size(), 1u);
    EXPECT_EQ(fromFirst[1].m_symbolClamps[0].pSymbol, m_pK2);

    EXPECT_EQ(NodesOf(Networks(m_pNet2)), (Nodes{m_pNet2, m_pNet1}));

    // A third net jumpered on from the second is reached through it, still each node once.
    CPU* pNet3 = m_project.GetPUContainer().AddPU();
    CJumper* pSecond = m_project.GetJumperContainer().Create(m_pSheet, CDPoint(150, 50));
    const std::vector<CDPointID>& ends = pSecond->GetClampPoints();
    CLineBase* pTo = Line(m_pK2->GetClampPoint(2), ends[0].point, m_pNet2);
    CLineBase* pFrom = Line(ends[1].point, ends[1].point + CDPoint(0, 30), pNet3);
    for (CLineBase* pLine : {pTo, pFrom})
        ASSERT_TRUE(m_project.GetJumperContainer().ConnectLine(m_pDoc, pLine));
    m_pK2->ConnectClampsToLines(m_pDoc);
    EXPECT_EQ(NodesOf(Networks(m_pNet1)), (Nodes{m_pNet1, m_pNet2, pNet3}));
    EXPECT_EQ(NodesOf(Networks(pNet3)), (Nodes{pNet3, m_pNet2, m_pNet1}));

    std::unordered_set<std::uint32_t> visited{m_pNet1->GetID()};
    std::vector<CPUNetwork> none;
    m_project.GetPContainer().CollectNodeNetworks(none, m_pNet1, visited);
    EXPECT_TRUE(none.empty()) << "a node already visited gives nothing";
    m_project.GetPContainer().CollectNodeNetworks(none, nullptr, visited);
    EXPECT_TRUE(none.empty());
}

TEST_F(PointNetworkTest, SurfaceGroupsKeepClampsAndDropGroupsOfHopsAlone)
{
    CEComponents& enclosures = m_project.GetEComponents();
    CESurface* pPanel = AddTestSurface(enclosures, 8, QStringLiteral("П8"));
    CESurface* pDoor = AddTestSurface(enclosures, 9, QStringLiteral("П9"));
    Mount(m_pK1, pPanel);

    // The jumper on another surface than K1: its hop alone makes no group.
    m_pJumper->SetSurface(pDoor);
    std::vector<CPUNetwork> networks = Networks(m_pNet1);
    ASSERT_EQ(networks.size(), 2u);
    ASSERT_EQ(networks[0].m_surfaceGroups.size(), 1u);
    const CPUNetwork::CPUSurfaceGroup& panel = networks[0].m_surfaceGroups[0];
    EXPECT_EQ(panel.pSurface, pPanel);
    EXPECT_EQ(panel.pNode, m_pNet1);
    ASSERT_EQ(panel.symbolClamps.size(), 1u);
    EXPECT_EQ(panel.symbolClamps[0].pSymbol, m_pK1);
    EXPECT_TRUE(panel.jumperHops.empty());
    EXPECT_TRUE(networks[1].m_surfaceGroups.empty()) << "K2 stands on no surface";

    // On K1's surface the hop joins K1's group.
    m_pJumper->SetSurface(pPanel);
    networks = Networks(m_pNet1);
    ASSERT_EQ(networks[0].m_surfaceGroups.size(), 1u);
    ASSERT_EQ(networks[0].m_surfaceGroups[0].jumperHops.size(), 1u);
    EXPECT_EQ(networks[0].m_surfaceGroups[0].jumperHops[0].pJumper, m_pJumper);
    EXPECT_EQ(networks[0].m_surfaceGroups[0].jumperHops[0].pNextNode, m_pNet2);

    // The network of one node records no hops; it still names the node beyond the jumper.
    CPUNetwork single;
    m_project.GetPContainer().CollectPUNetwork(single, m_pNet1);
    EXPECT_EQ(single.m_pNode, m_pNet1);
    EXPECT_EQ(single.m_nextNodes, Nodes{m_pNet2});
    ASSERT_EQ(single.m_surfaceGroups.size(), 1u);
    EXPECT_TRUE(single.m_surfaceGroups[0].jumperHops.empty());
    EXPECT_EQ(single.m_symbolClamps.size(), 1u);

    CPUNetwork empty;
    m_project.GetPContainer().CollectPUNetwork(empty, m_project.GetPUContainer().AddPU());
    EXPECT_EQ(empty.m_pNode, nullptr) << "a node without points";
}

TEST_F(PointNetworkTest, NodeEndsAreItsAttachedPointsInListOrderBySheetKind)
{
    CPContainer& points = m_project.GetPContainer();
    const std::vector<CLineConnection*> expected = {
        points.FindConPointOfObject(m_pK1, 2),
        points.FindConPointOfObject(m_pJumper, std::int32_t(m_pJumper->GetClampPoints()[0].id))};
    ASSERT_TRUE(expected[0] && expected[1]);

    std::vector<CLineConnection*> ends;
    points.CollectPUEnds(ends, m_pNet1, true, false);
    EXPECT_EQ(ends, expected) << "K1's clamp, then the jumper's end, as made";
    ends.clear();
    points.CollectPUEnds(ends, m_pNet1, false, true);
    EXPECT_TRUE(ends.empty()) << "no points on other sheets";
    ends.clear();
    points.CollectPUEnds(ends, nullptr, true, false);
    EXPECT_EQ(ends.size(), points.GetCount()) << "without a node every line end of the sheets";

    // One index serves every node.
    const CPointBaseContainer::NodeIndex index = points.BuildNodeIndex();
    ends.clear();
    points.CollectPUEnds(ends, m_pNet2, true, false, index);
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(PointNetworkTest, TheNodeIndexFilesEachNodesPointsInListOrderForAnyIds)
{
    CPContainer& points = m_project.GetPContainer();
    // A point counts for a node through one of its lines or its clamp entries.
    const auto expected = [&points](const CPU* pNode) {
        std::vector<CConPoint*> result;
        for (const auto& pItem : points.GetItems()) {
            auto* pPoint = dynamic_cast<CConPoint*>(pItem.get());
            if (!pPoint)
                continue;
            const auto& lines = pPoint->GetLines();
            const auto& clamps = pPoint->GetClampPUs();
            if (std::any_of(lines.begin(), lines.end(),
                            [pNode](const CLineBase* p) {
                                return p->GetLastWire() && p->GetLastWire()->m_pPU == pNode;
                            }) ||
                std::any_of(clamps.begin(), clamps.end(),
                            [pNode](const auto& entry) { return entry.nPU == pNode->GetID(); }))
                result.push_back(pPoint);
        }
        return result;
    };
    const auto filed = [](const CPointBaseContainer::NodeIndex& index, std::uint32_t nPU) {
        const auto run = index.PointsOf(nPU);
        return std::vector<CConPoint*>(run.begin(), run.end());
    };
    const std::uint32_t nNet2 = m_pNet2->GetID();
    // Ids counted from 1, then one far beyond the number of points.
    for (std::uint32_t nID : {nNet2, std::numeric_limits<std::uint32_t>::max() - 1}) {
        SCOPED_TRACE(nID);
        m_pNet2->SetID(nID);
        const CPointBaseContainer::NodeIndex index = points.BuildNodeIndex();
        ASSERT_GE(expected(m_pNet1).size(), 2u);
        EXPECT_EQ(filed(index, m_pNet1->GetID()), expected(m_pNet1));
        EXPECT_EQ(filed(index, nID), expected(m_pNet2));
        EXPECT_TRUE(filed(index, 0).empty());
        EXPECT_TRUE(filed(index, std::numeric_limits<std::uint32_t>::max()).empty());
        EXPECT_TRUE(filed(index, nNet2 + 1000).empty());
    }
    m_pNet2->SetID(nNet2);
}

TEST_F(PointNetworkTest, NodeGroupsHoldEachJumperedSetOnceAndFeedTheSurfaceList)
{
    // Net 3 has points of its own, net 4 none.
    CPU* pNet3 = m_project.GetPUContainer().AddPU();
    Line(m_pK1->GetClampPoint(1), m_pK1->GetClampPoint(1) + CDPoint(-20, 0), pNet3);
    m_pK1->ConnectClampsToLines(m_pDoc);
    CPU* pNet4 = m_project.GetPUContainer().AddPU();

    CPUContainer& nodes = m_project.GetPUContainer();
    const std::vector<CPUContainer::PUGroup> groups = nodes.CollectPUGroups();
    ASSERT_EQ(groups.size(), 2u) << "net 2 is reached from net 1 and starts no group";
    EXPECT_EQ(NodesOf(groups[0]), (Nodes{m_pNet1, m_pNet2}));
    EXPECT_EQ(NodesOf(groups[1]), Nodes{pNet3});

    const auto byNode = nodes.CollectTypedPointsByPU();
    EXPECT_EQ(NodesOf(byNode.at(m_pNet2->GetID())), (Nodes{m_pNet2, m_pNet1}));
    EXPECT_TRUE(byNode.at(pNet4->GetID()).empty());

    // K1 and the jumper on the panel: net 1 with K1's clamp and the hop, net 2 through it.
    CESurface* pPanel = AddTestSurface(m_project.GetEComponents(), 8, QStringLiteral("П8"));
    Mount(m_pK1, pPanel);
    m_pJumper->SetSurface(pPanel);
    const std::vector<CSurfaceConnection> connections = pPanel->CollectConnections();
    ASSERT_EQ(connections.size(), 3u);
    EXPECT_EQ(connections[0].pNode, m_pNet1);
    ASSERT_EQ(connections[0].points.size(), 1u);
    EXPECT_EQ(connections[0].points[0].nClamp, 2);
    ASSERT_EQ(connections[0].items.size(), 1u);
    EXPECT_EQ(connections[0].items[0].pNextNode, m_pNet2);
    EXPECT_EQ(connections[1].pNode, m_pNet2) << "named by the hop, without points";
    EXPECT_TRUE(connections[1].points.empty());
    EXPECT_EQ(connections[2].pNode, pNet3);
    EXPECT_EQ(connections[2].points[0].nClamp, 1);
}

TEST_F(PointNetworkTest, NodesAtAPointALinePointAndASymbolClamp)
{
    const CPContainer& points = m_project.GetPContainer();
    CConPoint* pPoint = points.FindConPointOfObject(m_pK1, 2);
    ASSERT_TRUE(pPoint);
    const CDPoint at = m_pK1->GetClampPoint(2);
    EXPECT_EQ(points.GetPUOfPoint(pPoint, nullptr), m_pNet1);
    EXPECT_EQ(points.GetPUAtLinePoint(m_pLine1, at, nullptr), m_pNet1);
    EXPECT_EQ(points.GetPUAtLinePoint(m_pLine2, at, nullptr), nullptr) << "not the line's point";
    Nodes nodes;
    points.GetPUsOfPoint(nodes, pPoint);
    EXPECT_EQ(nodes, (Nodes{m_pNet1, m_pNet1})) << "the line's, then the clamp's";
    nodes.clear();
    points.GetPUsAtSymbolClamp(nodes, m_pK1, 2, true);
    EXPECT_EQ(nodes, Nodes{m_pNet1});
    nodes.clear();
    points.GetPUsAtSymbolClamp(nodes, m_pK1, 7, true);
    EXPECT_TRUE(nodes.empty()) << "no point on that clamp";

    // A group line at the point: no single node there, nor at the clamp.
    CLContainer& lines = m_project.GetLContainer();
    CLineBase* pGroup = lines.AddLine(std::make_unique<CGroupLine>(
        CLineBase::kLineKindIndex, ++m_nLine, m_pSheet, at, at + CDPoint(0, -30), &lines));
    pPoint->AddLine(pGroup);
    EXPECT_EQ(points.GetPUOfPoint(pPoint, nullptr), nullptr);
    nodes.clear();
    points.GetPUsOfPoint(nodes, pPoint);
    EXPECT_TRUE(nodes.empty());
    EXPECT_EQ(points.GetPUOfPoint(nullptr, nullptr), nullptr);
}

TEST_F(PointNetworkTest, MarkingGoesToAFreeEndAJunctionOrTheMiddleOfTheLongestLine)
{
    CPContainer& points = m_project.GetPContainer();
    const auto join = [&](const CDPoint& at, std::initializer_list<CLineBase*> lines) {
        auto pGraphic = std::make_unique<CLCPUGOSimple>(
            CLCPUGOSimple::kKindIndex, m_project.GetNewID(CPContainer::kPointKind), m_pSheet);
        pGraphic->SetPosition(at);
        auto* pPoint = static_cast<CConPoint*>(
            points.ReindexConnection(points.CreatePoint(std::move(pGraphic))));
        for (CLineBase* pLine : lines)
            pPoint->AddLine(pLine);
    };
    // Net 1 runs between K1 and the jumper, both ends on points: the middle of its line.
    const CDPoint a = m_pK1->GetClampPoint(2);
    const CDPoint b = m_pJumper->GetClampPoints()[0].point;
    CDPoint middle((a.x + b.x) / 2, (a.y + b.y) / 2);
    middle.Round(0);
    const CDPoint mark = points.FindPUMarkPoint(m_pSheet, m_pNet1);
    EXPECT_NEAR(mark.x, middle.x, 1e-9);
    EXPECT_NEAR(mark.y, middle.y, 1e-9);
    // A line of the net with a free end takes the marking there.
    Line(CDPoint(200, 200), CDPoint(220, 200), m_pNet1);
    EXPECT_NEAR(points.FindPUMarkPoint(m_pSheet, m_pNet1).x, 200, 1e-9);

    // Three lines of a net meeting at a junction, their other ends on points too.
    CPU* pNet = m_project.GetPUContainer().AddPU();
    const CDPoint junction(300, 300);
    std::vector<CLineBase*> spokes;
    for (const CDPoint& end : {CDPoint(280, 300), CDPoint(320, 300), CDPoint(300, 330)}) {
        spokes.push_back(Line(end, junction, pNet));
        join(end, {spokes.back()});
    }
    join(junction, {spokes[0], spokes[1], spokes[2]});
    const CDPoint at = points.FindPUMarkPoint(m_pSheet, pNet);
    EXPECT_NEAR(at.x, 300, 1e-9);
    EXPECT_NEAR(at.y, 300, 1e-9);

    auto* pOther = dynamic_cast<CGraphSheet*>(m_pDocument->AddSheet(QStringLiteral("Лист 2")));
    const CDPoint none = points.FindPUMarkPoint(pOther, pNet);
    EXPECT_EQ(none.x, std::numeric_limits<double>::max());
    EXPECT_EQ(none.y, std::numeric_limits<double>::max());
}
