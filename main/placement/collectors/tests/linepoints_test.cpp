#include "main/placement/collectors/linepoints.h"
#include "main/placement/collectors/ugoopoints.h"

#include "main/entry/host/hostobjects.h"
#include "main/entry/host/tests/hosttesting.h"
#include "main/lines/simpleline.h"
#include "main/nets/pu.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/terminals/ugoterminal.h"
#include "main/terminals/ugoterminalcontainer.h"
#include "platform/draxon/idocument.h"

#include <gtest/gtest.h>

namespace {

class LinePointsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHost();
        m_pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        m_pSheet = dynamic_cast<CGraphSheet*>(
            m_project.GetDocuments().CreateDocument(1)->AddSheet("Монтаж"));
        ASSERT_NE(m_pSheet, nullptr);
    }
    void TearDown() override { CloseTestHostDocuments(); }

    CProject m_project;
    Draxon::IDocument* m_pDoc = nullptr;
    CGraphSheet* m_pSheet = nullptr;
};

TEST_F(LinePointsTest, ALinesMarkerIsDrawnOnceAndErased)
{
    CSimpleLine line(CLineBase::kLineKindIndex, 5, m_pSheet, {10, 20}, {40, 20},
                     &m_project.GetLContainer());
    CLinePoints points(&line);
    const std::size_t nBefore = m_pDoc->ObjectCount();
    points.DrawMarkers(m_pDoc);
    ASSERT_EQ(line.Markers().size(), 1u);
    EXPECT_EQ(line.Markers().front().nKind, kMarkerOpen);
    const std::uint32_t nMarker = line.Markers().front().nReference;
    ASSERT_NE(HostDrawingObject(nMarker), nullptr);
    EXPECT_EQ(m_pDoc->ObjectCount(), nBefore + 1);
    // Shown markers are not drawn again.
    points.DrawMarkers(m_pDoc);
    EXPECT_EQ(line.Markers().size(), 1u);
    EXPECT_EQ(m_pDoc->ObjectCount(), nBefore + 1);
    points.EraseMarkers(m_pDoc);
    EXPECT_TRUE(line.Markers().empty());
    EXPECT_EQ(HostDrawingObject(nMarker), nullptr);
    EXPECT_EQ(m_pDoc->ObjectCount(), nBefore);
}

TEST_F(LinePointsTest, ATerminalTablesConnectionPointsAreNumberedFrom10001)
{
    CUGOTerminal table(nullptr, 3, m_pSheet, {100, 100}, false, true, true, true);
    // Drawing places the macro object at the anchor.
    table.SetPoint(table.GetAnchor());
    EXPECT_EQ(table.AddConnectionPoint({0, -5}), 10001u);
    EXPECT_EQ(table.AddConnectionPoint({0, -10}), 10002u);
    const std::unique_ptr<CUGOPointsBase> pCollector = table.CreatePointCollector();
    ASSERT_NE(pCollector, nullptr);
    std::vector<CDPointID> points;
    pCollector->GetPoints(points, 3);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1].id, 10002u);
    // The table draws its plain points into one marker macro, recorded in its list and erased
    // with it; with a net and no connection check it draws none.
    pCollector->DrawMarkers(m_pDoc, 3, false, nullptr);
    ASSERT_EQ(table.Markers().size(), 1u);
    EXPECT_EQ(table.Markers().front().nKind, kMarkerPlain);
    Draxon::IDrawingObject* pMarker = m_pDoc->Object(table.Markers().front().nReference);
    ASSERT_TRUE(pMarker);
    EXPECT_EQ(pMarker->Children().size(), 2u);
    pCollector->EraseMarkers(m_pDoc, 3, nullptr);
    EXPECT_TRUE(table.Markers().empty());
    CPU net(nullptr, 7);
    pCollector->DrawMarkers(m_pDoc, 3, false, &net);
    EXPECT_TRUE(table.Markers().empty());
    pCollector->EraseMarkers(m_pDoc, 3, nullptr);
    EXPECT_TRUE(table.Markers().empty());
    table.ClearConnectionPoints();
    EXPECT_TRUE(table.GetClampPoints().empty());
}

TEST_F(LinePointsTest, ATablePointIsHitWithinTwoTenThousandths)
{
    CUGOTerminalContainer& tables = m_project.GetUGOTerminalContainer();
    CUGOTerminal* pTable = tables.CreateTable(m_pSheet, {100, 100}, false, true, true, true);
    ASSERT_NE(pTable, nullptr);
    // The points are kept in the table's own coordinates.
    pTable->AddConnectionPoint(pTable->ToLocal({100, 95}));
    const std::uint32_t nSecond = pTable->AddConnectionPoint(pTable->ToLocal({100, 90}));
    CGraphSheet* pOther =
        dynamic_cast<CGraphSheet*>(m_project.GetDocuments().CreateDocument(1)->AddSheet("Другой"));
    ASSERT_NE(pOther, nullptr);
    struct
    {
        const char* pszWhat;
        CGraphSheet* pSheet;
        CDPoint at;
        std::int32_t nType;
        std::uint32_t nHit; // 0: no hit
    } const cases[] = {
        {"0.0001 away", m_pSheet, {100.0001, 90}, 1, nSecond},
        {"0.0003 away", m_pSheet, {100.0003, 90}, 1, 0},
        {"type 3 takes the same points", m_pSheet, {100, 90}, 3, nSecond},
        {"type 2 takes the other list", m_pSheet, {100, 90}, 2, 0},
        {"another sheet", pOther, {100, 90}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        CUGOTerminalContainer::CHit hit;
        EXPECT_EQ(tables.HitTest(c.pSheet, c.at, c.nType, hit), c.nHit != 0);
        if (c.nHit != 0) {
            EXPECT_EQ(hit.pTable, pTable);
            EXPECT_EQ(hit.point.id, c.nHit);
            EXPECT_NEAR(hit.point.point.y, 90, 1e-9);
        }
    }
}

} // namespace
