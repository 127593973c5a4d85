// Zoom with the wheel, the middle-button pan, the drawing size and what a paint shows.

#include "libs/geditor/ui/tests/editorfixture.h"

#include "libs/geditor/drawmng.h"
#include "libs/geditor/tests/testpainting.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

namespace VX_GEditor::Testing {

namespace {

void Wheel(QWidget* widget, const QPoint& at, int delta)
{
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// Counts full paints of the drawing.
class CCountingEditor : public CGEditorWnd
{
public:
    using CGEditorWnd::CGEditorWnd;
    int m_nDraws = 0;

protected:
    void OnDraw(QPainter* pDC) override
    {
        ++m_nDraws;
        CGEditorWnd::OnDraw(pDC);
    }
};

} // namespace

TEST_F(EditorTest, WheelNotchZoomsByFifteenHundredthsAndStopsAtTheLimits)
{
    QApplication::setWheelScrollLines(3);
    BuildThreeDevices();
    m_editor->SetScale(1.0, true);
    Wheel(m_editor, QPoint(100, 100), 120);
    EXPECT_DOUBLE_EQ(m_editor->GetScale(), 1.15);

    m_editor->SetScale(4.4, true);
    Wheel(m_editor, QPoint(100, 100), 120);
    EXPECT_DOUBLE_EQ(m_editor->GetScale(), 4.4);

    m_editor->SetScale(0.15, true);
    Wheel(m_editor, QPoint(100, 100), -120);
    EXPECT_DOUBLE_EQ(m_editor->GetScale(), 0.15);
}

TEST_F(EditorTest, WheelZoomKeepsThePointUnderTheCursor)
{
    QApplication::setWheelScrollLines(3);
    BuildThreeDevices();
    CGObject* device = Apparatus("A2");
    const QPoint at = BodyPoint(device);
    const CPoint model(device->GetRect().rect.left + 6, device->GetRect().rect.top + 6);
    Wheel(m_editor, at, 240);
    EXPECT_DOUBLE_EQ(m_editor->GetScale(), 1.3);
    const QPoint after =
        ToClient(CPoint(static_cast<int>(model.x * 1.3), static_cast<int>(model.y * 1.3)));
    EXPECT_LE((after - at).manhattanLength(), 2);
}

TEST_F(EditorTest, ShapeAtMinusThirtyShiftsEveryShapeByForty)
{
    BuildThreeDevices();
    std::vector<CRect> before;
    for (CGObject* obj : Shapes(GK_APPARATUS)) {
        before.push_back(obj->GetRect().rect);
    }
    CGObject* first = Shapes(GK_APPARATUS)[0];
    CRectObject r = first->GetRect();
    r.rect.OffsetRect(-30 - r.rect.left, 0);
    first->SetRect(r);
    before[0] = r.rect;
    CGObject* second = Shapes(GK_APPARATUS)[1];
    r = second->GetRect();
    r.rect.OffsetRect(-10 - r.rect.left, 0);
    second->SetRect(r);
    before[1] = r.rect;
    m_editor->CalcArea();
    EXPECT_EQ(m_editor->GetNegativeOffset(), CSize(-40, 0));
    const std::vector<CGObject*> devices = Shapes(GK_APPARATUS);
    for (std::size_t i = 0; i < devices.size(); ++i) {
        EXPECT_EQ(devices[i]->GetRect().rect.left, before[i].left + 40);
    }
    // The picture stays where it was until the next CalcArea.
    EXPECT_EQ(ToClient(CPoint(devices[0]->GetRect().rect.left, 0)).x(), -30);
    m_editor->CalcArea();
    EXPECT_EQ(m_editor->GetNegativeOffset(), CSize());
}

TEST_F(EditorTest, MiddleButtonPanFollowsTheMouse)
{
    BuildThreeDevices();
    QTest::mousePress(m_editor, Qt::MiddleButton, {}, QPoint(200, 200));
    QTest::mouseMove(m_editor, QPoint(250, 200));
    QTest::mouseRelease(m_editor, Qt::MiddleButton, {}, QPoint(250, 200));
    EXPECT_EQ(m_editor->GetScrollOffset(), CSize(-50, 0));
}

TEST_F(EditorTest, ShowAllFitsALargeDrawingAndLeavesASmallOneAtOne)
{
    BuildThreeDevices();
    m_editor->ShowAllGObjects();
    EXPECT_DOUBLE_EQ(m_editor->GetScale(), 1.0);
    m_page->resize(120, 90);
    m_editor->ShowAllGObjects();
    EXPECT_LT(m_editor->GetScale(), 1.0);
    EXPECT_LE(m_editor->GetAreaSize().cx, 118);
    EXPECT_LE(m_editor->GetAreaSize().cy, 88);
}

TEST_F(EditorTest, PaintShowsBackgroundShapesAndTheScrolledPicture)
{
    BuildThreeDevices();
    CGObject* device = Apparatus("A1");
    const CRect r = device->GetRect().rect;
    QImage image = m_editor->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(m_editor->width() - 2, m_editor->height() - 2)),
              ToColor(m_editor->GetBackColor()));
    EXPECT_EQ(QColor(image.pixel(r.left + 3, r.top + 20)), ToColor(device->GetColor()));

    QTest::mousePress(m_editor, Qt::MiddleButton, {}, QPoint(300, 300));
    QTest::mouseMove(m_editor, QPoint(350, 300));
    QTest::mouseRelease(m_editor, Qt::MiddleButton, {}, QPoint(350, 300));
    image = m_editor->grab().toImage();
    EXPECT_NE(QColor(image.pixel(r.left + 3, r.top + 20)), ToColor(device->GetColor()));
    EXPECT_EQ(QColor(image.pixel(r.left + 53, r.top + 20)), ToColor(device->GetColor()));
}

TEST(EditorPaintTest, NoFullPaintWhileADragIsUnderWay)
{
    QWidget owner;
    QWidget page(&owner);
    page.resize(600, 400);
    auto* editor = new CCountingEditor(&page);
    editor->resize(600, 400);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    Element::MapElementBox boxes;
    boxes["B"]["S"]["A1"] = Device(2);
    editor->InitGraphObjects(boxes);
    editor->grab();
    CGObjects& objects = editor->GetObjects();
    CGObject* device = nullptr;
    for (CGObject* obj = objects.GetFirst(); obj; obj = objects.GetNext()) {
        device = obj->GetKind() == GK_APPARATUS ? obj : device;
    }
    const CRect r = device->GetRect().rect;
    const QPoint body(r.left + 6, r.top + 6);
    QTest::mouseClick(editor, Qt::LeftButton, {}, body);
    editor->grab();
    QTest::mousePress(editor, Qt::LeftButton, {}, body);
    QTest::mouseMove(editor, body + QPoint(5, 5));
    const int draws = editor->m_nDraws;
    editor->grab();
    editor->repaint();
    EXPECT_TRUE(editor->IsTracking());
    EXPECT_EQ(editor->m_nDraws, draws);
    QTest::mouseRelease(editor, Qt::LeftButton, {}, body + QPoint(5, 5));
    editor->grab();
    EXPECT_GT(editor->m_nDraws, draws);
}

} // namespace VX_GEditor::Testing
