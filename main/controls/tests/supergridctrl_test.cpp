#include "main/controls/columnwidths.h"
#include "main/controls/grid.h"
#include "main/controls/gridconfirmhook.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

namespace {

enum EColumn
{
    kName,
    kText,
    kChoice,
    kYesNo,
    kYesEmpty,
    kFixed,
    kCheck,
    kCheckText,
    kButton,
    kIcon,
    kColumns
};

class GridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dialog.resize(900, 300);
        m_pGrid = new CGrid(&m_dialog);
        m_pGrid->setObjectName("grid");
        m_pGrid->setGeometry(0, 0, 900, 300);
        const int kinds[kColumns] = {kCellReadOnly, kCellText,       kCellChoice, kCellYesNo,
                                     kCellYesEmpty, kCellYesNoFixed, kCellCheck,  kCellCheckText,
                                     kCellButton,   kCellIcon};
        for (int i = 0; i < kColumns; ++i) {
            m_pGrid->InsertColumn(i, QString("c%1").arg(i), 0, 80);
            m_pGrid->SetColumnKind(i, kinds[i]);
        }
        for (int i = 0; i < 3; ++i) {
            m_pGrid->AddRootRow(i, QString("row%1").arg(i));
            m_pGrid->SetCellText(i, kText, QString("text%1").arg(i));
            m_pGrid->SetCellText(i, kChoice, "b");
            m_pGrid->SetCellText(i, kYesNo, "No");
            m_pGrid->SetCellText(i, kFixed, "Yes");
            m_pGrid->SetCellText(i, kCheckText, "label");
            m_pGrid->SetCellText(i, kButton, QString("pick%1").arg(i));
        }
        m_dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dialog));
    }

    CGrid* Grid() { return m_dialog.findChild<CGrid*>("grid"); }
    QPoint CellCenter(int nRow, int nColumn)
    {
        return Grid()->visualRect(Grid()->IndexOfRow(nRow, nColumn)).center();
    }
    void Click(int nRow, int nColumn) { Click(CellCenter(nRow, nColumn)); }
    void Click(QPoint pos) { QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, pos); }
    QLineEdit* Edit() { return Grid()->viewport()->findChild<QLineEdit*>("gridCellEdit"); }
    QComboBox* Combo() { return Grid()->viewport()->findChild<QComboBox*>("gridCellCombo"); }

    QDialog m_dialog;
    CGrid* m_pGrid = nullptr;
};

TEST_F(GridTest, TextCellEditsOnTheSecondClickAndReportsBeginAndEnd)
{
    QSignalSpy begin(Grid(), &CSuperGridCtrl::beginLabelEdit);
    QSignalSpy end(Grid(), &CSuperGridCtrl::endLabelEdit);
    QSignalSpy done(Grid(), &CSuperGridCtrl::labelEditDone);
    Click(1, kText);
    EXPECT_EQ(Edit(), nullptr) << "the first click only selects";
    Click(1, kText);
    ASSERT_NE(Edit(), nullptr);
    ASSERT_EQ(begin.count(), 1);
    EXPECT_EQ(begin[0][0].toInt(), 1);
    EXPECT_EQ(begin[0][1].toInt(), kText);
    EXPECT_EQ(begin[0][2].toString(), "text1");

    Edit()->setText("new");
    QTest::keyClick(Edit(), Qt::Key_Return);
    ASSERT_EQ(end.count(), 1);
    EXPECT_EQ(end[0][0].toInt(), 1);
    EXPECT_EQ(end[0][1].toInt(), kText);
    EXPECT_EQ(end[0][2].toString(), "new");
    EXPECT_EQ(Grid()->GetCellText(1, kText), "new");
    EXPECT_EQ(done.count(), 1);
    EXPECT_FALSE(Grid()->IsEditing());
}

TEST_F(GridTest, EscapeCancelsWithoutEndOfEdit)
{
    QSignalSpy end(Grid(), &CSuperGridCtrl::endLabelEdit);
    QSignalSpy done(Grid(), &CSuperGridCtrl::labelEditDone);
    Grid()->SelectRow(0);
    ASSERT_TRUE(Grid()->EditCell(0, kText));
    Edit()->setText("typed");
    QTest::keyClick(Edit(), Qt::Key_Escape);
    EXPECT_EQ(end.count(), 0);
    ASSERT_EQ(done.count(), 1);
    EXPECT_EQ(done[0][0].toInt(), 0);
    EXPECT_EQ(Grid()->GetCellText(0, kText), "text0");
}

TEST_F(GridTest, ParentRefusesTheBeginOrTheEnd)
{
    QObject::connect(
        Grid(), &CSuperGridCtrl::beginLabelEdit,
        [](int nRow, int, const QString&, int* pResult) { *pResult = nRow == 2 ? 1 : 0; });
    QObject::connect(
        Grid(), &CSuperGridCtrl::endLabelEdit,
        [](int, int, const QString& sText, int* pResult) { *pResult = sText != "bad"; });
    EXPECT_FALSE(Grid()->EditCell(2, kText));
    EXPECT_EQ(Edit(), nullptr);

    for (const QString& sText : {QString("bad"), QString("good")}) {
        ASSERT_TRUE(Grid()->EditCell(0, kText));
        Edit()->setText(sText);
        QTest::keyClick(Edit(), Qt::Key_Return);
    }
    EXPECT_EQ(Grid()->GetCellText(0, kText), "good");
}

TEST_F(GridTest, ParentRefillsTheChoiceListAndTheEqualEntryIsPreselected)
{
    QSignalSpy request(Grid(), &CSuperGridCtrl::choiceListRequest);
    QSignalSpy end(Grid(), &CSuperGridCtrl::endLabelEdit);
    QObject::connect(Grid(), &CSuperGridCtrl::choiceListRequest,
                     [this](int nRow, int, const QString&) {
                         auto& list = Grid()->ChoiceList();
                         list.clear();
                         for (const char* pText : {"a", "b", "c"})
                             list.push_back({QString(pText) + (nRow == 1 ? "" : "x"), nRow});
                     });
    Grid()->SelectRow(1);
    ASSERT_TRUE(Grid()->EditCell(1, kChoice));
    ASSERT_EQ(request.count(), 1);
    EXPECT_EQ(request[0][0].toInt(), 1);
    EXPECT_EQ(request[0][2].toString(), "b");
    ASSERT_NE(Combo(), nullptr);
    EXPECT_EQ(Combo()->count(), 3);
    EXPECT_EQ(Combo()->currentText(), "b");
    EXPECT_EQ(Combo()->currentData().value<std::intptr_t>(), 1);

    QComboBox* pCombo = Combo();
    pCombo->setCurrentIndex(2);
    emit pCombo->activated(2);
    emit pCombo->activated(2);
    ASSERT_EQ(end.count(), 1) << "one choice ends the edit once";
    EXPECT_EQ(end[0][2].toString(), "c");
    EXPECT_EQ(Grid()->GetCellText(1, kChoice), "c");
}

TEST_F(GridTest, EmptyGridListFallsBackToTheRowThenTheColumnList)
{
    Grid()->SetColumnChoices(kChoice, {{"col1", 1}, {"b", 2}});
    Grid()->SetRowChoices(2, {{"row1", 7}});
    ASSERT_TRUE(Grid()->EditCell(0, kChoice));
    EXPECT_EQ(Combo()->count(), 2);
    EXPECT_EQ(Combo()->currentIndex(), 1);
    QTest::keyClick(Combo(), Qt::Key_Escape);
    ASSERT_TRUE(Grid()->EditCell(2, kChoice));
    EXPECT_EQ(Combo()->itemText(0), "row1");
    EXPECT_EQ(Combo()->currentIndex(), -1);
}

TEST_F(GridTest, YesCellsToggleByClickAndKeyAndReportTheirText)
{
    QSignalSpy end(Grid(), &CSuperGridCtrl::endLabelEdit);
    Click(0, kYesNo);
    Click(0, kYesEmpty);
    Click(0, kFixed);
    ASSERT_EQ(end.count(), 2) << "a fixed mark is not toggled";
    EXPECT_EQ(end[0][2].toString(), "Yes");
    EXPECT_EQ(end[1][1].toInt(), kYesEmpty);
    EXPECT_EQ(end[1][2].toString(), "Yes");
    EXPECT_EQ(Grid()->GetCellText(0, kFixed), "Yes");

    Grid()->setFocus();
    Grid()->setCurrentIndex(Grid()->IndexOfRow(0, kYesEmpty));
    QTest::keyClick(Grid(), Qt::Key_Space);
    Grid()->setCurrentIndex(Grid()->IndexOfRow(0, kYesNo));
    QTest::keyClick(Grid(), Qt::Key_Space);
    ASSERT_EQ(end.count(), 4);
    EXPECT_EQ(end[2][2].toString(), "");
    EXPECT_FALSE(end[2][2].toString().isNull()) << "never a null text";
    EXPECT_EQ(end[3][2].toString(), "No");
    EXPECT_EQ(Grid()->GetCellText(0, kYesEmpty), "");
}

TEST_F(GridTest, CheckCellsToggleTheirValueAndNotify)
{
    QSignalSpy changed(Grid(), &CSuperGridCtrl::cellChanged);
    Click(1, kCheck);
    EXPECT_EQ(Grid()->GetCellValue(1, kCheck), 1);
    Click(1, kCheckText); // on the text: no toggle
    EXPECT_EQ(Grid()->GetCellValue(1, kCheckText), 0);
    const QRect cell = Grid()->visualRect(Grid()->IndexOfRow(1, kCheckText));
    Click(QPoint(cell.left() + 4, cell.center().y()));
    EXPECT_EQ(Grid()->GetCellValue(1, kCheckText), 1);
    Grid()->setCurrentIndex(Grid()->IndexOfRow(1, kCheck));
    QTest::keyClick(Grid(), Qt::Key_Space);
    EXPECT_EQ(Grid()->GetCellValue(1, kCheck), 0);
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed[1][0].toInt(), 1);
    EXPECT_EQ(changed[1][1].toInt(), kCheckText);
    EXPECT_EQ(changed[1][2].toString(), "label");
    EXPECT_EQ(Grid()->GetCellValue(9, kCheck), 0) << "missing row";
}

TEST_F(GridTest, ButtonCellNotifiesOnItsButtonAndFromTheKeyboard)
{
    QSignalSpy clicked(Grid(), &CSuperGridCtrl::buttonClicked);
    Click(2, kButton); // the middle of the cell is not the button
    EXPECT_EQ(clicked.count(), 0);
    const QRect cell = Grid()->visualRect(Grid()->IndexOfRow(2, kButton));
    Click(QPoint(cell.right() - 2, cell.center().y()));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), 2);
    EXPECT_EQ(clicked[0][1].toInt(), kButton);
    EXPECT_EQ(clicked[0][2].toString(), "pick2");
    QTest::keyClick(Grid(), Qt::Key_F2);
    EXPECT_EQ(clicked.count(), 2);
}

TEST_F(GridTest, IconCellsAskTheParentWhileDrawing)
{
    QSignalSpy request(Grid(), &CSuperGridCtrl::iconRequest);
    QObject::connect(Grid(), &CSuperGridCtrl::iconRequest, [](int, int, QIcon* pIcon) {
        QPixmap red(16, 16);
        red.fill(Qt::red);
        *pIcon = QIcon(red);
    });
    const QImage image = Grid()->viewport()->grab().toImage();
    ASSERT_GE(request.count(), 3);
    EXPECT_EQ(request[0][1].toInt(), kIcon);
    const QRect cell = Grid()->visualRect(Grid()->IndexOfRow(2, kIcon));
    bool bRed = false;
    for (int x = cell.left(); x <= cell.right() && !bRed; ++x)
        bRed = image.pixelColor(x, cell.center().y()) == QColor(Qt::red);
    EXPECT_TRUE(bRed);
}

TEST(SuperGridRows, RowsAreNumberedAsShownWithDataAndMissingRows)
{
    CGrid grid;
    grid.InsertColumn(0, "a");
    grid.InsertColumn(1, "b");
    EXPECT_EQ(grid.AddRootRow(0, "r0"), 0);
    EXPECT_EQ(grid.AddRootRow(1, "r1"), 1);
    EXPECT_EQ(grid.AddChildRow(0, "c0"), 1) << "the child shows under its expanded root";
    EXPECT_EQ(grid.GetCellText(2, 0), "r1");
    grid.SetRowData(2, 42);
    grid.SetRowData(2, 7, true);
    EXPECT_EQ(grid.GetRowData(2), 42u);
    EXPECT_EQ(grid.GetRowData(2, true), 7u);
    grid.Collapse(0);
    EXPECT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetRowData(1), 42u);
    EXPECT_EQ(grid.AddRootRow(99, "r2"), 2) << "an index out of range appends";

    EXPECT_EQ(grid.DeleteRow(0), 1);
    EXPECT_EQ(grid.GetCellText(0, 0), "r1");
    EXPECT_EQ(grid.DeleteRow(5), 0);
    EXPECT_EQ(grid.GetCellText(-1, 0), "");
    EXPECT_EQ(grid.GetRowData(5), 0u);

    EXPECT_EQ(grid.GetSelectedRow(), -1);
    grid.SelectRow(1);
    EXPECT_EQ(grid.GetSelectedRow(), 1);
    grid.SelectRow(-1);
    EXPECT_EQ(grid.GetSelectedRow(), -1);
    grid.DeleteAll();
    EXPECT_EQ(grid.GetRowCount(), 0);
}

TEST(SuperGridRows, EditCurrentCellNeedsASelectedRowAndAnEditableColumn)
{
    CGrid grid;
    grid.InsertColumn(0, "a");
    grid.InsertColumn(1, "b");
    grid.SetColumnKind(1, kCellText);
    grid.AddRootRow(0, "r0");
    EXPECT_FALSE(grid.EditCurrentCell());
    grid.SelectRow(0);
    EXPECT_FALSE(grid.EditCurrentCell()) << "column 0 is read-only";
    grid.setCurrentIndex(grid.IndexOfRow(0, 1));
    EXPECT_TRUE(grid.EditCurrentCell());
}

TEST(ColumnWidths, PercentOfTheRoomLessBorderAndOneScrollBar)
{
    CGrid grid;
    grid.resize(440, 200);
    for (int i = 0; i < 4; ++i)
        grid.InsertColumn(i, "c");
    const int nBar = grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    const int nRoom = 440 - 2 * grid.frameWidth() - nBar;
    ASSERT_EQ(ColumnRoom(grid), nRoom);
    auto widths = [&] {
        std::vector<int> result;
        for (int i = 0; i < 4; ++i)
            result.push_back(grid.header()->sectionSize(i));
        return result;
    };

    const int two[] = {50, 20};
    grid.SetColumnWidthsPercent(2, two);
    const int nRest = (nRoom - nRoom / 2 - nRoom * 20 / 100) / 2;
    EXPECT_EQ(widths(), (std::vector<int>{nRoom / 2, nRoom * 20 / 100, nRest, nRest}));

    const int list[] = {10, 10, 10, -1, 99};
    EXPECT_EQ(grid.SetListColumnWidths(list), 3);
    EXPECT_EQ(grid.header()->sectionSize(3), nRoom - 3 * (nRoom / 10));

    const int tooMany[] = {10, 10, 10, 10, 10, 10, -1};
    EXPECT_EQ(SetListColumnWidths(grid, *grid.header(), tooMany), 6);
    EXPECT_EQ(widths(), std::vector<int>(4, nRoom / 10));
    const int unended[] = {25};
    EXPECT_EQ(SetListColumnWidths(grid, *grid.header(), unended), 1);

    grid.SetGridColumnWidths(0, nullptr);
    EXPECT_TRUE(grid.HasGridLines());
    EXPECT_EQ(widths(), std::vector<int>(4, nRoom / 4));
}

TEST(GridConfirm, EnterConfirmsOnlyTheDialogThatHoldsTheGrid)
{
    QDialog own;
    QDialog other;
    other.setWindowTitle("Выбор потенциального узла");
    int nOwn = 0;
    int nOther = 0;
    CGridConfirmHook::Install(&other, [&] { ++nOther; });
    auto* pGrid = new CGrid(&own);
    pGrid->InsertColumn(0, "a");
    pGrid->SetColumnKind(0, kCellText);
    pGrid->AddRootRow(0, "r");
    pGrid->SelectRow(0);
    own.show();
    other.show();

    QTest::keyClick(pGrid, Qt::Key_Return);
    EXPECT_EQ(nOther, 0);
    EXPECT_TRUE(pGrid->IsEditing()) << "without a hook Enter edits the current cell";
    QTest::keyClick(pGrid->viewport()->findChild<QLineEdit*>("gridCellEdit"), Qt::Key_Escape);

    CGridConfirmHook::Install(&own, [&] { ++nOwn; });
    QTest::keyClick(pGrid, Qt::Key_F2);
    QTest::keyClick(pGrid, Qt::Key_Enter);
    EXPECT_EQ(nOwn, 2);
    EXPECT_EQ(nOther, 0);
    EXPECT_FALSE(pGrid->IsEditing());
}

} // namespace
