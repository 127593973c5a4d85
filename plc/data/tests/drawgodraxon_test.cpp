// The host painter: symbols drawn as objects of a real host document.
#include "platform/core/vxerror.h"
#include "platform/draxon/application.h"
#include "platform/draxon/draxonobject.h"
#include "plc/data/drawgodraxon.h"
#include "plc/data/goelementprp.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numbers>

using namespace Draxon;

namespace {

class DrawGODraxonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CApplication::Instance().CloseAllDocuments();
        m_pDoc = CApplication::Instance().AddDocument(EDocKind::Sheet);
        m_draw = CDrawGODraxon(m_pHost, m_pDoc);
    }
    void TearDown() override { CApplication::Instance().CloseAllDocuments(); }

    IDrawingObject* last() { return m_pDoc->Objects().back(); }

    IDraxonObject* m_pHost = &CDraxonObject::Instance();
    IDocument* m_pDoc = nullptr;
    CDrawGODraxon m_draw;
};

void expectBox(const QRectF& box, double x, double y, double w, double h)
{
    EXPECT_NEAR(box.x(), x, 1e-6);
    EXPECT_NEAR(box.y(), y, 1e-6);
    EXPECT_NEAR(box.width(), w, 1e-6);
    EXPECT_NEAR(box.height(), h, 1e-6);
}

} // namespace

TEST_F(DrawGODraxonTest, LinesAndRectanglesInMillimetresWithYUpwards)
{
    m_draw.Line(25, 40, 0, 0, 0x0000FF);
    ASSERT_EQ(last()->Type(), EObjType::Segment);
    EXPECT_EQ(last()->Data().points.front(), QPointF(2.5, -4.0));
    EXPECT_EQ(last()->Data().style.nLineStyle, 1);
    m_draw.Line(0, 0, 10, 0, 0, 3, 5);
    EXPECT_EQ(last()->Data().style.nLineStyle, 3);

    m_draw.Rect(30, 10, 10, 50, 0, true);
    ASSERT_EQ(last()->Type(), EObjType::Polyline);
    EXPECT_TRUE(last()->Data().bClosed);
    EXPECT_EQ(last()->Data().points.front(), QPointF(1.0, -5.0));
    expectBox(last()->BoundingBox(), 1.0, -5.0, 2.0, 4.0);
}

TEST_F(DrawGODraxonTest, EllipsesArcsCirclesAndTexts)
{
    m_draw.Ellipse(0, 0, 40, 20, 0, false, std::numbers::pi / 2);
    EXPECT_NEAR(last()->Data().dAngle, 90.0, 1e-9);
    // 4 by 2 mm turned by 90 degrees about its centre (2, -1).
    expectBox(last()->BoundingBox(), 1.0, -3.0, 2.0, 4.0);

    // The arc from the right end counter-clockwise to the top: a quarter.
    m_draw.Arc(0, 0, 40, 40, 40, 20, 20, 0, 0, 0.0);
    const auto& arc = last()->Data().points;
    EXPECT_NEAR(arc.front().x(), 4.0, 1e-9);
    EXPECT_NEAR(arc.front().y(), -2.0, 1e-9);
    EXPECT_NEAR(arc.back().x(), 2.0, 1e-9);
    EXPECT_NEAR(arc.back().y(), 0.0, 1e-9);

    m_draw.Circle(50, 30, 5, 0, true);
    EXPECT_EQ(last()->Type(), EObjType::Circle);
    EXPECT_EQ(last()->Data().dRadius, 0.5);
    EXPECT_EQ(last()->Data().style.nLineStyle, 1);

    m_draw.Text(10, 20, 50, 60, 0x0000FF, 35, QStringLiteral("КМ1"));
    EXPECT_EQ(last()->Type(), EObjType::Text);
    EXPECT_EQ(last()->Data().points.front(), QPointF(1.0, -6.0));
    EXPECT_EQ(last()->Data().dHeight, 3.5);
    EXPECT_EQ(last()->Data().sText, QStringLiteral("КМ1"));
    EXPECT_EQ(last()->Data().style.nColour, 0xFFFF0000u);
}

TEST_F(DrawGODraxonTest, FillsTheOutlineAroundThePoint)
{
    m_draw.Rect(0, 0, 100, 100, 0, false);
    m_draw.Fill(50, 50, 0x00FF00, 15);
    ASSERT_EQ(last()->Type(), EObjType::Hatch);
    EXPECT_EQ(last()->Data().props[kHatchSolid], 1);
    EXPECT_EQ(last()->Data().style.nColour, 0xFF00FF00u);
    expectBox(last()->BoundingBox(), 0, -10, 10, 10);

    m_draw.Fill(50, 50, 0, 0);
    EXPECT_EQ(last()->Data().props[kHatchSolid], 0);
    EXPECT_EQ(last()->Data().props[kHatchStyle], 0);

    const std::size_t nCount = m_pDoc->ObjectCount();
    EXPECT_THROW(m_draw.Fill(500, 500, 0, 3), CVXError);
    EXPECT_EQ(m_pDoc->ObjectCount(), nCount);
}

TEST_F(DrawGODraxonTest, WithoutDocumentOrHostNothingIsDrawn)
{
    for (CDrawGODraxon draw : {CDrawGODraxon(nullptr, m_pDoc), CDrawGODraxon(m_pHost, nullptr)}) {
        draw.Line(0, 0, 1, 1, 0);
        draw.Line(0, 0, 1, 1, 0, 1, 1);
        draw.Ellipse(0, 0, 1, 1, 0, false, 0);
        draw.Circle(0, 0, 1, 0, false);
        draw.Rect(0, 0, 1, 1, 0, false);
        draw.Arc(0, 0, 10, 10, 10, 5, 5, 0, 0, 0);
        draw.Text(0, 0, 1, 1, 0, 10, "a");
        draw.Fill(0, 0, 0, 15);
    }
    EXPECT_EQ(m_pDoc->ObjectCount(), 0u);
}

TEST_F(DrawGODraxonTest, SymbolDrawnIntoASheetAndRendered)
{
    CGOElementPRP symbol;
    symbol.GetSizeGO() = CSizeGOElementPRP(200, 100);
    symbol.AddLineVstav(50, LnVstavBoth);
    symbol.AddRectAbsFix(50, 20, 150, 80, 0, false);
    symbol.AddFillAbsFix(100, 30, 0x000000, 15);
    symbol.AddTextAbsFix(60, 60, 140, 75, 0, TxtPlain, 50, "KM");
    // A view whose origin lies 20 mm up the sheet, so that the symbol (y downwards from its
    // top) lies on the sheet.
    CViewData view;
    view.nNumber = 1;
    view.origin = QPointF(0, 20);
    m_pDoc->SetActiveView(m_pDoc->AddView(view));
    symbol.Draw(&m_draw, 20);

    // Frame (4), insert line with two extensions (3), two markers, rectangle, text, fill.
    std::map<EObjType, int> counts;
    for (IDrawingObject* pObject : m_pDoc->Objects())
        ++counts[pObject->Type()];
    EXPECT_EQ(counts[EObjType::Segment], 7);
    EXPECT_EQ(counts[EObjType::Circle], 2);
    EXPECT_EQ(counts[EObjType::Polyline], 1);
    EXPECT_EQ(counts[EObjType::Text], 1);
    EXPECT_EQ(counts[EObjType::Hatch], 1);
    for (IDrawingObject* pObject : m_pDoc->Objects(-1, false, EObjType::Circle))
        EXPECT_EQ(pObject->Data().style.nLineStyle, 1);

    QTemporaryDir dir;
    const QString sPath = dir.filePath(QStringLiteral("symbol.png"));
    m_pDoc->SetSheetSize(QSizeF(30, 20));
    m_pDoc->RenderPng(sPath, 254);
    QImage image;
    ASSERT_TRUE(image.load(sPath));
    // The solid black fill covers the rectangle (5..15 mm, 2..8 mm below the view's origin),
    // so the row 3 mm below the sheet's top is dark across it.
    int nDark = 0;
    for (int x = 60; x < 140; ++x)
        nDark += image.pixelColor(x, 30).lightness() < 100 ? 1 : 0;
    EXPECT_GT(nDark, 60);
}
