#include "plc/utils/ui/tests/gridfixture.h"

#include "platform/win/registry.h"
#include "platform/win/windowmessages.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const char* g_titles[] = {"Имя", "Адрес", "Пар"};
const QString kSection = QStringLiteral("Software\\Norvel\\Voltrix\\23.0\\PLC\\GUI\\PLC\\Grids");

// A page that owns one grid, found by its object name as a window of the PLC modules would be.
struct SPage
{
    explicit SPage(int nId, const char** titles = g_titles)
    {
        auto* pGrid = new Cvg2Grid(&page);
        pGrid->setObjectName(QStringLiteral("vg2Grid"));
        pGrid->SetDlgCtrlID(nId);
        pGrid->resize(400, 200);
        page.resize(420, 220);
        page.show();
        pGrid->Init(&rows, 5, 3, 1, 0, titles, nullptr);
    }
    Cvg2Grid& Grid() { return *page.findChild<Cvg2Grid*>(QStringLiteral("vg2Grid")); }
    QPoint CellCentre(int nRow, int nCol)
    {
        return Grid().visualRect(Grid().model()->index(nRow, nCol)).center();
    }
    QString Shown(int nRow, int nCol)
    {
        return Grid().model()->index(nRow, nCol).data().toString();
    }

    CTestRows rows;
    QWidget page;
};

GridColour Back(Cvg2Grid& grid, int nRow, int nCol)
{
    return grid.GetItemBkColour(nRow, nCol);
}

} // namespace

TEST(Vg2Grid, ShowsVirtualRowsUnderTheTitles)
{
    SPage page(501);
    Cvg2Grid& grid = page.Grid();
    EXPECT_EQ(grid.model()->rowCount(), 5);
    EXPECT_EQ(grid.model()->columnCount(), 3);
    EXPECT_EQ(page.Shown(0, 0), QStringLiteral("Имя"));
    EXPECT_EQ(page.Shown(0, 2), QStringLiteral("Пар"));
    EXPECT_EQ(page.Shown(3, 1), QStringLiteral("r3c1"));
    // The titles stand only in the row shown; the grid's own text of row 0 is the owner's.
    EXPECT_EQ(grid.GetItemText(0, 0), QStringLiteral("r0c0"));
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{0, 0}));
    EXPECT_TRUE(grid.GetListMode());
    EXPECT_EQ(grid.GetGridLines(), 3);
    EXPECT_EQ(grid.GetRowHeight(0), grid.GetTextHeight(QStringLiteral("Имя")));
}

TEST(Vg2Grid, WithoutTitlesTheHeaderRowIsTheOwners)
{
    SPage page(502, nullptr);
    EXPECT_EQ(page.Shown(0, 1), QStringLiteral("r0c1"));
    // A new text for a column without a title is not taken.
    QTest::mouseDClick(page.Grid().viewport(), Qt::LeftButton, {}, page.CellCentre(0, 1));
    auto* pEdit = page.page.findChild<QLineEdit*>(QStringLiteral("inPlaceEdit"));
    ASSERT_NE(pEdit, nullptr);
    pEdit->setText(QStringLiteral("Новое"));
    QTest::keyClick(pEdit, Qt::Key_Return);
    EXPECT_TRUE(page.Grid().GetColumnTitles().empty());
    EXPECT_EQ(page.Shown(0, 1), QStringLiteral("r0c1"));
}

TEST(Vg2Grid, ColoursCellsByKind)
{
    SPage page(503);
    Cvg2Grid& grid = page.Grid();
    page.rows.m_readOnly = {2, 1};
    page.rows.m_coloured = {3, 2};
    grid.SetFocusCell(1, 1);
    EXPECT_EQ(Back(grid, 0, 1), 0xC8D0D4u);
    EXPECT_EQ(Back(grid, 1, 1), 0xFFFFFFu);
    EXPECT_EQ(Back(grid, 2, 1), 0xCDC7D6u);
    EXPECT_EQ(Back(grid, 2, 0), 0xDFDFDFu);
    // A colour of the owner's own stays.
    EXPECT_EQ(Back(grid, 3, 2), 0x0000FFu);
    EXPECT_EQ(grid.GetItemFgColour(2, 0), 0u);
    EXPECT_EQ(grid.model()->index(2, 1).data(Qt::BackgroundRole).value<QColor>(),
              QColor(214, 199, 205));
}

TEST(Vg2Grid, RenamedTitleIsTrimmed)
{
    SPage page(504);
    QTest::mouseDClick(page.Grid().viewport(), Qt::LeftButton, {}, page.CellCentre(0, 1));
    auto* pEdit = page.page.findChild<QLineEdit*>(QStringLiteral("inPlaceEdit"));
    ASSERT_NE(pEdit, nullptr);
    EXPECT_EQ(pEdit->text(), QStringLiteral("Адрес"));
    pEdit->setText(QStringLiteral("  Адрес модуля "));
    QTest::keyClick(pEdit, Qt::Key_Return);
    EXPECT_EQ(page.Shown(0, 1), QStringLiteral("Адрес модуля"));
}

TEST(Vg2Grid, ColumnClickKeepsTheSortAndNotifiesTheOwner)
{
    SPage page(505);
    Cvg2Grid& grid = page.Grid();
    std::vector<VXWin::SMessage> received;
    VXWin::CreateWindowHandle(&page.page,
                              [&](const VXWin::SMessage& message, const VXWin::FnPrevious&) {
                                  received.push_back(message);
                                  return std::int64_t{0};
                              });
    EXPECT_EQ(grid.GetSavedSortAscending(), 1);
    EXPECT_EQ(grid.GetSavedSortColumn(), -1);

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, page.CellCentre(0, 1));
    EXPECT_EQ(grid.GetSavedSortColumn(), 1);
    EXPECT_EQ(grid.GetSavedSortAscending(), 1);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, page.CellCentre(0, 1));
    EXPECT_EQ(grid.GetSavedSortAscending(), 0);
    // A click on a data row is no column click.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, page.CellCentre(2, 0));
    EXPECT_EQ(grid.GetSavedSortColumn(), 1);

    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].nMessage, kWmNotify);
    EXPECT_EQ(received[0].wParam, 505u);
    EXPECT_EQ(received[0].lParam, kVg2GridColumnClicked);

    // An owner of its own hears it instead of the parent.
    QWidget owner;
    int nOwnerHeard = 0;
    VXWin::CreateWindowHandle(&owner,
                              [&](const VXWin::SMessage& message, const VXWin::FnPrevious&) {
                                  nOwnerHeard += message.lParam == kVg2GridColumnClicked ? 1 : 0;
                                  return std::int64_t{0};
                              });
    grid.SetOwner(&owner);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, page.CellCentre(0, 2));
    EXPECT_EQ(nOwnerHeard, 1);
    EXPECT_EQ(received.size(), 2u);
    EXPECT_EQ(grid.GetSavedSortColumn(), 2);
    EXPECT_EQ(grid.GetSavedSortAscending(), 1);
}

TEST(Vg2Grid, ParallelCellsToggleByClickAndSpace)
{
    SPage page(506);
    Cvg2Grid& grid = page.Grid();
    CTestMarks marks;
    EXPECT_EQ(grid.GetGridParallelCellInterface(), static_cast<CGridParallelCellInterface*>(&grid));
    grid.SetGridParallelCellInterface(&marks);
    EXPECT_EQ(grid.GetGridParallelCellInterface(), &marks);

    EXPECT_EQ(page.Shown(1, 2), QString());
    EXPECT_EQ(grid.GetItemFormat(1, 2), DT_CENTER | DT_VCENTER);
    EXPECT_TRUE(grid.GetItemState(1, 2) & GVIS_READONLY);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, page.CellCentre(1, 2));
    EXPECT_EQ(page.Shown(1, 2), QStringLiteral("|"));

    grid.SetFocusCell(3, 2);
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_TRUE(marks.m_marks.contains({3, 2}));
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_FALSE(marks.m_marks.contains({3, 2}));

    // Space on an ordinary cell neither marks nor opens an editor.
    grid.SetFocusCell(3, 1);
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(grid.GetInPlaceEditor(), nullptr);
    EXPECT_EQ(page.Shown(3, 1), QStringLiteral("r3c1"));
    EXPECT_EQ(marks.m_marks.size(), 1u);

    // The title row of a parallel column sorts instead.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, page.CellCentre(0, 2));
    EXPECT_FALSE(marks.m_marks.contains({0, 2}));
    EXPECT_EQ(grid.GetSavedSortColumn(), 2);
}

TEST(Vg2Grid, CellSelectForms)
{
    SPage page(507);
    Cvg2Grid& grid = page.Grid();
    grid.SetListMode(false);
    const auto selected = [&] {
        std::set<std::pair<int, int>> cells;
        for (const QModelIndex& index : grid.selectionModel()->selectedIndexes())
            cells.insert({index.row(), index.column()});
        return cells;
    };
    using Cells = std::set<std::pair<int, int>>;
    grid.CellSelect(1, 0, 2, 1, true);
    EXPECT_EQ(selected(), (Cells{{1, 0}, {1, 1}, {2, 0}, {2, 1}}));
    grid.CellSelect(3, 2, false);
    EXPECT_EQ(selected(), (Cells{{3, 2}}));
    grid.CellSelect(CCellID{4, 1}, false);
    EXPECT_EQ(selected(), (Cells{{4, 1}}));
    grid.CellSelect(2, false);
    EXPECT_EQ(selected(), (Cells{{2, 0}, {2, 1}, {2, 2}}));
    grid.CellSelect(true);
    EXPECT_EQ(selected().size(), 12u); // every cell below the title row
}

TEST(Vg2Grid, LayoutAndSortSurviveTheWindow)
{
    std::vector<int> widths;
    {
        SPage first(508);
        Cvg2Grid& grid = first.Grid();
        grid.SetColumnWidth(0, 123);
        grid.SetColumnWidth(2, 45);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, first.CellCentre(0, 2));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, first.CellCentre(0, 2));
        widths = {grid.GetColumnWidth(0), grid.GetColumnWidth(1), grid.GetColumnWidth(2)};
    }
    EXPECT_EQ(widths[0], 123);
    // Another window's grid with the same id finds the same value.
    SPage second(508);
    Cvg2Grid& grid = second.Grid();
    EXPECT_EQ(grid.GetColumnWidth(0), 123);
    EXPECT_EQ(grid.GetColumnWidth(1), widths[1]);
    EXPECT_EQ(grid.GetColumnWidth(2), 45);
    EXPECT_EQ(grid.GetSavedSortColumn(), 2);
    EXPECT_EQ(grid.GetSavedSortAscending(), 0);

    // Another id has a value of its own.
    SPage other(509);
    EXPECT_EQ(other.Grid().GetSavedSortColumn(), -1);
    EXPECT_NE(other.Grid().GetColumnWidth(0), 123);
}

namespace {

QByteArray Words(std::initializer_list<std::int32_t> words)
{
    QByteArray bytes;
    for (const std::int32_t nWord : words)
        Vg2GridBytes::AppendInt32(bytes, nWord);
    return bytes;
}

} // namespace

TEST(Vg2Grid, StoredLayoutThatDoesNotFitIsIgnored)
{
    const struct
    {
        const char* pszWhat;
        QByteArray value;
    } cases[] = {
        {"another version", Words({2, 3, 200, 200, 200, 0, 1})},
        {"version only", Words({1})},
        {"short word", Words({1}) + QByteArray("\x03\x00", 2)},
        {"widths cut off", Words({1, 3, 200, 200})},
        {"count beyond the value", Words({1, 0x7FFFFFFF, 200, 0, 1})},
        {"negative count", Words({1, -1, 0, 1})},
        {"negative width", Words({1, 3, 200, -5, 200, 0, 1})},
        {"other columns", Words({1, 2, 200, 200, 0, 1})},
        {"sort cut off", Words({1, 3, 200, 200, 200, 0})},
        {"bytes left over", Words({1, 3, 200, 200, 200, 0, 1, 7})},
        {"empty", QByteArray()},
    };
    SPage reference(510);
    const int nDefaultWidth = reference.Grid().GetColumnWidth(0);
    ASSERT_NE(nDefaultWidth, 200);
    auto section = VXWin::CRegKey::Create(VXWin::ERegHive::CurrentUser, kSection);
    ASSERT_TRUE(section);
    for (const auto& c : cases) {
        ASSERT_TRUE(section->WriteBinary(QStringLiteral("grid-511"), c.value));
        SPage page(511);
        EXPECT_EQ(page.Grid().GetColumnWidth(0), nDefaultWidth) << c.pszWhat;
        EXPECT_EQ(page.Grid().GetSavedSortAscending(), 1) << c.pszWhat;
        EXPECT_EQ(page.Grid().GetSavedSortColumn(), -1) << c.pszWhat;
    }
    // The same bytes made whole are taken.
    ASSERT_TRUE(
        section->WriteBinary(QStringLiteral("grid-511"), Words({1, 3, 200, 200, 200, 0, 1})));
    SPage page(511);
    EXPECT_EQ(page.Grid().GetColumnWidth(0), 200);
    EXPECT_EQ(page.Grid().GetSavedSortAscending(), 0);
    EXPECT_EQ(page.Grid().GetSavedSortColumn(), 1);
}

TEST(Vg2Grid, StoredValueBytes)
{
    {
        SPage page(512);
        page.Grid().SetColumnWidth(0, 40);
        page.Grid().SetColumnWidth(1, 50);
        page.Grid().SetColumnWidth(2, 60);
    }
    const auto section = VXWin::CRegKey::Open(VXWin::ERegHive::CurrentUser, kSection);
    ASSERT_TRUE(section);
    EXPECT_EQ(section->ReadBinary(QStringLiteral("grid-512")), Words({1, 3, 40, 50, 60, 1, -1}));
}
