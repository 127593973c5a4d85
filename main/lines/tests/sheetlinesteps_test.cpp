#include "main/entry/host/tests/hosttesting.h"
#include "main/lines/lcontainer.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete3.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A T junction of three lines of one node on the active sheet of a scheme document of each
// kind (circuit, connection diagram, connection scheme, general scheme), in a document of the
// real host.
class SheetLineStepsTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ResetTestHost();
        m_pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        m_pSheet = dynamic_cast<CGraphSheet*>(
            m_project.GetDocuments().CreateDocument(GetParam())->AddSheet("Лист"));
        ASSERT_NE(m_pSheet, nullptr);
        CProjectContainer::Instance().SetActiveSheet(m_pSheet);
        m_pNode = m_project.GetPUContainer().AddPU();
        CLContainer& lines = m_project.GetLContainer();
        for (const CDPoint& end : {CDPoint(0, 0), CDPoint(20, 0), CDPoint(10, 10)}) {
            CLineBase* pLine = lines.AddLine(std::make_unique<CSimpleLine>(
                CLineBase::kLineKindIndex, ++m_nID, m_pSheet, CDPoint(10, 0), end, &lines));
            pLine->AddWire()->m_pPU = m_pNode;
            m_lines.push_back(pLine);
        }
        CPContainer& points = m_project.GetPContainer();
        m_pPoint = static_cast<CConPoint*>(
            points.ReindexConnection(points.CreatePoint(std::make_unique<CLCPUGOSimple>(
                CLCPUGOSimple::kKindIndex, ++m_nID, m_pSheet, CDPoint(10, 0)))));
        for (CLineBase* pLine : m_lines)
            m_pPoint->AddLine(pLine);
    }
    void TearDown() override
    {
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        CloseTestHostDocuments();
    }

    // Junction dots of simple lines show on circuit sheets only.
    bool ShowsDots() const { return GetParam() == 0; }
    // The node changed and the first line waits for its texts; the dot's flag is the opposite
    // of what recomputing it gives.
    void Flag()
    {
        m_project.GetPContainer().PendingRedraw().clear();
        m_pNode->SetNeedsRefresh(true);
        m_lines.front()->GetLastWire()->m_bChanged = true;
        m_pPoint->GetGraphic()->SetDotShown(!ShowsDots());
    }
    bool DotShown() const { return m_pPoint->GetGraphic()->IsDotShown(); }
    bool DotWaits()
    {
        return m_project.GetPContainer().PendingRedraw().contains(m_pPoint->GetGraphic()->GetID());
    }
    bool LineWaits() const { return m_lines.front()->GetLastWire()->m_bChanged; }

    CProject m_project;
    Draxon::IDocument* m_pDoc = nullptr;
    CGraphSheet* m_pSheet = nullptr;
    CPU* m_pNode = nullptr;
    std::vector<CLineBase*> m_lines;
    CConPoint* m_pPoint = nullptr;
    std::uint32_t m_nID = 0;
};

} // namespace

TEST_P(SheetLineStepsTest, RefreshAndRedrawTakeTheFlaggedLinesAndQueueTheJunctionDot)
{
    const struct
    {
        const char* pszWhat;
        std::function<void()> step;
    } steps[] = {
        {"open", [this] { m_pSheet->OnDocumentOpened(m_pDoc); }},
        {"refresh", [this] { m_pSheet->RefreshSheet(m_pDoc); }},
        {"redraw", [this] { m_pSheet->RedrawSheet(m_pDoc); }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.pszWhat);
        Flag();
        s.step();
        EXPECT_FALSE(LineWaits());
        EXPECT_EQ(DotShown(), ShowsDots()) << "the dot was recomputed";
        EXPECT_EQ(DotWaits(), ShowsDots());
    }
    // Without a changed node the dot, drawn already, does not wait again.
    m_project.GetPContainer().PendingRedraw().clear();
    m_pNode->SetNeedsRefresh(false);
    m_pPoint->GetGraphic()->m_bDrawPending = false;
    m_pSheet->RefreshSheet(m_pDoc);
    EXPECT_FALSE(DotWaits());
}

TEST_P(SheetLineStepsTest, OnePointsSymbolIsRecomputedAndQueuedAlone)
{
    CPContainer& points = m_project.GetPContainer();
    m_pNode->SetNeedsRefresh(false);
    m_pPoint->GetGraphic()->SetDotShown(!ShowsDots());
    points.RedrawPointSymbols(m_pDoc, m_pSheet, m_pPoint);
    EXPECT_EQ(DotWaits(), ShowsDots()) << "its dot is drawn again, changed node or not";
    EXPECT_EQ(DotShown(), ShowsDots());
    // One of the lines hidden: two lines show no dot.
    points.PendingRedraw().clear();
    m_lines.back()->m_bSuppressed = true;
    points.RedrawPointSymbols(m_pDoc, m_pSheet, m_pPoint);
    EXPECT_FALSE(DotWaits());
    EXPECT_FALSE(DotShown());
}

TEST_P(SheetLineStepsTest, AnotherSheetsRefreshLeavesThisSheetsLinesAndDotsAlone)
{
    CGraphSheet* pOther = dynamic_cast<CGraphSheet*>(m_pSheet->GetDocument()->AddSheet("Другой"));
    ASSERT_NE(pOther, nullptr);
    Flag();
    pOther->RefreshSheet(m_pDoc);
    EXPECT_TRUE(LineWaits());
    EXPECT_EQ(DotShown(), !ShowsDots()) << "not recomputed";
}

static std::string SheetKindName(const ::testing::TestParamInfo<int>& info)
{
    static const char* const names[] = {"Circuit", "ConnectionDiagram", "ConnectionScheme",
                                        "General"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(SchemeSheets, SheetLineStepsTest, ::testing::Values(0, 1, 2, 3),
                         SheetKindName);

TEST(SheetLineSteps, AfterTheMergeOnOpeningNoDotWaitsAtTheMergedPoint)
{
    ResetTestHost();
    Draxon::IDocument* pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
    CProject project;
    auto* pSheet =
        dynamic_cast<CSheetE3*>(project.GetDocuments().CreateDocument(0)->AddSheet("Схема"));
    ASSERT_NE(pSheet, nullptr);
    CProjectContainer::Instance().SetActiveSheet(pSheet);
    CLContainer& lines = project.GetLContainer();
    CPU* pNode = project.GetPUContainer().AddPU();
    CLineBase* pA = lines.AddLine(std::make_unique<CSimpleLine>(
        CLineBase::kLineKindIndex, 1, pSheet, CDPoint(0, 0), CDPoint(10, 0), &lines));
    CLineBase* pB = lines.AddLine(std::make_unique<CSimpleLine>(
        CLineBase::kLineKindIndex, 2, pSheet, CDPoint(10, 0), CDPoint(20, 0), &lines));
    pA->AddWire()->m_pPU = pNode;
    pB->AddWire()->m_pPU = pNode;
    CPContainer& points = project.GetPContainer();
    auto* pPoint = static_cast<CConPoint*>(points.ReindexConnection(points.CreatePoint(
        std::make_unique<CLCPUGOSimple>(CLCPUGOSimple::kKindIndex, 7, pSheet, CDPoint(10, 0)))));
    pPoint->AddLine(pA);
    pPoint->AddLine(pB);
    // A dot waiting from before: the sheet's dots are computed anew, and the merged point has
    // none.
    points.PendingRedraw().insert(7);
    pNode->SetNeedsRefresh(true);
    pSheet->SetMergeLinesPending(true);

    pSheet->OnDocumentOpened(pDoc);

    EXPECT_EQ(lines.GetItems().size(), 1u);
    EXPECT_FALSE(points.PendingRedraw().contains(7));
    CProjectContainer::Instance().SetActiveSheet(nullptr);
    CloseTestHostDocuments();
}
