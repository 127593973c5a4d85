#include "platform/core/littleendian.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/documentfile.h"
#include "platform/draxon/hosttable.h"
#include "platform/draxon/tests/hostfixture.h"

#include <QDomDocument>
#include <QFile>
#include <QImage>

#include <zlib.h>

using namespace Draxon;

namespace {

QByteArray ReadAll(const QString& sPath)
{
    QFile f(sPath);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << sPath.toStdString();
    return f.readAll();
}

CObjectData TableObject(const CTableData& table, const QPointF& at)
{
    CObjectData d;
    d.eType = EObjType::Table;
    d.points = {at};
    d.table = table;
    return d;
}

void SetText(CTableData& table, int r, int c, const QString& s, const CTableFont& font = {})
{
    CTableTextItem& item = table.Cell(r, c)->lines.front().items.front();
    item.sText = s;
    item.font = font;
}

} // namespace

class HostTableTest : public CHostTest
{
};

TEST_F(HostTableTest, CellsGrowToTheirTextOnlyWhereTheirFormatMovesTheBorder)
{
    IDocument* pDoc = NewSheet();
    CTableData table(2, 3, 5.0, 4.0, 0);
    const QString sLong = QStringLiteral("Потенциальный узел");
    SetText(table, 0, 0, sLong);
    // Column 1 narrows its text instead, column 2 keeps its row height.
    SetText(table, 0, 1, sLong);
    table.Cell(0, 1)->format.nHorizontal = 1;
    table.Cell(1, 2)->format.nVertical = 1;
    CTableFont big;
    big.dHeight = 10.0;
    SetText(table, 1, 2, QStringLiteral("X"), big);
    IDrawingObject* pTable = pDoc->AddObject(TableObject(table, {10, 100}));
    const CTableData& drawn = pTable->Data().table;
    const double dText = MeasureTableLine(drawn.Cell(0, 0)->lines.front()).width();
    EXPECT_GT(dText, 20.0);
    EXPECT_DOUBLE_EQ(drawn.Width(0), dText + 2 * CTableData::kMargin);
    EXPECT_DOUBLE_EQ(drawn.Width(1), 4.0);
    EXPECT_GT(drawn.Width(2), 4.0); // the big "X" widens its column
    EXPECT_DOUBLE_EQ(drawn.Height(0), 5.0);
    EXPECT_DOUBLE_EQ(drawn.Height(1), 5.0);
    // The box reaches down from the top-left corner.
    const QRectF box = pTable->BoundingBox();
    EXPECT_DOUBLE_EQ(box.left(), 10.0);
    EXPECT_DOUBLE_EQ(box.bottom(), 100.0);
    EXPECT_DOUBLE_EQ(box.top(), 90.0);

    // A turned text grows its row.
    CTableData turned(1, 1, 5.0, 7.0, 1);
    turned.Cell(0, 0)->AddLine(2, sLong);
    IDrawingObject* pTurned = pDoc->AddObject(TableObject(turned, {0, 0}));
    EXPECT_GT(pTurned->Data().table.Height(0), 20.0);
    EXPECT_EQ(pTurned->Data().table.Cell(0, 0)->lines.size(), 1u);
}

TEST_F(HostTableTest, MergesAreClippedAndNeverOverlap)
{
    CTableData table(4, 2, 5.0, 10.0, 2);
    SetText(table, 2, 0, QStringLiteral("дальше"));
    EXPECT_TRUE(table.Merge({1, 0, 5, 0})); // clipped to the last row
    ASSERT_EQ(table.Merges().size(), 1u);
    EXPECT_EQ(table.Merges().front(), (CTableRange{1, 0, 3, 0}));
    EXPECT_TRUE(table.Cell(2, 0)->lines.front().Text().isEmpty());
    EXPECT_FALSE(table.Merge({0, 0, 1, 1}));
    EXPECT_FALSE(table.Merge({0, 1, 0, 1}));
    EXPECT_FALSE(table.Merge({7, 0, 9, 0}));
    EXPECT_EQ(table.CellBox(3, 0), QRectF(0, -20, 10, 15));
}

TEST_F(HostTableTest, BadTablesAreRefused)
{
    IDocument* pDoc = NewSheet();
    EXPECT_THROW(CTableData(0, 2, 5, 5, 0), CVXError);
    EXPECT_THROW(CTableData(1, 1, 5, 5, 3), CVXError);
    CTableData table(1, 1, 5, 5, 0);
    EXPECT_THROW(table.SetBorder({0, 0, 0, 0}, 0, 8, 1), CVXError);
    table.SetWidth(0, 0.0);
    EXPECT_THROW(pDoc->AddObject(TableObject(table, {0, 0})), CVXError);
    CObjectData segment = Make(EObjType::Segment, {{0, 0}, {1, 1}});
    segment.table = CTableData(1, 1, 5, 5, 0);
    EXPECT_THROW(pDoc->AddObject(segment), CVXError);
}

TEST_F(HostTableTest, TableSurvivesTheDocumentFileAndDamageIsRefused)
{
    IDocument* pDoc = NewSheet();
    CTableData table(3, 2, 6.0, 12.344, 0);
    CTableFont font;
    font.sName = QStringLiteral("DejaVu Serif");
    font.dHeight = 2.5;
    font.dNarrowing = 0.8;
    font.nColour = 0x0000FF;
    font.bBold = font.bUnderline = true;
    SetText(table, 0, 0, QStringLiteral("№"), font);
    table.Cell(1, 1)->AddLine(2, QStringLiteral("X1"));
    table.Cell(2, 0)->lines.front().nSetting = 0;
    table.SetFormat({1, 0, 2, 1}, CTableCellFormat{1, 2, 1});
    table.Merge({1, 0, 2, 0});
    table.SetBorder({0, 0, 2, 1}, 0, 6, 1);
    table.SetBorder({1, 0, 2, 1}, 1, 5, 0);
    IDrawingObject* pTable = pDoc->AddObject(TableObject(table, {5, 50}));
    const CObjectData saved = pTable->Data();
    const QString sPath = TempPath("table.dxd");
    pDoc->SaveAs(sPath);
    pDoc->Close();

    IDocument* pRead = App().OpenDocument(sPath);
    const auto objects = pRead->Objects();
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects.front()->Data(), saved);
    pRead->Close();

    // One changed byte inside the table record with a fresh checksum: an impossible border
    // code must refuse the file, not half-read it.
    QByteArray data = ReadAll(sPath);
    const QByteArray needle = QByteArray::fromHex("0100000005000000"); // setting 1, code 5
    const qsizetype nAt = data.lastIndexOf(needle);
    ASSERT_GT(nAt, 0);
    data[nAt + 4] = 9;
    const QByteArray payload = data.mid(CDocumentFile::kHeaderSize);
    VXBytes::storeLE(
        static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(payload.constData()), uInt(payload.size()))),
        reinterpret_cast<unsigned char*>(data.data()) + 12);
    QFile out(sPath);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(data);
    out.close();
    try {
        App().OpenDocument(sPath);
        FAIL() << "a damaged file was read";
    } catch (const CVXError& e) {
        EXPECT_EQ(e.Code(), errHostDamaged);
    }
}

TEST_F(HostTableTest, SheetWithATableRendersItsTextsAndFrame)
{
    IDocument* pDoc = NewSheet();
    pDoc->SetSheetSize(QSizeF(100, 50));
    CTableData table(2, 2, 8.0, 20.0, 0);
    SetText(table, 0, 0, QStringLiteral("XT1"));
    table.Cell(1, 1)->AddLine(2, QStringLiteral("ВВЕРХ"));
    pDoc->AddObject(TableObject(table, {10, 40}));
    const QString sSvg = TempPath("table.svg");
    pDoc->RenderSvg(sSvg);
    QDomDocument svg;
    ASSERT_TRUE(svg.setContent(ReadAll(sSvg)));
    const QString sText = svg.toString();
    EXPECT_TRUE(sText.contains("XT1"));
    EXPECT_TRUE(sText.contains(QStringLiteral("ВВЕРХ")));
    const QString sPng = TempPath("table.png");
    pDoc->RenderPng(sPng, 254);
    QImage image;
    ASSERT_TRUE(image.load(sPng));
    // The table's left line at x = 10 mm, between y = 40 and 24 mm (10 to 26 mm from the top).
    EXPECT_LT(image.pixelColor(100, 180).lightness(), 128);
    EXPECT_EQ(image.pixelColor(400, 140), QColor(Qt::white)); // inside the empty cell (0, 1)
    const QString sPdf = TempPath("table.pdf");
    pDoc->RenderPdf(sPdf);
    EXPECT_TRUE(ReadAll(sPdf).startsWith("%PDF"));
}

TEST_F(HostTableTest, BordersHideAndShowTheLinesOfTheirRange)
{
    IDocument* pDoc = NewSheet();
    pDoc->SetSheetSize(QSizeF(100, 50));
    CTableData table(2, 2, 10.0, 20.0, 2);
    // Hide everything, then show the outer frame only: no line between the columns.
    table.SetBorder({0, 0, 1, 1}, 0, 7, 0);
    table.SetBorder({0, 0, 1, 1}, 0, 6, 1);
    pDoc->AddObject(TableObject(table, {10, 40}));
    const QString sPng = TempPath("borders.png");
    pDoc->RenderPng(sPng, 254);
    QImage image;
    ASSERT_TRUE(image.load(sPng));
    EXPECT_LT(image.pixelColor(100, 150).lightness(), 128);   // left edge x = 10
    EXPECT_LT(image.pixelColor(500, 150).lightness(), 128);   // right edge x = 50
    EXPECT_EQ(image.pixelColor(300, 150), QColor(Qt::white)); // inner line x = 30 hidden
    EXPECT_EQ(image.pixelColor(200, 200), QColor(Qt::white)); // inner line y = 30 hidden
}
