#include "main/nets/surfaceconnection.h"
#include "main/nets/tests/hopsfixture.h"

#include <gtest/gtest.h>

namespace {

using Clamps = std::vector<std::int32_t>;

// Typed points built by hand: per record the node and its surface groups, the surface list read
// of them and of the nodes' hops.
class SurfaceConnectionsTest : public HopsFixture
{
protected:
    SurfaceConnectionsTest()
    {
        m_pS7 = m_project.GetEComponents().GetSurfaceByID(7);
        m_pS8 = Surface(QStringLiteral("Ш"), 8, QStringLiteral("Дверь"));
        m_pS9 = Surface(QStringLiteral("Ш"), 9, QStringLiteral("Бок"));
    }

    static CPUNetwork::SymbolClamps ClampList(const Clamps& clamps)
    {
        CPUNetwork::SymbolClamps list;
        for (std::int32_t n : clamps)
            list.push_back({nullptr, n});
        return list;
    }
    static Clamps Numbers(const CPUNetwork::SymbolClamps& list)
    {
        Clamps numbers;
        for (const auto& entry : list)
            numbers.push_back(entry.nClamp);
        return numbers;
    }
    CPUNetwork::CPUSurfaceGroup Group(CPU* pNode, CESurface* pSurface, const Clamps& clamps,
                                      CPU* pHopTo = nullptr)
    {
        CPUNetwork::CPUSurfaceGroup group{pNode, pSurface, ClampList(clamps), {}};
        if (pHopTo)
            group.jumperHops.push_back({m_pJumper, pHopTo});
        return group;
    }
    static CPUNetwork Record(CPU* pNode, std::vector<CPUNetwork::CPUSurfaceGroup> groups)
    {
        CPUNetwork record;
        record.m_pNode = pNode;
        record.m_surfaceGroups = std::move(groups);
        return record;
    }
    // A hop between the surfaces that the node names, even beside one it names already.
    void Hop(CPU* pNode, CESurface* p1, CESurface* p2)
    {
        CTraceSurface* pHop = AddHop(p1, p2, QStringLiteral("Ж%1").arg(++m_nHops));
        ASSERT_TRUE(pHop);
        pNode->TraceSurfaces().push_back(pHop->GetID());
    }
    std::vector<CSurfaceConnection> Connections(std::vector<CPUContainer::PUGroup> groups)
    {
        return m_project.GetPUContainer().CollectSurfaceConnections(std::move(groups), *m_pS7);
    }
    static std::vector<const CESurface*> FarSurfaces(const CSurfaceConnection& c)
    {
        std::vector<const CESurface*> surfaces;
        for (const auto& far : c.farEntries)
            surfaces.push_back(far.pSurface);
        return surfaces;
    }

    CESurface* m_pS7 = nullptr;
    CESurface* m_pS8 = nullptr;
    CESurface* m_pS9 = nullptr;
    int m_nHops = 0;
    // Jumpers are compared by identity: any object stands for one.
    const CJumper* m_pJumper = reinterpret_cast<const CJumper*>(&m_pS7);
};

} // namespace

TEST_F(SurfaceConnectionsTest, NetsOnTheSurfaceWithTheirJumperHopsAndFarPoints)
{
    CPU* pA = Node(QStringLiteral("A"));
    CPU* pB = Node(QStringLiteral("B"));
    const std::vector<CPUContainer::PUGroup> groups = {
        {Record(pA, {Group(pA, m_pS7, {1}, pB), Group(pA, m_pS8, {2})}),
         Record(pB, {Group(pB, m_pS9, {3})})},
        // A again, from a later group: its points join its entry.
        {Record(pA, {Group(pA, m_pS7, {4})})},
    };
    const std::vector<CSurfaceConnection> list = Connections(groups);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].pNode, pA);
    EXPECT_EQ(list[0].pSurface, m_pS7);
    EXPECT_EQ(Numbers(list[0].points), (Clamps{1, 4}));
    ASSERT_EQ(list[0].items.size(), 1u);
    EXPECT_EQ(list[0].items[0].pNextNode, pB);
    ASSERT_EQ(FarSurfaces(list[0]), std::vector<const CESurface*>{m_pS8});
    EXPECT_EQ(Numbers(list[0].farEntries[0].points), Clamps{2});
    // B is on the surface through the jumper alone.
    EXPECT_EQ(list[1].pNode, pB);
    EXPECT_TRUE(list[1].points.empty());
    EXPECT_EQ(list[1].items.size(), 1u);
    ASSERT_EQ(FarSurfaces(list[1]), std::vector<const CESurface*>{m_pS9});
    EXPECT_EQ(Numbers(list[1].farEntries[0].points), Clamps{3});

    EXPECT_TRUE(Connections({}).empty());
    EXPECT_TRUE(Connections({{Record(pA, {Group(pA, m_pS8, {2})})}}).empty())
        << "a net not on the surface";
}

TEST_F(SurfaceConnectionsTest, HopsBetweenSurfacesListNetsAndTheirFarSurfaces)
{
    CPU* pA = Node(QStringLiteral("A"));
    CPU* pLoose = Node(QStringLiteral("C"));
    CPU* pTwice = Node(QStringLiteral("D"));
    CPU* pElsewhere = Node(QStringLiteral("E"));
    // A has points on the surface and on 8, and two hops to 8 and one to 9.
    Hop(pA, m_pS7, m_pS8);
    Hop(pA, m_pS8, m_pS7);
    Hop(pA, m_pS7, m_pS9);
    Hop(pLoose, m_pS9, m_pS7);
    Hop(pTwice, m_pS7, m_pS8);
    Hop(pTwice, m_pS7, m_pS8);
    Hop(pElsewhere, m_pS8, m_pS9);
    Hop(pElsewhere, m_pS7, nullptr);

    const std::vector<CSurfaceConnection> list =
        Connections({{Record(pA, {Group(pA, m_pS7, {1}), Group(pA, m_pS8, {2})})}});
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(FarSurfaces(list[0]), (std::vector<const CESurface*>{m_pS8, m_pS9}))
        << "the far surface of its points once, the hop's other surface added";
    EXPECT_EQ(list[1].pNode, pLoose);
    EXPECT_TRUE(list[1].points.empty());
    EXPECT_EQ(FarSurfaces(list[1]), std::vector<const CESurface*>{m_pS9});
    EXPECT_EQ(list[2].pNode, pTwice);
    EXPECT_EQ(FarSurfaces(list[2]), (std::vector<const CESurface*>{m_pS8, m_pS8}))
        << "without points each hop adds its own";
}
