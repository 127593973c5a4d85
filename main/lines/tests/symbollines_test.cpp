// Lines and the symbols on a sheet of the real host: routing a new line past the symbols it
// crosses, and the recorded line ends following their clamps when a symbol moved.

#include "main/lines/tests/relaysymbolfixture.h"

#include "main/items/ugoinappdescription.h"
#include "main/lines/lcontainer.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/lineendtracker.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/settings/syssettings.h"
#include "main/symbols/ue3dcontainer.h"

#include <gmock/gmock.h>

#include <list>

namespace {

using Route = std::vector<CDPoint>;

// Schematic symbols drawn on the host (clamp 1 at the base point, clamp 2 ten to the right).
class SymbolLinesTest : public RelaySymbolFixture
{
protected:
    void SetUp() override
    {
        RelaySymbolFixture::SetUp();
        SetSettings(1, 1);
    }

    static void SetSettings(int nFollowClamps, int nTighten)
    {
        CSysSettings settings;
        settings.SetIntValue(CSysSettings::kFixLineAtConnection, nFollowClamps);
        settings.SetIntValue(CSysSettings::kTightenLines, nTighten);
        settings.Save();
    }

    // A free connection point.
    void AddPoint(const CDPoint& at)
    {
        CPContainer& points = m_project.GetPContainer();
        points.ReindexConnection(points.CreatePoint(
            std::make_unique<CLCPUGOSimple>(CLCPUGOSimple::kKindIndex, ++m_nPoint, m_pSheet, at)));
    }

    // A simple line outside the network's rules, as the model held it before the change.
    CLineBase* AddLine(const CDPoint& start, const CDPoint& end)
    {
        CLContainer& lines = m_project.GetLContainer();
        return lines.AddLine(std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, ++m_nLine,
                                                           m_pSheet, start, end, &lines));
    }

    // Records the line ends at the symbol's clamp as the symbol does before it changes.
    void Track(CUGOE3* pSymbol, std::int32_t nClamp, std::initializer_list<CLineBase*> lines)
    {
        const CDPoint at = pSymbol->GetClampPoint(nClamp);
        CTrackedPoint point(at, m_pSheet);
        for (CLineBase* pLine : lines)
            point.AddLine(pLine);
        point.SetClamp(pSymbol, CDPointID(at, std::uint32_t(nClamp)));
        ASSERT_TRUE(Tracker().AddPendingLineEnd(std::move(point)));
    }

    Route RouteOf(std::int32_t nKind, const CDPoint& start, const CDPoint& end)
    {
        m_project.GetLContainer().m_bRouteConflict = 0;
        return m_project.GetLContainer().RouteLine(m_pSheet, nKind, start, end);
    }

    CLineEndTracker& Tracker() { return m_project.GetLineEndTracker(); }
    CLineBase* Line(std::uint32_t nID) { return m_project.GetLContainer().FindLine(nID); }
    // The line of the sheet between the two points, either way round.
    CLineBase* LineBetween(const CDPoint& a, const CDPoint& b)
    {
        for (CLineBase* pLine : m_project.GetLContainer().LinesOfSheet(m_pSheet))
            if ((pLine->GetStart().Coincides(a) && pLine->GetEnd().Coincides(b)) ||
                (pLine->GetStart().Coincides(b) && pLine->GetEnd().Coincides(a)))
                return pLine;
        return nullptr;
    }

    std::uint32_t m_nLine = 100;
    std::uint32_t m_nPoint = 500;
};

MATCHER_P(IsRoute, expected, "")
{
    if (arg.size() != expected.size())
        return false;
    for (std::size_t i = 0; i < arg.size(); ++i)
        if (!arg[i].Coincides(expected[i]))
            return false;
    return true;
}

TEST_F(SymbolLinesTest, ALineIsCutWhereItCrossesASymbolAndEndsAtAClamp)
{
    AddSymbol(1, CDPoint(50, 0)); // clamps at (50, 0) and (60, 0)
    struct Case
    {
        const char* pszName;
        std::int32_t nKind;
        CDPoint start;
        CDPoint end;
        Route expected;
    };
    const Case cases[] = {
        {"across the symbol", CLineBase::kSimple, CDPoint(0, 0), CDPoint(100, 0),
         {CDPoint(0, 0), CDPoint(50, 0), CDPoint(60, 0), CDPoint(100, 0)}},
        {"across it the other way", CLineBase::kSimple, CDPoint(100, 0), CDPoint(0, 0),
         {CDPoint(100, 0), CDPoint(60, 0), CDPoint(50, 0), CDPoint(0, 0)}},
        {"onto a clamp", CLineBase::kSimple, CDPoint(0, 0), CDPoint(50, 0),
         {CDPoint(0, 0), CDPoint(50, 0)}},
        {"past the symbol", CLineBase::kSimple, CDPoint(0, 30), CDPoint(100, 30),
         {CDPoint(0, 30), CDPoint(100, 30)}},
        {"a bus line is never cut", CLineBase::kBus, CDPoint(0, 0), CDPoint(100, 0),
         {CDPoint(0, 0), CDPoint(100, 0)}},
        {"start equal to end", CLineBase::kSimple, CDPoint(10, 0), CDPoint(10, 0), {}},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(RouteOf(c.nKind, c.start, c.end), IsRoute(c.expected)) << c.pszName;
        EXPECT_EQ(m_project.GetLContainer().m_bRouteConflict, 0) << c.pszName;
    }
}

TEST_F(SymbolLinesTest, ALineBetweenTwoClampsOfOneSymbolHasNoRoute)
{
    AddSymbol(1, CDPoint(50, 0));
    EXPECT_TRUE(RouteOf(CLineBase::kSimple, CDPoint(50, 0), CDPoint(60, 0)).empty());
    EXPECT_EQ(m_project.GetLContainer().m_bRouteConflict, 1);
}

TEST_F(SymbolLinesTest, TheRouteSnapsToNearConnectionPointsAndIsSplitAtFarOnes)
{
    AddSymbol(1, CDPoint(50, 0));
    AddPoint(CDPoint(61, 0)); // within a simple line's 2.0002 of the clamp at 60
    AddPoint(CDPoint(70, 0));
    EXPECT_THAT(RouteOf(CLineBase::kSimple, CDPoint(0, 0), CDPoint(100, 0)),
                IsRoute(Route{CDPoint(0, 0), CDPoint(50, 0), CDPoint(61, 0), CDPoint(70, 0),
                              CDPoint(70, 0), CDPoint(100, 0)}));
}

TEST_F(SymbolLinesTest, WithFollowingSwitchedOffOnlyTheMergePassRunsOrNothing)
{
    CUGOE3* pSymbol = AddSymbol(1, CDPoint(10, 0));
    CLineBase* pLine = AddLine(CDPoint(0, 0), CDPoint(10, 0));
    const std::uint32_t nID = pLine->GetID();
    // Two collinear lines tracked at a free point, which only the merge pass joins.
    CLineBase* pLeft = AddLine(CDPoint(0, 40), CDPoint(10, 40));
    CLineBase* pRight = AddLine(CDPoint(10, 40), CDPoint(20, 40));
    struct Case
    {
        int nFollowClamps;
        int nTighten;
        bool bJoined;
    };
    for (const Case& c : {Case{0, 0, false}, Case{0, 1, true}}) {
        SetSettings(c.nFollowClamps, c.nTighten);
        Track(pSymbol, 1, {pLine});
        CTrackedPoint free(CDPoint(10, 40), m_pSheet);
        free.AddLine(pLeft);
        free.AddLine(pRight);
        ASSERT_TRUE(Tracker().AddPendingLineEnd(std::move(free)));
        pSymbol->SetBasePoint(CDPoint(15, 0));

        Tracker().RecalcLineNetwork();

        EXPECT_TRUE(Tracker().IsEmpty());
        ASSERT_NE(Line(nID), nullptr);
        EXPECT_TRUE(Line(nID)->GetEnd().Coincides(CDPoint(10, 0))) << "the clamp is not followed";
        EXPECT_EQ(LineBetween(CDPoint(0, 40), CDPoint(20, 40)) != nullptr, c.bJoined)
            << c.nFollowClamps << " " << c.nTighten;
        pSymbol->SetBasePoint(CDPoint(10, 0));
    }
}

TEST_F(SymbolLinesTest, ALineFollowsItsClampInsideItsOwnExtent)
{
    CUGOE3* pSymbol = AddSymbol(1, CDPoint(10, 0));
    CLineBase* pLine = AddLine(CDPoint(0, 0), CDPoint(10, 0));
    Track(pSymbol, 1, {pLine});
    pSymbol->SetBasePoint(CDPoint(5, 0));

    Tracker().RecalcLineNetwork();

    EXPECT_TRUE(pLine->GetStart().Coincides(CDPoint(0, 0)));
    EXPECT_TRUE(pLine->GetEnd().Coincides(CDPoint(5, 0)));
    EXPECT_FALSE(pLine->m_bEditing);
    EXPECT_EQ(m_project.GetLContainer().LinesOfSheet(m_pSheet).size(), 1u) << "no closing line";
    EXPECT_TRUE(Tracker().IsEmpty());
}

TEST_F(SymbolLinesTest, MovedAwayFromBothLinesTheLinesKeepTheirEndsAndACloserLineIsDrawn)
{
    CUGOE3* pSymbol = AddSymbol(1, CDPoint(10, 0)); // clamps at (10, 0) and (20, 0)
    CLineBase* pLeft = AddLine(CDPoint(0, 0), CDPoint(10, 0));
    CLineBase* pRight = AddLine(CDPoint(20, 0), CDPoint(30, 0));
    AddPoint(CDPoint(10, 0));
    AddPoint(CDPoint(20, 0));
    m_project.GetPContainer().AttachLineEnds(m_pDoc, pLeft);
    m_project.GetPContainer().AttachLineEnds(m_pDoc, pRight);
    Track(pSymbol, 1, {pLeft});
    Track(pSymbol, 2, {pRight});
    pSymbol->SetBasePoint(CDPoint(50, 0));

    Tracker().RecalcLineNetwork();

    // Both clamps were connected and the row (10, 20) does not reach the pair (50, 60): each
    // line's moving end stays at the farthest neighbour of its far end, its own near end, and
    // a closing line joins the far ends.
    EXPECT_NE(LineBetween(CDPoint(0, 0), CDPoint(30, 0)), nullptr) << "the closing line";
    for (CLineBase* pLine : m_project.GetLContainer().LinesOfSheet(m_pSheet))
        for (const CDPoint& clamp : {CDPoint(50, 0), CDPoint(60, 0)})
            EXPECT_FALSE(pLine->GetStart().Coincides(clamp) || pLine->GetEnd().Coincides(clamp));
}

TEST_F(SymbolLinesTest, ALineThatWouldBecomeTooShortIsDeleted)
{
    CUGOE3* pSymbol = AddSymbol(1, CDPoint(0, 0));
    CLineBase* pLine = AddLine(CDPoint(0, 2), CDPoint(0, 0));
    const std::uint32_t nID = pLine->GetID();
    Track(pSymbol, 1, {pLine});
    pSymbol->SetBasePoint(CDPoint(0, 1));

    Tracker().RecalcLineNetwork();

    EXPECT_EQ(Line(nID), nullptr);
    EXPECT_TRUE(Tracker().IsEmpty());
}

TEST_F(SymbolLinesTest, AClampAtNegativeCoordinatesIsFollowedAndOnlyALostClampDeletesItsLine)
{
    CUGOE3* pSymbol = AddSymbol(1, CDPoint(-20, -10));
    CLineBase* pLine = AddLine(CDPoint(-50, -10), CDPoint(-20, -10));
    const std::uint32_t nID = pLine->GetID();
    Track(pSymbol, 1, {pLine});
    pSymbol->SetBasePoint(CDPoint(-10, -10));

    Tracker().RecalcLineNetwork();

    ASSERT_NE(Line(nID), nullptr) << "negative coordinates are no lost clamp";
    EXPECT_TRUE(pLine->GetEnd().Coincides(CDPoint(-10, -10)));

    // A clamp number the symbol does not have is lost: the line recorded there goes.
    CTrackedPoint point(CDPoint(-10, -10), m_pSheet);
    point.AddLine(pLine);
    point.SetClamp(pSymbol, CDPointID(CDPoint(-10, -10), 9));
    ASSERT_TRUE(Tracker().AddPendingLineEnd(std::move(point)));
    Tracker().RecalcLineNetwork();
    EXPECT_EQ(Line(nID), nullptr);
}

TEST_F(SymbolLinesTest, TwoCollinearLinesAtAFreePointBecomeOneUnlessAPointIsThere)
{
    for (const bool bPoint : {false, true}) {
        SetSettings(0, 1);
        const CDPoint y(0, bPoint ? 50 : 0);
        CLineBase* pFirst = AddLine(CDPoint(0, 0) + y, CDPoint(10, 0) + y);
        CLineBase* pSecond = AddLine(CDPoint(10, 0) + y, CDPoint(20, 0) + y);
        if (bPoint)
            AddPoint(CDPoint(10, 0) + y);
        CTrackedPoint free(CDPoint(10, 0) + y, m_pSheet);
        free.AddLine(pFirst);
        free.AddLine(pSecond);
        ASSERT_TRUE(Tracker().AddPendingLineEnd(std::move(free)));
        const std::uint32_t nSecond = pSecond->GetID();

        Tracker().RunMergePass();

        if (bPoint) {
            EXPECT_TRUE(pFirst->GetEnd().Coincides(CDPoint(10, 50)));
            EXPECT_TRUE(pSecond->GetStart().Coincides(CDPoint(10, 50)));
        } else {
            // The second line is taken first: it runs from (20, 0) back over the first.
            ASSERT_NE(Line(nSecond), nullptr);
            EXPECT_NE(LineBetween(CDPoint(0, 0), CDPoint(20, 0)), nullptr);
            EXPECT_EQ(LineBetween(CDPoint(0, 0), CDPoint(10, 0)), nullptr);
        }
        EXPECT_TRUE(Tracker().IsEmpty());
    }
}

TEST_F(SymbolLinesTest, TheLinesAroundASymbolAreReappliedOnlyWhenTheyReachItsBox)
{
    // Clamps at (-120, -50) and (-110, -50): the box runs from x -121 to -109 and y -51 to -49,
    // all of it below zero.
    CUGOE3* pSymbol = AddSymbol(1, CDPoint(-120, -50));
    struct Case
    {
        const char* pszName;
        CDPoint start;
        CDPoint end;
        bool bReapplied;
    };
    const Case cases[] = {
        {"ends inside the box", CDPoint(-140, -50), CDPoint(-120.5, -50), true},
        {"ends on the box edge", CDPoint(-140, -50), CDPoint(-121, -50), true},
        {"both ends left of it", CDPoint(-140, -50), CDPoint(-121.5, -50), false},
        {"both ends right of it", CDPoint(-100, -50), CDPoint(-105, -50), false},
        {"both ends above it", CDPoint(-115, -30), CDPoint(-115, -40), false},
    };
    for (const Case& c : cases) {
        AddLine(c.start, c.end);
        CLineEndTracker tracker(&m_project);
        tracker.UpdateSymbolLines(m_pDoc, pSymbol);
        EXPECT_EQ(!tracker.IsNoLineAccepted(), c.bReapplied) << c.pszName;
        // Whatever the re-apply made of the line goes before the next case.
        std::vector<std::uint32_t> ids;
        for (const CLineBase* p : m_project.GetLContainer().LinesOfSheet(m_pSheet))
            ids.push_back(p->GetID());
        for (std::uint32_t nID : ids)
            m_project.GetLContainer().DeleteLine(m_pDoc, nID, true, false);
    }
}

} // namespace
