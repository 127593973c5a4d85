#include "platform/draxon/sheetzones.h"
#include "platform/draxon/tests/hostfixture.h"

#include <limits>

using namespace Draxon;

TEST(SheetZones, ZonesDivideTheFrameInColumnsFromTheLeftAndRowsFromTheTop)
{
    // A4 landscape: frame 272 x 200 mm, five columns of 54.4 mm and four rows of 50 mm.
    const QRectF frame = FormatFrame(QRectF(0, 0, 297, 210));
    EXPECT_EQ(frame, QRectF(QPointF(20, 5), QPointF(292, 205)));
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        QPointF point;
        const char* szZone;
    } cases[] = {
        {{20, 205}, "A1"},       {{292, 5}, "D5"},   {{291.9, 5.1}, "D5"}, {{74.4, 155}, "B2"},
        {{74.39, 155.01}, "A1"}, {{150, 100}, "C3"}, {{19.99, 100}, ""},   {{100, 205.01}, ""},
        {{100, 4.99}, ""},       {{dNaN, 100}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("(%1, %2)").arg(c.point.x()).arg(c.point.y()).toStdString());
        EXPECT_EQ(FrameZone(frame, c.point), QString::fromLatin1(c.szZone));
    }
}

TEST(SheetZones, RowLettersLeaveOutIAndOAndStopAtZ)
{
    // 400 mm of frame height: eight rows, the ninth letter would be I.
    const QRectF frame = FormatFrame(QRectF(0, 0, 125, 410));
    EXPECT_EQ(FrameZone(frame, {80, 6}), "H2");
    const QRectF tall = FormatFrame(QRectF(0, 0, 75, 5010));
    EXPECT_EQ(FrameZone(tall, {50, 4900}), "A1");
    EXPECT_EQ(FrameZone(tall, {50, 6}), "Z1") << "at most 24 rows";
    EXPECT_EQ(FrameZone(FormatFrame(QRectF(0, 0, 20, 8)), {10, 4}), "") << "no frame";
}

using SheetZonesTest = CHostTest;

TEST_F(SheetZonesTest, DocumentAnswersTheZoneOfItsLayoutSheetAndTheCount)
{
    IDocument* pDoc = NewSheet();
    // A4 landscape, then A3 landscape (420 x 297) from x = 297.
    pDoc->AddLayoutSheet(CSheetFormat{3, false, 1, 0, 0, 2});
    std::int32_t nCount = 7;
    EXPECT_EQ(pDoc->ZoneText({150, 100}, nCount), "C3");
    EXPECT_EQ(nCount, 1);
    // The second sheet's frame: x from 317 to 712 (eight columns), y from 5 to 292 (six rows).
    EXPECT_EQ(pDoc->ZoneText({317 + 395.0 / 8 * 2.5, 10}, nCount), "F3");
    EXPECT_EQ(nCount, 1);
    EXPECT_EQ(pDoc->ZoneText({300, 100}, nCount), "") << "between frame and paper edge";
    EXPECT_EQ(nCount, 0);
    EXPECT_EQ(pDoc->ZoneText({-10, -10}, nCount), "");
    EXPECT_EQ(nCount, 0);

    IDocument* pFragment = App().AddDocument(EDocKind::Fragment);
    EXPECT_EQ(pFragment->ZoneText({150, 100}, nCount), "");
    EXPECT_EQ(nCount, -1);
    pDoc->Close();
    EXPECT_EQ(pDoc->ZoneText({150, 100}, nCount), "");
    EXPECT_EQ(nCount, -1);
}
