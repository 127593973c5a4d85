#include "main/entry/host/libraryattributes.h"
#include "main/entry/host/tests/hosttesting.h"
#include "main/lines/lcontainer.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete3.h"
#include "platform/win/messagebox.h"

#include <gtest/gtest.h>

namespace {

// Lines and junction points put into the model as a drawing left them, without the junction
// rules, on a circuit sheet shown in a document of the real host.
class PointRemovalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHost();
        m_pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        m_pSheet = dynamic_cast<CGraphSheet*>(
            m_project.GetDocuments().CreateDocument(0)->AddSheet("Схема"));
        CProjectContainer::Instance().SetActiveSheet(m_pSheet);
    }
    void TearDown() override
    {
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        CloseTestHostDocuments();
    }

    CLineBase* AddLine(const CDPoint& start, const CDPoint& end)
    {
        CLContainer& lines = m_project.GetLContainer();
        return lines.AddLine(std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, ++m_nLine,
                                                           m_pSheet, start, end, &lines));
    }

    // A junction point holding the lines; its potential-node symbol has the returned id.
    std::uint32_t AddPoint(const CDPoint& at, std::initializer_list<CLineBase*> lines)
    {
        CPContainer& points = m_project.GetPContainer();
        auto* pPoint = static_cast<CConPoint*>(points.ReindexConnection(points.CreatePoint(
            std::make_unique<CLCPUGOSimple>(CLCPUGOSimple::kKindIndex, ++m_nPoint, m_pSheet, at))));
        for (CLineBase* pLine : lines)
            pPoint->AddLine(pLine);
        return m_nPoint;
    }

    CConPoint* Point(std::uint32_t nSymbolID)
    {
        return dynamic_cast<CConPoint*>(
            m_project.GetPContainer().FindConnectionBySymbolId(nSymbolID));
    }

    std::size_t LineCount() { return m_project.GetLContainer().LinesOfSheet(m_pSheet).size(); }
    CLineBase* LineBetween(const CDPoint& a, const CDPoint& b)
    {
        for (CLineBase* pLine : m_project.GetLContainer().LinesOfSheet(m_pSheet))
            if ((pLine->GetStart().Coincides(a) && pLine->GetEnd().Coincides(b)) ||
                (pLine->GetStart().Coincides(b) && pLine->GetEnd().Coincides(a)))
                return pLine;
        return nullptr;
    }

    CProject m_project;
    Draxon::IDocument* m_pDoc = nullptr;
    CGraphSheet* m_pSheet = nullptr;
    std::uint32_t m_nLine = 100;
    std::uint32_t m_nPoint = 500;
};

TEST_F(PointRemovalTest, OnlyLinesRunningStraightThroughMakeAPassThroughPoint)
{
    const CDPoint c(10, 0);
    struct Case
    {
        const char* pszName;
        std::vector<CDPoint> farEnds;
        bool bPassThrough;
        bool bRemovable;
    };
    const Case cases[] = {
        {"straight", {CDPoint(0, 0), CDPoint(20, 0)}, true, false},
        {"bend", {CDPoint(0, 0), CDPoint(10, 10)}, false, false},
        {"T", {CDPoint(0, 0), CDPoint(20, 0), CDPoint(10, 10)}, false, false},
        {"cross", {CDPoint(0, 0), CDPoint(10, 10), CDPoint(20, 0), CDPoint(10, -10)}, true, false},
        {"free end", {CDPoint(0, 0)}, true, true},
    };
    double dY = 0;
    for (const Case& c0 : cases) {
        const CDPoint shift(0, dY += 100);
        CPContainer& points = m_project.GetPContainer();
        const std::uint32_t nID = AddPoint(c + shift, {});
        for (const CDPoint& far : c0.farEnds)
            Point(nID)->AddLine(AddLine(c + shift, far + shift));
        EXPECT_EQ(points.IsPassThroughPoint(Point(nID)), c0.bPassThrough) << c0.pszName;
        EXPECT_EQ(points.IsRemovablePoint(Point(nID)), c0.bRemovable) << c0.pszName;
    }
}

TEST_F(PointRemovalTest, DeletingTheSymbolOfAStraightPointJoinsItsLinesAndOfATPointIsRefused)
{
    CLineBase* pLeft = AddLine(CDPoint(0, 0), CDPoint(10, 0));
    CLineBase* pRight = AddLine(CDPoint(10, 0), CDPoint(20, 0));
    const std::uint32_t nStraight = AddPoint(CDPoint(10, 0), {pLeft, pRight});

    EXPECT_TRUE(m_project.GetPContainer().DeletePointSymbol(m_pDoc, nStraight));
    EXPECT_EQ(Point(nStraight), nullptr);
    EXPECT_NE(LineBetween(CDPoint(0, 0), CDPoint(20, 0)), nullptr);
    EXPECT_EQ(LineCount(), 1u);

    CLineBase* pA = AddLine(CDPoint(0, 50), CDPoint(10, 50));
    CLineBase* pB = AddLine(CDPoint(10, 50), CDPoint(20, 50));
    CLineBase* pC = AddLine(CDPoint(10, 50), CDPoint(10, 60));
    const std::uint32_t nT = AddPoint(CDPoint(10, 50), {pA, pB, pC});
    EXPECT_FALSE(m_project.GetPContainer().DeletePointSymbol(m_pDoc, nT));
    EXPECT_NE(Point(nT), nullptr);
    EXPECT_EQ(LineCount(), 4u);
}

TEST_F(PointRemovalTest, AnUnneededPointGoesUnlessItsSymbolIsSuppressedOrItHoldsTwoLines)
{
    CLineBase* pLine = AddLine(CDPoint(0, 0), CDPoint(10, 0));
    CLineBase* pOther = AddLine(CDPoint(10, 0), CDPoint(10, 10));
    const std::uint32_t nOne = AddPoint(CDPoint(0, 0), {pLine});
    const std::uint32_t nSuppressed = AddPoint(CDPoint(30, 0), {});
    Point(nSuppressed)->GetGraphic()->m_bSuppressed = true;
    const std::uint32_t nTwo = AddPoint(CDPoint(10, 0), {pLine, pOther});
    CPContainer& points = m_project.GetPContainer();

    EXPECT_TRUE(points.DeleteUnneededPoint(m_pDoc, nOne));
    EXPECT_TRUE(points.DeleteUnneededPoint(m_pDoc, nSuppressed));
    EXPECT_TRUE(points.DeleteUnneededPoint(m_pDoc, nTwo));
    EXPECT_FALSE(points.DeleteUnneededPoint(m_pDoc, 9999));

    EXPECT_EQ(Point(nOne), nullptr);
    EXPECT_NE(Point(nSuppressed), nullptr);
    EXPECT_NE(Point(nTwo), nullptr);
}

TEST_F(PointRemovalTest, ThreeCollinearSegmentsAtTwoFreePointsBecomeOneLineInTwoPasses)
{
    CLineBase* pA = AddLine(CDPoint(0, 0), CDPoint(10, 0));
    CLineBase* pB = AddLine(CDPoint(10, 0), CDPoint(20, 0));
    CLineBase* pC = AddLine(CDPoint(20, 0), CDPoint(30, 0));
    const std::uint32_t nFirst = AddPoint(CDPoint(10, 0), {pA, pB});
    const std::uint32_t nSecond = AddPoint(CDPoint(20, 0), {pB, pC});
    // A bend at a free point stays as it is.
    CLineBase* pD = AddLine(CDPoint(0, 50), CDPoint(10, 50));
    CLineBase* pE = AddLine(CDPoint(10, 50), CDPoint(10, 60));
    AddPoint(CDPoint(10, 50), {pD, pE});

    m_project.GetPContainer().MergeCollinearLinesAtFreePoints(m_pDoc, m_pSheet);

    EXPECT_NE(LineBetween(CDPoint(0, 0), CDPoint(30, 0)), nullptr);
    EXPECT_EQ(LineBetween(CDPoint(0, 0), CDPoint(10, 0)), nullptr);
    EXPECT_EQ(LineCount(), 3u);
    // The points the merged lines ran through leave with the absorbed lines, not left empty.
    EXPECT_EQ(Point(nFirst), nullptr);
    EXPECT_EQ(Point(nSecond), nullptr);
}

TEST_F(PointRemovalTest, AJunctionSymbolMayBeDeletedOnlyWhereItsLinesRunStraightThrough)
{
    struct Case
    {
        const char* pszName;
        std::vector<CDPoint> farEnds;
        bool bEditing;
        bool bHiddenDot; // suppressed, its dot shown but no longer needed
        bool bMayDelete;
        bool bWarned;
    };
    const Case cases[] = {
        {"straight", {CDPoint(0, 0), CDPoint(20, 0)}, false, false, true, false},
        {"T", {CDPoint(0, 0), CDPoint(20, 0), CDPoint(10, 10)}, false, false, false, true},
        {"T being edited", {CDPoint(0, 0), CDPoint(20, 0), CDPoint(10, 10)}, true, false, true,
         false},
        {"bend with a hidden dot", {CDPoint(0, 0), CDPoint(10, 10)}, false, true, false, false},
        {"bend", {CDPoint(0, 0), CDPoint(10, 10)}, false, false, false, true},
    };
    double dY = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        VXWin::CMessageBoxService::Clear();
        const CDPoint shift(0, dY += 100);
        const std::uint32_t nID = AddPoint(CDPoint(10, 0) + shift, {});
        for (const CDPoint& far : c.farEnds)
            Point(nID)->AddLine(AddLine(CDPoint(10, 0) + shift, far + shift));
        CLCPUGOSimple* pGraphic = Point(nID)->GetGraphic();
        pGraphic->m_bEditing = c.bEditing;
        pGraphic->m_bSuppressed = c.bHiddenDot;
        pGraphic->SetDotShown(c.bHiddenDot);

        EXPECT_EQ(m_project.GetPContainer().CanDeletePoint(m_pDoc, nID), c.bMayDelete);

        const std::vector<VXWin::SMessageBox> shown = VXWin::CMessageBoxService::Shown();
        ASSERT_EQ(shown.size(), c.bWarned ? 1u : 0u);
        if (c.bWarned) {
            EXPECT_EQ(shown[0].sText, QStringLiteral("Данную точку удалить нельзя"));
            EXPECT_EQ(shown[0].sCaption, QStringLiteral("Ошибка"));
        }
        EXPECT_NE(Point(nID), nullptr) << "asking deletes nothing";
        EXPECT_FALSE(pGraphic->m_bSuppressed) << "a hidden dot is shown again";
    }
    EXPECT_TRUE(m_project.GetPContainer().CanDeletePoint(m_pDoc, 9999));
}

TEST_F(PointRemovalTest, APointForgetsOnlyTheLinesThatNoLongerEndAtIt)
{
    CLineBase* pStays = AddLine(CDPoint(0, 0), CDPoint(10, 0));
    CLineBase* pMoved = AddLine(CDPoint(10, 0), CDPoint(20, 0));
    CLineBase* pReversed = AddLine(CDPoint(10, 10), CDPoint(10, 0));
    const std::uint32_t nID = AddPoint(CDPoint(10, 0), {pStays, pMoved, pReversed});
    pMoved->SetStart(CDPoint(10.01, 0));

    m_project.GetPContainer().DropLinesNotEndingAtPoints();

    EXPECT_EQ(Point(nID)->GetLines(), (std::vector<CLineBase*>{pStays, pReversed}));
    EXPECT_EQ(LineCount(), 3u) << "the lines themselves stay";
}

TEST_F(PointRemovalTest, ACircuitSheetMergesOnceAfterALineWasDeletedWhileItWasClosed)
{
    auto* pSheet = dynamic_cast<CSheetE3*>(m_pSheet);
    ASSERT_NE(pSheet, nullptr);
    CLineBase* pA = AddLine(CDPoint(0, 0), CDPoint(10, 0));
    CLineBase* pB = AddLine(CDPoint(10, 0), CDPoint(20, 0));
    AddPoint(CDPoint(10, 0), {pA, pB});
    pSheet->SetMergeLinesPending(true);

    pSheet->OnDocumentOpened(m_pDoc);

    EXPECT_NE(LineBetween(CDPoint(0, 0), CDPoint(20, 0)), nullptr);
    EXPECT_FALSE(pSheet->IsMergeLinesPending());

    // Nothing pending: the next refresh leaves a new pair alone.
    CLineBase* pC = AddLine(CDPoint(0, 50), CDPoint(10, 50));
    CLineBase* pD = AddLine(CDPoint(10, 50), CDPoint(20, 50));
    AddPoint(CDPoint(10, 50), {pC, pD});
    pSheet->RefreshSheet(m_pDoc);
    EXPECT_NE(LineBetween(CDPoint(0, 50), CDPoint(10, 50)), nullptr);
    EXPECT_EQ(LineBetween(CDPoint(0, 50), CDPoint(20, 50)), nullptr);
}

} // namespace
