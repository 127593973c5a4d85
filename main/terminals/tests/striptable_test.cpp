#include "main/items/appdescription.h"
#include "main/terminals/tests/drawtablefixture.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

using namespace Draxon;

namespace {

using StripTableTest = DrawTableFixture;

bool HasBorder(const CTableData& table, const CTableBorder& border)
{
    return std::find(table.Borders().begin(), table.Borders().end(), border) !=
           table.Borders().end();
}

} // namespace

TEST_F(StripTableTest, DrawnTableShowsTheClampsInTheFormatsFontsAndReadsItsSizesBack)
{
    ShowOnly({5, 15});
    Column(5).m_dWidth = 12.344;
    Column(5).m_nHorizontal = 1;
    Column(15).m_dWidth = 12.345;
    Column(15).m_nHorizontal = 1;
    Format& format = m_pGraph->m_format;
    format.m_header.m_font.m_bBold = 1;
    format.m_header.m_font.m_dHeight = 3.0;
    format.m_header.m_dHeight = 8.0;
    format.m_rows.m_font.m_strFaceName = QStringLiteral("DejaVu Serif");
    format.m_rows.m_font.m_dHeight = 2.5;
    format.m_rows.m_font.m_nColor = 0x0000FF;
    for (int n = 1; n <= 3; ++n)
        AddClamp(n)->SetNote(QStringLiteral("прим %1").arg(n));
    CUGOTerminal* pTable = AddTable();
    IDrawingObject* pHost = DrawTable(*pTable);
    ASSERT_TRUE(pHost);
    const CTableData& table = pHost->Data().table;
    ASSERT_EQ(table.RowCount(), 4);
    ASSERT_EQ(table.ColumnCount(), 2);
    EXPECT_EQ(table.Layout(), 0);
    EXPECT_EQ(Text(table, 0, 0), QStringLiteral("№ п/п"));
    EXPECT_EQ(Text(table, 0, 1), QStringLiteral("Примечание"));
    EXPECT_EQ(Text(table, 2, 0), "2");
    EXPECT_EQ(Text(table, 3, 1), QStringLiteral("прим 3"));
    EXPECT_TRUE(Font(table, 0, 1).bBold);
    EXPECT_DOUBLE_EQ(Font(table, 0, 1).dHeight, 3.0);
    EXPECT_EQ(Font(table, 1, 1).sName, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(Font(table, 1, 1).nColour, 0x0000FFu);
    EXPECT_FALSE(Font(table, 1, 1).bBold);
    // Numbers stand centred, notes from the left.
    EXPECT_EQ(table.Cell(1, 0)->lines.front().nSetting, 1);
    EXPECT_EQ(table.Cell(1, 1)->lines.front().nSetting, 0);
    EXPECT_DOUBLE_EQ(table.Height(0), 8.0);
    EXPECT_DOUBLE_EQ(table.Height(2), 7.0);
    EXPECT_EQ(table.Borders(),
              (std::vector<CTableBorder>{{{0, 0, 3, 1}, 0, 7, 1}, {{0, 0, 3, 1}, 1, 7, 1}}));
    // Read back: the widths rounded to hundredths into the format, exact into the table.
    EXPECT_DOUBLE_EQ(Column(5).m_dWidth, 12.34);
    EXPECT_DOUBLE_EQ(Column(15).m_dWidth, 12.35);
    EXPECT_DOUBLE_EQ(pTable->GetColumnWidth(0), 12.344);
    EXPECT_DOUBLE_EQ(pTable->SumColumnWidths(0, 2), 12.344 + 12.345);
    EXPECT_EQ(pTable->GetMeasuredColumnCount(), 2);
    EXPECT_DOUBLE_EQ(pTable->GetJumperColumnOffset(), 2.0);
    EXPECT_DOUBLE_EQ(CDrawTable::GetClampRowHeight(*m_pGraph, 1), 7.0);
    // The table hangs from the origin inside the table's macro object.
    const QRectF box = pHost->BoundingBox();
    EXPECT_DOUBLE_EQ(box.left(), 100.0);
    EXPECT_DOUBLE_EQ(box.bottom(), 200.0);
    EXPECT_EQ(pTable->GetTitle(), m_pStrip->GetDrawBCO(m_pGraph));
}

TEST_F(StripTableTest, TextsWiderThanTheirColumnGrowItAndTheFormatKeepsTheGrownWidth)
{
    ShowOnly({5, 15});
    Column(15).m_dWidth = 5.0;
    AddClamp(1)->SetNote(QStringLiteral("очень длинное примечание"));
    CUGOTerminal* pTable = AddTable();
    const CTableData table = DrawTable(*pTable)->Data().table;
    EXPECT_GT(table.Width(1), 20.0);
    EXPECT_DOUBLE_EQ(Column(15).m_dWidth, std::floor(table.Width(1) * 100 + 0.5) / 100);
    // A column below 2.5 mm is drawn 50 mm wide.
    EXPECT_DOUBLE_EQ(table.Width(0), 50.0);
}

TEST_F(StripTableTest, HiddenHeaderStartsWithTheFirstClamp)
{
    ShowOnly({5, 15});
    m_pGraph->m_format.m_header.m_bShowHeader = 0;
    Column(5).m_dWidth = 10.0;
    AddClamp(4, 0, 6.0);
    AddClamp(5, 0, 9.0);
    CUGOTerminal* pTable = AddTable();
    const CTableData table = DrawTable(*pTable)->Data().table;
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.Layout(), 2);
    EXPECT_EQ(Text(table, 0, 0), "4");
    EXPECT_EQ(Text(table, 1, 0), "5");
    EXPECT_DOUBLE_EQ(table.Width(0), 10.0);
    EXPECT_DOUBLE_EQ(table.Height(0), 6.0);
    EXPECT_DOUBLE_EQ(table.Height(1), 9.0);
    EXPECT_EQ(pTable->GetCellText(0, 0, false), "4");
    EXPECT_EQ(pTable->GetCellText(1, 0, false), "5");
    EXPECT_EQ(pTable->GetCellText(2, 0, false), QString());
}

TEST_F(StripTableTest, RotatedTableKeepsEachColumnsOptionsWithItsTexts)
{
    ShowOnly({5, 15});
    Column(5).m_dWidth = 12.344;
    Column(5).m_nHorizontal = 2;
    Column(15).m_dWidth = 9.0;
    Column(15).m_nHorizontal = 1;
    m_pGraph->m_format.m_header.m_dHeight = 20.0;
    AddClamp(1)->SetNote(QStringLiteral("н1"));
    AddClamp(2)->SetNote(QStringLiteral("н2"));
    CUGOTerminal* pTable = AddTable(true);
    pTable->m_bNumbersHorizontal = 1;
    IDrawingObject* pHost = DrawTable(*pTable);
    ASSERT_TRUE(pHost);
    const CTableData& table = pHost->Data().table;
    // Table columns are host rows in reverse order, table rows host columns.
    ASSERT_EQ(table.RowCount(), 2);
    ASSERT_EQ(table.ColumnCount(), 3);
    EXPECT_EQ(table.Layout(), 1);
    EXPECT_EQ(Text(table, 1, 0), QStringLiteral("№ п/п"));
    EXPECT_EQ(Text(table, 0, 0), QStringLiteral("Примечание"));
    EXPECT_EQ(Text(table, 1, 2), "2");
    EXPECT_EQ(Text(table, 0, 1), QStringLiteral("н1"));
    // Captions and notes turn; clamp numbers stay horizontal on request.
    EXPECT_TRUE(table.Cell(1, 0)->IsTurned());
    EXPECT_TRUE(table.Cell(0, 1)->IsTurned());
    EXPECT_FALSE(table.Cell(1, 1)->IsTurned());
    // Options go with the texts: the number column's fitting stands in host row 1.
    EXPECT_EQ(table.Cell(1, 1)->format.nHorizontal, 2);
    EXPECT_EQ(table.Cell(0, 1)->format.nHorizontal, 1);
    EXPECT_EQ(table.Cell(1, 0)->format.nHorizontal, 1);
    EXPECT_DOUBLE_EQ(table.Height(1), 12.344);
    EXPECT_DOUBLE_EQ(table.Width(0), 20.0);
    EXPECT_DOUBLE_EQ(Column(5).m_dWidth, 12.34);
    EXPECT_DOUBLE_EQ(m_pGraph->m_format.m_header.m_dHeight, 20.0);
    EXPECT_DOUBLE_EQ(pTable->GetColumnWidth(0), 12.344);
    // The rotated table stands above the origin by its width.
    EXPECT_DOUBLE_EQ(pHost->Data().points.front().y(),
                     pTable->ToLocal(pTable->GetAnchor()).y + pTable->GetWidth());
}

TEST_F(StripTableTest, ThreeTiersMergeTheClampTypeOncePerTerminalAndFrameEachTerminal)
{
    CADContainer& descriptions = m_project.GetADContainer();
    CAppDescription type;
    type.SetGUID(QUuid("{7e570000-0000-4000-8000-0000000000b1}"));
    type.m_strName = QStringLiteral("ЗНИ-3");
    type.AddRef();
    CAppDescription* pType = descriptions.Add(type);
    ShowOnly({5, 6});
    m_pStrip->SetTierCount(3);
    for (int n = 1; n <= 5; ++n)
        AddClamp(n)->AttachDescription(pType);
    CUGOTerminal* pTable = AddTable();
    const CTableData table = DrawTable(*pTable)->Data().table;
    ASSERT_EQ(table.RowCount(), 6);
    for (int r = 1; r < 6; ++r)
        EXPECT_EQ(Text(table, r, 1), r == 1 || r == 4 ? QStringLiteral("ЗНИ-3") : QString()) << r;
    // The last terminal has two tiers only: its merge ends with the table.
    EXPECT_EQ(table.Merges(), (std::vector<CTableRange>{{1, 1, 3, 1}, {4, 1, 5, 1}}));
    const CTableRange whole{0, 0, 5, 1};
    for (std::int32_t nSetting : {0, 1}) {
        EXPECT_TRUE(HasBorder(table, {whole, nSetting, 6, 1}));
        EXPECT_TRUE(HasBorder(table, {whole, nSetting, 5, 1}));
        EXPECT_TRUE(HasBorder(table, {{1, 0, 3, 1}, nSetting, 6, 1}));
        EXPECT_FALSE(HasBorder(table, {{4, 0, 6, 1}, nSetting, 6, 1}));
    }
    EXPECT_FALSE(HasBorder(table, {whole, 0, 7, 1}));
}

TEST_F(StripTableTest, ViewTwoSpreadsFirstAndLastColumnsOverTheTiersWithoutHeader)
{
    ShowOnly({5, 13, 14, 15});
    m_pStrip->SetMultiTierView(1);
    m_pStrip->SetTierCount(2);
    for (int n = 1; n <= 4; ++n) {
        CClamp* pClamp = AddClamp(n);
        pClamp->SetTier((n - 1) % 2 + 1);
        pClamp->SetNote(QStringLiteral("п%1").arg(n));
    }
    CUGOTerminal* pTable = AddTable();
    const CTableData table = DrawTable(*pTable)->Data().table;
    // The format still asks for a header on other views.
    EXPECT_EQ(m_pGraph->m_format.m_header.m_bShowHeader, 1);
    EXPECT_EQ(table.Layout(), 2);
    ASSERT_EQ(table.RowCount(), 4);
    ASSERT_EQ(table.ColumnCount(), 6);
    // Shown: number, tier, number copy, note; the number and the note spread over two tiers.
    const QStringList row0{"", "1", "1", "1", QStringLiteral("п1"), ""};
    const QStringList row1{"2", "", "2", "2", "", QStringLiteral("п2")};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(Text(table, 0, c), row0[c]) << c;
        EXPECT_EQ(Text(table, 1, c), row1[c]) << c;
    }
    // The tier column takes the tier font.
    m_pGraph->m_format.m_rows.m_cell.m_font.m_dHeight = 4.0;
    const CTableData again = DrawTable(*pTable)->Data().table;
    EXPECT_DOUBLE_EQ(Font(again, 0, 2).dHeight, 4.0);
    EXPECT_DOUBLE_EQ(Font(again, 0, 3).dHeight, 5.0);
    const CTableRange whole{0, 0, 3, 5};
    EXPECT_EQ(again.Borders().at(0), (CTableBorder{whole, 0, 7, 1}));
    EXPECT_EQ(again.Borders().at(1), (CTableBorder{whole, 1, 7, 1}));
    // Steps: row 0 keeps no line inside its middle span (1..4), the middle block gets its
    // inner lines back last.
    EXPECT_TRUE(HasBorder(again, {{0, 2, 0, 3}, 0, 5, 0}));
    EXPECT_EQ(again.Borders().back(), (CTableBorder{{0, 2, 3, 3}, 1, 5, 1}));
}

TEST_F(StripTableTest, TableWithOneShownColumnInViewTwoIsFilledOrdinarily)
{
    ShowOnly({5});
    m_pStrip->SetMultiTierView(1);
    m_pStrip->SetTierCount(2);
    AddClamp(1);
    AddClamp(2);
    CUGOTerminal* pTable = AddTable();
    const CTableData table = DrawTable(*pTable)->Data().table;
    EXPECT_EQ(table.ColumnCount(), 1);
    EXPECT_EQ(table.RowCount(), 2);
    EXPECT_EQ(Text(table, 1, 0), "2");
}

TEST_F(StripTableTest, JumperGroupsShareALaneOnlyWhereTheyDoNotOverlapTheFirst)
{
    struct Case
    {
        const char* pszWhat;
        // Group value -> rows, in increasing group values.
        std::vector<std::pair<std::uint32_t, std::vector<int>>> groups;
        // Lane -> its groups.
        std::map<std::int32_t, std::vector<std::int32_t>> lanes;
    };
    const Case cases[] = {
        {"nested then after", {{1, {2, 5}}, {2, {3, 4}}, {3, {6, 7}}}, {{1, {1, 3}}, {2, {2}}}},
        {"only lane 1 is tried",
         {{1, {2, 9}}, {2, {3, 4}}, {3, {5, 6}}},
         {{1, {1}}, {2, {2}}, {3, {3}}}},
        {"single clamp", {{1, {2}}, {2, {4, 6}}}, {{1, {2}}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.pszWhat);
        m_pGraph->m_lstClamps.clear();
        std::map<int, std::uint32_t> groupOfRow;
        for (const auto& [nGroup, rows] : test.groups)
            for (int r : rows)
                groupOfRow[r] = nGroup;
        for (int r = 0; r < 10; ++r) {
            CClamp* pClamp = AddClamp(r + 1, groupOfRow.count(r) ? groupOfRow[r] : 100 + r);
            if (!groupOfRow.count(r))
                pClamp->SetKind(1); // an empty clamp takes no part
        }
        CUGOTerminal* pTable = AddTable();
        DrawTable(*pTable);
        std::map<std::int32_t, std::vector<std::int32_t>> lanes;
        for (const auto& [nLane, lane] : pTable->GetJumperLanes())
            for (const auto& [nGroup, group] : lane) {
                lanes[nLane].push_back(nGroup);
                EXPECT_EQ(group.begin()->second.second, 1);
                EXPECT_EQ(group.rbegin()->second.second, 3);
            }
        EXPECT_EQ(lanes, test.lanes);
    }
}

// Groups that meet in one row (possible only between lanes of different tables' rows) share
// a lane when the later one starts where the lane ends.
TEST_F(StripTableTest, GroupStartingWhereTheLaneEndsFitsIt)
{
    struct CProbe : CUGOTerminal
    {
        using CDrawTable::LaneConflicts;
    };
    const auto group = [](std::vector<std::int32_t> rows) {
        CDrawTable::JumperGroup g;
        for (std::int32_t r : rows)
            g[r] = {nullptr, 0};
        return g;
    };
    const CDrawTable::JumperLane lane{{1, group({2, 5})}};
    EXPECT_FALSE(CProbe::LaneConflicts(group({5, 8}), lane));
    EXPECT_TRUE(CProbe::LaneConflicts(group({4, 8}), lane));
    const CDrawTable::JumperLane later{{1, group({5, 8})}};
    EXPECT_TRUE(CProbe::LaneConflicts(group({2, 5}), later));
}

TEST_F(StripTableTest, JumperMarksAndWidthAndLanesEmptiedWhenNoClampTakesPart)
{
    ShowOnly({5, 16});
    m_pStrip->SetMultiTierView(1);
    m_pStrip->SetJumperView(1);
    CClamp* pFirst = AddClamp(1, 7);
    AddClamp(2, 8);
    CClamp* pMiddle = AddClamp(3, 7);
    CClamp* pLast = AddClamp(4, 7);
    AddClamp(5, 8);
    AddClamp(6, 9);
    CUGOTerminal* pTable = AddTable();
    const CTableData table = DrawTable(*pTable)->Data().table;
    ASSERT_EQ(pTable->GetJumperLanes().size(), 2u);
    const auto& group = pTable->GetJumperLanes().at(1).at(7);
    EXPECT_EQ(group.at(0), std::make_pair(pFirst, 1));
    EXPECT_EQ(group.at(2), std::make_pair(pMiddle, 2));
    EXPECT_EQ(group.at(3), std::make_pair(pLast, 3));
    EXPECT_EQ(pTable->GetJumperLanes().at(2).count(8), 1u);
    // Two lanes: the jumper column is 4 x 2 + 2 wide.
    EXPECT_EQ(pTable->GetJumperColumnIndex(), 1);
    EXPECT_DOUBLE_EQ(table.Width(1), 10.0);
    EXPECT_DOUBLE_EQ(pTable->GetJumperColumnOffset(), 2.0 + pTable->GetColumnWidth(0));
    for (const auto& entry : m_pGraph->m_lstClamps)
        m_project.GetClampContainer().FindClamp(entry.m_nClampID)->SetKind(1);
    DrawTable(*pTable);
    EXPECT_TRUE(pTable->GetJumperLanes().empty());
}

TEST_F(StripTableTest, SheetWithAStripTableRendersItsTexts)
{
    ShowOnly({5, 15});
    AddClamp(1)->SetNote(QStringLiteral("ПИТАНИЕ"));
    CUGOTerminal* pTable = AddTable();
    ASSERT_TRUE(DrawTable(*pTable));
    QTemporaryDir dir;
    const QString sPath = dir.filePath("sheet.svg");
    m_pDoc->RenderSvg(sPath);
    QFile file(sPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument svg;
    ASSERT_TRUE(svg.setContent(file.readAll()));
    const QString sText = svg.toString();
    EXPECT_TRUE(sText.contains(QStringLiteral("ПИТАНИЕ")));
    EXPECT_TRUE(sText.contains(QStringLiteral("Примечание")));
}
