#include "main/compdb/errordescription.h"
#include "main/items/sheathcontainer.h"
#include "main/nets/tests/hopsfixture.h"

#include <gtest/gtest.h>

namespace {

class NodeHopsTest : public HopsFixture
{
protected:
    NodeHopsTest()
    {
        m_pS7 = m_project.GetEComponents().GetSurfaceByID(7);
        m_pS8 = Surface(QStringLiteral("Ш"), 8, QStringLiteral("Дверь"));
        m_pS9 = Surface(QStringLiteral("Ш"), 9, QStringLiteral("Бок"));
    }

    // The node record of format v with whole hop records (formats 136 to 254).
    static QByteArray OldNodeRecord(std::uint32_t v, int nRecords)
    {
        omemstream out;
        WriteString(out, QString());
        for (int i = 0; i < 12; ++i)
            WriteString(out, QString());
        for (int i = 0; i < 6; ++i)
            WriteValue(out, std::uint32_t(0));
        for (int i = 0; i < 5; ++i)
            WriteString(out, QString("n"));
        if (v >= 147)
            WriteString(out, QString());
        WriteValue(out, std::uint32_t(nRecords));
        for (int i = 0; i < nRecords; ++i) {
            WriteValue(out, std::uint32_t(7));
            WriteValue(out, std::uint32_t(8));
            if (v >= 137)
                WriteString(out, QString("W1"));
            if (v >= 144)
                WriteValue(out, std::uint8_t(1));
            if (v >= 182)
                WriteValue(out, 2.5f);
            if (v >= 197) {
                WriteValue(out, std::uint32_t(1));
                WriteValue(out, std::uint32_t(3));
            }
        }
        return out.bytes();
    }

    CESurface* m_pS7 = nullptr;
    CESurface* m_pS8 = nullptr;
    CESurface* m_pS9 = nullptr;
};

TEST_F(NodeHopsTest, OldHopRecordsBecomeHopsOfTheNode)
{
    m_project.GetSettings().m_values.SetStringValue(23, QStringLiteral("Ж"));
    const struct
    {
        std::uint32_t v;
        const char* pszName;
        bool bFlag;
        float fLength;
        std::uint32_t nValueB;
    } gates[] = {{200, "W1", true, 2.5f, 3},
                 {190, "W1", true, 2.5f, 0},
                 {150, "W1", true, 0, 0},
                 {140, "W1", false, 0, 0},
                 {136, "Ж1", false, 0, 0}};
    for (const auto& gate : gates) {
        SCOPED_TRACE(gate.v);
        CPU& node = *Node();
        // The second record repeats the first and is dropped.
        const QStringList messages =
            LoadWith(m_project, OldNodeRecord(gate.v, 2), gate.v,
                     [&](CProjectLoadStruct& ls) { EXPECT_TRUE(node.Load(ls)); });
        EXPECT_TRUE(messages.isEmpty());
        ASSERT_EQ(node.TraceSurfaces().size(), 1u);
        const CTraceSurface* pHop = Hops().FindByID(node.TraceSurfaces().front());
        ASSERT_NE(pHop, nullptr);
        EXPECT_EQ(pHop->GetName(), gate.pszName);
        EXPECT_EQ(pHop->GetNameFlag(), gate.bFlag);
        EXPECT_EQ(pHop->GetLength(), gate.fLength);
        EXPECT_EQ(pHop->GetValueB(), gate.nValueB);
        EXPECT_TRUE(pHop->IsBetween());
        node.RemoveAllTraceSurfaces();
    }
}

TEST_F(NodeHopsTest, LookupsDropIdsOfHopsThatAreGone)
{
    CPU* pNode = Node();
    const std::uint32_t nID = pNode->GetOrAddTraceSurface(m_pS7, m_pS8, QStringLiteral("Ж1"));
    pNode->TraceSurfaces().insert(pNode->TraceSurfaces().begin(), {900, 900});
    EXPECT_EQ(pNode->GetTraceSurfaceID(m_pS8, m_pS7), nID);
    EXPECT_EQ(pNode->TraceSurfaces(), std::vector<std::uint32_t>{nID});

    // A pair the node has already: nothing registered, even under another name.
    EXPECT_EQ(pNode->GetOrAddTraceSurface(m_pS8, m_pS7, QStringLiteral("другое")), CPU::kHopHeld);
    EXPECT_EQ(Hops().GetCount(), 1u);
    EXPECT_EQ(pNode->GetTraceSurfaceMark(m_pS7, m_pS8, false), "Ж1");

    pNode->GetOrAddTraceSurface(m_pS7, nullptr, QStringLiteral("Т1"));
    EXPECT_EQ(pNode->GetTraceSurfaceMark(m_pS7, m_pS7, false), "");
    EXPECT_EQ(pNode->GetTraceSurfaceMark(m_pS7, m_pS7, true), "Т1");
    EXPECT_TRUE(pNode->HasSurfaceToSurfaceHop());
    EXPECT_EQ(pNode->RemoveTraceSurfaces(m_pS7, m_pS8, QStringLiteral("чужое")), 0);
    EXPECT_EQ(pNode->RemoveTraceSurfaces(m_pS7, m_pS8, QString()), 1);
    EXPECT_FALSE(pNode->HasSurfaceToSurfaceHop());
    EXPECT_EQ(Hops().GetCount(), 1u);

    std::vector<std::uint32_t> stale;
    EXPECT_EQ(pNode->CollectStaleHopIDs({}, stale), 0);
    EXPECT_EQ(pNode->CollectStaleHopIDs({12345}, stale), 1);
    EXPECT_EQ(stale, pNode->TraceSurfaces());
}

TEST_F(NodeHopsTest, EndStates)
{
    CPU* pNode = Node();
    pNode->GetOrAddTraceSurface(m_pS7, m_pS8, QStringLiteral("Ж1"));
    pNode->GetOrAddTraceSurface(m_pS7, nullptr, QStringLiteral("Т1"));
    CTraceSurface* pBetween = pNode->FindTraceSurface(m_pS7, m_pS8);
    CTraceSurface* pWithin = pNode->FindTraceSurface(m_pS7, nullptr);

    pBetween->SetValueA(3);
    pNode->MarkSurfaceEnds(*m_pS7);
    pNode->MarkSurfaceEnds(*m_pS8);
    EXPECT_EQ(pBetween->GetValueA(), 3u);
    EXPECT_EQ(pBetween->GetValueB(), 1u);
    EXPECT_EQ(pWithin->GetValueA(), 0u);
    EXPECT_TRUE(pNode->IsEndConnected(m_pS8, m_pS7));
    EXPECT_TRUE(pNode->HasTerminatedEnd());

    pNode->FixAllHopEnds();
    EXPECT_EQ(pBetween->GetValueA(), 2u);
    EXPECT_EQ(pWithin->GetValueB(), 2u);
    EXPECT_FALSE(pNode->HasTerminatedEnd());
    EXPECT_FALSE(pNode->MarkHopEnd(*m_pS8, *m_pS9));
    EXPECT_TRUE(pNode->MarkHopEnd(*m_pS8, *m_pS7));
    EXPECT_EQ(pBetween->GetValueB(), 1u);
    pNode->PromoteHopEnds();
    EXPECT_EQ(pBetween->GetValueA(), 3u);
    EXPECT_EQ(pWithin->GetValueA(), 2u);

    // The refresh overwrites a fixed state: the node has clamps only on a strip of surface 8.
    PutStripOn(m_pS8);
    m_pT1->SetPU(pNode);
    pNode->FixHopEnd(*m_pS7, *m_pS8);
    m_project.GetPUContainer().RefreshTraceSurfaceStatesAll();
    EXPECT_EQ(pBetween->GetValueA(), 0u);
    EXPECT_EQ(pBetween->GetValueB(), 1u);
    EXPECT_TRUE(pNode->CheckHopEndsAgainstClamps());
    EXPECT_EQ(pBetween->GetValueB(), 1u);
    m_pT1->SetPU(nullptr);
    EXPECT_FALSE(pNode->CheckHopEndsAgainstClamps());
    EXPECT_EQ(pBetween->GetValueB(), 0u);

    // A new hop onto a surface with the node's clamps starts terminated there.
    m_pT1->SetPU(pNode);
    pNode->GetOrAddTraceSurface(m_pS9, m_pS8, QStringLiteral("Ж2"));
    const CTraceSurface* pNew = pNode->FindTraceSurface(m_pS8, m_pS9);
    EXPECT_EQ(pNew->GetValueA(), 0u);
    EXPECT_EQ(pNew->GetValueB(), 1u);
}

TEST_F(NodeHopsTest, ReformingAcrossTwoEnclosuresGoesThroughTheirEntrySurfaces)
{
    CESurface* pX = m_pS9;
    CESurface* pEntryX = m_pS8;
    CESurface* pY = Surface(QStringLiteral("Б"), 20, QStringLiteral("Панель"));
    CESurface* pEntryY = Surface(QStringLiteral("Б"), 21, QStringLiteral("Ввод"));
    for (CESurface* p : {m_pS7, pX, pY}) {
        p->m_bExternalLink = false;
        p->m_bTerminals = false;
    }
    CPU* pNode = Node();
    pNode->GetOrAddTraceSurface(pEntryX, pX, QStringLiteral("старое"));
    pNode->GetOrAddTraceSurface(m_pS7, nullptr, QStringLiteral("Т1"));
    m_project.GetRCContainer().AddAA(MakeAA("1", "2", pNode));
    ASSERT_EQ(m_project.GetRCContainer().GetAA().size(), 1u);

    std::vector<std::uint32_t> reported;
    ASSERT_TRUE(pNode->ReformTraceSurfaces({{pNode, false, {pX, pY}}}, reported));
    EXPECT_TRUE(m_project.GetRCContainer().GetAA().empty());
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_NE(pNode->FindTraceSurface(pX, pEntryX), nullptr);
    EXPECT_NE(pNode->FindTraceSurface(pY, pEntryY), nullptr);
    EXPECT_NE(pNode->FindTraceSurface(pEntryX, pEntryY), nullptr);
    // A hop made again between the same surfaces keeps its old name; the within hop stays.
    EXPECT_EQ(pNode->GetTraceSurfaceMark(pX, pEntryX, false), "старое");
    EXPECT_NE(pNode->FindTraceSurface(m_pS7, nullptr), nullptr);
    EXPECT_EQ(pNode->TraceSurfaces().size(), 4u);

    // Without an entry surface that takes strips, the surface becomes its own entry.
    CPU* pOther = Node(QStringLiteral("2"));
    pEntryY->m_bTerminals = false;
    reported.clear();
    pOther->ReformTraceSurfaces({{pOther, false, {pX, pY}}}, reported);
    EXPECT_TRUE(pY->m_bExternalLink);
    EXPECT_NE(pOther->FindTraceSurface(pEntryX, pY), nullptr);
}

TEST_F(NodeHopsTest, ConnectorPointsInOneEnclosureMeetOnAStripSurface)
{
    m_pS7->m_bTerminals = false;
    m_pS9->m_bTerminals = false;
    CPU* pNode = Node();
    std::vector<std::uint32_t> reported;
    pNode->ReformTraceSurfaces({{pNode, true, {m_pS7, m_pS9}}}, reported);
    EXPECT_EQ(reported.size(), 2u);
    EXPECT_NE(pNode->FindTraceSurface(m_pS7, m_pS8), nullptr);
    EXPECT_NE(pNode->FindTraceSurface(m_pS9, m_pS8), nullptr);
    EXPECT_EQ(pNode->FindTraceSurface(m_pS7, m_pS9), nullptr);

    CPU* pSingle = Node(QStringLiteral("2"));
    reported.clear();
    pSingle->ReformTraceSurfaces({{pSingle, true, {m_pS7}}}, reported);
    EXPECT_NE(pSingle->FindTraceSurface(m_pS7, m_pS8), nullptr);
}

TEST_F(NodeHopsTest, ChangedTypedPointsReformAndStaleHopsGo)
{
    m_pS7->m_bTerminals = false;
    CPU* pNode = Node();
    pNode->GetOrAddTraceSurface(m_pS7, m_pS9, QStringLiteral("лишнее"));
    const std::vector<std::vector<CHopPoints>> groups = {{{pNode, false, {m_pS7, m_pS8}}}};
    std::multimap<std::uint32_t, std::vector<CHopPoints>> previous;
    // Unchanged points re-form nothing.
    previous.emplace(pNode->GetID(), groups.front());
    EXPECT_FALSE(m_project.GetPUContainer().UpdatePUsFromTypedPoints(groups, previous));
    EXPECT_NE(pNode->FindTraceSurface(m_pS7, m_pS9), nullptr);

    previous.clear();
    previous.emplace(pNode->GetID(), std::vector<CHopPoints>{{pNode, false, {m_pS7, m_pS9}}});
    EXPECT_TRUE(m_project.GetPUContainer().UpdatePUsFromTypedPoints(groups, previous));
    EXPECT_TRUE(pNode->NeedsRefresh());
    EXPECT_NE(pNode->FindTraceSurface(m_pS7, m_pS8), nullptr);
    EXPECT_EQ(pNode->FindTraceSurface(m_pS7, m_pS9), nullptr);
    EXPECT_EQ(Hops().GetCount(), 1u);
}

TEST_F(NodeHopsTest, SurfaceLoops)
{
    CPU* pNode = Node();
    pNode->GetOrAddTraceSurface(m_pS7, m_pS8, QStringLiteral("Ж1"));
    pNode->GetOrAddTraceSurface(m_pS8, m_pS9, QStringLiteral("Ж2"));
    std::vector<CESurface*> chain = {m_pS7};
    EXPECT_FALSE(pNode->FindSurfaceLoop(chain, m_pS7));
    EXPECT_EQ(chain, std::vector<CESurface*>{m_pS7});

    pNode->GetOrAddTraceSurface(m_pS9, m_pS7, QStringLiteral("Ж3"));
    chain.clear();
    ASSERT_TRUE(pNode->FindSurfaceLoop(chain, nullptr));
    ASSERT_EQ(chain.size(), 3u);
    for (CESurface* p : {m_pS7, m_pS8, m_pS9})
        EXPECT_NE(std::ranges::find(chain, p), chain.end());
}

TEST_F(NodeHopsTest, RebuildFollowsTheWires)
{
    CESurface* pFar = Surface(QStringLiteral("Б"), 20, QStringLiteral("Панель"));
    pFar->m_bExternalLink = false;
    m_pS7->AddApparatus(m_pA1);
    pFar->AddApparatus(m_pA2);
    CPU* pNode = Node(QStringLiteral("15"));
    CRealConnectionAA* pWire = m_project.GetRCContainer().AddAA(MakeAA("1", "1", pNode));
    CErrorDescription errors;
    EXPECT_EQ(Hops().Rebuild(&errors, nullptr, nullptr), 0);
    const CTraceSurface* pHop = pNode->FindTraceSurface(m_pS7, pFar);
    ASSERT_NE(pHop, nullptr);
    EXPECT_EQ(pWire->GetTraceSurfaceID(), pHop->GetID());
    EXPECT_TRUE(pFar->m_bExternalLink);
    ASSERT_EQ(errors.GetCount(), 1);
    EXPECT_TRUE(errors.GetText(false).contains("15"));
    EXPECT_TRUE(errors.GetText(false).contains(pFar->GetShortName()));

    // A second net shares the hop without a wire on it; both lose it once the wire is gone.
    CPU* pIdle = Node(QStringLiteral("16"));
    pIdle->TraceSurfaces().push_back(pHop->GetID());
    const std::uint32_t nSheath = pHop->GetSheathID();
    m_project.GetRCContainer().RemoveWire(*pWire);
    Hops().Rebuild(nullptr, nullptr, nullptr);
    EXPECT_TRUE(pNode->TraceSurfaces().empty());
    EXPECT_TRUE(pIdle->TraceSurfaces().empty());
    EXPECT_TRUE(Hops().IsEmpty());
    EXPECT_EQ(m_project.GetSheathContainer().Find(nSheath), nullptr);
}

TEST_F(NodeHopsTest, DeletingASurfaceTakesItsHops)
{
    CPU* pNode = Node();
    pNode->GetOrAddTraceSurface(m_pS7, m_pS8, QStringLiteral("Ж1"));
    pNode->GetOrAddTraceSurface(m_pS8, nullptr, QStringLiteral("Т1"));
    pNode->GetOrAddTraceSurface(m_pS7, m_pS9, QStringLiteral("Ж2"));
    // Removing the surface's hops between surfaces leaves a hop within it.
    m_project.GetPUContainer().RemoveTraceSurfacesOfSurface(*m_pS8);
    EXPECT_EQ(pNode->TraceSurfaces().size(), 2u);
    EXPECT_NE(pNode->FindTraceSurface(m_pS8, nullptr), nullptr);

    m_pS8->GetBox()->RemoveSurface(m_pS8);
    ASSERT_EQ(Hops().GetCount(), 1u);
    EXPECT_EQ(Hops().begin()->GetName(), "Ж2");
}

} // namespace
