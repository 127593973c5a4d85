// Multi-core cables grouped by hop mark, the nets that run a cable through a hop, and a net's
// clamps and lines on a sheet.

#include "main/items/cable.h"
#include "main/lines/simpleline.h"
#include "main/nets/tests/hopsfixture.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"

#include <gtest/gtest.h>

namespace {

// A1 on surface 7 and A2 on surface 8 of enclosure "Ш".
class CableHopsTest : public HopsFixture
{
protected:
    CableHopsTest()
    {
        m_pS7 = m_project.GetEComponents().GetSurfaceByID(7);
        m_pS8 = Surface(QStringLiteral("Ш"), 8, QStringLiteral("Дверь"));
        m_pS7->AddApparatus(m_pA1);
        m_pS8->AddApparatus(m_pA2);
        m_pA1->SetSurface(m_pS7);
        m_pA2->SetSurface(m_pS8);
    }

    CRCContainer& Wires() { return m_project.GetRCContainer(); }

    // An AA wire of the net in the cable.
    CRealConnectionAA* Wire(CPU* pNode, const CCable* pCable, const char* pszClamp = "1")
    {
        const QString sClamp = QString::fromLatin1(pszClamp);
        CRealConnectionAA* p = Wires().AddAA(MakeAA(sClamp, sClamp, pNode));
        p->SetCable(pCable ? std::int32_t(pCable->GetID()) : 0);
        return p;
    }

    static QStringList Summary(const CRCContainer::CCableGroups& groups)
    {
        QStringList texts;
        for (const auto& group : groups) {
            QStringList cables;
            for (const auto& [nID, sNumber] : group.cables)
                cables.append(QStringLiteral("%1(%2)").arg(nID).arg(sNumber));
            texts.append(group.sMark + QStringLiteral(": ") + cables.join(','));
        }
        return texts;
    }

    CESurface* m_pS7 = nullptr;
    CESurface* m_pS8 = nullptr;
};

TEST_F(CableHopsTest, CablesGroupedByTheMarkOfTheirHop)
{
    CPU* pFirst = Node(QStringLiteral("1"));
    CPU* pSecond = Node(QStringLiteral("2"));
    pFirst->GetOrAddTraceSurface(m_pS7, m_pS8, QStringLiteral("Ж1"));
    pSecond->GetOrAddTraceSurface(m_pS7, m_pS8, QStringLiteral("Ж2"));
    CCable* pFour = Wires().CreateCable(kCableGUID);
    CCable* pOther = Wires().CreateCable(kCableGUID);
    CCable* pSingle = Wires().CreateCable(kWireGUID);
    // Two wires of one cable under one mark give it once; a single-core cable is no harness.
    Wire(pFirst, pFour, "1");
    Wire(pFirst, pFour, "2");
    Wire(pSecond, pOther);
    Wire(pSecond, pSingle, "2");
    Wire(pFirst, nullptr, "2");
    // Two of the first cable's four cores are in use.
    pFour->AddWire(11);
    pFour->AddWire(12);
    const auto entry = [](const CCable* p) {
        return QStringLiteral("%1(%2)").arg(p->GetID()).arg(p->GetNumber());
    };

    struct Case
    {
        int n;
        QStringList groups;
    };
    for (const Case& c : {Case{0, {"Ж1: " + entry(pFour), "Ж2: " + entry(pOther)}},
                          Case{2, {"Ж1: " + entry(pFour), "Ж2: " + entry(pOther)}},
                          Case{3, {"Ж2: " + entry(pOther)}}, Case{5, {}}}) {
        CRCContainer::CCableGroups groups;
        Wires().GroupCablesByTraceSurfaceMark(groups, c.n);
        EXPECT_EQ(Summary(groups), c.groups) << c.n;
    }

    // A second cable of the same mark joins the group.
    Wire(pFirst, pOther, "2");
    CRCContainer::CCableGroups groups;
    Wires().GroupCablesByTraceSurfaceMark(groups, 0);
    EXPECT_EQ(Summary(groups),
              QStringList({"Ж1: " + entry(pFour) + "," + entry(pOther), "Ж2: " + entry(pOther)}));
}

TEST_F(CableHopsTest, NetsRunningACableThroughAHop)
{
    CPU* pFirst = Node(QStringLiteral("1"));
    CPU* pSecond = Node(QStringLiteral("2"));
    CPU* pThird = Node(QStringLiteral("3"));
    const std::uint32_t nHop1 = pFirst->GetOrAddTraceSurface(m_pS7, m_pS8, QStringLiteral("Ж1"));
    const std::uint32_t nHop2 = pSecond->GetOrAddTraceSurface(m_pS7, m_pS8, QStringLiteral("Ж1"));
    pThird->GetOrAddTraceSurface(m_pS7, m_pS8, QStringLiteral("Ж3"));
    CCable* pCable = Wires().CreateCable(kCableGUID);
    CCable* pOther = Wires().CreateCable(kCableGUID);
    Wire(pFirst, pCable, "1");
    Wire(pFirst, pCable, "2");
    Wire(pSecond, pCable);
    Wire(pThird, pCable);
    Wire(pSecond, pOther, "2");

    const auto pairs = [&](std::vector<const CPU*> skipped, const CCable* p, const char* pszName) {
        CRCContainer::CNodeHops found;
        Wires().CollectNodesOfCableOnHop(skipped, found, std::int32_t(p->GetID()),
                                         QString::fromUtf8(pszName));
        std::vector<std::pair<std::uint32_t, std::uint32_t>> ids;
        for (const auto& [pNode, pHop] : found)
            ids.emplace_back(pNode->GetID(), pHop->GetID());
        return ids;
    };
    using Pairs = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
    EXPECT_EQ(pairs({}, pCable, "Ж1"),
              Pairs({{pFirst->GetID(), nHop1}, {pSecond->GetID(), nHop2}}));
    EXPECT_EQ(pairs({pFirst}, pCable, "Ж1"), Pairs({{pSecond->GetID(), nHop2}}));
    EXPECT_EQ(pairs({}, pCable, "ж1"), Pairs());
    EXPECT_EQ(pairs({}, pOther, "Ж1"), Pairs({{pSecond->GetID(), nHop2}}));
}

TEST_F(CableHopsTest, ClampsOfANetAndItsLinesOnASheet)
{
    CPU* pNode = Node(QStringLiteral("1"));
    CPU* pOther = Node(QStringLiteral("2"));
    m_pT1->SetPU(pNode);
    m_pT2->SetPU(pNode);
    EXPECT_EQ(pNode->GetClamps(), std::vector<CClamp*>({m_pT1, m_pT2}));
    // A clamp on its way to another strip is left out.
    m_pT1->SetInTransfer(true);
    EXPECT_EQ(pNode->GetClamps(), std::vector<CClamp*>({m_pT2}));
    EXPECT_TRUE(pOther->GetClamps().empty());

    CDocumentBase* pDocument = m_project.GetDocuments().CreateDocument(0);
    auto* pSheet1 = dynamic_cast<CGraphSheet*>(pDocument->AddSheet("Лист 1"));
    auto* pSheet2 = dynamic_cast<CGraphSheet*>(pDocument->AddSheet("Лист 2"));
    ASSERT_TRUE(pSheet1 && pSheet2);
    std::uint32_t nNextLine = 5;
    // The first wire of a line names its net.
    const auto line = [&](CGraphSheet* pSheet, std::vector<CPU*> wires) {
        auto pLine = std::make_unique<CSimpleLine>(1, nNextLine++, pSheet, CDPoint(0, 0),
                                                   CDPoint(10, 0), &m_project.GetLContainer());
        for (CPU* p : wires)
            pLine->AddWire()->m_pPU = p;
        m_project.GetLContainer().AddLine(std::move(pLine));
    };
    line(pSheet1, {pNode});
    line(pSheet1, {pNode, pOther});
    line(pSheet1, {pOther, pNode});
    line(pSheet1, {});
    line(pSheet2, {pNode});
    struct Case
    {
        CPU* pNode;
        CGraphSheet* pSheet;
        int nLines;
    };
    for (const Case& c : {Case{pNode, pSheet1, 2}, Case{pNode, pSheet2, 1},
                          Case{pOther, pSheet1, 1}, Case{pOther, pSheet2, 0}})
        EXPECT_EQ(c.pNode->CountLinesOnSheet(*c.pSheet), c.nLines)
            << c.pNode->GetID() << " " << c.pSheet->GetID();
}

} // namespace
