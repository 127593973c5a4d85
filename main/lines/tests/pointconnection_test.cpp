// Connection points made where a line meets a symbol clamp, a clamp symbol or a special symbol on
// a sheet of the real host, and let go of again.

#include "main/lines/tests/relaysymbolfixture.h"

#include "main/lines/groupline.h"
#include "main/lines/lcontainer.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/mctablepoint.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/lines/specsymbwithpoint.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/dpointid.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/terminals/ugoclamp.h"
#include "main/terminals/ugoclampview.h"

#include <functional>

namespace {

class PointConnectionTest : public RelaySymbolFixture
{
protected:
    template <class Line>
    CLineBase* AddLine(const CDPoint& start, const CDPoint& end)
    {
        CLContainer& lines = m_project.GetLContainer();
        return lines.AddLine(std::make_unique<Line>(CLineBase::kLineKindIndex, ++m_nLine, m_pSheet,
                                                    start, end, &lines));
    }
    CConPoint* PointAt(CDPoint at)
    {
        CPointQuery query;
        InitPointQuery(query, m_pSheet, &at, false, nullptr, false, false, false, false, false);
        m_project.GetPContainer().FindAtPoint(query);
        return query.pFoundPoint;
    }
    std::vector<CLineBase*> Lines() { return m_project.GetLContainer().LinesOfSheet(m_pSheet); }
    bool HasLineBetween(const CDPoint& a, const CDPoint& b)
    {
        for (CLineBase* pLine : Lines())
            if ((pLine->GetStart().Coincides(a) && pLine->GetEnd().Coincides(b)) ||
                (pLine->GetStart().Coincides(b) && pLine->GetEnd().Coincides(a)))
                return true;
        return false;
    }

    std::uint32_t m_nLine = 100;
};

} // namespace

// A line crossing each kind of object is cut there at a new point; letting the object go joins
// the two halves again and the point goes.
TEST_F(PointConnectionTest, ALineCutAtASymbolBecomesOneAgainWhenTheSymbolLetsGo)
{
    CPContainer& points = m_project.GetPContainer();
    CUGOClamp clamp(nullptr, 30, m_pSheet, CDPoint(30, 100),
                    std::make_unique<CUGOClampView>(nullptr, nullptr), false);
    CSpecSymbWithPoint mark(40, m_pSheet, CSpecSymbWithPoint::kCableMark);
    mark.SetAttachPoint(CDPoint(30, 200));
    CUGOE3* pSymbol = AddSymbol(1, CDPoint(30, 300)); // clamp 1 at (30, 300)
    pSymbol->m_bSuppressed = true; // only a symbol being moved lets two lines join
    struct Case
    {
        const char* pszName;
        double dY;
        std::function<CLineBase*(const CDPoint&, const CDPoint&)> addLine;
        std::function<bool(CLineBase*)> connect;
        std::function<void(CConPoint*)> release;
    };
    const Case cases[] = {
        {"clamp symbol", 100,
         [this](const CDPoint& a, const CDPoint& b) { return AddLine<CSimpleLine>(a, b); },
         [&](CLineBase* p) { return points.ConnectLineToClampSymbol(m_pDoc, p, &clamp); },
         [&](CConPoint* p) { points.ReleaseClampSymbolPoint(m_pDoc, p); }},
        {"cable mark", 200,
         [this](const CDPoint& a, const CDPoint& b) { return AddLine<CGroupLine>(a, b); },
         [&](CLineBase* p) { return points.ConnectLineToSpecSymbol(m_pDoc, p, &mark); },
         [&](CConPoint* p) { points.ReleaseSpecSymbolPoint(m_pDoc, p); }},
        {"symbol clamp", 300,
         [this](const CDPoint& a, const CDPoint& b) { return AddLine<CSimpleLine>(a, b); },
         [&](CLineBase* p) {
             return points.ConnectLineToSymbolClamp(m_pDoc, p, pSymbol,
                                                    CDPointID(CDPoint(30, 300), 1));
         },
         [&](CConPoint* p) { points.ReleasePointFromSymbolClamp(m_pDoc, p, pSymbol, 1); }},
    };
    ASSERT_TRUE(clamp.GetConnectionPoint().Coincides(CDPoint(30, 100)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CDPoint left(0, c.dY), middle(30, c.dY), right(60, c.dY);
        EXPECT_TRUE(c.connect(c.addLine(left, right)));

        CConPoint* pPoint = PointAt(middle);
        ASSERT_NE(pPoint, nullptr);
        EXPECT_EQ(pPoint->GetLines().size(), 2u);
        EXPECT_TRUE(HasLineBetween(left, middle));
        EXPECT_TRUE(HasLineBetween(middle, right));
        EXPECT_FALSE(c.connect(pPoint->GetLines().front())) << "the point is there already";

        c.release(pPoint);
        EXPECT_EQ(PointAt(middle), nullptr);
        EXPECT_TRUE(HasLineBetween(left, right));
        EXPECT_FALSE(HasLineBetween(left, middle));
    }
    EXPECT_EQ(Lines().size(), 3u);
}

TEST_F(PointConnectionTest, AClampTheSymbolLacksGetsNoPoint)
{
    CPContainer& points = m_project.GetPContainer();
    CUGOE3* pSymbol = AddSymbol(1, CDPoint(50, 0)); // clamps 1 and 2
    CLineBase* pGroup = AddLine<CGroupLine>(CDPoint(0, 0), CDPoint(50, 0));

    EXPECT_FALSE(points.ConnectLineToSymbolClamp(m_pDoc, pGroup, pSymbol,
                                                 CDPointID(CDPoint(50, 0), 3)));
    EXPECT_EQ(points.AddPointAtSymbolClamp(m_pDoc, pSymbol, CDPointID(CDPoint(50, 0), 3)),
              nullptr);
    EXPECT_EQ(PointAt(CDPoint(50, 0)), nullptr);

    CConPoint* pPoint = points.AddPointAtSymbolClamp(m_pDoc, pSymbol, CDPointID(CDPoint(60, 0), 2));
    ASSERT_NE(pPoint, nullptr);
    EXPECT_EQ(points.FindConPointOfObject(pSymbol, 2), pPoint);
    EXPECT_EQ(points.AddPointAtSymbolClamp(m_pDoc, pSymbol, CDPointID(CDPoint(60, 0), 2)), pPoint)
        << "the point there is reused";
}

// The symbol's clamp 1 now stands at (50, 20); its old point at (50, 0) still holds the line
// that led there, and the clamp number occurs twice on the symbol.
TEST_F(PointConnectionTest, AMovedClampWithARepeatedNumberTakesItsNodeEntriesToItsNewPoint)
{
    CPContainer& points = m_project.GetPContainer();
    CUGOE3* pSymbol = AddSymbol(1, CDPoint(50, 20));
    m_images.back().m_ClampReferences = {{1, "13", {}}, {1, "13а", {}}, {2, "14", {}}};
    CPU* pCarried = m_project.GetPUContainer().AddPU();
    CPU* pOther = m_project.GetPUContainer().AddPU();
    const QUuid part = QUuid::createUuid();
    const CConPoint::CClampPU carried{7, part, "13", pCarried->GetID()};
    const CConPoint::CClampPU other{7, part, "13а", pOther->GetID()};

    CLineBase* pOld = AddLine<CSimpleLine>(CDPoint(0, 0), CDPoint(50, 0));
    auto* pLeft = static_cast<CConPoint*>(points.ReindexConnection(points.CreatePointAtSymbolClamp(
        std::make_unique<CLCPUGOSimple>(CLCPUGOSimple::kKindIndex, 900, m_pSheet, CDPoint(50, 0)),
        pOld, pSymbol, 1)));
    ASSERT_TRUE(pLeft->IsClampNumberRepeated());
    pLeft->SetClampPU(carried);
    pLeft->SetClampPU(other);
    CLineBase* pNew = AddLine<CSimpleLine>(CDPoint(0, 20), CDPoint(50, 20));
    pNew->AddWire()->m_pPU = pCarried;
    // A table listing every clamp stands 10 right of and 10 above the old point.
    pLeft->GetGraphic()->SetTablePoint(std::make_unique<CMCTablePoint>(
        CMCTablePoint::kKindIndex, 901, m_pSheet, pLeft->GetGraphic(), CDPoint(60, 10),
        CMCTablePoint::kModeAllClamps));

    EXPECT_TRUE(points.ConnectLineToSymbolClamp(m_pDoc, pNew, pSymbol,
                                                CDPointID(CDPoint(50, 20), 1)));

    EXPECT_EQ(PointAt(CDPoint(50, 0)), nullptr) << "the old point held only its line";
    CConPoint* pPoint = points.FindConPointOfObject(pSymbol, 1);
    ASSERT_NE(pPoint, nullptr);
    EXPECT_TRUE(pPoint->GetPoint(0).Coincides(CDPoint(50, 20)));
    EXPECT_EQ(pPoint->GetLines(), std::vector<CLineBase*>{pNew});
    EXPECT_EQ(pPoint->GetClampPUs(), std::vector<CConPoint::CClampPU>{carried})
        << "only the entry whose node the new line carries";
    EXPECT_TRUE(pOld->GetStart().Coincides(CDPoint(0, 0)));
    // The table is made again beside the new point, at the same offset, for its clamp only.
    const CMCTablePoint* pTable = pPoint->GetGraphic()->GetTablePoint();
    ASSERT_NE(pTable, nullptr);
    EXPECT_TRUE(pTable->GetOrigin().Coincides(CDPoint(60, 30)));
    EXPECT_EQ(pTable->Mode(), CMCTablePoint::kModeClampAtPoint);
    EXPECT_EQ(pTable->GetNodeSymbol(), pPoint->GetGraphic());
    ASSERT_NE(pTable->GetReference(), 0u);
    EXPECT_NE(m_pDoc->Object(pTable->GetReference()), nullptr) << "drawn into the document";
}
