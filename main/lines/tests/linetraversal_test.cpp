#include "main/lines/tests/relaysymbolfixture.h"

#include "main/items/ugoinappdescription.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linequeries.h"
#include "main/lines/simpleline.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/symbols/ue3dcontainer.h"

#include <list>

namespace {

using Lines = std::vector<CLineBase*>;

// Schematic symbols on a sheet of the real host (clamp 1 at the base point, clamp 2 ten to the
// right) with lines drawn to their clamps.
class LineTraversalTest : public RelaySymbolFixture
{
protected:
    // A line from the clamp outwards carrying a wire of the node (a new node without one).
    CLineBase* Wire(CUGOE3* pSymbol, std::int32_t nClamp, CPU* pNode = nullptr)
    {
        const CDPoint at = pSymbol->GetClampPoint(nClamp);
        CLContainer& lines = m_project.GetLContainer();
        auto pLine =
            std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, ++m_nLine, m_pSheet,
                                          at + CDPoint(nClamp == 1 ? -20 : 20, 0), at, &lines);
        pLine->AddWire()->m_pPU = pNode ? pNode : m_project.GetPUContainer().AddPU();
        CLineBase* p = lines.AddLine(std::move(pLine));
        pSymbol->ConnectClampsToLines(m_pDoc);
        return p;
    }

    static CPU* Node(const CLineBase* pLine) { return pLine->GetLastWire()->m_pPU; }

    std::uint32_t m_nLine = 100;
};

} // namespace

TEST_F(LineTraversalTest, AClampLeadsToTheSameClampOfTheOtherImagesOfItsDesignation)
{
    CUGOE3* pFirst = AddSymbol(1, CDPoint(0, 0), "K1");
    CUGOE3* pSecond = AddSymbol(2, CDPoint(0, 50), "K1");
    CUGOE3* pOther = AddSymbol(3, CDPoint(0, 100), "K2");
    CLineBase* pA = Wire(pFirst, 1);
    CLineBase* pB = Wire(pSecond, 1);
    CLineBase* pAcross = Wire(pFirst, 2);
    Wire(pSecond, 2);
    Wire(pOther, 1);

    Lines lines;
    CollectLinesAtSameClamp(*pFirst, *pA, pFirst->GetClampPoint(1), lines);
    EXPECT_EQ(lines, Lines{pB}) << "not the symbol's other clamp, nor another apparatus";
    CollectLinesAtSameClamp(*pFirst, *pA, CDPoint(5, 0), lines);
    EXPECT_TRUE(lines.empty()) << "no clamp there";

    // All points of a single-potential symbol are joined.
    m_project.GetUE3DContainer().Find(kSymbolGuid)->m_bSinglePotential = true;
    CollectLinesAtSameClamp(*pFirst, *pA, CDPoint(5, 0), lines);
    EXPECT_EQ(lines, (Lines{pA, pAcross}));
    CollectLinesOfSymbol(*pFirst, *pA, lines);
    EXPECT_EQ(lines.size(), 2u);
    m_project.GetUE3DContainer().Find(kSymbolGuid)->m_bSinglePotential = false;
    CollectLinesOfSymbol(*pFirst, *pA, lines);
    EXPECT_TRUE(lines.empty());
}

TEST_F(LineTraversalTest, AnImageOnAnotherSheetIsSearchedOnItsOwnSheet)
{
    auto* pOtherSheet = dynamic_cast<CGraphSheet*>(m_pDocument->AddSheet(QStringLiteral("Лист 2")));
    CUGOE3* pFirst = AddSymbol(1, CDPoint(0, 0), "K1");
    CUGOE3* pSecond = AddSymbol(2, CDPoint(0, 50), "K1");
    CLineBase* pA = Wire(pFirst, 1);
    Wire(pSecond, 1);
    // The second image moves to the other sheet; its old line and point stay on this one.
    pSecond->SetSheet(pOtherSheet);
    Lines lines;
    CollectLinesAtSameClamp(*pFirst, *pA, pFirst->GetClampPoint(1), lines);
    EXPECT_TRUE(lines.empty()) << "the point of this sheet at the same place is not the image's";
}

TEST_F(LineTraversalTest, PathsAndNodesFollowTheClampThroughItsImages)
{
    CUGOE3* pFirst = AddSymbol(1, CDPoint(0, 0), "K1");
    CUGOE3* pSecond = AddSymbol(2, CDPoint(0, 50), "K1");
    CPU* pNet = m_project.GetPUContainer().AddPU();
    CLineBase* pA = Wire(pFirst, 1, pNet);
    CLineBase* pB = Wire(pSecond, 1, pNet);
    std::vector<const CLineBase*> visited;
    EXPECT_TRUE(pA->FindPath(pB, pNet->GetID(), visited, false, {}));
    visited.clear();
    EXPECT_FALSE(pA->FindPath(pB, pNet->GetID(), visited, false, {pB}))
        << "the target stands behind the barrier";

    // A changed line takes one node with the other image's line.
    pB->GetLastWire()->m_pPU = m_project.GetPUContainer().AddPU();
    Node(pB)->SetNeedsRefresh(true);
    m_project.GetLContainer().RecalcPotentialNodes(false);
    EXPECT_EQ(Node(pA), Node(pB));
}
