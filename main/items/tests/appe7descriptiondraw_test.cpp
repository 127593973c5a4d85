// View descriptions drawn on the real host: one view into its own host view, and the picture of
// all drawn views.

#include "main/entry/host/tests/picturefixture.h"
#include "main/items/appe7description.h"
#include "main/symgraphics/primitives.h"
#include "platform/draxon/idrawingobject.h"

#include <QImage>

using namespace Draxon;

namespace {

CObjectParserE7 Rectangle(std::uint32_t nIndex, const CDPoint& corner, double dWidth,
                          double dHeight, std::int32_t nFlags = 0)
{
    CObjectParserE7 view(nIndex);
    auto pRectangle = std::make_unique<CRectangleObject>();
    pRectangle->SetParameters(corner, dHeight, dWidth, 0, 0);
    view.AddObject(std::move(pRectangle));
    view.m_nFlags = nFlags;
    return view;
}

// Main view 30 by 15 at the origin, a rear template 15 by 15 beside it, and a generated view
// far away that pictures leave out.
CAppE7Description Views()
{
    CAppE7Description views;
    views.AddView(Rectangle(1, CDPoint(0, 0), 30, 15), 1);
    views.AddFasteningView(Rectangle(7, CDPoint(45, 0), 15, 15), 7);
    views.AddView(
        Rectangle(2, CDPoint(500, 500), 10, 10, std::int32_t(CObjectParserE7::kGeneratedBit)), 2);
    return views;
}

using ViewDescriptionDrawTest = CHostPictureTest;

} // namespace

TEST_F(ViewDescriptionDrawTest, AViewIsDrawnIntoTheHostViewItMakes)
{
    IDocument* pSheet = NewSheet();
    const std::int32_t nActive = pSheet->ActiveView();
    const int nViews = pSheet->ViewCount();
    CAppE7Description views = Views();
    CE7DrawContext context;
    context.bMakeView = true;
    views.DrawView(pSheet, context, 1);
    ASSERT_NE(context.nView, 0);
    EXPECT_EQ(pSheet->ViewCount(), nViews + 1);
    EXPECT_EQ(pSheet->ActiveView(), nActive) << "the view active before is active again";
    const std::vector<IDrawingObject*> drawn = pSheet->Objects(context.nView);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn.front()->Type(), EObjType::Polyline);
    EXPECT_EQ(drawn.front()->Data().points.size(), 4u);

    // Without the view of the index nothing is drawn and no host view is made.
    CE7DrawContext none;
    none.bMakeView = true;
    views.DrawView(pSheet, none, 3);
    EXPECT_EQ(none.nView, 0);
    EXPECT_EQ(pSheet->ViewCount(), nViews + 1);
}

TEST_F(ViewDescriptionDrawTest, ThePictureShowsTheDrawnViewsOnce)
{
    IDocument* pSheet = NewSheet();
    CAppE7Description views = Views();
    ASSERT_TRUE(views.BuildImage(false));
    EXPECT_EQ(m_nMade, 1);
    const QImage picture = QImage::fromData(views.GetPicture());
    ASSERT_FALSE(picture.isNull());
    // 60 by 15 with 3/150 on every side and the host's line width around, at 30 dots per
    // millimetre: far less than the generated view 500 mm away would need.
    EXPECT_NEAR(picture.width(), 30 * (60 * 1.04 + 0.5), 30);
    EXPECT_NEAR(picture.height(), 30 * (15 * 1.04 + 0.5), 30);
    EXPECT_EQ(App().DocumentCount(), 1) << "the temporary document is closed";
    EXPECT_EQ(App().ActiveDocument(), pSheet);
    EXPECT_EQ(TempEntries(), QStringList()) << "no picture file is left behind";
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());

    // A held picture is kept without the host unless asked.
    const QByteArray held = views.GetPicture();
    ASSERT_TRUE(views.BuildImage(false));
    EXPECT_EQ(m_nMade, 1);
    views.RemoveFasteningView(7);
    ASSERT_TRUE(views.BuildImage(true));
    EXPECT_EQ(m_nMade, 2);
    EXPECT_LT(QImage::fromData(views.GetPicture()).width(), picture.width());

    // Nothing drawn: no picture, and the held one stays.
    CAppE7Description generatedOnly;
    generatedOnly.AddView(
        Rectangle(2, CDPoint(0, 0), 10, 10, std::int32_t(CObjectParserE7::kGeneratedBit)), 2);
    EXPECT_FALSE(generatedOnly.BuildImage(true));
    EXPECT_TRUE(generatedOnly.GetPicture().isEmpty());
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());
}

// A drawing too large for the first resolution is written at the second after one message.
TEST_F(ViewDescriptionDrawTest, ATooLargePictureIsRetriedAtScaleOne)
{
    CAppE7Description wide;
    wide.AddView(Rectangle(1, CDPoint(0, 0), 3000, 10), 1);
    ASSERT_TRUE(wide.BuildImage(false));
    ASSERT_EQ(VXWin::CMessageBoxService::Shown().size(), 1u);
    EXPECT_EQ(VXWin::CMessageBoxService::Shown().front().sText,
              "!pDocument1->SaveAsToRasterFormat");
    EXPECT_NEAR(QImage::fromData(wide.GetPicture()).width(), 10 * (3000 * 1.04 + 0.5), 10);
}

TEST_F(ViewDescriptionDrawTest, ThePictureFileIsWrittenWhereAskedOnly)
{
    CAppE7Description views = Views();
    EXPECT_FALSE(views.SaveImageToFile(QString()));
    EXPECT_EQ(m_nMade, 0);
    const QString sPath = m_temp.filePath("vx_img.emf");
    ASSERT_TRUE(views.SaveImageToFile(sPath));
    EXPECT_FALSE(QImage(sPath, "PNG").isNull());
    EXPECT_TRUE(views.GetPicture().isEmpty()) << "the held picture is not touched";
    EXPECT_FALSE(views.SaveImageToFile(m_temp.filePath("missing/vx_img.emf")));
    EXPECT_FALSE(CAppE7Description().SaveImageToFile(m_temp.filePath("empty.emf")));
    EXPECT_EQ(App().DocumentCount(), 0);
    EXPECT_EQ(TempEntries(), QStringList{"vx_img.emf"});
}
