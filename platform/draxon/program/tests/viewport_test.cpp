#include "platform/draxon/program/viewport.h"

#include <gtest/gtest.h>

using namespace Draxon;

TEST(ViewportTest, AnA3SheetFitsCentredIn1280By800)
{
    CViewport view;
    view.SetSheetSize(QSizeF(420, 297));
    view.Fit(QSizeF(1280, 800));
    // The height limits: 780 pixels for 297 mm.
    EXPECT_DOUBLE_EQ(view.Scale(), 780.0 / 297.0);
    EXPECT_DOUBLE_EQ(view.Origin().y(), 10.0);
    EXPECT_DOUBLE_EQ(view.Origin().x(), (1280 - 420 * 780.0 / 297.0) / 2);
    // Corners and centre of the sheet (y upwards) land where they should.
    EXPECT_EQ(view.WidgetRect(QRectF(0, 0, 420, 297)).toRect(),
              QRectF(view.Origin(), QSizeF(420, 297) * view.Scale()).toRect());
    const QPointF centre = view.SheetPoint(QPointF(640, 400));
    EXPECT_NEAR(centre.x(), 210, 1e-9);
    EXPECT_NEAR(centre.y(), 148.5, 1e-9);
    EXPECT_NEAR(view.SheetPoint(QPointF(640, 10)).y(), 297, 1e-9);
}

TEST(ViewportTest, ZoomKeepsTheSheetPointUnderTheCursorAndStaysWithinItsLimits)
{
    CViewport view;
    view.SetSheetSize(QSizeF(420, 297));
    view.Fit(QSizeF(1280, 800));
    for (const QPointF cursor : {QPointF(0, 0), QPointF(640, 400), QPointF(1100, 37.5)}) {
        for (const double dFactor : {1.25, 0.8, 7.0}) {
            const QPointF before = view.SheetPoint(cursor);
            view.ZoomAt(cursor, dFactor);
            const QPointF after = view.SheetPoint(cursor);
            EXPECT_NEAR(after.x(), before.x(), 1e-9);
            EXPECT_NEAR(after.y(), before.y(), 1e-9);
        }
    }
    const QPointF cursor(300, 200);
    const QPointF point = view.SheetPoint(cursor);
    view.ZoomAt(cursor, 1e12);
    EXPECT_EQ(view.Scale(), CViewport::kMaxScale);
    EXPECT_NEAR(view.SheetPoint(cursor).x(), point.x(), 1e-9);
    view.ZoomAt(cursor, 1e-12);
    EXPECT_EQ(view.Scale(), CViewport::kMinScale);
}

TEST(ViewportTest, PanMovesTheSheetWithTheMouse)
{
    CViewport view;
    view.SetSheetSize(QSizeF(297, 210));
    view.Fit(QSizeF(800, 600));
    const QPointF grabbed = view.SheetPoint(QPointF(100, 100));
    view.Pan(QPointF(30, -20));
    const QPointF moved = view.SheetPoint(QPointF(130, 80));
    EXPECT_NEAR(moved.x(), grabbed.x(), 1e-9);
    EXPECT_NEAR(moved.y(), grabbed.y(), 1e-9);
}
