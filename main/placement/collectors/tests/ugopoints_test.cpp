#include "main/placement/collectors/ugoopoints.h"
#include "main/placement/collectors/ugopoints.h"

#include "main/entry/host/tests/hosttesting.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/ugobase.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idrawingobject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>

namespace {

// A symbol that stands on a sheet with a placement and the point lists it is given.
class CPlacedSymbol : public CUGOBase
{
public:
    CPlacedSymbol(std::uint32_t nID, CGraphSheet* pSheet) : CUGOBase(5, nID, pSheet, CDPoint()) {}
    std::uint32_t Draw(Draxon::IDocument*, bool) override { return 0; }
    void SyncFromHost(Draxon::IDocument*, std::uint32_t) override {}
    bool IsMarkingShown() const override { return false; }
    const std::vector<CDPointID>& GetClampPoints() const override { return m_clamps; }
    std::vector<CDPointID> GetMechanicalPoints() const override { return m_mechanical; }
    std::unique_ptr<CUGOPointsBase> CreatePointCollector() override { return nullptr; }
    bool IsSinglePotential() const override { return false; }
    CDPoint GetClampPoint(std::int32_t) const override { return CDPoint(); }
    std::vector<CPU*> CollectForClamp(std::int32_t) override { return {}; }

    std::vector<CDPointID> m_clamps;
    std::vector<CDPointID> m_mechanical;
};

class UGOPointsTest : public ::testing::Test
{
protected:
    UGOPointsTest()
    {
        m_pSheet = dynamic_cast<CGraphSheet*>(
            m_project.GetDocuments().CreateDocument(0)->AddSheet("Схема"));
        m_symbol.SetPoint(CDPoint(100, 50));
    }

    CSimpleLine* AddLine(std::uint32_t nID, const CDPoint& start, const CDPoint& end)
    {
        auto pLine = std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, nID, m_pSheet, start,
                                                   end, &m_project.GetLContainer());
        return static_cast<CSimpleLine*>(m_project.GetLContainer().AddLine(std::move(pLine)));
    }

    // A connection point of the symbol's clamp with the lines ending there.
    CConPoint* AttachAt(const CDPoint& at, std::int32_t nClamp, std::vector<CLineBase*> lines)
    {
        CPContainer& points = m_project.GetPContainer();
        auto pGraphic =
            std::make_unique<CLCPUGOSimple>(CLCPUGOSimple::kKindIndex, m_nNextPoint++, m_pSheet);
        pGraphic->SetPosition(at);
        auto pOwned = std::make_unique<CConPoint>(&points, std::move(pGraphic));
        points.AddToPointIndex(pOwned.get());
        auto* pPoint = static_cast<CConPoint*>(points.AppendConnection(std::move(pOwned)));
        for (CLineBase* pLine : lines)
            pPoint->AddLine(pLine);
        EXPECT_TRUE(pPoint->AttachToSymbol(nullptr, &m_symbol, nClamp));
        return pPoint;
    }

    CProject m_project;
    CGraphSheet* m_pSheet = nullptr;
    CPlacedSymbol m_symbol{7, nullptr};
    std::uint32_t m_nNextPoint = 500;
};

TEST_F(UGOPointsTest, ModesSelectTheFirstOrSecondListOrNone)
{
    using L = CUGOPointsBase::EPointList;
    const std::pair<std::int32_t, L> cases[] = {{1, L::kFirst},  {3, L::kFirst}, {2, L::kSecond},
                                                {4, L::kSecond}, {0, L::kNone},  {5, L::kNone},
                                                {-1, L::kNone}};
    for (const auto& [nMode, list] : cases)
        EXPECT_EQ(CUGOPointsBase::ListOfMode(nMode), list) << nMode;
}

TEST_F(UGOPointsTest, ContainersAreThoseOfTheProjectOfTheSymbolsSheetForModesOneAndThree)
{
    m_symbol.SetSheet(m_pSheet);
    CUGOPoints points(&m_symbol);
    CUGOOPoints outline(&m_symbol);
    for (const std::int32_t nMode : {1, 3}) {
        EXPECT_EQ(points.GetLineContainer(nMode), &m_project.GetLContainer());
        EXPECT_EQ(points.GetPointContainer(nMode), &m_project.GetPContainer());
        EXPECT_EQ(outline.GetLineContainer(nMode), &m_project.GetLContainer());
        EXPECT_EQ(outline.GetPointContainer(nMode), &m_project.GetPContainer());
    }
    for (const std::int32_t nMode : {0, 2, 4, 9}) {
        EXPECT_EQ(points.GetLineContainer(nMode), nullptr) << nMode;
        EXPECT_EQ(outline.GetPointContainer(nMode), nullptr) << nMode;
    }
    m_symbol.SetSheet(nullptr);
    EXPECT_EQ(points.GetPointContainer(3), nullptr);
}

TEST_F(UGOPointsTest, UnknownModesAndNoSymbolAnswerEmpty)
{
    CUGOPoints none;
    CDPoint point(1, 2);
    EXPECT_FALSE(none.GetPoint(3, 1, point));
    EXPECT_DOUBLE_EQ(point.x, 1.0);
    none.DrawMarkers(nullptr, 3, true, nullptr);
    none.EraseMarkers(nullptr, 3, nullptr);
    EXPECT_EQ(none.GetPointContainer(3), nullptr);

    m_symbol.SetSheet(m_pSheet);
    CUGOPoints points(&m_symbol);
    CUGOOPoints outline(&m_symbol);
    std::vector<CDPointID> list = {CDPointID(CDPoint(1, 1), 10001)};
    EXPECT_TRUE(points.GetPoints(list, 7).empty());
    list.emplace_back(CDPoint(1, 1), 10001);
    EXPECT_TRUE(outline.GetPoints(list, 0).empty());
    outline.CollectPoints(5, list);
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(points.GetPoint(0, 1, point));
    EXPECT_FALSE(outline.GetPoint(6, 10001, point));
    EXPECT_EQ(outline.DistanceToNearestPoint(0, CDPoint(0, 0)), DBL_MAX);
}

TEST_F(UGOPointsTest, ClampAndMechanicalPointsAreOffsetsFromTheBasePointTurnedWithTheSymbol)
{
    m_symbol.SetSheet(m_pSheet);
    m_symbol.SetBasePoint(CDPoint(110, 60));
    m_symbol.SetAngle(90);
    m_symbol.m_clamps = {CDPointID(CDPoint(5, 0), 1), CDPointID(CDPoint(0, -5), 2)};
    m_symbol.m_mechanical = {CDPointID(CDPoint(2, 0), 7)};
    CUGOPoints points(&m_symbol);
    std::vector<CDPointID> list;
    points.GetPoints(list, 3);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_DOUBLE_EQ(list[0].point.x, 110.0);
    EXPECT_DOUBLE_EQ(list[0].point.y, 65.0);
    EXPECT_EQ(list[1].id, 2u);
    EXPECT_DOUBLE_EQ(list[1].point.x, 115.0);
    EXPECT_DOUBLE_EQ(list[1].point.y, 60.0);
    CDPoint point;
    ASSERT_TRUE(points.GetPoint(4, 7, point));
    EXPECT_DOUBLE_EQ(point.x, 110.0);
    EXPECT_DOUBLE_EQ(point.y, 62.0);
    EXPECT_FALSE(points.GetPoint(1, 7, point));
}

TEST_F(UGOPointsTest, OutlinePointsLieInTheSymbolsOwnFrameTurnedWithItsPlacement)
{
    m_symbol.SetSheet(m_pSheet);
    m_symbol.SetBasePoint(CDPoint(110, 60));
    m_symbol.SetPoint(CDPoint(100, 50));
    m_symbol.SetAngle(90);
    m_symbol.m_clamps = {CDPointID(CDPoint(5, 0), 10001)};
    m_symbol.m_mechanical = {CDPointID(CDPoint(0, 2), 10002)};
    CUGOOPoints outline(&m_symbol);
    std::vector<CDPointID> list;
    outline.GetPoints(list, 3);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].id, 10001u);
    EXPECT_DOUBLE_EQ(list[0].point.x, 100.0);
    EXPECT_DOUBLE_EQ(list[0].point.y, 55.0);
    CDPoint point;
    ASSERT_TRUE(outline.GetPoint(2, 10002, point));
    EXPECT_DOUBLE_EQ(point.x, 98.0);
    EXPECT_DOUBLE_EQ(point.y, 50.0);
    EXPECT_FALSE(outline.GetPoint(1, 10002, point));
    EXPECT_DOUBLE_EQ(outline.DistanceToNearestPoint(1, CDPoint(103, 59)), 5.0);
}

// Without the connection check the clamp points are one macro of plain points, drawn once and
// erased whole; for a given net they are not drawn. The check itself waits for the apparatus.
TEST_F(UGOPointsTest, ClampMarkersWithoutTheCheckAreOneMacroOfPlainPoints)
{
    CloseTestHostDocuments();
    Draxon::IDocument* pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
    m_symbol.SetSheet(m_pSheet);
    m_symbol.m_clamps = {CDPointID(CDPoint(0, 0), 1), CDPointID(CDPoint(10, 0), 2)};
    CUGOPoints points(&m_symbol);
    const std::size_t nBefore = pDoc->ObjectCount();
    points.DrawMarkers(pDoc, 1, false, nullptr);
    ASSERT_EQ(m_symbol.Markers().size(), 1u);
    const CMarkerEntry entry = m_symbol.Markers().front();
    EXPECT_EQ(entry.nKind, kMarkerPlain);
    Draxon::IDrawingObject* pMacro = pDoc->Object(entry.nReference);
    ASSERT_TRUE(pMacro);
    EXPECT_EQ(pMacro->Children().size(), 2u) << "one point object per clamp";
    const std::size_t nShown = pDoc->ObjectCount();
    points.DrawMarkers(pDoc, 1, false, nullptr);
    EXPECT_EQ(pDoc->ObjectCount(), nShown) << "shown markers stay as they are";
    points.EraseMarkers(pDoc, 1, nullptr);
    EXPECT_TRUE(m_symbol.Markers().empty());
    EXPECT_EQ(pDoc->ObjectCount(), nBefore);

    CPU* pNet = m_project.GetPUContainer().AddPU();
    points.DrawMarkers(pDoc, 1, false, pNet);
    EXPECT_TRUE(m_symbol.Markers().empty());
    EXPECT_EQ(pDoc->ObjectCount(), nBefore);
    EXPECT_THROW(points.DrawMarkers(pDoc, 1, true, nullptr), CVXError);
    EXPECT_THROW(points.IsPointConnected(1, nullptr), CVXError);
    CloseTestHostDocuments();
}

TEST_F(UGOPointsTest, OutlinePointsLieInTheSymbolsOwnFrame)
{
    m_symbol.SetSheet(m_pSheet);
    m_symbol.SetAngle(90);
    m_symbol.m_clamps = {CDPointID(CDPoint(5, 0), 10001), CDPointID(CDPoint(0, -5), 10002)};
    m_symbol.m_mechanical = {CDPointID(CDPoint(2, 0), 7)};
    CUGOOPoints outline(&m_symbol);
    std::vector<CDPointID> list;
    outline.GetPoints(list, 3);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0].point.Coincides(CDPoint(100, 55)));
    EXPECT_TRUE(list[1].point.Coincides(CDPoint(105, 50)));
    EXPECT_EQ(list[1].id, 10002u);
    CDPoint point;
    ASSERT_TRUE(outline.GetPoint(2, 7, point));
    EXPECT_TRUE(point.Coincides(CDPoint(100, 52)));
    EXPECT_DOUBLE_EQ(outline.DistanceToNearestPoint(1, CDPoint(100, 58)), 3.0);
}

TEST_F(UGOPointsTest, OutlineMarkersAreOneMacroPerPointOfItsKind)
{
    CloseTestHostDocuments();
    Draxon::IDocument* pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
    m_symbol.SetSheet(m_pSheet);
    m_symbol.m_clamps = {CDPointID(CDPoint(0, 0), 10001), CDPointID(CDPoint(0, -10), 10002)};
    CPU* pNet = m_project.GetPUContainer().AddPU();
    CPU* pOther = m_project.GetPUContainer().AddPU();
    CSimpleLine* pWired = AddLine(1, CDPoint(80, 50), CDPoint(100, 50));
    pWired->AddWire()->MarkPUChange(pNet, false);
    AttachAt(CDPoint(100, 50), 10001, {pWired});
    AttachAt(CDPoint(100, 40), 10002, {AddLine(2, CDPoint(80, 40), CDPoint(100, 40))});

    struct Case
    {
        bool bCheck;
        const CPU* pNet;
        std::vector<std::int32_t> kinds;
    };
    const Case cases[] = {
        {false, nullptr, {kMarkerPlain, kMarkerPlain}},
        {false, pNet, {kMarkerNotDrawn, kMarkerNotDrawn}},
        {true, nullptr, {kMarkerConnected, kMarkerPlain}},
        {true, pNet, {kMarkerConnected, kMarkerOpen}},
        {true, pOther, {kMarkerPlain, kMarkerOpen}},
    };
    CUGOOPoints outline(&m_symbol);
    for (const Case& c : cases) {
        const std::size_t nBefore = pDoc->ObjectCount();
        outline.DrawMarkers(pDoc, 3, c.bCheck, c.pNet);
        std::vector<std::int32_t> kinds;
        std::size_t nDrawn = 0;
        for (const CMarkerEntry& entry : m_symbol.Markers()) {
            kinds.push_back(entry.nKind);
            nDrawn += entry.nReference != 0 && pDoc->Object(entry.nReference) ? 1 : 0;
        }
        EXPECT_EQ(kinds, c.kinds) << c.bCheck;
        const auto nExpected = std::size_t(
            std::count_if(c.kinds.begin(), c.kinds.end(), [](auto k) { return k >= 0; }));
        EXPECT_EQ(nDrawn, nExpected);
        EXPECT_EQ(pDoc->ObjectCount(), nBefore + nExpected);
        outline.DrawMarkers(pDoc, 3, c.bCheck, c.pNet);
        EXPECT_EQ(pDoc->ObjectCount(), nBefore + nExpected) << "shown markers stay as they are";
        outline.EraseMarkers(pDoc, 3, nullptr);
        EXPECT_TRUE(m_symbol.Markers().empty());
        EXPECT_EQ(pDoc->ObjectCount(), nBefore);
    }
    CloseTestHostDocuments();
}

TEST_F(UGOPointsTest, NetsAtAPointAreThoseOfTheFirstLinesWires)
{
    m_symbol.SetSheet(m_pSheet);
    CPU* pFirst = m_project.GetPUContainer().AddPU();
    CPU* pSecond = m_project.GetPUContainer().AddPU();
    CSimpleLine* pWired = AddLine(1, CDPoint(80, 50), CDPoint(100, 50));
    pWired->AddWire()->MarkPUChange(pFirst, false);
    pWired->AddWire();
    pWired->AddWire()->MarkPUChange(pSecond, false);
    CSimpleLine* pLater = AddLine(2, CDPoint(100, 50), CDPoint(100, 70));
    pLater->AddWire()->MarkPUChange(pSecond, false);
    CSimpleLine* pBare = AddLine(3, CDPoint(80, 40), CDPoint(100, 40));
    AttachAt(CDPoint(100, 50), 2, {pWired, pLater});
    AttachAt(CDPoint(100, 40), 4, {pBare});
    AttachAt(CDPoint(100, 30), 5, {});
    CUGOPoints points(&m_symbol);

    EXPECT_EQ(points.GetPUAtPoint(2, 3), pFirst);
    EXPECT_EQ(points.GetPUAtPoint(2, 1), pFirst);
    std::vector<CPU*> nets;
    points.GetPUsAtPoint(nets, 2, 3);
    EXPECT_EQ(nets, (std::vector<CPU*>{pFirst, pSecond}));

    // No wire, no line, no point, or a mode without containers: no net.
    struct Case
    {
        std::uint32_t nID;
        std::int32_t nMode;
    };
    for (const Case& c : {Case{4, 3}, Case{5, 3}, Case{6, 3}, Case{2, 2}, Case{2, 4}}) {
        EXPECT_EQ(points.GetPUAtPoint(c.nID, c.nMode), nullptr) << c.nID << " " << c.nMode;
        std::vector<CPU*> none;
        points.GetPUsAtPoint(none, c.nID, c.nMode);
        EXPECT_TRUE(none.empty()) << c.nID << " " << c.nMode;
    }
}

} // namespace
