// The handles of connection lines on a circuit sheet in the real host, dragged as the host drags
// them: ends, the middle of an oblique line, bus ends and the marking text's rotation.

#include "main/lines/simpleline.h"
#include "main/placement/hotpoints/tests/hotpointfixture.h"

#include <cmath>

namespace {

class ELineHPObjectTest : public HotPointFixture
{
protected:
    // The indexes of the handles with the hint, in order.
    static std::vector<std::int32_t> Handles(Draxon::ILibHPObject* pHot, const QString& sHint)
    {
        std::vector<std::int32_t> found;
        Draxon::SHotPoint record;
        for (std::int32_t n = 0; pHot->GetHotPoint(&record, n) == 1; ++n)
            if (Hint(pHot, n) == sHint)
                found.push_back(n);
        return found;
    }
    std::vector<CLineBase*> Lines()
    {
        std::vector<CLineBase*> lines;
        for (const auto& pLine : m_project.GetLContainer().GetItems())
            lines.push_back(pLine.get());
        return lines;
    }
    // The line's drawn segment in sheet coordinates.
    static std::pair<CDPoint, CDPoint> Drawn(const CLineBase& line)
    {
        std::vector<Draxon::IDrawingObject*> pending{
            Host().ActiveDocument()->Object(line.GetReference())};
        while (!pending.empty()) {
            Draxon::IDrawingObject* pObject = pending.back();
            pending.pop_back();
            for (Draxon::IDrawingObject* pChild : pObject->Children()) {
                if (pChild->Type() == Draxon::EObjType::Segment) {
                    const auto& pts = pChild->Data().points;
                    return {line.ToSheet(CDPoint(pts[0].x(), pts[0].y())),
                            line.ToSheet(CDPoint(pts[1].x(), pts[1].y()))};
                }
                pending.push_back(pChild);
            }
        }
        return {};
    }
    static const QString kDeform;
};

const QString ELineHPObjectTest::kDeform = QStringLiteral("Деформировать");

} // namespace

TEST_F(ELineHPObjectTest, OnlyAnObliqueSimpleLineHasAMiddleHandle)
{
    const struct
    {
        CDPoint a, b;
        std::int32_t nKind;
        bool bMiddle;
    } cases[] = {
        {{0, 0}, {10, 5}, CLineBase::kSimple, true},
        {{0, 20}, {10, 20}, CLineBase::kSimple, false},
        {{0, 40}, {0, 60}, CLineBase::kSimple, false},
        {{0, 80}, {100, 80.5}, CLineBase::kSimple, false}, // 0.29 degrees rounds to 0
        {{0, 100}, {100, 101}, CLineBase::kSimple, true},  // 0.57 degrees rounds to 1
        {{50, 0}, {60, 5}, CLineBase::kBus, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Text(c.a) + " " + Text(c.b));
        CLineBase* pLine = Line(c.a, c.b, c.nKind);
        ASSERT_NE(pLine, nullptr);
        Draxon::ILibHPObject* pHot = HotPoints(8016, *pLine);
        ASSERT_NE(pHot, nullptr);
        EXPECT_EQ(pHot->GetHotPoint(nullptr, 0), 1);
        const std::vector<std::int32_t> deform = Handles(pHot, kDeform);
        ASSERT_EQ(deform.size(), c.bMiddle ? 3u : 2u);
        EXPECT_TRUE(Near(pLine->ToSheet(HotPoint(pHot, 0)), c.a));
        EXPECT_TRUE(Near(pLine->ToSheet(HotPoint(pHot, 1)), c.b));
        if (c.bMiddle) {
            EXPECT_TRUE(Near(pLine->ToSheet(HotPoint(pHot, deform.back())),
                             CDPoint((c.a.x + c.b.x) / 2, (c.a.y + c.b.y) / 2)));
        }
        Release(pHot);
    }
}

TEST_F(ELineHPObjectTest, ABusEndDraggedNearlyLevelMakesTheBusExactlyHorizontal)
{
    CLineBase* pBus = Line(CDPoint(0, 0), CDPoint(10, 10), CLineBase::kBus);
    ASSERT_NE(pBus, nullptr);
    Draxon::ILibHPObject* pHot = HotPoints(8016, *pBus);
    ASSERT_NE(pHot, nullptr);
    Drag(pHot, 1, {pBus->ToLocal(CDPoint(10, 0.0001))}, true);
    ASSERT_TRUE(m_project.GetLContainer().Holds(pBus));
    EXPECT_TRUE(Near(pBus->GetStart(), CDPoint(0, 0)));
    EXPECT_EQ(pBus->GetEnd().y, 0.0);
    EXPECT_NEAR(pBus->GetEnd().x, 10.0, 1e-6);
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join("; ").toStdString();
}

TEST_F(ELineHPObjectTest, TheMiddleDraggedAlongTheLineLengthensIt)
{
    CLineBase* pLine = Line(CDPoint(0, 0), CDPoint(10, 5));
    ASSERT_NE(pLine, nullptr);
    Draxon::ILibHPObject* pHot = HotPoints(8016, *pLine);
    ASSERT_NE(pHot, nullptr);
    const std::int32_t nMiddle = Handles(pHot, kDeform).back();
    Drag(pHot, nMiddle, {pLine->ToLocal(CDPoint(14, 7)), pLine->ToLocal(CDPoint(20, 10))}, true);
    ASSERT_EQ(Lines().size(), 1u);
    const CLineBase* pAfter = Lines().front();
    EXPECT_TRUE(Near(pAfter->GetStart(), CDPoint(0, 0))) << Text(pAfter->GetStart());
    EXPECT_TRUE(Near(pAfter->GetEnd(), CDPoint(20, 10))) << Text(pAfter->GetEnd());
    EXPECT_TRUE(Near(Drawn(*pAfter).second, CDPoint(20, 10)));
}

TEST_F(ELineHPObjectTest, TheMiddleDraggedAsideSplitsTheLineAtTheDragPoint)
{
    CLineBase* pLine = Line(CDPoint(0, 0), CDPoint(10, 5));
    ASSERT_NE(pLine, nullptr);
    Draxon::ILibHPObject* pHot = HotPoints(8016, *pLine);
    ASSERT_NE(pHot, nullptr);
    const std::int32_t nMiddle = Handles(pHot, kDeform).back();
    Drag(pHot, nMiddle, {pLine->ToLocal(CDPoint(5, 10))}, true);
    const std::vector<CLineBase*> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    const CLineBase* pFirst =
        m_project.GetLContainer().FindLine(m_pSheet, CDPoint(0, 0), CDPoint(5, 10), 1);
    const CLineBase* pSecond =
        m_project.GetLContainer().FindLine(m_pSheet, CDPoint(10, 5), CDPoint(5, 10), 1);
    EXPECT_NE(pFirst, nullptr);
    EXPECT_NE(pSecond, nullptr);
    ASSERT_TRUE(pFirst && pSecond);
    ASSERT_FALSE(pFirst->GetWires().empty());
    ASSERT_FALSE(pSecond->GetWires().empty());
    EXPECT_EQ(pFirst->GetWires().front()->m_pPU, pSecond->GetWires().front()->m_pPU)
        << "the two pieces stay one net";
    for (const CLineBase* pPiece : lines)
        EXPECT_NE(m_pDoc->Object(pPiece->GetReference()), nullptr) << "each piece is drawn";
}

TEST_F(ELineHPObjectTest, TheMiddleDroppedBackOntoTheLineChangesNothing)
{
    CLineBase* pLine = Line(CDPoint(0, 0), CDPoint(10, 5));
    ASSERT_NE(pLine, nullptr);
    Draxon::ILibHPObject* pHot = HotPoints(8016, *pLine);
    ASSERT_NE(pHot, nullptr);
    const std::int32_t nMiddle = Handles(pHot, kDeform).back();
    Drag(pHot, nMiddle, {pLine->ToLocal(CDPoint(5, 9)), pLine->ToLocal(CDPoint(6, 3))}, true);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_TRUE(Near(Lines().front()->GetStart(), CDPoint(0, 0)));
    EXPECT_TRUE(Near(Lines().front()->GetEnd(), CDPoint(10, 5)));
    EXPECT_TRUE(Near(Drawn(*Lines().front()).second, CDPoint(10, 5)))
        << Text(Drawn(*Lines().front()).second);
}

TEST_F(ELineHPObjectTest, ACancelledDragRestoresTheLineAndItsDrawing)
{
    CLineBase* pLine = Line(CDPoint(0, 0), CDPoint(10, 5));
    ASSERT_NE(pLine, nullptr);
    const auto drawn = Drawn(*pLine);
    Draxon::ILibHPObject* pHot = HotPoints(8016, *pLine);
    ASSERT_NE(pHot, nullptr);
    pHot->BeginHotPoint(1);
    const CDPoint to = pLine->ToLocal(CDPoint(30, 20));
    double xy[2] = {to.x, to.y};
    pHot->LibHotPnt_Set(xy, 1);
    EXPECT_TRUE(Near(Drawn(*pLine).second, CDPoint(30, 20))) << "the drawing follows the drag";
    pHot->LibHotPnt_Complete(1, 0);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_TRUE(Near(pLine->GetEnd(), CDPoint(10, 5)));
    EXPECT_TRUE(Near(Drawn(*pLine).first, drawn.first));
    EXPECT_TRUE(Near(Drawn(*pLine).second, drawn.second)) << Text(Drawn(*pLine).second);

    // The middle's bent drawing goes as well.
    Drag(pHot, Handles(pHot, kDeform).back(), {pLine->ToLocal(CDPoint(5, 10))}, false);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_TRUE(Near(Drawn(*pLine).second, drawn.second));
}

TEST_F(ELineHPObjectTest, TheMarkingTextTurnsOnlyUprightOrLevel)
{
    CLineBase* pLine = Line(CDPoint(0, 0), CDPoint(40, 0));
    ASSERT_NE(pLine, nullptr);
    pLine->m_Text.SetTextAndVisible(QStringLiteral("A1"), true);
    pLine->m_Text.SetPosition(CDPoint(10, 3));
    pLine->m_Text.SetRotationHandle(true);
    pLine->m_Text.SetDirectionPoint(CDPoint(15, 3));
    Draxon::ILibHPObject* pHot = HotPoints(8016, *pLine);
    ASSERT_NE(pHot, nullptr);
    EXPECT_EQ(Hint(pHot, 2), QStringLiteral("Переместить текст"));
    EXPECT_EQ(Hint(pHot, 3), QStringLiteral("<none>")) << "the rotation handle has no caption";
    Draxon::SHotPoint record;
    ASSERT_EQ(pHot->GetHotPoint(&record, 3), 1);
    EXPECT_EQ(record.nCursor, 8037);
    EXPECT_EQ(QString::fromUtf8(record.szHint), QStringLiteral("0.0°"));
    const struct
    {
        CDPoint to;
        double dAngle;
    } cases[] = {
        {{10, 20}, 90},  // straight up
        {{-5, 3}, 0},    // to the left
        {{10, -10}, 90}, // straight down
        {{30, -0.5}, 0}, // just below level (358.6 degrees) is level, not upright
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Text(c.to));
        Drag(pHot, 3, {c.to}, true);
        EXPECT_EQ(pLine->m_Text.GetAngle(), c.dAngle);
    }
    // The text itself moves with its handle.
    Drag(pHot, 2, {CDPoint(20, 6)}, true);
    EXPECT_TRUE(Near(pLine->m_Text.GetPosition(), CDPoint(20, 6)));
}

TEST_F(ELineHPObjectTest, NoHandlesWhileMoreIsSelectedAndAMissingLineIsReported)
{
    CLineBase* pLine = Line(CDPoint(0, 0), CDPoint(40, 0));
    CLineBase* pOther = Line(CDPoint(0, 20), CDPoint(40, 20));
    ASSERT_TRUE(pLine && pOther);
    Draxon::ILibHPObject* pHot = HotPoints(8016, *pLine);
    ASSERT_NE(pHot, nullptr);
    EXPECT_EQ(pHot->GetHotPoint(nullptr, 0), 1);
    m_pDoc->Select(m_pDoc->Object(pLine->GetReference()), true);
    m_pDoc->Select(m_pDoc->Object(pOther->GetReference()), true);
    EXPECT_EQ(pHot->GetHotPoint(nullptr, 0), 0);
    m_pDoc->ClearSelection();

    m_pDoc->SetCurrentObject(0);
    auto* pLost = static_cast<Draxon::ILibHPObject*>(
        CRuntimeInterfaceFactory(CRuntimeInterfaceFactory::kHotPoint, 8016).Create());
    ASSERT_NE(pLost, nullptr);
    m_Held.push_back(pLost);
    EXPECT_EQ(pLost->GetHotPoint(nullptr, 0), 0);
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("Внутренняя ошибка № 1.")});
    double xy[2] = {1, 1};
    EXPECT_EQ(pLost->LibHotPnt_Set(xy, 0), 0);
    EXPECT_EQ(pLost->LibHotPnt_Complete(0, 1), 0);
    EXPECT_EQ(Lines().size(), 2u);
}
