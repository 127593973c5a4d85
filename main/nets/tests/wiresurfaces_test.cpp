#include "main/lines/simpleline.h"
#include "main/nets/tests/hopsfixture.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "platform/win/messagebox.h"

#include <gtest/gtest.h>

namespace {

class WireSurfacesTest : public HopsFixture
{
protected:
    WireSurfacesTest()
    {
        m_pS7 = m_project.GetEComponents().GetSurfaceByID(7);
        m_pS8 = Surface(QStringLiteral("Ш"), 8, QStringLiteral("Дверь"));
        m_pS7->AddApparatus(m_pA1);
        m_pS8->AddApparatus(m_pA2);
        PutStripOn(m_pS8);
        m_pNode = Node();
    }

    // A line on a sheet carrying a wire of the node.
    CLineBase* LineOf(CPU* pNode, std::uint32_t nCable, std::uint32_t nHop = 0)
    {
        if (!m_pSheet)
            m_pSheet = dynamic_cast<CGraphSheet*>(
                m_project.GetDocuments().CreateDocument(0)->AddSheet("Лист 1"));
        auto pLine = std::make_unique<CSimpleLine>(1, m_nNextLine++, m_pSheet, CDPoint(0, 0),
                                                   CDPoint(10, 0), &m_project.GetLContainer());
        pLine->AddWire()->m_pPU = pNode;
        pLine->SetCableID(nCable);
        pLine->SetTraceSurfaceID(nHop);
        return m_project.GetLContainer().AddLine(std::move(pLine));
    }

    CRCContainer& Wires() { return m_project.GetRCContainer(); }

    CESurface* m_pS7 = nullptr;
    CESurface* m_pS8 = nullptr;
    CPU* m_pNode = nullptr;
    CGraphSheet* m_pSheet = nullptr;
    std::uint32_t m_nNextLine = 5;
};

TEST_F(WireSurfacesTest, EndSurfacesAndTheHopOfTheWire)
{
    CRealConnectionAA* pWire = Wires().AddAA(MakeAA("1", "2", m_pNode));
    EXPECT_EQ(pWire->GetFromSurface(), m_pS7);
    EXPECT_EQ(pWire->GetToSurface(), m_pS8);
    pWire->SetReversed(true);
    EXPECT_EQ(pWire->GetFromSurface(), m_pS8);
    EXPECT_EQ(pWire->GetEnd1Text(false, true).endsWith(":1"), true);

    EXPECT_EQ(pWire->GetTraceSurfaceID(), 0u);
    EXPECT_FALSE(pWire->SetTraceSurfaceLength(40.0));
    EXPECT_EQ(pWire->GetTraceSurfaceMark(false), "");
    const std::uint32_t nHop = m_pNode->GetOrAddTraceSurface(m_pS7, m_pS8, QStringLiteral("Ж1"));
    EXPECT_EQ(pWire->GetTraceSurfaceID(), nHop);
    EXPECT_TRUE(pWire->SetTraceSurfaceLength(40.0));
    EXPECT_EQ(pWire->GetTraceSurfaceLength(), 40.0f);
    EXPECT_EQ(GetTraceSurfaceLengthOf(m_pNode, m_pS8, m_pS7), 40.0);
    EXPECT_EQ(pWire->GetTraceSurfaceMark(false), "Ж1");
    EXPECT_EQ(GetTraceSurfaceMarkOf(m_pNode, m_pS7, m_pS8), "Ж1");
    EXPECT_EQ(GetTraceSurfaceMarkOf(nullptr, m_pS7, m_pS8), "");
    EXPECT_TRUE(m_pNode->PassesTraceSurface(nHop));
    EXPECT_TRUE(Hops().FindByID(nHop)->IsUsed());
    EXPECT_EQ(Hops().FindByID(nHop)->GetStartSurface(), m_pS8);

    // Wires between the two surfaces, either way round, and on one surface.
    Wires().AddAT(MakeAT(m_pT1, 0, m_pNode));
    Wires().AddTT(MakeTT(0, 1));
    std::vector<CRealConnectionBase*> list;
    EXPECT_EQ(Wires().CollectPUConnectionsBetweenSurfaces(m_pS8, m_pS7, m_pNode, list), 2);
    EXPECT_EQ(Wires().CollectPUConnectionsOnSurface(m_pS8, nullptr, list), 1);
    EXPECT_EQ(Wires().CollectPUConnectionsOnSurface(m_pS8, m_pNode, list), 0);
    m_pT1->SetPU(m_pNode);
    EXPECT_EQ(Wires().CollectTTConnectionsBetweenSurfaces(m_pS8, m_pS8, m_pNode, list), 1);
}

TEST_F(WireSurfacesTest, CableChangesMoveTheLinesOfTheNet)
{
    CRealConnectionAT* pFirst = Wires().AddAT(MakeAT(m_pT1, 0, m_pNode));
    CRealConnectionAT* pSecond = Wires().AddAT(MakeAT(m_pT2, 0, m_pNode));
    CLineBase* pLine = LineOf(m_pNode, 0);
    CLineBase* pStranger = LineOf(Node(QStringLiteral("2")), 0);

    pFirst->SetCable(10);
    EXPECT_EQ(pLine->GetCableID(), 10u);
    EXPECT_EQ(pStranger->GetCableID(), 0u);
    pSecond->SetCable(10);
    // The second wire still has cable 10: the line stays with it.
    pFirst->SetCable(11);
    EXPECT_EQ(pLine->GetCableID(), 10u);
    pFirst->SetCable(0);
    EXPECT_EQ(pLine->GetCableID(), 10u);
    pSecond->ReleaseCable();
    EXPECT_EQ(pLine->GetCableID(), 0u);
}

TEST_F(WireSurfacesTest, HopReplacementMovesLinesOnceNoWirePassesTheOldHop)
{
    CRealConnectionAA* pWire = Wires().AddAA(MakeAA("1", "2", m_pNode));
    const std::uint32_t nHop = m_pNode->GetOrAddTraceSurface(m_pS7, m_pS8, QStringLiteral("Ж1"));
    CLineBase* pLine = LineOf(m_pNode, 0, nHop);
    pWire->ReplaceTraceSurface(77);
    EXPECT_EQ(pLine->GetTraceSurfaceID(), nHop);
    EXPECT_EQ(m_pNode->ReplaceTraceSurfaceOnLines(0, m_pS7, m_pS8), nHop);

    Wires().RemoveWire(*pWire);
    EXPECT_EQ(m_pNode->ReplaceTraceSurfaceOnLines(77, m_pS7, m_pS8), 1u);
    EXPECT_EQ(pLine->GetTraceSurfaceID(), 77u);
    // Dropping a hop from the net clears it from the net's lines.
    pLine->SetTraceSurfaceID(nHop);
    m_pNode->RemoveTraceSurfaceID(nHop, true);
    EXPECT_EQ(pLine->GetTraceSurfaceID(), 0u);
}

TEST_F(WireSurfacesTest, SyncTakesOverTheWorkingCopy)
{
    Wires().AddAA(MakeAA("1", "2", m_pNode));
    CRCContainer copy;
    copy.Assign(Wires());
    const std::uint32_t nGone = copy.GetAA().front().GetID();
    copy.RemoveWire(copy.GetAA().front());
    CRealConnectionAT* pNew = copy.AddAT(MakeAT(m_pT1, 1, m_pNode));
    pNew->SetReversed(true);

    ASSERT_TRUE(Wires().SyncWith(copy));
    EXPECT_EQ(Wires().FindAA(nGone), nullptr);
    ASSERT_EQ(Wires().GetAT().size(), 1u);
    const CRealConnectionAT* pTaken = Wires().FindAT(pNew->GetID());
    ASSERT_NE(pTaken, nullptr);
    EXPECT_EQ(pTaken->GetEnd2().GetClampID(), m_pT1->GetID());
    EXPECT_EQ(pTaken->GetPU(), m_pNode);
}

TEST_F(WireSurfacesTest, SyncRefusesACopyNamingWhatTheProjectLost)
{
    const std::uint32_t nKept = Wires().AddAA(MakeAA("1", "2", m_pNode))->GetID();
    CClamp ghost(&m_project.GetClampContainer(), 555);
    ghost.SetTerminal(m_pT1->GetTerminal());
    const struct
    {
        const char* pszCase;
        bool bTT;
        const char* pszMessage;
    } cases[] = {{"terminal wire", false, "Критическая ошибка синхронизации 1"},
                 {"terminal-terminal wire", true, "Критическая ошибка синхронизации 2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        CRCContainer copy;
        copy.Assign(Wires());
        copy.RemoveWire(copy.GetAA().front());
        if (c.bTT) {
            CRealConnectionTT tt(&copy, 0);
            tt.SetEnds({m_pT1, 0}, {&ghost, 1});
            copy.AddTT(tt);
        } else {
            copy.AddAT(MakeAT(&ghost, 0, m_pNode));
        }
        VXWin::CMessageBoxService::Clear();
        EXPECT_FALSE(Wires().SyncWith(copy));
        const auto boxes = VXWin::CMessageBoxService::Shown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes.front().sText, c.pszMessage);
        EXPECT_TRUE(boxes.front().sCaption.isEmpty());
        // Nothing changed: the wire the copy dropped is still there, nothing was added.
        EXPECT_NE(Wires().FindAA(nKept), nullptr);
        EXPECT_EQ(Wires().GetAA().size(), 1u);
        EXPECT_TRUE(Wires().GetAT().empty());
        EXPECT_TRUE(Wires().GetTT().empty());
    }
}

TEST_F(WireSurfacesTest, RenumberingTakesTheFirstPairOfAnId)
{
    CRealConnectionAA* pAA = Wires().AddAA(MakeAA("1", "2", m_pNode));
    CRealConnectionTT* pTT = Wires().AddTT(MakeTT(0, 1));
    const std::uint32_t nAA = pAA->GetID();
    EXPECT_EQ(Wires().RenumberConnections({{nAA, 900}, {nAA, 901}, {pTT->GetID(), pTT->GetID()}}),
              1);
    EXPECT_EQ(Wires().FindAA(900), pAA);
    EXPECT_EQ(Wires().FindAA(nAA), nullptr);
}

TEST_F(WireSurfacesTest, RemovalsByClampAndSurface)
{
    CApparatus* pA3 = &AddApparatus(m_project, 3, QStringLiteral("A3"));
    const auto aa = [&](CApparatus* p, const char* s1, CApparatus* q, const char* s2) {
        CRealConnectionAA c(&Wires(), 0);
        c.SetEnds({&Part(p), QString::fromLatin1(s1)}, {&Part(q), QString::fromLatin1(s2)});
        c.SetPU(m_pNode);
        return Wires().AddAA(c);
    };
    aa(m_pA1, "1", m_pA2, "1");
    aa(m_pA2, "1", m_pA1, "1");
    aa(m_pA1, "1", pA3, "1");
    std::vector<CRealConnectionAA> removed;
    Wires().DeleteAABetween(*m_pA2, "1", *m_pA1, "1", &removed);
    EXPECT_EQ(removed.size(), 2u);
    ASSERT_EQ(Wires().GetAA().size(), 1u);

    Wires().AddAT(MakeAT(m_pT1, 0, m_pNode));
    Wires().DeleteWiresAtApparatusClamp(*m_pA1, "1");
    EXPECT_TRUE(Wires().GetAA().empty());
    EXPECT_TRUE(Wires().GetAT().empty());

    // On a surface: the net's apparatus wires there, and every wire at its clamp sides there.
    aa(m_pA1, "2", m_pA2, "2");
    Wires().AddAT(MakeAT(m_pT1, 0, m_pNode));
    CPU* pOther = Node(QStringLiteral("2"));
    Wires().AddTT(MakeTT(0, 1, pOther));
    Wires().AddAA(MakeAA("2", "1", pOther));
    Wires().DeleteNodeWiresOnSurface(*m_pS8, *m_pNode);
    ASSERT_EQ(Wires().GetAA().size(), 1u);
    EXPECT_EQ(Wires().GetAA().front().GetPU(), pOther);
    EXPECT_TRUE(Wires().GetAT().empty());
    EXPECT_TRUE(Wires().GetTT().empty());
}

TEST_F(WireSurfacesTest, UnwiringJoinsMoreThanTwoFormerNeighbours)
{
    CApparatus* pA3 = &AddApparatus(m_project, 3, QStringLiteral("A3"));
    CApparatus* pA4 = &AddApparatus(m_project, 4, QStringLiteral("A4"));
    const auto aa = [&](CApparatus* q, const char* s) {
        CRealConnectionAA c(&Wires(), 0);
        c.SetEnds({&Part(m_pA1), "1"}, {&Part(q), QString::fromLatin1(s)});
        c.SetPU(m_pNode);
        Wires().AddAA(c);
    };
    aa(m_pA2, "1");
    aa(pA3, "1");
    aa(pA4, "2");
    aa(m_pA2, "2");
    Wires().AddAT(MakeAT(m_pT1, 0, m_pNode));
    Wires().UnwireApparatus(*m_pA1);
    EXPECT_TRUE(Wires().GetAT().empty());
    // The first former neighbour is joined to each of the others.
    const std::pair<CApparatus*, const char*> expected[] = {{pA3, "1"}, {pA4, "2"}, {m_pA2, "2"}};
    ASSERT_EQ(Wires().GetAA().size(), std::size(expected));
    auto pos = Wires().GetAA().begin();
    for (const auto& [pApparatus, pszClamp] : expected) {
        EXPECT_EQ(pos->GetEnd1().GetPart()->GetApparatus(), m_pA2);
        EXPECT_EQ(pos->GetEnd1().GetClampName(), "1");
        EXPECT_EQ(pos->GetEnd2().GetPart()->GetApparatus(), pApparatus);
        EXPECT_EQ(pos->GetEnd2().GetClampName(), pszClamp);
        ++pos;
    }

    // Two former neighbours are not joined.
    Wires().GetAA().clear();
    Wires().InvalidateLookups();
    aa(m_pA2, "1");
    aa(pA3, "1");
    Wires().UnwireApparatus(*m_pA1);
    EXPECT_TRUE(Wires().GetAA().empty());
}

} // namespace

TEST_F(WireSurfacesTest, ReleasingTheLastWiresCoreTakesTheNetsLinesOffTheCable)
{
    CRealConnectionAT* pFirst = Wires().AddAT(MakeAT(m_pT1, 0, m_pNode));
    CRealConnectionAT* pSecond = Wires().AddAT(MakeAT(m_pT2, 0, m_pNode));
    CLineBase* pLine = LineOf(m_pNode, 0);
    pFirst->SetCable(10);
    pSecond->SetCable(10);
    Wires().ReleaseCableCore(*pFirst);
    EXPECT_EQ(pFirst->GetCableID(), 0);
    EXPECT_EQ(pLine->GetCableID(), 10u);
    Wires().ReleaseCableCore(*pSecond);
    EXPECT_EQ(pLine->GetCableID(), 0u);
}
