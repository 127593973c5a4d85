#include "platform/draxon/outlinesearch.h"
#include "platform/draxon/tests/hostfixture.h"

#include <QImage>

using namespace Draxon;

using OutlineSearchTest = CHostTest;

TEST_F(OutlineSearchTest, SmallestClosedOutlineAroundThePointWins)
{
    IDocument* pDoc = NewSheet();
    CObjectData square = Make(EObjType::Polyline, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    square.bClosed = true;
    pDoc->AddObject(square);
    pDoc->AddObject(Make(EObjType::Circle, {{50, 50}}, 10));
    // Open polylines and segments bound nothing.
    pDoc->AddObject(Make(EObjType::Polyline, {{0, 0}, {5, 0}, {5, 5}, {0, 5}}));
    pDoc->AddObject(Make(EObjType::Segment, {{1, 1}, {4, 4}}));

    const auto inCircle = FindOutlineAround(*pDoc, {52, 48});
    ASSERT_TRUE(inCircle);
    EXPECT_NEAR(inCircle->boundingRect().width(), 20, 0.1);

    const auto inSquare = FindOutlineAround(*pDoc, {2, 2});
    ASSERT_TRUE(inSquare);
    EXPECT_EQ(inSquare->boundingRect(), QRectF(0, 0, 100, 100));

    EXPECT_FALSE(FindOutlineAround(*pDoc, {200, 200}));
}

TEST_F(OutlineSearchTest, SolidHatchFillsItsOutlineInItsColour)
{
    IDocument* pDoc = NewSheet();
    pDoc->SetSheetSize(QSizeF(100, 50));
    CObjectData fill = Make(EObjType::Hatch, {{10, 10}, {40, 10}, {40, 40}, {10, 40}});
    fill.style.nColour = 0xFFFF0000;
    fill.props[kHatchSolid] = 1;
    fill.props[kHatchStyle] = 7;
    IDrawingObject* pFill = pDoc->AddObject(fill);
    EXPECT_EQ(pFill->Data().props[kHatchStyle], 7);

    const QString sPath = TempPath("fill.png");
    pDoc->RenderPng(sPath, 254);
    QImage image;
    ASSERT_TRUE(image.load(sPath));
    // (25, 25) on the sheet is 25 mm from the top.
    EXPECT_EQ(image.pixelColor(250, 250), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(600, 250), QColor(Qt::white));

    // Saved and read back, the mark and the style stay.
    const QString sFile = TempPath("fill.drx");
    pDoc->SaveAs(sFile);
    pDoc->Close();
    IDocument* pRead = App().OpenDocument(sFile);
    ASSERT_NE(pRead, nullptr);
    const auto objects = pRead->Objects();
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects.front()->Data().props, fill.props);
}

TEST_F(OutlineSearchTest, SolidFillBoundedByACircle)
{
    IDocument* pDoc = NewSheet();
    pDoc->SetSheetSize(QSizeF(100, 50));
    CObjectData dot = Make(EObjType::Hatch, {{30, 25}}, 5);
    dot.style.nColour = 0xFFFF0000;
    dot.props[kHatchSolid] = 1;
    IDrawingObject* pDot = pDoc->AddObject(dot);
    EXPECT_NEAR(pDot->BoundingBox().width(), 10, 1e-9);
    const auto outline = FindOutlineAround(*pDoc, {32, 26});
    ASSERT_TRUE(outline);
    EXPECT_NEAR(outline->boundingRect().width(), 10, 0.1);
    EXPECT_FALSE(FindOutlineAround(*pDoc, {34, 29})); // inside the box, outside the circle

    const QString sPath = TempPath("dot.png");
    pDoc->RenderPng(sPath, 254);
    QImage image;
    ASSERT_TRUE(image.load(sPath));
    EXPECT_EQ(image.pixelColor(300, 250), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(330, 220), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(345, 205), QColor(Qt::white)); // a corner of the box
    EXPECT_EQ(image.pixelColor(400, 250), QColor(Qt::white));

    // Saved and read back, the circle stays a circle.
    const QString sFile = TempPath("dot.drx");
    pDoc->SaveAs(sFile);
    pDoc->Close();
    IDocument* pRead = App().OpenDocument(sFile);
    ASSERT_NE(pRead, nullptr);
    const auto objects = pRead->Objects();
    ASSERT_EQ(objects.size(), 1u);
    const CObjectData& read = objects.front()->Data();
    EXPECT_EQ(read.eType, EObjType::Hatch);
    EXPECT_EQ(read.points, dot.points);
    EXPECT_EQ(read.dRadius, 5.0);
    EXPECT_EQ(read.props, dot.props);
}
