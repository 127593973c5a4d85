#include "main/symbols/tests/layoutsheetfixture.h"

#include "main/entry/streams/streamvalues.h"
#include "main/symbols/zonepartition.h"
#include "main/symbols/zpaxis.h"

namespace {

using ZonePartitionTest = LayoutSheetFixture;

// Column labels of the first pair of every column.
QStringList ColumnLabels(const CZonePartition& partition)
{
    QStringList labels;
    for (int a = 1; a <= partition.GetColumnCount(); ++a)
        labels << partition.GetColumnLabel(a, 1);
    return labels;
}

// Zone names row by row ("row label" + "column label"), rows joined by '|'.
QString ZoneNames(const CZonePartition& partition)
{
    QStringList rows;
    for (int b = 1; b <= partition.GetRowCount(); ++b) {
        QStringList row;
        for (int a = 1; a <= partition.GetColumnCount(); ++a)
            row << partition.GetRowLabel(a, b) + partition.GetColumnLabel(a, b);
        rows << row.join(' ');
    }
    return rows.join('|');
}

// A zones partition of 3 columns (borders 20, 50) and 2 rows (border 40) on 100 x 80.
void MakeThreeByTwo(CZonePartition& partition)
{
    partition.m_dHeight = 80;
    partition.AddColumnBorder(50);
    partition.AddColumnBorder(20);
    partition.AddRowBorder(40);
}

// The record as streams before the designation switches (218) or before the axes (219) held it.
QByteArray OldRecord(const CZonePartition& partition, std::uint32_t nVersion,
                     const QStringList& pairs = {})
{
    omemstream out;
    partition.CMacroObject::Save(out);
    WriteValue(out, partition.m_Origin.x);
    WriteValue(out, partition.m_Origin.y);
    WriteValue(out, partition.m_nMode);
    WriteValue(out, partition.m_dWidth);
    WriteValue(out, partition.m_dHeight);
    for (const std::int32_t n : {1, 1, 1, 1, 1, 1, 0, 1, 1})
        WriteValue(out, n);
    if (nVersion >= 219) {
        WriteValue(out, std::int32_t(1));
        WriteValue(out, std::int32_t(0));
    }
    WriteValue(out, std::int32_t(partition.GetColumnBorderCount()));
    for (int i = 1; i <= partition.GetColumnBorderCount(); ++i)
        WriteValue(out, partition.GetColumnBorder(i));
    WriteValue(out, std::int32_t(partition.GetRowBorderCount()));
    for (int i = 1; i <= partition.GetRowBorderCount(); ++i)
        WriteValue(out, partition.GetRowBorder(i));
    for (const QString& s : pairs) {
        WriteString(out, s);
        WriteString(out, QString());
        WriteValue(out, std::int32_t(2));
        WriteValue(out, std::int32_t(5));
        WriteValue(out, std::int32_t(6));
    }
    return out.bytes();
}

} // namespace

TEST(ZonePartitionLabels, FormatLabelWritesLettersAndNumbers)
{
    const struct
    {
        int nIndex;
        bool bLetters;
        int nStart;
        int nCount;
        bool bAscending;
        const char* pszText;
    } cases[] = {
        {1, true, 1, 5, true, "A"},    {26, true, 1, 30, true, "Z"},  {27, true, 1, 30, true, "AA"},
        {28, true, 1, 30, true, "AB"}, {52, true, 1, 60, true, "AZ"}, {53, true, 1, 60, true, "BA"},
        {1, true, 26, 3, true, "Z"},   {2, true, 26, 3, true, "AA"},  {1, false, 1, 3, false, "3"},
        {3, false, 1, 3, false, "1"},  {2, false, 7, 4, true, "8"},   {1, true, 1, 3, false, "C"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            CZonePartition::FormatLabel(c.nIndex, c.bLetters, c.nStart, c.nCount, c.bAscending),
            c.pszText)
            << c.nIndex << " from " << c.nStart;
}

TEST(ZonePartitionLabels, ColumnsAreLetteredInEitherDirectionFromTheirStart)
{
    CZonePartition partition(1, nullptr);
    EXPECT_EQ(partition.GetColumnCount(), 0) << "a new partition has an empty table";
    EXPECT_EQ(partition.GetColumnLabel(1, 1), "");
    MakeThreeByTwo(partition);
    partition.RebuildLabels();
    EXPECT_EQ(ColumnLabels(partition), QStringList({"A", "B", "C"}));
    EXPECT_EQ(partition.GetRowLabel(3, 2), "2");
    EXPECT_EQ(ZoneNames(partition), "1A 1B 1C|2A 2B 2C");
    partition.m_bColumnsLeftToRight = false;
    partition.RebuildLabels();
    EXPECT_EQ(ColumnLabels(partition), QStringList({"C", "B", "A"}));
    partition.m_bColumnsLeftToRight = true;
    partition.m_nColumnStart = 26;
    partition.RebuildLabels();
    EXPECT_EQ(ColumnLabels(partition), QStringList({"Z", "AA", "AB"}));
    EXPECT_EQ(partition.GetColumnLabel(4, 1), "") << "outside the table";
    EXPECT_EQ(partition.GetRowLabel(1, 3), "");
}

TEST(ZonePartitionLabels, OneDesignatedDirectionNumbersTheZones)
{
    const struct
    {
        bool bColumns;
        bool bLeftToRight;
        bool bTopToBottom;
        const char* pszNames;
    } cases[] = {
        {true, true, true, "1 2 3|4 5 6"},   {true, false, true, "3 2 1|6 5 4"},
        {true, true, false, "4 5 6|1 2 3"},  {true, false, false, "6 5 4|3 2 1"},
        {false, true, true, "1 3 5|2 4 6"},  {false, false, true, "5 3 1|6 4 2"},
        {false, true, false, "2 4 6|1 3 5"}, {false, false, false, "6 4 2|5 3 1"},
    };
    for (const auto& c : cases) {
        CZonePartition partition(1, nullptr);
        MakeThreeByTwo(partition);
        partition.m_bColumnLetters = false;
        partition.m_bDesignateColumns = c.bColumns;
        partition.m_bDesignateRows = !c.bColumns;
        partition.m_bColumnsLeftToRight = c.bLeftToRight;
        partition.m_bRowsTopToBottom = c.bTopToBottom;
        partition.RebuildLabels();
        EXPECT_EQ(ZoneNames(partition), c.pszNames)
            << c.bColumns << c.bLeftToRight << c.bTopToBottom;
    }
    CZonePartition both(1, nullptr);
    MakeThreeByTwo(both);
    EXPECT_EQ(both.ZoneNumber(1, 1), 0) << "both directions designated";
}

TEST(ZonePartitionBorders, LetteredBordersStopAtTwentySixColumns)
{
    for (const std::int32_t nMode : {CZonePartition::kAxesMode, CZonePartition::kZonesMode}) {
        CZonePartition partition(1, nullptr);
        partition.m_nMode = nMode;
        partition.m_bRowLetters = true;
        const int nAllowed = nMode == CZonePartition::kAxesMode ? 26 : 25;
        for (int i = 0; i < nAllowed; ++i) {
            ASSERT_EQ(partition.AddColumnBorder(i + 1.0), 1) << i;
            ASSERT_EQ(partition.AddRowBorder(i + 1.0), 1) << i;
        }
        EXPECT_EQ(partition.AddColumnBorder(99), 0);
        EXPECT_EQ(partition.AddRowBorder(99), 0);
        EXPECT_EQ(partition.GetColumnBorderCount(), nAllowed);
        partition.RebuildLabels();
        EXPECT_EQ(ColumnLabels(partition).last(), "Z");
        EXPECT_EQ(partition.GetRowLabel(1, partition.GetRowCount()), "Z");
        partition.m_bColumnLetters = false;
        EXPECT_EQ(partition.AddColumnBorder(99), 1) << "numbers have no limit";
    }
}

TEST(ZonePartitionBorders, BordersStaySortedAndTheTableFollowsThem)
{
    CZonePartition partition(1, nullptr);
    MakeThreeByTwo(partition);
    EXPECT_EQ(partition.GetColumnBorder(0), 0.0);
    EXPECT_EQ(partition.GetColumnBorder(1), 20.0);
    EXPECT_EQ(partition.GetColumnBorder(2), 50.0);
    EXPECT_EQ(partition.GetColumnBorder(3), 100.0) << "the width beyond the last";
    EXPECT_EQ(partition.GetRowBorder(2), 80.0);
    EXPECT_EQ(partition.SetColumnBorder(0, 5), 0);
    EXPECT_EQ(partition.SetColumnBorder(3, 5), 0);
    EXPECT_EQ(partition.SetRowBorder(1, 30), 1);
    EXPECT_EQ(partition.GetRowBorder(1), 30.0);
    partition.RebuildLabels();

    // Removing the first column border drops the first column of the table.
    ASSERT_EQ(partition.RemoveColumnBorder(0), 1);
    EXPECT_EQ(partition.GetColumnCount(), 2);
    EXPECT_EQ(ColumnLabels(partition), QStringList({"B", "C"}));
    EXPECT_EQ(partition.RemoveColumnBorder(5), 0);
    ASSERT_EQ(partition.RemoveRowBorder(0), 1);
    EXPECT_EQ(partition.GetRowCount(), 1);
    ASSERT_EQ(partition.RemoveColumnBorder(0), 1);
    EXPECT_EQ(partition.GetColumnCount(), 0) << "the last border of a zones partition empties it";

    CZonePartition axes(1, nullptr);
    axes.m_nMode = CZonePartition::kAxesMode;
    axes.AddColumnBorder(10);
    axes.AddRowBorder(10);
    EXPECT_EQ(axes.GetColumnCount(), 1);
    EXPECT_EQ(axes.GetRowCount(), 1);
    EXPECT_EQ(axes.RemoveColumnBorder(0), 0) << "an axes partition keeps one vertical axis";
    EXPECT_EQ(axes.RemoveRowBorder(0), 0) << "and one horizontal axis";
    axes.AddColumnBorder(30);
    EXPECT_EQ(axes.RemoveColumnBorder(0), 1);
    EXPECT_EQ(axes.GetColumnBorder(1), 30.0);
}

TEST_F(ZonePartitionTest, RecordRoundTripsWithLabelsAndAxes)
{
    CZonePartition partition(4, m_pSheet);
    partition.m_Origin = CDPoint(10, 200);
    partition.m_dWidth = 150;
    partition.m_bRowsTopToBottom = false;
    partition.m_bShowZoneLines = false;
    partition.m_nColumnStart = 3;
    for (const double x : {30.0, 60.0, 90.0})
        partition.AddColumnBorder(x);
    partition.RebuildLabels();
    auto pAxis = std::make_unique<CZPAxis>(9, m_pSheet, nullptr);
    pAxis->SetOrigin(CDPoint(5, 6));
    partition.SetAxis(std::move(pAxis));
    omemstream out;
    partition.Save(out);

    CZonePartition loaded(0, nullptr);
    std::size_t nRemaining = 1;
    ASSERT_TRUE(LoadRecord(loaded, out.bytes(), kCurrentVersion, &nRemaining));
    EXPECT_EQ(nRemaining, 0u);
    EXPECT_EQ(loaded.GetID(), 4u);
    EXPECT_EQ(loaded.m_Origin.y, 200.0);
    EXPECT_EQ(loaded.m_dWidth, 150.0);
    EXPECT_FALSE(loaded.m_bRowsTopToBottom);
    EXPECT_FALSE(loaded.m_bShowZoneLines);
    EXPECT_EQ(loaded.GetColumnBorderCount(), 3);
    EXPECT_EQ(loaded.GetRowCount(), 1) << "one row, several columns";
    EXPECT_EQ(ColumnLabels(loaded), QStringList({"C", "D", "E", "F"}));
    EXPECT_EQ(ZoneNames(loaded), "1C 1D 1E 1F");
    ASSERT_TRUE(loaded.GetAxis());
    EXPECT_EQ(loaded.GetAxis()->GetOwner(), &loaded);
    EXPECT_EQ(loaded.GetAxis()->GetID(), 9u);
    EXPECT_EQ(loaded.GetAxis()->GetOrigin().y, 6.0);

    // A copy owns its own axes.
    const CZonePartition copy(loaded);
    ASSERT_TRUE(copy.GetAxis());
    EXPECT_NE(copy.GetAxis(), loaded.GetAxis());
    EXPECT_EQ(copy.GetAxis()->GetOwner(), &copy);
    EXPECT_EQ(ZoneNames(copy), "1C 1D 1E 1F");
}

TEST_F(ZonePartitionTest, OlderRecordsTakeTheDefaultsOfTheirVersion)
{
    CZonePartition source(4, m_pSheet);
    MakeThreeByTwo(source);

    // 218: no switches, no pairs: both directions designated and the labels computed.
    CZonePartition old(0, nullptr);
    old.m_bDesignateRows = false;
    std::size_t nRemaining = 1;
    ASSERT_TRUE(LoadRecord(old, OldRecord(source, 218), 218, &nRemaining));
    EXPECT_EQ(nRemaining, 0u);
    EXPECT_TRUE(old.m_bDesignateColumns);
    EXPECT_TRUE(old.m_bDesignateRows);
    EXPECT_EQ(ZoneNames(old), "1A 1B 1C|2A 2B 2C");

    // 219: the pairs are stored as they were, with their ignored numbers, and no axes flag
    // follows.
    const QStringList pairs = {"p", "q", "r", "s", "t", "u"};
    CZonePartition stored(0, nullptr);
    ASSERT_TRUE(
        LoadRecord(stored, OldRecord(source, 219, pairs) + QByteArray(4, '\1'), 219, &nRemaining));
    EXPECT_EQ(nRemaining, 4u) << "no axes flag is read";
    EXPECT_FALSE(stored.m_bDesignateRows);
    EXPECT_EQ(ColumnLabels(stored), QStringList({"p", "r", "t"}));
    EXPECT_EQ(stored.GetColumnLabel(3, 2), "u");
    EXPECT_FALSE(stored.GetAxis());
}

TEST_F(ZonePartitionTest, MalformedRecordsFail)
{
    CZonePartition source(4, m_pSheet);
    MakeThreeByTwo(source);
    source.RebuildLabels();
    omemstream out;
    source.Save(out);
    const QByteArray whole = out.bytes();

    // A border count far beyond the data, found after the base (32 bytes), the origin, the
    // mode, the size and the switches.
    QByteArray huge = whole;
    const qsizetype nCountAt = 32 + 16 + 4 + 16 + 44;
    huge[nCountAt + 3] = char(0x7f);
    // The axes flag set with no axes record behind it.
    QByteArray noAxes = whole;
    noAxes[noAxes.size() - 4] = 1;
    // A mode that is neither zones nor axes.
    QByteArray badMode = whole;
    badMode[32 + 16] = 7;
    for (const QByteArray& bytes :
         {whole.left(whole.size() - 1), whole.left(30), huge, noAxes, badMode}) {
        CZonePartition loaded(0, nullptr);
        EXPECT_FALSE(LoadRecord(loaded, bytes, kCurrentVersion)) << bytes.size();
    }
}

TEST_F(ZonePartitionTest, NewPartitionDrawsTheMarginStripsOnly)
{
    CZonePartition partition(4, m_pSheet);
    const std::uint32_t nReference = partition.Draw(m_pDoc, true);
    Draxon::IDrawingObject* pMacro = m_pDoc->Object(nReference);
    ASSERT_TRUE(pMacro);
    EXPECT_EQ(partition.GetReference(), nReference);
    EXPECT_TRUE(Texts(pMacro).empty());
    EXPECT_EQ(CountOfType(pMacro, Draxon::EObjType::Segment), 10u)
        << "two strips of four lines, the right and bottom border";
    EXPECT_EQ(FindSegment(pMacro, 0, 5, 100, 5)->Data().style.nLineStyle, 2);
    EXPECT_EQ(FindSegment(pMacro, -5, 0, -5, -100)->Data().style.nLineStyle, 2);
    EXPECT_EQ(FindSegment(pMacro, 100, 0, 100, -100)->Data().style.nLineStyle, 4);

    partition.m_bShowPartition = false;
    EXPECT_EQ(CountOfType(m_pDoc->Object(partition.Redraw(m_pDoc)), Draxon::EObjType::Segment), 0u);
}

TEST_F(ZonePartitionTest, ZonesCarryDesignationsAndNamesScaledByTheirView)
{
    Draxon::CViewData view;
    view.dScale = 2.0;
    m_pDoc->SetActiveView(m_pDoc->AddView(view));
    CZonePartition partition(4, m_pSheet);
    partition.m_Origin = CDPoint(10, 100);
    MakeThreeByTwo(partition);
    partition.RebuildLabels();
    Draxon::IDrawingObject* pMacro = m_pDoc->Object(partition.Draw(m_pDoc, true));
    ASSERT_TRUE(pMacro);

    const struct
    {
        double x, y;
        const char* pszText;
        double dAngle;
    } texts[] = {{20, 101, "A", 0}, {45, 101, "B", 0},   {85, 101, "C", 0},   {9, 80, "1", 90},
                 {9, 40, "2", 90},  {11, 95.5, "1A", 0}, {61, 95.5, "1C", 0}, {31, 55.5, "2B", 0}};
    for (const auto& t : texts) {
        Draxon::IDrawingObject* pText = FindText(pMacro, t.x, t.y);
        ASSERT_TRUE(pText) << t.pszText;
        EXPECT_EQ(pText->Data().sText, t.pszText);
        EXPECT_EQ(pText->Data().dAngle, t.dAngle);
        EXPECT_DOUBLE_EQ(pText->Data().dHeight, 7.0) << "3.5 in a view of scale 2";
    }
    EXPECT_EQ(Texts(pMacro).size(), 3u + 2u + 6u);
    EXPECT_TRUE(FindSegment(pMacro, 30, 100, 30, 105)) << "tick of the first column border";
    EXPECT_TRUE(FindSegment(pMacro, 10, 60, 5, 60)) << "tick of the row border";
    EXPECT_TRUE(FindSegment(pMacro, 10, 60, 110, 60)) << "grid line of the row border";
}

TEST_F(ZonePartitionTest, AxesAreLabelledLinesStickingOutOfTheRectangle)
{
    CZonePartition partition(4, m_pSheet);
    partition.m_nMode = CZonePartition::kAxesMode;
    partition.AddColumnBorder(20);
    partition.AddColumnBorder(60);
    partition.AddRowBorder(30);
    partition.RebuildLabels();
    Draxon::IDrawingObject* pMacro = m_pDoc->Object(partition.Draw(m_pDoc, true));
    ASSERT_TRUE(pMacro);
    EXPECT_EQ(FindSegment(pMacro, 20, 5, 20, -105)->Data().style.nLineStyle, 3);
    EXPECT_TRUE(FindSegment(pMacro, 60, 5, 60, -105));
    EXPECT_TRUE(FindSegment(pMacro, -5, -30, 105, -30));
    EXPECT_EQ(CountOfType(pMacro, Draxon::EObjType::Segment), 3u);
    EXPECT_EQ(FindText(pMacro, 21, 1)->Data().sText, "A");
    EXPECT_EQ(FindText(pMacro, 61, 1)->Data().sText, "B");
    EXPECT_EQ(FindText(pMacro, -5, -29)->Data().sText, "1");
    EXPECT_EQ(FindText(pMacro, 21, -29)->Data().sText, "1A");
    EXPECT_EQ(FindText(pMacro, 61, -29)->Data().sText, "1B");
    EXPECT_EQ(Texts(pMacro).size(), 5u);
}

TEST_F(ZonePartitionTest, HotPointsAndHintsMeasureFromTheAxesOrigin)
{
    CZonePartition partition(4, m_pSheet);
    partition.m_Origin = CDPoint(10, 100);
    MakeThreeByTwo(partition);
    auto pAxis = std::make_unique<CZPAxis>(9, m_pSheet, nullptr);
    pAxis->SetOrigin(CDPoint(5, 20));
    partition.SetAxis(std::move(pAxis));

    const struct
    {
        int nIndex;
        double x, y;
        const char* pszText;
        const char* pszHint;
    } cases[] = {
        {0, 10, 100, "0", "x:5.000,y:80.000"}, {1, 30, 105, "", "x:25.000"},
        {2, 60, 105, "", "x:55.000"},          {3, 5, 60, "", "y:40.000"},
        {4, 110, 20, "", "x:105.000,y:0.000"},
    };
    for (const auto& c : cases) {
        double x = -1, y = -1;
        QString sText = QStringLiteral("?"), sHint;
        ASSERT_EQ(partition.GetHotPoint(c.nIndex, x, y, sText), 1) << c.nIndex;
        EXPECT_EQ(x, c.x) << c.nIndex;
        EXPECT_EQ(y, c.y) << c.nIndex;
        EXPECT_EQ(sText, c.pszText);
        ASSERT_EQ(partition.GetHotPointHint(c.nIndex, sHint), 1);
        EXPECT_EQ(sHint, c.pszHint);
    }
    double x = 0, y = 0;
    QString sText;
    EXPECT_EQ(partition.GetHotPoint(5, x, y, sText), 0);
    EXPECT_EQ(partition.GetHotPointHint(5, sText), 0);
    EXPECT_EQ(partition.SetHotPoint(m_pDoc, 5, CDPoint()), 0);
}

TEST_F(ZonePartitionTest, DraggingBordersEditsTheDrawingInPlace)
{
    CZonePartition partition(4, m_pSheet);
    MakeThreeByTwo(partition);
    partition.RebuildLabels();
    const std::uint32_t nReference = partition.Draw(m_pDoc, true);
    Draxon::IDrawingObject* pMacro = m_pDoc->Object(nReference);
    ASSERT_TRUE(pMacro);
    const std::size_t nDrawn = Drawn(pMacro).size();

    // Onto or past a neighbour is refused.
    EXPECT_EQ(partition.SetHotPoint(m_pDoc, 1, CDPoint(50, 5)), 0);
    EXPECT_EQ(partition.SetHotPoint(m_pDoc, 1, CDPoint(0, 5)), 0);
    EXPECT_EQ(partition.SetHotPoint(m_pDoc, 3, CDPoint(-5, -80)), 0);
    EXPECT_EQ(partition.GetColumnBorder(1), 20.0);

    // The first column border from 20 to 30: its tick and grid line move by 10, the
    // designations of columns A and B by 5, the zone names of column B by 10.
    ASSERT_EQ(partition.SetHotPoint(m_pDoc, 1, CDPoint(30, 5)), 1);
    EXPECT_EQ(partition.GetColumnBorder(1), 30.0);
    EXPECT_EQ(m_pDoc->Object(nReference), pMacro);
    EXPECT_EQ(Drawn(pMacro).size(), nDrawn) << "nothing redrawn";
    EXPECT_TRUE(FindSegment(pMacro, 30, 0, 30, 5));
    EXPECT_TRUE(FindSegment(pMacro, 30, 0, 30, -80));
    EXPECT_FALSE(FindSegment(pMacro, 20, 0, 20, -80));
    EXPECT_EQ(FindText(pMacro, 15, 1)->Data().sText, "A");
    EXPECT_EQ(FindText(pMacro, 40, 1)->Data().sText, "B");
    EXPECT_EQ(FindText(pMacro, 31, -4.5)->Data().sText, "1B");
    EXPECT_EQ(FindText(pMacro, 31, -44.5)->Data().sText, "2B");
    EXPECT_EQ(FindText(pMacro, 1, -4.5)->Data().sText, "1A") << "column A's names stay";

    // The row border from 40 down to 50.
    ASSERT_EQ(partition.SetHotPoint(m_pDoc, 3, CDPoint(-5, -50)), 1);
    EXPECT_EQ(partition.GetRowBorder(1), 50.0);
    EXPECT_TRUE(FindSegment(pMacro, 0, -50, -5, -50));
    EXPECT_TRUE(FindSegment(pMacro, 0, -50, 100, -50));
    EXPECT_EQ(FindText(pMacro, -1, -25)->Data().sText, "1");
    EXPECT_EQ(FindText(pMacro, -1, -65)->Data().sText, "2");
    EXPECT_EQ(FindText(pMacro, 31, -54.5)->Data().sText, "2B");

    // The corner: refused left of the last column border, else the edges follow it.
    EXPECT_EQ(partition.SetHotPoint(m_pDoc, 4, CDPoint(40, -90)), 0);
    ASSERT_EQ(partition.SetHotPoint(m_pDoc, 4, CDPoint(120, -90)), 1);
    EXPECT_EQ(partition.m_dWidth, 120.0);
    EXPECT_EQ(partition.m_dHeight, 90.0);
    EXPECT_TRUE(FindSegment(pMacro, 0, 0, 120, 0));
    EXPECT_TRUE(FindSegment(pMacro, 120, 0, 120, 5));
    EXPECT_TRUE(FindSegment(pMacro, 120, 0, 120, -90));
    EXPECT_TRUE(FindSegment(pMacro, 0, -90, 120, -90));
    EXPECT_TRUE(FindSegment(pMacro, -5, 0, -5, -90));
    EXPECT_EQ(FindText(pMacro, 85, 1)->Data().sText, "C");
    EXPECT_EQ(FindText(pMacro, -1, -70)->Data().sText, "2");
    EXPECT_EQ(Drawn(pMacro).size(), nDrawn);
}

TEST_F(ZonePartitionTest, RedrawReplacesOnlyItsOwnDrawing)
{
    CZonePartition other(5, m_pSheet);
    other.Draw(m_pDoc, true);
    CZonePartition partition(4, m_pSheet);
    const std::uint32_t nReference = partition.Draw(m_pDoc, true);
    Draxon::IDrawingObject* pForeign = AddForeignSegment();
    const std::size_t nObjects = m_pDoc->ObjectCount();

    ASSERT_EQ(partition.SetHotPoint(m_pDoc, 0, CDPoint(50, 50)), 1);
    EXPECT_TRUE(pForeign->Exists());
    EXPECT_EQ(m_pDoc->ObjectCount(), nObjects);
    EXPECT_EQ(CountOfType(m_pDoc->Object(other.GetReference()), Draxon::EObjType::Segment), 10u);
    Draxon::IDrawingObject* pMacro = m_pDoc->Object(nReference);
    EXPECT_EQ(pMacro->Children().size(), 1u);
    EXPECT_EQ(CountOfType(pMacro, Draxon::EObjType::Segment), 10u);
    EXPECT_TRUE(FindSegment(pMacro, 50, 50, 150, 50));
}

TEST_F(ZonePartitionTest, SwitchingTheModeKeepsTheRecordReadable)
{
    // Axes mode has a column fewer and a row fewer than zones mode over the same borders.
    CZonePartition partition(4, m_pSheet);
    MakeThreeByTwo(partition);
    partition.RebuildLabels();
    partition.m_nMode = CZonePartition::kAxesMode;
    omemstream out;
    partition.Save(out);
    CZonePartition loaded(0, nullptr);
    std::size_t nRemaining = 1;
    ASSERT_TRUE(LoadRecord(loaded, out.bytes(), kCurrentVersion, &nRemaining));
    EXPECT_EQ(nRemaining, 0u);
    EXPECT_EQ(loaded.GetColumnCount(), 2);
    EXPECT_EQ(loaded.GetRowCount(), 1);
    EXPECT_EQ(ZoneNames(loaded), "1A 1B");
    partition.RebuildLabels();
    EXPECT_EQ(ColumnLabels(partition), QStringList({"A", "B"}));
}
