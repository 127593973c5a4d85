// The handles of a clamp symbol on a line in the real host: the insertion point moves the symbol
// along the line, the label and its turn follow the drag, and a cancel puts each back.

#include "main/enclosures/tests/testsurface.h"
#include "main/items/apparatus.h"
#include "main/items/appcontainer.h"
#include "main/placement/creators/clampcreator.h"
#include "main/placement/hotpoints/tests/hotpointfixture.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/ugoclamp.h"
#include "main/terminals/ugoclampcontainer.h"
#include "platform/win/beep.h"

#include <cmath>
#include <numbers>

namespace {

constexpr std::int32_t kClampType = 8037;

// A relay whose clamp 2 (10, 0) starts a line to (60, 0); the relay stands on a surface with
// the strip XT1, which takes the clamp of a clamp symbol on the line without asking.
class ClampHPObjectTest : public HotPointFixture
{
protected:
    void SetUp() override
    {
        HotPointFixture::SetUp();
        VXWin::CBeepService::Clear();
        m_pRelay = Relay(CDPoint(0, 0));
        ASSERT_NE(Line(CDPoint(10, 0), CDPoint(60, 0)), nullptr);
        m_pRelay->ConnectClampsToLines(m_pDoc);
        CESurface* pSurface = AddTestSurface(m_project.GetEComponents(), 1, QStringLiteral("П1"));
        pSurface->m_bTerminals = true;
        CAppContainer& apparatus = m_project.GetAppContainer();
        CApparatus* pApparatus = apparatus.Add(CApparatus(900, nullptr, &apparatus));
        m_pRelay->SetApparatusPointer(pApparatus);
        pSurface->AddApparatus(pApparatus);
        pApparatus->SetSurface(pSurface);
        CTerminal* pStrip =
            m_project.GetTerminalContainer().CreateTerminal(pSurface, QStringLiteral("XT1"), false);
        for (const QString& s : QStringList(pStrip->GetFZList()))
            pStrip->RemoveFZ(s);
        pStrip->SetFZ(QStringLiteral(" "));
        pStrip->SetClampLimit(CClampContainer::kUnlimited);
        m_pSymbol = Insert(CDPoint(30, 0));
        ASSERT_NE(m_pSymbol, nullptr);
    }
    void TearDown() override
    {
        VXWin::CBeepService::Clear();
        HotPointFixture::TearDown();
    }
    CUGOClamp* Insert(const CDPoint& at)
    {
        Queue({QPointF(at.x, at.y)});
        CClampCreator creator(0, 0);
        CDPoint point;
        if (!creator.GetInsertPoint(m_pDoc, QStringLiteral("Укажите точку вставки клеммы"),
                                    point) ||
            !creator.InsertClamp(m_pDoc, m_pSheet, point))
            return nullptr;
        return m_project.GetUGOClampContainer().GetItems().back().get();
    }
    CDPoint HostPlacement() const
    {
        const QPointF at = m_pDoc->Object(m_pSymbol->GetReference())->Data().points.front();
        return CDPoint(at.x(), at.y());
    }
    // The point at the angle (degrees) from the label, where the drag of its turn handle goes.
    CDPoint FromLabel(double dDegrees) const
    {
        const double a = dDegrees * std::numbers::pi / 180;
        return m_pSymbol->GetLabel().GetPosition() + CDPoint(20 * std::cos(a), 20 * std::sin(a));
    }

    CUGOE3* m_pRelay = nullptr;
    CUGOClamp* m_pSymbol = nullptr;
};

} // namespace

TEST_F(ClampHPObjectTest, ThreeHandlesWithTheirCaptionsAndTheTurnCursor)
{
    Draxon::ILibHPObject* pHot = HotPoints(kClampType, *m_pSymbol);
    ASSERT_NE(pHot, nullptr);
    EXPECT_EQ(pHot->GetHotPoint(nullptr, 0), 1);
    EXPECT_TRUE(Near(HotPoint(pHot, 0), CDPoint(0, 0)));
    EXPECT_TRUE(Near(HotPoint(pHot, 1), m_pSymbol->GetLabel().GetPosition()));
    Draxon::SHotPoint record;
    ASSERT_EQ(pHot->GetHotPoint(&record, 2), 1);
    EXPECT_EQ(record.nCursor, 8037);
    EXPECT_STREQ(record.szHint, "");
    const void* hModule = record.hModule; // the record is packed
    EXPECT_NE(hModule, nullptr);
    // The turn handle lies the label's width along its direction.
    const CDPoint label = m_pSymbol->GetLabel().GetPosition();
    EXPECT_TRUE(Near(CDPoint(record.x, record.y), label + CDPoint(m_pSymbol->GetLabelWidth(), 0)));
    EXPECT_EQ(pHot->GetHotPoint(&record, 3), 0);

    const QString captions[] = {QStringLiteral("Точка вставки"),
                                QStringLiteral("Переместить текст"),
                                QStringLiteral("Повернуть текст"), QStringLiteral("<none>")};
    for (std::int32_t n = 0; n < 4; ++n)
        EXPECT_EQ(Hint(pHot, n), captions[n]) << n;
    EXPECT_EQ(pHot->GetHotPointMenu(), nullptr);
    EXPECT_TRUE(VXWin::CBeepService::Sounded().empty());
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join('|').toStdString();
}

TEST_F(ClampHPObjectTest, AnotherObjectsHandlesBeepAtEveryCaptionAndStillAnswer)
{
    CUGOClamp* pOther = Insert(CDPoint(45, 0));
    ASSERT_NE(pOther, nullptr);
    Draxon::ILibHPObject* pHot = HotPoints(kClampType, *m_pSymbol);
    ASSERT_NE(pHot, nullptr);
    ASSERT_EQ(pHot->GetHotPoint(nullptr, 0), 1);
    EXPECT_EQ(Hint(pHot, 0), QStringLiteral("Точка вставки"));
    EXPECT_TRUE(VXWin::CBeepService::Sounded().empty());
    m_pDoc->SetCurrentObject(pOther->GetReference());
    EXPECT_EQ(Hint(pHot, 1), QStringLiteral("Переместить текст"));
    EXPECT_EQ(Hint(pHot, 2), QStringLiteral("Повернуть текст"));
    const std::vector<VXWin::SBeep> beeps = VXWin::CBeepService::Sounded();
    ASSERT_EQ(beeps.size(), 2u);
    EXPECT_EQ(beeps.front().nFrequency, 1000u);
    EXPECT_EQ(beeps.front().nDurationMs, 30u);
}

TEST_F(ClampHPObjectTest, TheInsertionPointMovesTheSymbolAlongTheLineAndACancelPutsItBack)
{
    Draxon::ILibHPObject* pHot = HotPoints(kClampType, *m_pSymbol);
    ASSERT_NE(pHot, nullptr);
    const CDPoint placement = HostPlacement();
    Drag(pHot, 0, {CDPoint(4, 0), CDPoint(8, 0)}, false);
    EXPECT_TRUE(Near(HostPlacement(), placement)) << Text(HostPlacement());
    EXPECT_TRUE(Near(m_pSymbol->GetConnectionPoint(), CDPoint(30, 0)));

    Drag(pHot, 0, {CDPoint(4, 0), CDPoint(10, 0)}, true);
    EXPECT_TRUE(Near(m_pSymbol->GetConnectionPoint(), CDPoint(40, 0)))
        << Text(m_pSymbol->GetConnectionPoint());
    EXPECT_TRUE(Near(HostPlacement(), placement + CDPoint(10, 0))) << Text(HostPlacement());
    EXPECT_EQ(m_project.GetUGOClampContainer().FindUGOClampAt(m_pSheet, CDPoint(40, 0)), m_pSymbol);
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join('|').toStdString();
}

TEST_F(ClampHPObjectTest, AMoveOffTheLineIsRefusedAndTheDrawingPutBack)
{
    Draxon::ILibHPObject* pHot = HotPoints(kClampType, *m_pSymbol);
    ASSERT_NE(pHot, nullptr);
    const CDPoint placement = HostPlacement();
    Drag(pHot, 0, {CDPoint(0, 20)}, true);
    EXPECT_TRUE(Near(m_pSymbol->GetConnectionPoint(), CDPoint(30, 0)));
    EXPECT_TRUE(Near(HostPlacement(), placement)) << Text(HostPlacement());
}

TEST_F(ClampHPObjectTest, TheLabelFollowsItsHandleAndACancelPutsItBack)
{
    Draxon::ILibHPObject* pHot = HotPoints(kClampType, *m_pSymbol);
    ASSERT_NE(pHot, nullptr);
    const CDPoint label = m_pSymbol->GetLabel().GetPosition();
    Drag(pHot, 1, {label + CDPoint(2, 2), label + CDPoint(5, 7)}, false);
    EXPECT_TRUE(Near(m_pSymbol->GetLabel().GetPosition(), label));
    EXPECT_TRUE(Near(HotPoint(pHot, 1), label));

    Drag(pHot, 1, {label + CDPoint(5, 7)}, true);
    EXPECT_TRUE(Near(m_pSymbol->GetLabel().GetPosition(), label + CDPoint(5, 7)));
    EXPECT_TRUE(Near(m_pSymbol->GetConnectionPoint(), CDPoint(30, 0))) << "the symbol stays";
}

TEST_F(ClampHPObjectTest, TheLabelTurnsToTheNearestQuarterRoundTheCircle)
{
    const struct
    {
        double dStart;
        double dDirection;
        double dExpected;
    } cases[] = {
        {0, 80, 90}, {90, 350, 0}, {0, 185, 180}, {180, 268, 270}, {270, 316, 0}, {90, 44, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dDirection);
        m_pSymbol->TurnLabel(m_pDoc, c.dStart);
        Draxon::ILibHPObject* pHot = HotPoints(kClampType, *m_pSymbol);
        ASSERT_NE(pHot, nullptr);
        Drag(pHot, 2, {FromLabel(c.dDirection)}, true);
        EXPECT_EQ(m_pSymbol->GetLabelAngle(), c.dExpected);
        Release(pHot);
    }
}

TEST_F(ClampHPObjectTest, ACancelledTurnKeepsTheAngleTheLabelHad)
{
    m_pSymbol->TurnLabel(m_pDoc, 90);
    const std::size_t nObjects = m_pDoc->ObjectCount();
    Draxon::ILibHPObject* pHot = HotPoints(kClampType, *m_pSymbol);
    ASSERT_NE(pHot, nullptr);
    pHot->BeginHotPoint(2);
    CDPoint to = FromLabel(180);
    double xy[2] = {to.x, to.y};
    pHot->LibHotPnt_Set(xy, 2);
    EXPECT_EQ(m_pSymbol->GetLabelAngle(), 180) << "the drag shows the turn";
    pHot->LibHotPnt_Complete(2, 0);
    EXPECT_EQ(m_pSymbol->GetLabelAngle(), 90);
    EXPECT_EQ(m_pDoc->ObjectCount(), nObjects) << "no drawing is left over";
}

TEST_F(ClampHPObjectTest, AHostObjectWithoutASymbolIsReportedAndLeftAlone)
{
    Draxon::CObjectData data;
    data.eType = Draxon::EObjType::Point;
    data.points = {QPointF(5, 5)};
    Draxon::IDrawingObject* pStray = m_pDoc->AddObject(data);
    m_pDoc->SetCurrentObject(pStray->Reference());
    auto* pHot = static_cast<Draxon::ILibHPObject*>(
        CRuntimeInterfaceFactory(CRuntimeInterfaceFactory::kHotPoint, kClampType).Create());
    ASSERT_NE(pHot, nullptr);
    m_Held.push_back(pHot);
    EXPECT_EQ(pHot->GetHotPoint(nullptr, 0), 1);
    Draxon::SHotPoint record;
    EXPECT_EQ(pHot->GetHotPoint(&record, 0), 0);
    EXPECT_EQ(Hint(pHot, 0), QStringLiteral("<none>"));
    double xy[2] = {10, 0};
    EXPECT_EQ(pHot->LibHotPnt_Set(xy, 0), 0);
    EXPECT_EQ(pHot->LibHotPnt_Complete(0, 1), 0);
    const auto shown = VXWin::CMessageBoxService::Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().sText, QStringLiteral("Внутренняя ошибка № 3."));
    EXPECT_EQ(shown.front().sCaption, QStringLiteral("Ошибка"));
    EXPECT_EQ(shown.front().hOwner, VXWin::HWnd{});
    EXPECT_TRUE(Near(m_pSymbol->GetConnectionPoint(), CDPoint(30, 0)));
}
