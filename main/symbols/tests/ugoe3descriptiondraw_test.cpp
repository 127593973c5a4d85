// Descriptions drawn on the real host: the symbol with its marker points, and its picture.

#include "main/entry/host/libraryattributes.h"
#include "main/entry/host/tests/picturefixture.h"
#include "main/symbols/tests/descriptiontesting.h"
#include "main/symgraphics/pointpairrecord.h"
#include "platform/draxon/idrawingobject.h"

#include <QFile>
#include <QImage>

using namespace Draxon;

namespace {

// A 30 by 15 symbol: one diagonal segment, two clamps and a mechanical point.
CUGOE3Description Diagonal()
{
    CUGOE3Description d;
    d.SetGUID(TestGuid(1));
    auto pSegment = std::make_unique<CLineSegObject>();
    pSegment->m_points = {CDPoint(0, 0), CDPoint(30, 15)};
    d.m_Graphics.AddObject(std::move(pSegment));
    d.AddClampPoint(0, 0, 1);
    d.AddClampPoint(0, 10, 2);
    d.AddMechanicalPoint(5, 0, 7);
    return d;
}

using DescriptionDrawTest = CHostPictureTest;

} // namespace

TEST_F(DescriptionDrawTest, MacroObjectHoldsGraphicsAndTaggedMarkerPoints)
{
    IDocument* pSheet = NewSheet();
    CUGOE3Description d = Diagonal();
    CPointPairRecord request;
    request.bMakeMacro = true;
    request.nMacroType = 5;
    request.bDrawMarkers = true;
    request.nObjectId = 42;
    request.nOrientation = 2;
    request.basePoint = CDPoint(100, 50);
    d.DrawInActiveDocument(pSheet, request);

    ASSERT_NE(request.nMacro, 0u);
    IDrawingObject* pMacro = pSheet->Object(request.nMacro);
    ASSERT_NE(pMacro, nullptr);
    EXPECT_EQ(pMacro->Data().sText, "1");
    EXPECT_EQ(pSheet->ObjectCount(), 1u) << "everything went into the macro object";
    struct SMarker
    {
        std::int32_t nKind;
        std::uint32_t nNumber;
        QPointF at;
    };
    std::vector<SMarker> markers;
    int nSegments = 0;
    for (IDrawingObject* pChild : pMacro->Children()) {
        if (pChild->Type() == EObjType::Segment)
            ++nSegments;
        if (pChild->Type() != EObjType::Point)
            continue;
        std::int32_t nKind = 0, nId = 0;
        const std::uint32_t nNumber = GetLibraryAttribute(pChild->Reference(), &nKind, &nId);
        EXPECT_EQ(nId, 42);
        markers.push_back({nKind, nNumber, pChild->Data().points.at(0)});
    }
    EXPECT_EQ(nSegments, 1);
    // Turned a quarter counter-clockwise about the origin, then moved to the base point.
    ASSERT_EQ(markers.size(), 3u);
    const SMarker expected[] = {{3, 1, {100, 50}}, {3, 2, {90, 50}}, {4, 7, {100, 55}}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(markers[i].nKind, expected[i].nKind);
        EXPECT_EQ(markers[i].nNumber, expected[i].nNumber);
        EXPECT_NEAR(markers[i].at.x(), expected[i].at.x(), 1e-9);
        EXPECT_NEAR(markers[i].at.y(), expected[i].at.y(), 1e-9);
    }
}

TEST_F(DescriptionDrawTest, PictureIsRenderedOnceInTheFirstAllowedOrientationWithAMargin)
{
    IDocument* pSheet = NewSheet();
    CUGOE3Description d = Diagonal();
    d.m_Orientations.fill(false); // none allowed: drawn as code 0
    ASSERT_TRUE(d.RenderImage(false));
    EXPECT_EQ(m_nMade, 1);
    // 30 by 15 with a fifteenth on every side (2 and 1), and the host's line width around.
    EXPECT_TRUE(d.GetPicture().contains("viewBox=\"0 0 34.5 17.5\""))
        << d.GetPicture().left(400).data();
    EXPECT_EQ(App().DocumentCount(), 1) << "the temporary document is closed";
    EXPECT_EQ(App().ActiveDocument(), pSheet);
    EXPECT_EQ(TempEntries(), QStringList()) << "no picture file is left behind";

    // A held picture is not rendered again unless asked.
    ASSERT_TRUE(d.RenderImage(false));
    EXPECT_EQ(m_nMade, 1);
    d.m_Orientations[2] = true; // a quarter turn
    ASSERT_TRUE(d.RenderImage(true));
    EXPECT_EQ(m_nMade, 2);
    EXPECT_TRUE(d.GetPicture().contains("viewBox=\"0 0 17.5 34.5\""));
}

TEST_F(DescriptionDrawTest, PictureFileIsWrittenWhereAskedOnly)
{
    CUGOE3Description d = Diagonal();
    EXPECT_FALSE(d.SaveImageToFile(QString()));
    EXPECT_EQ(m_nMade, 0);
    const QString sPath = m_temp.filePath("symbol.png");
    ASSERT_TRUE(d.SaveImageToFile(sPath));
    EXPECT_EQ(QImage(sPath).size(), QSize(345, 175)); // 10 dots per millimetre
    EXPECT_TRUE(d.GetPicture().isEmpty()) << "the held picture is not touched";
    EXPECT_FALSE(d.SaveImageToFile(m_temp.filePath("missing/symbol.svg")));
    EXPECT_EQ(App().DocumentCount(), 0);
    EXPECT_EQ(TempEntries(), QStringList{"symbol.png"});
}
