#include "platform/core/vxerror.h"
#include "platform/draxon/sheetrenderer.h"
#include "platform/draxon/tests/hostfixture.h"

#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QPainter>

using namespace Draxon;

namespace {

QByteArray ReadAll(const QString& sPath)
{
    QFile f(sPath);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << sPath.toStdString();
    return f.readAll();
}

} // namespace

class SheetRendererTest : public CHostTest
{
protected:
    // A 100 x 50 mm sheet: a thick red segment along y = 10 from x = 10 to 90, a text in a
    // macro, and a text on a hidden layer.
    IDocument* Sheet()
    {
        IDocument* pDoc = NewSheet();
        pDoc->SetSheetSize(QSizeF(100, 50));
        pDoc->SetLayer(CLayerData{2, "Скрытый", 0xFF000000, false});
        CObjectData segment = Make(EObjType::Segment, {{10, 10}, {90, 10}});
        segment.style.nColour = 0xFFFF0000;
        pDoc->AddObject(segment);
        pDoc->AddObject(Make(EObjType::Hatch, {{60, 30}, {90, 30}, {90, 45}, {60, 45}}, 0, {}, 1));
        IDrawingObject* pMacro = pDoc->AddObject(Make(EObjType::Macro, {{20, 30}}));
        pDoc->AddObject(Make(EObjType::Text, {{0, 0}}, 0, "KM1", 5), pMacro);
        pDoc->AddObject(Make(EObjType::Arc, {{0, 0}, {5, 0}, {0, 5}}), pMacro);
        CObjectData hidden = Make(EObjType::Text, {{50, 20}}, 0, "HIDDEN", 5);
        hidden.style.nLayer = 2;
        pDoc->AddObject(hidden);
        return pDoc;
    }
};

TEST_F(SheetRendererTest, SvgHoldsTheVisibleObjectsAtSheetSize)
{
    const QString sPath = TempPath("sheet.svg");
    Sheet()->RenderSvg(sPath);
    QDomDocument svg;
    ASSERT_TRUE(svg.setContent(ReadAll(sPath)));
    const QDomElement root = svg.documentElement();
    EXPECT_EQ(root.tagName(), "svg");
    EXPECT_EQ(root.attribute("viewBox"), "0 0 100 50");
    const QString sText = svg.toString();
    EXPECT_TRUE(sText.contains("KM1"));
    EXPECT_FALSE(sText.contains("HIDDEN"));
    EXPECT_TRUE(sText.contains("#ff0000"));
    EXPECT_GE(root.elementsByTagName("polyline").count() + root.elementsByTagName("path").count(),
              3);
}

TEST_F(SheetRendererTest, PngHasTheSheetSizeAndShowsTheDrawing)
{
    const QString sPath = TempPath("sheet.png");
    Sheet()->RenderPng(sPath, 254); // 10 pixels per millimetre
    QImage image;
    ASSERT_TRUE(image.load(sPath));
    EXPECT_EQ(image.size(), QSize(1000, 500));
    // y = 10 mm on the sheet is 40 mm from the top.
    const QColor onSegment = image.pixelColor(500, 400);
    EXPECT_GT(onSegment.red(), 200);
    EXPECT_LT(onSegment.green(), 100);
    EXPECT_EQ(image.pixelColor(500, 100), QColor(Qt::white));
    // The hatch draws lines inside its outline, not a fill.
    int nDark = 0;
    for (int x = 610; x < 890; ++x)
        nDark += image.pixelColor(x, 120).lightness() < 128 ? 1 : 0;
    EXPECT_GT(nDark, 5);
    EXPECT_LT(nDark, 200);
}

TEST_F(SheetRendererTest, PdfIsWrittenAsOnePage)
{
    const QString sPath = TempPath("sheet.pdf");
    Sheet()->RenderPdf(sPath);
    const QByteArray pdf = ReadAll(sPath);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 1);
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
}

TEST_F(SheetRendererTest, UnwritableTargetIsReported)
{
    IDocument* pDoc = Sheet();
    for (const QString& sName :
         {QString("none/a.svg"), QString("none/a.png"), QString("none/a.pdf")}) {
        SCOPED_TRACE(sName.toStdString());
        EXPECT_THROW(
            {
                if (sName.endsWith("svg"))
                    pDoc->RenderSvg(TempPath(sName));
                else if (sName.endsWith("png"))
                    pDoc->RenderPng(TempPath(sName));
                else
                    pDoc->RenderPdf(TempPath(sName));
            },
            CVXError);
    }
}

TEST_F(SheetRendererTest, SpecificationRendersItsTable)
{
    IDocument* pSpec = App().AddDocument(EDocKind::Specification);
    pSpec->SetTableCell(0, 0, "Поз.");
    pSpec->SetTableCell(0, 1, "Наименование");
    const QString sPath = TempPath("spec.svg");
    pSpec->RenderSvg(sPath);
    const QString sText = QString::fromUtf8(ReadAll(sPath));
    EXPECT_TRUE(sText.contains("Наименование"));
}

TEST_F(SheetRendererTest, TheRequirementsTextIsDrawn)
{
    IDocument* pDoc = NewSheet();
    CStampItem first;
    first.sText = "Провода ПВ3";
    CStampItem second = first;
    second.sText = "Жгут 2";
    pDoc->SetRequirements({{0, {{first}, {second}}}});
    const QString sPath = TempPath("requirements.svg");
    pDoc->RenderSvg(sPath);
    const QString sText = QString::fromUtf8(ReadAll(sPath));
    EXPECT_TRUE(sText.contains("Провода ПВ3"));
    EXPECT_TRUE(sText.contains("Жгут 2"));
}

TEST_F(SheetRendererTest, AnAreaPaintsOnlyTheObjectsReachingIntoItAndSelectionIsShown)
{
    IDocument* pDoc = NewSheet();
    pDoc->SetSheetSize(QSizeF(100, 50));
    IDrawingObject* pLeft = pDoc->AddObject(Make(EObjType::Segment, {{10, 10}, {30, 10}}));
    pDoc->AddObject(Make(EObjType::Segment, {{70, 10}, {90, 10}}));
    pDoc->Select(pLeft, true);
    auto paint = [&](const CRenderOptions& options) {
        QImage image(800, 400, QImage::Format_RGB32);
        image.fill(Qt::green);
        QPainter painter(&image);
        painter.scale(8, 8);
        CSheetRenderer(*static_cast<CDocument*>(pDoc)).Paint(painter, options);
        return image;
    };
    // Sheet y = 10 is image row (50 - 10) * 8; the line is two pixels wide around it.
    CRenderOptions options;
    options.area = QRectF(0, 0, 50, 50);
    options.bSelection = true;
    const QImage part = paint(options);
    EXPECT_EQ(part.pixelColor(160, 320), QColor(0, 120, 215)); // the selected segment
    EXPECT_EQ(part.pixelColor(640, 320), QColor(Qt::green));   // outside the area: untouched
    EXPECT_EQ(part.pixelColor(480, 80), QColor(Qt::green));
    EXPECT_EQ(part.pixelColor(240, 80), QColor(Qt::white));

    const QImage whole = paint({});
    EXPECT_EQ(whole.pixelColor(160, 320), QColor(Qt::black));
    EXPECT_EQ(whole.pixelColor(640, 320), QColor(Qt::black));
}

TEST_F(SheetRendererTest, InvisibleFragmentSavesItsDrawingAloneAsPicture)
{
    IDocument* pFirst = NewSheet();
    NewSheet();
    pFirst->Activate();
    IDocument* pDoc = App().AddDocument(EDocKind::Fragment, false);
    EXPECT_FALSE(pDoc->IsVisible());
    EXPECT_EQ(pDoc->FrameCount(), 0);
    EXPECT_EQ(App().ActiveDocument(), pDoc);

    // Left of and below the sheet's origin: the picture is the drawing's box, not the paper.
    IDrawingObject* pGroup = pDoc->AddObject(Make(EObjType::Group, {{0, 0}}));
    CObjectData red = Make(EObjType::Segment, {{-10, 0}, {20, 0}});
    red.style.nColour = 0xFFFF0000;
    pDoc->AddObject(red, pGroup);
    pDoc->AddObject(Make(EObjType::Segment, {{20, 0}, {20, 10}}), pGroup);
    pDoc->SetLayer(CLayerData{2, "Скрытый", 0xFF000000, false});
    CObjectData hidden = Make(EObjType::Point, {{500, 500}});
    hidden.style.nLayer = 2;
    pDoc->AddObject(hidden);

    // Box (-10, 0) to (20, 10) and a quarter millimetre around it: 30.5 x 10.5 mm.
    const QString sPng = TempPath("drawing.png");
    pDoc->SavePicture(sPng, CPictureParams{EPictureFormat::Png, 10.0});
    const QImage image(sPng);
    ASSERT_EQ(image.size(), QSize(305, 105));
    EXPECT_EQ(image.pixelColor(102, 102), QColor(Qt::red)); // (0, 0) of the drawing
    EXPECT_EQ(image.pixelColor(302, 50), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(image.dotsPerMeterX(), 10000);

    const QString sSvg = TempPath("drawing.svg");
    pDoc->SavePicture(sSvg, CPictureParams{EPictureFormat::Svg, 10.0});
    QDomDocument svg;
    ASSERT_TRUE(svg.setContent(ReadAll(sSvg)));
    EXPECT_EQ(svg.documentElement().attribute("viewBox"), "0 0 30.5 10.5");
    EXPECT_TRUE(svg.toString().contains("#ff0000"));

    // Closing the temporary document gives the activity back to the document active before.
    pDoc->Close();
    EXPECT_EQ(App().ActiveDocument(), pFirst);
}

TEST_F(SheetRendererTest, PictureOfNoDrawingOrOfABadResolutionOrPathIsRefused)
{
    IDocument* pDoc = App().AddDocument(EDocKind::Fragment, false);
    const QString sPath = TempPath("none.png");
    EXPECT_THROW(pDoc->SavePicture(sPath, {}), CVXError) << "nothing drawn";
    pDoc->AddObject(Make(EObjType::Point, {{1, 1}}));
    pDoc->SavePicture(sPath, {}); // a point alone still makes a picture
    EXPECT_EQ(QImage(sPath).size(), QSize(5, 5));
    for (const double dResolution : {0.0, -1.0, 100.0, std::nan("")})
        EXPECT_THROW(pDoc->SavePicture(TempPath("bad.png"), {EPictureFormat::Png, dResolution}),
                     CVXError)
            << dResolution;
    EXPECT_THROW(pDoc->SavePicture(TempPath("none/a.svg"), {EPictureFormat::Svg, 10}), CVXError);
    pDoc->AddObject(Make(EObjType::Point, {{5000, 1}}));
    EXPECT_THROW(pDoc->SavePicture(TempPath("huge.png"), {EPictureFormat::Png, 40}), CVXError)
        << "200,000 pixels wide";
    pDoc->AddObject(Make(EObjType::Point, {{1e12, 1}}));
    EXPECT_THROW(pDoc->SavePicture(TempPath("huge.svg"), {EPictureFormat::Svg, 10}), CVXError);
    EXPECT_FALSE(QFile::exists(TempPath("huge.svg")));
    EXPECT_FALSE(QFile::exists(TempPath("bad.png")));
    EXPECT_FALSE(QFile::exists(TempPath("huge.png")));
    IDocument* pSpec = App().AddDocument(EDocKind::Specification);
    EXPECT_THROW(pSpec->SavePicture(sPath, {}), CVXError);
}
