#include "main/lines/pcontainer.h"

#include "main/entry/host/tests/hosttesting.h"
#include "main/lines/crossrefugobase.h"
#include "main/lines/groupline.h"
#include "main/lines/lccrossref.h"
#include "main/lines/lcontainer.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/symbols/crossrefugocontainer.h"
#include "main/terminals/ugoclamp.h"
#include "main/terminals/ugoclampcontainer.h"
#include "main/terminals/ugoclampview.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A cross reference from a simple line of the active sheet (its start) to a group line of
// another sheet, both symbols marked for redrawing.
class PointRedrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHost();
        m_pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        CDocumentBase* pDocument = m_project.GetDocuments().CreateDocument(0);
        m_pHere = dynamic_cast<CGraphSheet*>(pDocument->AddSheet("Здесь"));
        m_pThere = dynamic_cast<CGraphSheet*>(pDocument->AddSheet("Там"));
        CLContainer& lines = m_project.GetLContainer();
        m_pLineHere = lines.AddLine(std::make_unique<CSimpleLine>(
            CLineBase::kLineKindIndex, 1, m_pHere, CDPoint(0, 0), CDPoint(50, 0), &lines));
        m_pNode = m_project.GetPUContainer().AddPU();
        m_pLineHere->AddWire()->m_pPU = m_pNode;
        CLineBase* pLineThere = lines.AddLine(std::make_unique<CGroupLine>(
            CLineBase::kLineKindIndex, 2, m_pThere, CDPoint(0, 0), CDPoint(50, 0), &lines));
        m_pHereSymbol = Symbol(11, m_pHere, m_pLineHere);
        m_pThereSymbol = Symbol(12, m_pThere, pLineThere);
        m_pPair = static_cast<CLCCrossRef*>(
            m_project.GetPContainer().CreateCrossRefConnection(m_pHereSymbol, m_pThereSymbol));
        CProjectContainer::Instance().SetActiveSheet(m_pHere);
    }
    void TearDown() override
    {
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        CloseTestHostDocuments();
    }

    CCrossRefUGO* Symbol(std::uint32_t nID, CGraphSheet* pSheet, CLineBase* pLine)
    {
        auto* pSymbol = static_cast<CCrossRefUGO*>(m_project.GetCrossRefContainer().AddSymbol(
            std::make_unique<CCrossRefUGO>(nID, pSheet, CCrossRefUGO::kSameView)));
        pSymbol->SetLine(pLine);
        pSymbol->SetLineEnd(1);
        pSymbol->m_bRedrawMark = true;
        return pSymbol;
    }
    void Mark()
    {
        m_pHereSymbol->m_bRedrawMark = true;
        m_pThereSymbol->m_bRedrawMark = true;
    }
    std::pair<bool, bool> Marks() const
    {
        return {m_pHereSymbol->m_bRedrawMark, m_pThereSymbol->m_bRedrawMark};
    }

    CProject m_project;
    Draxon::IDocument* m_pDoc = nullptr;
    CGraphSheet* m_pHere = nullptr;
    CGraphSheet* m_pThere = nullptr;
    CLineBase* m_pLineHere = nullptr;
    CPU* m_pNode = nullptr;
    CCrossRefUGO* m_pHereSymbol = nullptr;
    CCrossRefUGO* m_pThereSymbol = nullptr;
    CLCCrossRef* m_pPair = nullptr;
};

using MarkPair = std::pair<bool, bool>;

} // namespace

TEST_F(PointRedrawTest, OnlyTheSymbolWhoseLineIsOnTheActiveSheetIsRedrawn)
{
    CPContainer& points = m_project.GetPContainer();
    const struct
    {
        const char* pszWhat;
        std::function<void()> redraw;
    } cases[] = {
        {"active sheet", [&] { points.RedrawCrossRefsOnActiveSheet(m_pDoc); }},
        {"group lines", [&] { points.RedrawGroupLineCrossRefsOnActiveSheet(m_pDoc); }},
        {"node", [&] { points.RedrawCrossRefsOfPU(m_pDoc, m_pNode->GetID()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        Mark();
        c.redraw();
        EXPECT_EQ(Marks(), MarkPair(false, true));
    }
    Mark();
    points.RedrawCrossRefsOfPU(m_pDoc, m_pNode->GetID() + 1);
    EXPECT_EQ(Marks(), MarkPair(true, true)) << "another node's pairs only";
    CProjectContainer::Instance().SetActiveSheet(nullptr);
    points.RedrawCrossRefsOnActiveSheet(m_pDoc);
    EXPECT_EQ(Marks(), MarkPair(true, true)) << "nothing without an active sheet";
}

TEST_F(PointRedrawTest, LineEndSymbolsAtTheAskedEndTakeTheirPairKind)
{
    CPContainer& points = m_project.GetPContainer();
    m_pHereSymbol->m_bRedrawMark = false;
    // The symbol sits at its line's start: asking for the end leaves it alone.
    points.RedrawLineEndSymbols(m_pDoc, m_pLineHere, true, false);
    EXPECT_EQ(m_pHereSymbol->GetSymbolKind(), CCrossRefUGO::kSameView);
    EXPECT_FALSE(m_pHereSymbol->m_bRedrawMark);
    // At the start the pair, on two sheets, becomes one across sheets, marked for both.
    points.RedrawLineEndSymbols(m_pDoc, m_pLineHere, false, true);
    EXPECT_EQ(m_pHereSymbol->GetSymbolKind(), CCrossRefUGO::kOtherView);
    EXPECT_EQ(m_pThereSymbol->GetSymbolKind(), CCrossRefUGO::kOtherView);
    EXPECT_TRUE(m_pHereSymbol->m_bRedrawMark);
}

TEST_F(PointRedrawTest, AClampSymbolTurnsWithTheOnlyLineThatReachesIt)
{
    // A clamp symbol at the lower end of a rising line: it points down, away from the line.
    CLContainer& lines = m_project.GetLContainer();
    CLineBase* pRise = lines.AddLine(std::make_unique<CSimpleLine>(
        CLineBase::kLineKindIndex, 3, m_pHere, CDPoint(100, 0), CDPoint(100, 20), &lines));
    CUGOClampContainer& clamps = m_project.GetUGOClampContainer();
    CUGOClamp* pClamp = clamps.AddUGOClamp(
        std::make_unique<CUGOClamp>(&clamps, 21, m_pHere, CDPoint(100, 0),
                                    std::make_unique<CUGOClampView>(&m_project, nullptr), true));
    CPContainer& points = m_project.GetPContainer();
    auto* pPoint = static_cast<CConPoint*>(points.ReindexConnection(points.CreatePointAtClampSymbol(
        std::make_unique<CLCPUGOSimple>(CLCPUGOSimple::kKindIndex, 22, m_pHere, CDPoint(100, 0)),
        pRise, pClamp)));
    ASSERT_EQ(pPoint->GetClampObject(), pClamp);
    ASSERT_EQ(pPoint->GetLines().size(), 1u);
    pClamp->SetDirection(0.0);
    ASSERT_TRUE(m_pHere->GetStorage().Attach(m_pDoc, true));
    const std::uint32_t nMacro = pClamp->Draw(m_pDoc, true);
    ASSERT_NE(nMacro, 0u);

    points.RedrawLineEndSymbols(m_pDoc, m_pLineHere, true, true);
    EXPECT_DOUBLE_EQ(pClamp->GetDirection(), 0.0) << "another line's change leaves it alone";

    points.RedrawLineEndSymbols(m_pDoc, pRise, true, true);
    EXPECT_DOUBLE_EQ(pClamp->GetDirection(), 270.0);
    EXPECT_EQ(pClamp->GetReference(), nMacro) << "rebuilt in its own macro object";

    // With a second line at the point the symbol no longer follows one line.
    CLineBase* pSide = lines.AddLine(std::make_unique<CSimpleLine>(
        CLineBase::kLineKindIndex, 4, m_pHere, CDPoint(100, 0), CDPoint(130, 0), &lines));
    pPoint->AddLine(pSide);
    pClamp->SetDirection(0.0);
    points.RedrawLineEndSymbols(m_pDoc, pRise, true, true);
    EXPECT_DOUBLE_EQ(pClamp->GetDirection(), 0.0);
}
