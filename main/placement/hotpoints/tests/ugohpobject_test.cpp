// The handles of a circuit symbol on a sheet in the real host: texts, insertion point and
// rotation handle, dragged as the host drags them; the model and the drawing afterwards.

#include "main/nets/geometry/orientation.h"
#include "main/placement/hotpoints/tests/hotpointfixture.h"
#include "main/placement/hotpoints/ugohpobject.h"
#include "main/symbols/ugodesign.h"
#include "main/symbols/ugoe3description.h"
#include "main/lines/conpointat.h"
#include "main/lines/pluginconnection.h"
#include "main/nets/conpoint.h"
#include "platform/win/namedevent.h"

#include <cmath>
#include <numbers>

namespace {

class UGOHPObjectTest : public HotPointFixture
{
protected:
    void SetUp() override
    {
        HotPointFixture::SetUp();
        m_pRelay = Relay(CDPoint(50, 50));
        m_pRelay->GetDescription()->m_Orientations.fill(true);
        ASSERT_NE(m_pRelay->Draw(m_pDoc, true), 0u);
    }
    // The point in the symbol's own coordinates at the angle (degrees) and distance from its
    // placement point.
    CDPoint Towards(double dDegrees, double dDistance = 20) const
    {
        const double a = dDegrees * std::numbers::pi / 180;
        return m_pRelay->ToLocal(m_pRelay->GetBasePoint()) +
               CDPoint(dDistance * std::cos(a), dDistance * std::sin(a));
    }
    CDPoint HostPlacement() const
    {
        const QPointF at = m_pDoc->Object(m_pRelay->GetReference())->Data().points.front();
        return CDPoint(at.x(), at.y());
    }

    CUGOE3* m_pRelay = nullptr;
};

} // namespace

TEST(NearestOrientation, ComparesRoundTheCircleWithinTheMirrorStateOfTheAllowedCodes)
{
    std::array<bool, 16> all{};
    all.fill(true);
    std::array<bool, 16> quarters{};
    for (const int n : {0, 2, 4, 6, 8, 12})
        quarters[std::size_t(n)] = true;
    const struct
    {
        const std::array<bool, 16>* pAllowed;
        bool bMirrored;
        double dDirection;
        std::optional<std::int32_t> expected;
    } cases[] = {
        {&all, false, 350, 0},       // 10 degrees from 0 round the circle, not 35 from 315
        {&all, false, 337.6, 0},     // past the half-way mark to 315
        {&all, false, 100, 2},
        {&all, false, 200, 4},
        {&quarters, false, 40, 0},   // the lower code of two at equal distance is kept
        {&quarters, false, 46, 2},
        {&all, true, 180, 8},        // a mirrored handle points the other way at code 8
        {&all, true, 90, 14},
        {&quarters, true, 90, 8},    // 8 and 12 at equal distance
        {&quarters, true, 10, 12},
    };
    std::array<bool, 16> none{};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dDirection);
        EXPECT_EQ(NearestOrientation(*c.pAllowed, c.bMirrored, kRotationHandleVector,
                                     c.dDirection),
                  c.expected);
    }
    EXPECT_EQ(NearestOrientation(none, false, kRotationHandleVector, 0), std::nullopt);
}

TEST_F(UGOHPObjectTest, TextsComeFirstThenTheInsertionPointAndTheRotationHandle)
{
    Draxon::ILibHPObject* pHot = HotPoints(8015, *m_pRelay);
    ASSERT_NE(pHot, nullptr);
    EXPECT_EQ(pHot->GetHotPoint(nullptr, 0), 1);
    Draxon::SHotPoint record;
    for (std::int32_t n = 0; n < 4; ++n) {
        ASSERT_EQ(pHot->GetHotPoint(&record, n), 1) << n;
        EXPECT_STREQ(record.szHint, "");
        EXPECT_EQ(Hint(pHot, n), QStringLiteral("Переместить текст"));
    }
    // The designation field stands 5, 5 from the base point.
    EXPECT_TRUE(Near(m_pRelay->ToSheet(HotPoint(pHot, 2)), CDPoint(55, 55)))
        << Text(m_pRelay->ToSheet(HotPoint(pHot, 2)));
    ASSERT_EQ(pHot->GetHotPoint(&record, 4), 1);
    EXPECT_STREQ(record.szHint, "0");
    EXPECT_TRUE(Near(m_pRelay->ToSheet(CDPoint(record.x, record.y)), CDPoint(50, 50)));
    EXPECT_EQ(Hint(pHot, 4), QStringLiteral("Точка вставки"));
    ASSERT_EQ(pHot->GetHotPoint(&record, 5), 1);
    EXPECT_EQ(record.nCursor, 8037);
    EXPECT_STREQ(record.szHint, "0.0");
    const void* hModule = record.hModule; // the record is packed
    EXPECT_NE(hModule, nullptr);
    EXPECT_TRUE(Near(m_pRelay->ToSheet(CDPoint(record.x, record.y)), CDPoint(70, 50)));
    EXPECT_EQ(Hint(pHot, 5), QStringLiteral("Поворот"));
    EXPECT_EQ(pHot->GetHotPoint(&record, 6), 0);
    EXPECT_EQ(pHot->GetHotPointMenu(), nullptr) << "only a symbol being designed has a menu";

    // A mirrored symbol says so in its angle.
    m_pRelay->SetOrientation(m_pDoc, 10);
    ASSERT_EQ(pHot->GetHotPoint(&record, 5), 1);
    EXPECT_EQ(QString::fromUtf8(record.szHint), QStringLiteral("90.0 зеркально"));
    EXPECT_TRUE(Near(m_pRelay->ToSheet(CDPoint(record.x, record.y)), CDPoint(50, 30)))
        << Text(m_pRelay->ToSheet(CDPoint(record.x, record.y)));
}

TEST_F(UGOHPObjectTest, TheRotationHandleTakesTheNearestAllowedCodeAndKeepsTheMirror)
{
    const struct
    {
        std::int32_t nStart;
        std::initializer_list<int> allowed;
        double dDirection;
        std::int32_t nExpected;
    } cases[] = {
        {0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 350, 0},
        {0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 95, 2},
        {0, {0, 4}, 80, 0},     // 90 is not allowed; 0 is nearer than 180
        {0, {0, 4, 10}, 100, 4}, // the mirrored 90 is never taken by an unmirrored symbol
        {10, {0, 2, 8, 10, 12}, 180, 8}, // a mirrored symbol stays mirrored
        {10, {0, 2, 8, 10, 12}, 5, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dDirection);
        auto& allowed = m_pRelay->GetDescription()->m_Orientations;
        allowed.fill(false);
        for (const int n : c.allowed)
            allowed[std::size_t(n)] = true;
        m_pRelay->SetOrientation(m_pDoc, c.nStart);
        Draxon::ILibHPObject* pHot = HotPoints(8015, *m_pRelay);
        ASSERT_NE(pHot, nullptr);
        Drag(pHot, 5, {Towards(c.dDirection)}, true);
        EXPECT_EQ(m_pRelay->GetOrientation(), c.nExpected);
        // The model's clamps turned with it: clamp 2 lies 10 along the code's direction.
        const double a = g_Orientations[std::size_t(c.nExpected)].dAngle;
        const double dSign = c.nExpected >= 8 ? -1 : 1;
        const CDPoint clamp2 = m_pRelay->GetClampPoint(2);
        EXPECT_TRUE(Near(clamp2, CDPoint(50 + dSign * 10 * std::cos(a), 50 + dSign * 10 * std::sin(a)),
                         0.011))
            << Text(clamp2);
        EXPECT_NE(m_pDoc->Object(m_pRelay->GetReference()), nullptr);
        Release(pHot);
    }
}

TEST_F(UGOHPObjectTest, ACancelledDragPutsTheSymbolAndItsDrawingBack)
{
    const std::uint32_t nObjects = std::uint32_t(m_pDoc->ObjectCount());
    Draxon::ILibHPObject* pHot = HotPoints(8015, *m_pRelay);
    ASSERT_NE(pHot, nullptr);
    const CDPoint placement = HostPlacement();
    pHot->BeginHotPoint(4);
    const CDPoint to = HotPoint(pHot, 4) + CDPoint(30, 10);
    double xy[2] = {to.x, to.y};
    pHot->LibHotPnt_Set(xy, 4);
    EXPECT_TRUE(Near(HostPlacement(), placement + CDPoint(30, 10))) << "the drawing follows";
    EXPECT_TRUE(Near(m_pRelay->GetBasePoint(), CDPoint(50, 50))) << "the model waits";
    pHot->LibHotPnt_Complete(4, 0);
    EXPECT_TRUE(Near(HostPlacement(), placement)) << Text(HostPlacement());
    EXPECT_TRUE(Near(m_pRelay->GetBasePoint(), CDPoint(50, 50)));

    Drag(pHot, 5, {Towards(90)}, false);
    EXPECT_EQ(m_pRelay->GetOrientation(), 0);
    EXPECT_TRUE(Near(m_pRelay->GetClampPoint(2), CDPoint(60, 50)));
    EXPECT_EQ(m_pDoc->ObjectCount(), nObjects) << "no drawing is left over";
}

TEST_F(UGOHPObjectTest, AnInsertionPointDragMovesTheSymbolAndTheLineAtItsClampFollows)
{
    CLineBase* pLine = Line(CDPoint(60, 50), CDPoint(90, 50));
    ASSERT_NE(pLine, nullptr);
    Draxon::ILibHPObject* pHot = HotPoints(8015, *m_pRelay);
    ASSERT_NE(pHot, nullptr);
    const CDPoint from = HotPoint(pHot, 4);
    Drag(pHot, 4, {from + CDPoint(5, 0), from + CDPoint(0, 20)}, true);
    EXPECT_TRUE(Near(m_pRelay->GetBasePoint(), CDPoint(50, 70)))
        << Text(m_pRelay->GetBasePoint());
    EXPECT_TRUE(Near(m_pRelay->GetClampPoint(2), CDPoint(60, 70)));
    const CLineBase* pAtClamp = m_project.GetLContainer().FindLine(m_pSheet, CDPoint(60, 70),
                                                                   CDPoint(90, 50), 0);
    bool bFollowed = false;
    for (const auto& pEach : m_project.GetLContainer().GetItems())
        bFollowed |= Near(pEach->GetStart(), CDPoint(60, 70)) || Near(pEach->GetEnd(), CDPoint(60, 70));
    EXPECT_TRUE(bFollowed || pAtClamp) << "a line still ends at the clamp";
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());
}

TEST_F(UGOHPObjectTest, APluggedSymbolAndThePlugInLineMoveWithTheDraggedOne)
{
    CUGOE3* pPartner = Relay(CDPoint(60, 50));
    ASSERT_NE(pPartner->Draw(m_pDoc, true), 0u);
    std::vector<CDPoint> points{CDPoint(60, 50), CDPoint(60, 50)};
    CLineBase* pPlugIn = m_project.GetLineContainers().AddLine(
        1, m_pDoc, m_pSheet, CLineBase::kPlugIn, points, 1, nullptr, true, false, true, true,
        nullptr);
    ASSERT_NE(pPlugIn, nullptr);
    // The connector is plugged onto the clamps of both symbols.
    CConPoint* pPoint = FindConPointAt(m_project.GetPContainer(), m_pSheet, CDPoint(60, 50));
    ASSERT_TRUE(pPoint && pPoint->GetPlugInConnection());
    if (!pPoint->GetPlugInConnection()->FindClamp(pPartner, 1))
        pPoint->AddPlugInClamp(m_pDoc, pPartner, 1);
    Draxon::ILibHPObject* pHot = HotPoints(8015, *m_pRelay);
    ASSERT_NE(pHot, nullptr);
    Drag(pHot, 4, {HotPoint(pHot, 4) + CDPoint(0, -15)}, true);
    EXPECT_TRUE(Near(m_pRelay->GetBasePoint(), CDPoint(50, 35)));
    EXPECT_TRUE(Near(pPartner->GetBasePoint(), CDPoint(60, 35))) << Text(pPartner->GetBasePoint());
    EXPECT_TRUE(Near(pPlugIn->GetStart(), CDPoint(60, 35))) << Text(pPlugIn->GetStart());
}

TEST_F(UGOHPObjectTest, ATextDragMovesOnlyThatField)
{
    Draxon::ILibHPObject* pHot = HotPoints(8015, *m_pRelay);
    ASSERT_NE(pHot, nullptr);
    const CTextPointRecords before = m_pRelay->GetTextPoints();
    Drag(pHot, 3, {HotPoint(pHot, 3) + CDPoint(4, -3)}, true);
    const CTextPointRecords& after = m_pRelay->GetTextPoints();
    EXPECT_TRUE(Near(after[3].point, before[3].point + CDPoint(4, -3))) << Text(after[3].point);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(Near(after[i].point, before[i].point)) << i;
    EXPECT_TRUE(Near(m_pRelay->GetBasePoint(), CDPoint(50, 50)));
}

TEST_F(UGOHPObjectTest, TheObjectSignalsTheEditAndTheFlipTargetWhileItLives)
{
    auto pFlip = VXWin::CNamedEvent::Create(QStringLiteral("VXFlipEvent"), true, false);
    auto pEditing = VXWin::CNamedEvent::Create(QStringLiteral("VXEditingUGOEvent"), false, false);
    auto pRotate = VXWin::CNamedEvent::Create(QStringLiteral("VXRotateEvent"), true, false);
    ASSERT_TRUE(pFlip && pEditing && pRotate);
    std::vector<std::pair<std::int32_t, std::int32_t>> recorded;
    CUGOHPObject::SetEditedSymbolHook(
        [&](std::int32_t nId, std::int32_t nValue) { recorded.emplace_back(nId, nValue); });
    const auto id = std::int32_t(m_pRelay->GetID());

    Draxon::ILibHPObject* pHot = HotPoints(8015, *m_pRelay);
    ASSERT_NE(pHot, nullptr);
    EXPECT_EQ(recorded, (std::vector<std::pair<std::int32_t, std::int32_t>>{{id, 0}}));
    EXPECT_EQ(pFlip->Wait(0), VXWin::EWaitResult::Signalled);
    // Released with the flip still pending, the record stays for the flip.
    Release(pHot);
    EXPECT_EQ(recorded.size(), 1u);
    EXPECT_EQ(pEditing->Wait(0), VXWin::EWaitResult::Timeout) << "the edit is over";

    // Once the flip is done, the release clears the record.
    pHot = HotPoints(8015, *m_pRelay);
    pFlip->Reset();
    Release(pHot);
    EXPECT_EQ(recorded.back(), std::make_pair(0, 0));
    CUGOHPObject::SetEditedSymbolHook({});
}

TEST_F(UGOHPObjectTest, ADesignPointDroppedOnAnotherGoesBackAndACancelRestoresIt)
{
    CUGOE3Description description;
    BuildRelayDescription(description);
    SetCurrentDesignSymbol(std::make_unique<CUGODesign>(description, 0, nullptr, true,
                                                        CUGODesign::kClampStage));
    CUGODesign* pDesign = GetCurrentDesignSymbol();
    m_pDoc->SetCurrentObject(0);
    auto* pHot = static_cast<Draxon::ILibHPObject*>(
        CRuntimeInterfaceFactory(CRuntimeInterfaceFactory::kHotPoint, 8022).Create());
    ASSERT_NE(pHot, nullptr);
    m_Held.push_back(pHot);
    const auto& points = pDesign->GetDescription()->m_ClampPoints;
    EXPECT_TRUE(Near(HotPoint(pHot, 0), CDPoint(0, 0)));
    EXPECT_TRUE(Near(HotPoint(pHot, 1), CDPoint(10, 0)));
    Draxon::SHotPoint record;
    EXPECT_EQ(pHot->GetHotPoint(&record, 2), 0) << "no insertion point, no rotation handle";
    EXPECT_EQ(Hint(pHot, 1), QStringLiteral("Переместить точку"));

    Drag(pHot, 1, {CDPoint(4, 4), CDPoint(0, 0)}, true);
    EXPECT_TRUE(Near(points[1].point, CDPoint(10, 0))) << Text(points[1].point);
    Drag(pHot, 1, {CDPoint(5, 5)}, false);
    EXPECT_TRUE(Near(points[1].point, CDPoint(10, 0)));
    Drag(pHot, 1, {CDPoint(5, 5)}, true);
    EXPECT_TRUE(Near(points[1].point, CDPoint(5, 5)));
    Release(pHot);
    SetCurrentDesignSymbol(nullptr);
}
