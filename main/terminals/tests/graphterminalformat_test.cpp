#include "main/entry/streams/streamvalues.h"
#include "main/terminals/graphterminalformat.h"
#include "platform/core/vxerror.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using Format = CGraphTerminalFormat;

std::vector<std::int32_t> Kinds(const Format& format)
{
    std::vector<std::int32_t> kinds;
    for (const auto& column : format.m_header.m_columns)
        kinds.push_back(column.m_nKind);
    return kinds;
}

// A font written field by field, as a hand-made stream holds it.
void PutFont(omemstream& out, std::int32_t nBold, double dHeight, const char* pszFace)
{
    WriteValue(out, nBold);
    WriteValue(out, std::int32_t(0));
    WriteValue(out, std::int32_t(1));
    WriteValue(out, dHeight);
    WriteValue(out, 0.8);
    WriteValue(out, std::int32_t(255));
    WriteString(out, QString::fromUtf8(pszFace));
}

void PutColumn(omemstream& out, std::int32_t nVisible, double dWidth, std::int32_t nKind,
               const QString& sCaption)
{
    WriteValue(out, nVisible);
    WriteValue(out, dWidth);
    WriteValue(out, nKind);
    WriteString(out, sCaption);
    WriteValue(out, std::int32_t(1));
    WriteValue(out, std::int32_t(0));
    WriteValue(out, std::int32_t(2));
}

// A whole format record of the version; nCount columns (13 before 284, when no count is
// stored), column i of kind nCount - 1 - i, visible, captioned "C<i>".
QByteArray MakeRecord(std::uint32_t nVersion, std::uint32_t nCount, bool bWithRows = true)
{
    omemstream out;
    WriteValue(out, 7.5);
    PutFont(out, 1, 3.5, "Шрифт");
    WriteValue(out, std::int32_t(0));
    if (nVersion >= 284)
        WriteValue(out, nCount);
    for (std::uint32_t i = 0; i < nCount; ++i)
        PutColumn(out, 1, 10.0 + i, std::int32_t(nCount - 1 - i), QStringLiteral("C%1").arg(i));
    if (bWithRows) {
        WriteValue(out, 6.25);
        PutFont(out, 0, 2.5, "Rows");
        WriteValue(out, std::int32_t(1));
        WriteValue(out, std::int32_t(1));
        WriteValue(out, std::int32_t(2));
        if (nVersion >= 284)
            PutFont(out, 1, 4.0, "Tier");
    }
    return out.bytes();
}

void Load(Format& format, const QByteArray& bytes, std::uint32_t nVersion)
{
    imemstream in(bytes);
    format.Load(in, nVersion);
    EXPECT_EQ(in.remaining(), 0u);
}

QByteArray Saved(const Format& format)
{
    omemstream out;
    format.Save(out);
    return out.bytes();
}

} // namespace

TEST(GraphTerminalFormat, NewFormatHasTheTwentyThreeKindsInOrder)
{
    const Format format;
    ASSERT_EQ(format.m_header.m_columns.size(), 23u);
    const std::vector<int> visible = {2, 5, 7, 10, 21};
    for (int p = 0; p < 23; ++p) {
        const auto* pColumn = format.GetColumn(p);
        ASSERT_NE(pColumn, nullptr);
        EXPECT_EQ(pColumn->m_nKind, p);
        EXPECT_EQ(pColumn->m_strCaption, Format::KindName(p));
        EXPECT_EQ(pColumn->m_bVisible != 0, std::count(visible.begin(), visible.end(), p) == 1)
            << p;
        EXPECT_EQ(pColumn->m_dWidth, 0.0);
    }
    EXPECT_EQ(format.GetColumn(23), nullptr);
    EXPECT_EQ(format.GetColumn(-1), nullptr);
    EXPECT_EQ(Format::KindName(0), QStringLiteral("Тип кабеля (входной)"));
    EXPECT_EQ(Format::KindName(16), QStringLiteral("УГО перемычки"));
    EXPECT_EQ(Format::KindName(22), QStringLiteral("Контакт (копия)"));
    EXPECT_EQ(Format::KindName(23), QStringLiteral("Unknown"));
    EXPECT_EQ(Format::KindName(-1), QStringLiteral("Unknown"));
    EXPECT_EQ(format.m_header.m_dHeight, 5.0);
    EXPECT_EQ(format.m_header.m_bShowHeader, 1);
    EXPECT_EQ(format.m_rows.m_dHeight, 5.0);
    EXPECT_EQ(format.m_rows.m_font.m_strFaceName, QStringLiteral("GOST type A"));
    EXPECT_EQ(format.m_rows.m_font.m_dNarrowing, 1.0);
}

TEST(GraphTerminalFormat, DefaultColumnMapMovesJumperSymbolAndContacts)
{
    Format format;
    format.BuildDefaultColumnMap();
    EXPECT_EQ(Kinds(format),
              (std::vector<std::int32_t>{0,  1,  2,  16, 3,  4,  5,  21, 6,  7,  8, 9,
                                         10, 11, 12, 13, 22, 14, 15, 17, 18, 19, 20}));
    EXPECT_EQ(format.GetColumn(3)->m_strCaption, QStringLiteral("УГО перемычки"));
    EXPECT_EQ(format.GetColumn(7)->m_strCaption, QStringLiteral("Контакт"));
    EXPECT_EQ(format.GetColumn(16)->m_strCaption, QStringLiteral("Контакт (копия)"));
    EXPECT_EQ(format.m_kindPositions, (std::map<std::int32_t, int>{{16, 2}, {21, 5}, {22, 13}}));

    // Without the jumper-symbol column at its own place the contacts go one further.
    Format moved;
    moved.SwapColumns(16, 0);
    moved.BuildDefaultColumnMap();
    EXPECT_EQ(Kinds(moved), (std::vector<std::int32_t>{16, 1,  2,  3,  4,  5,  6, 21, 7,  8,  9, 10,
                                                       11, 12, 13, 14, 22, 15, 0, 17, 18, 19, 20}));
    // The working map travels with a copy.
    const Format copy(format);
    EXPECT_EQ(copy.m_columnOrder.size(), 23u);
}

TEST(GraphTerminalFormat, SwapColumnsExchangesWholeColumnsOnly)
{
    struct Case
    {
        int i, j, nResult;
    };
    for (const Case c : {Case{3, 3, 0}, Case{0, 23, 0}, Case{-1, 2, 0}, Case{23, 23, 0},
                         Case{1, 4, 1}, Case{22, 0, 1}}) {
        Format format;
        format.GetColumn(1)->m_dWidth = 12.5;
        format.GetColumn(1)->m_nHorizontal = 2;
        const Format before(format);
        EXPECT_EQ(format.SwapColumns(c.i, c.j), c.nResult) << c.i << "," << c.j;
        if (c.nResult == 0) {
            EXPECT_EQ(Saved(format), Saved(before));
            continue;
        }
        EXPECT_EQ(format.GetColumn(c.i)->m_nKind, before.GetColumn(c.j)->m_nKind);
        EXPECT_EQ(format.GetColumn(c.j)->m_nKind, before.GetColumn(c.i)->m_nKind);
        EXPECT_EQ(format.GetColumn(c.j)->m_dWidth, before.GetColumn(c.i)->m_dWidth);
        EXPECT_EQ(format.GetColumn(c.j)->m_nHorizontal, before.GetColumn(c.i)->m_nHorizontal);
        EXPECT_EQ(format.GetColumn(c.j)->m_strCaption, before.GetColumn(c.i)->m_strCaption);
    }
}

TEST(GraphTerminalFormat, ProjectColumnDefaultsNeedSevenFields)
{
    std::array<QString, 23> texts;
    texts[0] = QStringLiteral("0 16 12.5 1 1 2 Схема перемычек с пробелами");
    texts[1] = QStringLiteral("0 16 12.5 1 1 2"); // six fields: nothing changes
    texts[2] = QStringLiteral("1 4  0 0 1 Тип");  // an empty width field
    texts[3] = QStringLiteral("0 3 1.5 5 7 0 ");  // an empty caption
    Format format;
    format.ApplyProjectColumnDefaults({1, 1, 2}, texts);
    EXPECT_EQ(format.m_rows.m_cell.m_bSingleLine, 1);
    EXPECT_EQ(format.m_rows.m_cell.m_nVertical, 1);
    EXPECT_EQ(format.m_rows.m_cell.m_nHorizontal, 2);

    const auto* p0 = format.GetColumn(0);
    EXPECT_EQ(p0->m_bVisible, 0);
    EXPECT_EQ(p0->m_nKind, 16);
    EXPECT_EQ(p0->m_dWidth, 12.5);
    EXPECT_EQ(p0->m_bSingleLine, 1);
    EXPECT_EQ(p0->m_nVertical, 1);
    EXPECT_EQ(p0->m_nHorizontal, 2);
    EXPECT_EQ(p0->m_strCaption, QStringLiteral("Схема перемычек с пробелами"));

    const Format fresh;
    EXPECT_EQ(format.GetColumn(1)->m_nKind, 1);
    EXPECT_EQ(format.GetColumn(1)->m_strCaption, fresh.GetColumn(1)->m_strCaption);

    const auto* p2 = format.GetColumn(2);
    EXPECT_EQ(p2->m_bVisible, 1);
    EXPECT_EQ(p2->m_nKind, 4);
    EXPECT_EQ(p2->m_dWidth, 0.0);
    EXPECT_EQ(p2->m_bSingleLine, 0);
    EXPECT_EQ(p2->m_nVertical, 0);
    EXPECT_EQ(p2->m_nHorizontal, 1);
    EXPECT_EQ(p2->m_strCaption, QStringLiteral("Тип"));

    const auto* p3 = format.GetColumn(3);
    EXPECT_EQ(p3->m_nVertical, 1); // any value but "0" is 1
    EXPECT_EQ(p3->m_bSingleLine, 1);
    EXPECT_TRUE(p3->m_strCaption.isEmpty());
    // Columns without a text keep the new format's values.
    EXPECT_EQ(format.GetColumn(10)->m_strCaption, fresh.GetColumn(10)->m_strCaption);
}

TEST(GraphTerminalFormat, SavesTheRecordByteForByte)
{
    Format format;
    format.m_header.m_dHeight = 7.5;
    format.m_header.m_font.m_bBold = 1;
    format.m_header.m_font.m_bUnderline = 1;
    format.m_header.m_font.m_dHeight = 3.5;
    format.m_header.m_font.m_dNarrowing = 0.8;
    format.m_header.m_font.m_nColor = 255;
    format.m_header.m_font.m_strFaceName = QStringLiteral("Шрифт");
    format.m_header.m_bShowHeader = 0;
    for (std::uint32_t i = 0; i < 23; ++i) {
        auto& column = format.m_header.m_columns[i];
        column = {};
        column.m_bVisible = 1;
        column.m_dWidth = 10.0 + i;
        column.m_nKind = std::int32_t(22 - i);
        column.m_strCaption = QStringLiteral("C%1").arg(i);
        column.m_bSingleLine = 1;
        column.m_nHorizontal = 2;
        column.m_font.m_dHeight = 99.0; // a column's own font is not stored
    }
    format.m_rows.m_dHeight = 6.25;
    format.m_rows.m_font.m_dHeight = 2.5;
    format.m_rows.m_font.m_bUnderline = 1;
    format.m_rows.m_font.m_dNarrowing = 0.8;
    format.m_rows.m_font.m_nColor = 255;
    format.m_rows.m_font.m_strFaceName = QStringLiteral("Rows");
    format.m_rows.m_cell.m_bSingleLine = 1;
    format.m_rows.m_cell.m_nVertical = 1;
    format.m_rows.m_cell.m_nHorizontal = 2;
    format.m_rows.m_cell.m_font.m_bBold = 1;
    format.m_rows.m_cell.m_font.m_bUnderline = 1;
    format.m_rows.m_cell.m_font.m_dHeight = 4.0;
    format.m_rows.m_cell.m_font.m_dNarrowing = 0.8;
    format.m_rows.m_cell.m_font.m_nColor = 255;
    format.m_rows.m_cell.m_font.m_strFaceName = QStringLiteral("Tier");

    const QByteArray expected = MakeRecord(313, 23);
    EXPECT_EQ(Saved(format).toHex(), expected.toHex());
    // Header 8 + font 38 + flag 4 + count 4 + 23 columns (28 each and captions of 3 or 4
    // bytes), rows 8 + font 37 + cell 12 + its font 37: "Шрифт" is one byte a letter.
    EXPECT_EQ(expected.size(), 8 + 38 + 4 + 4 + 23 * 28 + 10 * 3 + 13 * 4 + 8 + 37 + 12 + 37);

    Format read;
    Load(read, expected, 313);
    EXPECT_EQ(Saved(read), expected);
    EXPECT_EQ(read.GetColumn(0)->m_nKind, 22);
    EXPECT_EQ(read.GetColumn(0)->m_font.m_dHeight, 5.0);
    EXPECT_EQ(read.m_rows.m_cell.m_font.m_strFaceName, QStringLiteral("Tier"));
}

TEST(GraphTerminalFormat, OlderStreamsByVersion)
{
    // Before 284: 13 columns without a count, the rows' cell without its font.
    Format old;
    Load(old, MakeRecord(280, 13), 280);
    for (int p = 0; p < 13; ++p) {
        EXPECT_EQ(old.GetColumn(p)->m_nKind, 12 - p);
        EXPECT_EQ(old.GetColumn(p)->m_strCaption, QStringLiteral("C%1").arg(p));
    }
    const Format fresh;
    for (int p = 13; p < 23; ++p)
        EXPECT_EQ(old.GetColumn(p)->m_strCaption, fresh.GetColumn(p)->m_strCaption);
    EXPECT_EQ(old.m_rows.m_cell.m_nHorizontal, 2);
    EXPECT_EQ(old.m_rows.m_cell.m_font.m_strFaceName, QStringLiteral("GOST type A"));
    EXPECT_EQ(old.GetColumn(21)->m_bVisible, 0);

    // 13 stored columns from 284 on fill positions 0 to 12 only.
    Format v290;
    Load(v290, MakeRecord(290, 13), 290);
    EXPECT_EQ(v290.GetColumn(12)->m_nKind, 0);
    EXPECT_EQ(v290.GetColumn(13)->m_nKind, 13);
    EXPECT_EQ(v290.GetColumn(13)->m_strCaption, fresh.GetColumn(13)->m_strCaption);
    EXPECT_EQ(v290.m_rows.m_cell.m_font.m_strFaceName, QStringLiteral("Tier"));

    // The first "Контакт" column is hidden below 312, wherever it stands.
    struct Case
    {
        std::uint32_t nVersion;
        int nVisibleContacts;
    };
    for (const Case c : {Case{300, 0}, Case{311, 0}, Case{312, 1}, Case{313, 1}}) {
        Format format;
        Load(format, MakeRecord(c.nVersion, 23), c.nVersion);
        ASSERT_EQ(format.GetColumn(1)->m_nKind, 21);
        EXPECT_EQ(format.GetColumn(1)->m_bVisible, c.nVisibleContacts) << c.nVersion;
        EXPECT_EQ(format.GetColumn(0)->m_bVisible, 1) << "Контакт (копия) stays";
    }
}

TEST(GraphTerminalFormat, DamagedRecordsAreRefusedAndChangeNothing)
{
    const Format fresh;
    const QByteArray good = MakeRecord(313, 23);
    // Every cut of a whole record.
    for (qsizetype n = 0; n < good.size(); ++n) {
        Format format;
        imemstream in(good.left(n));
        EXPECT_THROW(format.Load(in, 313), CVXError) << n;
        EXPECT_EQ(Saved(format), Saved(fresh)) << n;
    }
    // A column count above 23, or beyond the bytes left, before anything is read.
    QByteArray tooMany = MakeRecord(313, 23);
    QByteArray huge = tooMany;
    const qsizetype nCountAt = 8 + 4 * 3 + 8 * 2 + 4 + 6 + 4;
    qToLittleEndian(std::uint32_t(24), tooMany.data() + nCountAt);
    qToLittleEndian(std::uint32_t(0xFFFFFFFF), huge.data() + nCountAt);
    QByteArray beyond = MakeRecord(313, 3, false);
    qToLittleEndian(std::uint32_t(20), beyond.data() + nCountAt);
    for (const QByteArray& bytes : {tooMany, huge, beyond}) {
        Format format;
        imemstream in(bytes);
        try {
            format.Load(in, 313);
            ADD_FAILURE() << "loaded";
        } catch (const CVXError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Данные проекта повреждены")));
        }
        EXPECT_EQ(Saved(format), Saved(fresh));
    }
}

TEST(GraphTerminalFormat, RandomStreamsNeverReadPastTheirEnd)
{
    std::mt19937 random(31);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 1200);
    for (int n = 0; n < 300; ++n) {
        QByteArray bytes(length(random), '\0');
        for (char& c : bytes)
            c = char(byte(random));
        Format format;
        imemstream in(bytes);
        try {
            format.Load(in, 313);
            EXPECT_FALSE(in.fail());
            EXPECT_LE(format.m_header.m_columns.size(), 23u);
        } catch (const CVXError&) {
            EXPECT_EQ(Saved(format), Saved(Format()));
        }
    }
}
