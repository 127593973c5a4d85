// The connection points of a strip table drawn into the real host, what lies at them and the
// lines attached to them.

#include "main/lines/lcontainer.h"
#include "main/lines/lwire.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/settings/syssettings.h"
#include "main/terminals/tests/drawtablefixture.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>

using namespace Draxon;

namespace {

class StripTablePointsTest : public DrawTableFixture
{
protected:
    // Clamps of 7 mm under an 8 mm header, numbers and notes shown, drawn.
    CUGOTerminal* DrawnTable(int nClamps, bool bTurned = false)
    {
        ShowOnly({5, 15});
        Column(5).m_dWidth = 10.0;
        Column(15).m_dWidth = 20.0;
        m_pGraph->m_format.m_header.m_dHeight = 8.0;
        for (int n = 1; n <= nClamps; ++n)
            m_clamps.push_back(AddClamp(n));
        CUGOTerminal* pTable = AddTable(bTurned);
        pTable->Draw(m_pDoc, true);
        return pTable;
    }
    // A simple line from 20 mm left of the point (right of it for an out-side point) to the
    // point, its wire on the net; attached to the table when it is joined.
    CLineBase* LineTo(CUGOTerminal& table, std::uint32_t nPoint, CPU* pNet = nullptr)
    {
        const CDPoint at = table.GetClampPoint(std::int32_t(nPoint));
        const CDPoint from = at + CDPoint(nPoint % 2 ? -20.0 : 20.0, 0.0);
        CLContainer& lines = m_project.GetLContainer();
        CLineBase* pLine = lines.CreateLineSegment(m_pDoc, m_pSheet, from, at, CLineBase::kSimple,
                                                   1, false, false, nullptr);
        if (pNet)
            pLine->GetLastWire()->m_pPU = pNet;
        table.ConnectClampsToLines(m_pDoc);
        return pLine;
    }
    CConPoint* PointAt(const CDPoint& p)
    {
        CDPoint at = p;
        CPointQuery query;
        InitPointQuery(query, m_pSheet, &at, false, nullptr, false, false, false, false, false);
        m_project.GetPContainer().FindAtPoint(query);
        CConPoint* pFound = query.pFoundPoint;
        FreePointQuery(query);
        return pFound;
    }

    std::vector<CClamp*> m_clamps;
};

TEST_F(StripTablePointsTest, RowsGetAnInSideAndAnOutSidePointNumberedFrom10001)
{
    CUGOTerminal* pTable = DrawnTable(3);
    const std::vector<CDPointID>& points = pTable->GetClampPoints();
    ASSERT_EQ(points.size(), 6u);
    for (std::size_t k = 0; k < points.size(); ++k)
        EXPECT_EQ(points[k].id, 10001 + k);
    EXPECT_EQ(pTable->GetRowOfPoint(10004), 2);
    EXPECT_EQ(pTable->GetRowOfPoint(10001), 1);
    EXPECT_EQ(pTable->GetRowOfPoint(10007), -1);

    // Points are rounded to hundredths.
    const double L = std::floor(pTable->GetWidth() * 100 + 0.5) / 100;
    EXPECT_GT(L, 0.0);
    ASSERT_EQ(pTable->GetConnections().size(), 3u);
    for (int r = 0; r < 3; ++r) {
        const double y = 200.0 - 8.0 - 7.0 * r - 3.5;
        const auto& record = pTable->GetConnections()[std::size_t(r)];
        EXPECT_TRUE(record.m_points[0].Coincides(CDPoint(100.0, y))) << r;
        EXPECT_TRUE(record.m_points[1].Coincides(CDPoint(100.0 + L, y))) << r;
    }
    EXPECT_TRUE(pTable->GetClampPoint(10003).Coincides(CDPoint(100.0, 181.5)));
    EXPECT_TRUE(pTable->GetClampPoint(10007).Coincides(CDPoint()));
    EXPECT_EQ(pTable->GetPointIdAt(CDPoint(100.0 + L, 181.5)), 10004u);
    EXPECT_EQ(pTable->GetPointIdAt(CDPoint(100.0, 181.0)), 0u);
    const std::optional<CDPointID> found = pTable->FindPointAt(CDPoint(100.0, 174.5));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, 10005u);
    EXPECT_FALSE(pTable->FindPointAt(CDPoint(0, 0)));
}

TEST_F(StripTablePointsTest, TurnedTablePutsItsInSideOnTheAnchorsLine)
{
    CUGOTerminal* pTable = DrawnTable(2, true);
    const double L = pTable->GetWidth();
    ASSERT_EQ(pTable->GetConnections().size(), 2u);
    for (int r = 0; r < 2; ++r) {
        const double x = 100.0 + 8.0 + 7.0 * r + 3.5;
        const auto& record = pTable->GetConnections()[std::size_t(r)];
        EXPECT_TRUE(record.m_points[0].Coincides(CDPoint(x, 200.0))) << r;
        EXPECT_TRUE(record.m_points[1].Coincides(CDPoint(x, 200.0 + L))) << r;
    }
}

TEST_F(StripTablePointsTest, SecondMultiTierViewInsetsAllButTheLastTierOfEachTerminal)
{
    ShowOnly({5, 15});
    Column(5).m_dWidth = 10.0;
    Column(15).m_dWidth = 20.0;
    m_pStrip->SetTierCount(2);
    m_pStrip->SetMultiTierView(1);
    for (int n = 1; n <= 4; ++n)
        AddClamp(n)->SetTier(n % 2 ? 1 : 2);
    CUGOTerminal* pTable = AddTable();
    pTable->Draw(m_pDoc, true);
    ASSERT_EQ(pTable->GetMeasuredColumnCount(), 4);
    const double L = pTable->GetWidth();
    const double first = pTable->GetColumnWidth(0);
    const double last = pTable->GetColumnWidth(3);
    ASSERT_EQ(pTable->GetConnections().size(), 4u);
    for (int r = 0; r < 4; ++r) {
        // The view draws no header.
        const double y = 200.0 - 7.0 * r - 3.5;
        const bool bInset = r % 2 == 0;
        const auto& record = pTable->GetConnections()[std::size_t(r)];
        EXPECT_TRUE(record.m_points[0].Coincides(CDPoint(100.0 + (bInset ? first : 0), y))) << r;
        EXPECT_TRUE(record.m_points[1].Coincides(CDPoint(100.0 + L - (bInset ? last : 0), y))) << r;
    }
}

TEST_F(StripTablePointsTest, ClampAndNetOfAPointsRow)
{
    CUGOTerminal* pTable = DrawnTable(3);
    CPU* pNet = m_project.GetPUContainer().AddPU();
    m_clamps[1]->SetPU(pNet);
    pTable->RecalcConnectionPoints();
    EXPECT_EQ(pTable->GetClampAtPoint(10001), m_clamps[0]);
    EXPECT_EQ(pTable->GetClampAtPoint(10004), m_clamps[1]);
    EXPECT_EQ(pTable->GetClampAtPoint(10007), nullptr);
    EXPECT_EQ(pTable->CollectForClamp(10003), std::vector<CPU*>{pNet});
    EXPECT_TRUE(pTable->CollectForClamp(10001).empty());
    EXPECT_TRUE(pTable->CollectForClamp(10010).empty());
    EXPECT_EQ(pTable->GetConnections()[1].m_pPU, pNet);
    EXPECT_EQ(pTable->GetConnections()[0].m_pPU, nullptr);
    EXPECT_FALSE(pTable->HasSharedNet(pNet));
    m_clamps[2]->SetPU(pNet);
    pTable->RecalcConnectionPoints();
    EXPECT_TRUE(pTable->HasSharedNet(pNet));
}

TEST_F(StripTablePointsTest, SnappingAndHitTestingFindTheNearestPointWithinTheLimit)
{
    CUGOTerminal* pTable = DrawnTable(2);
    const CDPoint p = pTable->GetClampPoint(10003);
    CDPoint probe = p + CDPoint(0.2, 0);
    EXPECT_EQ(pTable->SnapToClamp(0.1, probe), -1.0);
    EXPECT_TRUE(probe.Coincides(p + CDPoint(0.2, 0)));
    EXPECT_NEAR(pTable->SnapToClamp(1.0, probe), 0.2, 1e-9);
    EXPECT_TRUE(probe.Coincides(p));

    CUGOTerminalContainer::CHit hit;
    const CUGOTerminalContainer& tables = m_project.GetUGOTerminalContainer();
    ASSERT_TRUE(tables.HitTest(m_pSheet, p + CDPoint(0.0001, 0), 1, hit));
    EXPECT_EQ(hit.pTable, pTable);
    EXPECT_EQ(hit.point.id, 10003u);
    EXPECT_FALSE(tables.HitTest(m_pSheet, p + CDPoint(0.0003, 0), 1, hit));
}

TEST_F(StripTablePointsTest, JoinedLinesFollowTheRowOrTheNetThroughTheTable)
{
    CUGOTerminal* pTable = DrawnTable(3);
    CLineBase* pIn2 = LineTo(*pTable, 10003);
    CLineBase* pOut2 = LineTo(*pTable, 10004);
    LineTo(*pTable, 10006);
    using Points = CUGOTerminal::SymbolPoints;
    Points pending;
    Points visited;
    const CDPointID in2(pTable->GetClampPoint(10003), 10003);
    EXPECT_EQ(pTable->GetJoinedLines(in2, pending, visited), std::vector<CLineBase*>{pOut2});
    EXPECT_TRUE(pTable->GetJoinedLines(in2, pending, visited).empty()) << "visited already";

    // With a net: the lines at every point whose clamp carries it.
    CPU* pNet = m_project.GetPUContainer().AddPU();
    m_clamps[0]->SetPU(pNet);
    m_clamps[1]->SetPU(pNet);
    CLineBase* pIn1 = LineTo(*pTable, 10001);
    visited.clear();
    std::vector<CLineBase*> lines = pTable->GetJoinedLines(in2, pending, visited);
    std::sort(lines.begin(), lines.end());
    std::vector<CLineBase*> expected{pIn1, pIn2, pOut2};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(lines, expected);
}

TEST_F(StripTablePointsTest, LinesAtAPointAndWhetherAnyPointIsConnected)
{
    CUGOTerminal* pTable = DrawnTable(2);
    EXPECT_FALSE(pTable->IsAnyPointConnected());
    CLineBase* pLine = LineTo(*pTable, 10002);
    EXPECT_TRUE(pTable->IsAnyPointConnected());
    std::vector<CLineBase*> lines;
    pTable->CollectLinesAtPoint(10002, lines);
    EXPECT_EQ(lines, std::vector<CLineBase*>{pLine});
    pTable->CollectLinesAtPoint(10001, lines);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(pTable->LineEndsAtPoint(*pLine, pTable->GetClampPoint(10002)));
    EXPECT_FALSE(pTable->LineEndsAtPoint(*pLine, pTable->GetClampPoint(10002) + CDPoint(1, 0)));
}

TEST_F(StripTablePointsTest, CircuitSheetJoinsARowsTwoSidesByAThroughLine)
{
    CUGOTerminal* pTable = DrawnTable(2);
    CPU* pNet = m_project.GetPUContainer().AddPU();
    m_clamps[0]->SetPU(pNet);
    pTable->RecalcConnectionPoints();
    LineTo(*pTable, 10001, pNet);
    LineTo(*pTable, 10002, pNet);
    // Another net at row 2: detached from the table.
    LineTo(*pTable, 10003, m_project.GetPUContainer().AddPU());
    ASSERT_TRUE(PointAt(pTable->GetClampPoint(10001))->HasSymbol());

    // While a copy or edit is processed nothing changes.
    pTable->m_bEditing = true;
    pTable->SyncLineAttachments();
    EXPECT_TRUE(PointAt(pTable->GetClampPoint(10001))->HasSymbol());
    pTable->m_bEditing = false;

    std::vector<CLineBase*> created;
    std::vector<CDPointID> reported;
    pTable->SyncLineAttachments(&created, &reported);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_TRUE(created.front()->GetStart().Coincides(pTable->GetClampPoint(10001)));
    EXPECT_TRUE(created.front()->GetEnd().Coincides(pTable->GetClampPoint(10002)));
    EXPECT_EQ(dynamic_cast<CSimpleLine*>(created.front())->m_nMarkingMode, 2);
    EXPECT_EQ(reported.size(), 2u);
    for (std::uint32_t nPoint : {10001u, 10002u, 10003u}) {
        const CConPoint* pPoint = PointAt(pTable->GetClampPoint(std::int32_t(nPoint)));
        ASSERT_TRUE(pPoint) << nPoint;
        EXPECT_FALSE(pPoint->HasSymbol()) << nPoint;
    }
}

} // namespace

namespace {

TEST_F(StripTablePointsTest, OffCircuitSheetsBothSidesOfARowAreLetGo)
{
    CDocumentBase* pDocument = m_project.GetDocuments().CreateDocument(1);
    m_pSheet = dynamic_cast<CGraphSheet*>(pDocument->AddSheet(QStringLiteral("Лист 2")));
    ASSERT_TRUE(m_pSheet);
    m_pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
    m_pDoc->Activate();
    ASSERT_TRUE(m_pSheet->GetStorage().Attach(m_pDoc, true));
    CProjectContainer::Instance().SetActiveSheet(m_pSheet);
    CUGOTerminal* pTable = DrawnTable(1);
    CPU* pNet = m_project.GetPUContainer().AddPU();
    m_clamps[0]->SetPU(pNet);
    pTable->RecalcConnectionPoints();
    LineTo(*pTable, 10001, pNet);
    LineTo(*pTable, 10002, pNet);
    ASSERT_TRUE(PointAt(pTable->GetClampPoint(10002))->HasSymbol());
    std::vector<CLineBase*> created;
    pTable->SyncLineAttachments(&created, nullptr);
    EXPECT_TRUE(created.empty());
    for (std::uint32_t nPoint : {10001u, 10002u}) {
        const CConPoint* pPoint = PointAt(pTable->GetClampPoint(std::int32_t(nPoint)));
        ASSERT_TRUE(pPoint) << nPoint;
        EXPECT_FALSE(pPoint->HasSymbol()) << nPoint;
        EXPECT_EQ(pPoint->GetLines().size(), 1u) << nPoint;
    }
}

} // namespace

namespace {

// The lines of the sheet that pass through both points: a through line, or the line it became
// when the lines it continues were merged into it.
std::size_t LinesBetween(const CLContainer& lines, const CSheetBase* pSheet, const CDPoint& a,
                         const CDPoint& b)
{
    std::size_t n = 0;
    for (const CLineBase* pLine : lines.LinesOfSheet(pSheet))
        if (a.DistanceToSegment(pLine->GetStart(), pLine->GetEnd()) <= 0.0002 &&
            b.DistanceToSegment(pLine->GetStart(), pLine->GetEnd()) <= 0.0002)
            ++n;
    return n;
}

TEST_F(StripTablePointsTest, ATableDeletedFromACircuitSheetLeavesItsRowsJoined)
{
    CUGOTerminal* pShown = DrawnTable(2);
    CUGOTerminal* pClosed = AddTable();
    pClosed->SetAnchor({300.0, 200.0});
    pClosed->Draw(m_pDoc, true);
    CPU* pNet = m_project.GetPUContainer().AddPU();
    m_clamps[0]->SetPU(pNet);
    for (CUGOTerminal* pTable : {pShown, pClosed}) {
        pTable->RecalcConnectionPoints();
        LineTo(*pTable, 10001, pNet);
        LineTo(*pTable, 10002, pNet);
    }
    const CLContainer& lines = m_project.GetLContainer();
    CUGOTerminalContainer& tables = m_project.GetUGOTerminalContainer();
    struct Case
    {
        const char* pszWhat;
        CUGOTerminal* pTable;
        bool bShown;
    };
    for (const Case& c : {Case{"shown", pShown, true}, Case{"closed", pClosed, false}}) {
        SCOPED_TRACE(c.pszWhat);
        const CDPoint in = c.pTable->GetClampPoint(10001);
        const CDPoint out = c.pTable->GetClampPoint(10002);
        ASSERT_TRUE(PointAt(in)->HasSymbol());
        ASSERT_EQ(LinesBetween(lines, m_pSheet, in, out), 0u);
        ShowSheet(c.bShown);
        ASSERT_TRUE(tables.DeleteTable(c.pTable->GetID(), c.bShown ? m_pSheet : nullptr));
        EXPECT_EQ(LinesBetween(lines, m_pSheet, in, out), 1u) << "the row's net goes on";
        // Merged lines take their ends with them; an end still there lets the table go.
        for (const CDPoint& at : {in, out}) {
            if (const CConPoint* pPoint = PointAt(at)) {
                EXPECT_FALSE(pPoint->HasSymbol()) << "no point keeps the erased table";
            }
        }
    }
    ShowSheet(false);
}

TEST_F(StripTablePointsTest, ARefreshWithLinesFixedAtTheirPointsJoinsARowsTwoSides)
{
    CSysSettings settings;
    const std::int32_t nFixed = settings.GetIntValue(CSysSettings::kFixLineAtConnection);
    const auto restore = qScopeGuard([&] {
        settings.SetIntValue(CSysSettings::kFixLineAtConnection, nFixed);
        settings.Save();
    });
    settings.SetIntValue(CSysSettings::kFixLineAtConnection, 1);
    settings.Save();
    CUGOTerminal* pTable = DrawnTable(2);
    CPU* pNet = m_project.GetPUContainer().AddPU();
    m_clamps[0]->SetPU(pNet);
    pTable->RecalcConnectionPoints();
    LineTo(*pTable, 10001, pNet);
    LineTo(*pTable, 10002, pNet);
    const CDPoint in = pTable->GetClampPoint(10001);
    const CDPoint out = pTable->GetClampPoint(10002);
    ShowSheet(true);

    m_project.GetUGOTerminalContainer().RefreshTablesOnSheet(m_pSheet);
    EXPECT_EQ(LinesBetween(m_project.GetLContainer(), m_pSheet, in, out), 0u)
        << "an unchanged table is left as it is";
    pTable->SetModified(true);
    m_project.GetUGOTerminalContainer().RefreshTablesOnSheet(m_pSheet);
    EXPECT_EQ(LinesBetween(m_project.GetLContainer(), m_pSheet, in, out), 1u);
    EXPECT_EQ(m_project.GetUGOTerminalContainer().GetUGOTerminalByID(pTable->GetID()), pTable);
    ShowSheet(false);
}

} // namespace
