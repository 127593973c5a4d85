#include "main/controls/virtualgridctrl.h"

#include "libs/shared/ui/controlid.h"
#include "libs/shared/ui/tests/registryprofile.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

enum EColumn
{
    kNumber,
    kCheck,
    kRadio,
    kButton,
    kColumns
};

class VirtualGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_parent.resize(500, 300);
        auto* pGrid = new CVirtualGridCtrl(&m_parent);
        pGrid->setObjectName("composition");
        pGrid->setGeometry(0, 0, 500, 300);
        const int kinds[kColumns] = {1, 256, 768, 512};
        for (int i = 0; i < kColumns; ++i) {
            pGrid->InsertColumn(i, QString("c%1").arg(i), 110);
            pGrid->SetColumnKind(i, kinds[i]);
        }
        pGrid->SetVirtualMode(
            [this](int nRow, int nColumn) {
                ++m_nAsked;
                if (nColumn == kRadio)
                    return QString(nRow == 0 ? "Yes" : "No");
                return QString("%1:%2").arg(nRow).arg(nColumn);
            },
            100000);
        m_parent.show();
    }
    CVirtualGridCtrl* Grid() { return m_parent.findChild<CVirtualGridCtrl*>("composition"); }
    QPoint Cell(int nRow, int nColumn)
    {
        return Grid()->visualRect(Grid()->model()->index(nRow, nColumn)).center();
    }
    void Click(QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(Grid()->viewport(), button, {}, pos);
    }

    QWidget m_parent;
    int m_nAsked = 0;
};

TEST_F(VirtualGridTest, AsksTheSourceOnlyForCellsItShows)
{
    EXPECT_EQ(Grid()->GetVirtualRowCount(), 100000);
    Grid()->viewport()->grab();
    EXPECT_GT(m_nAsked, 0);
    EXPECT_LT(m_nAsked, 1000);
    EXPECT_EQ(Grid()->GetCellText(99999, kNumber), "99999:0");
    EXPECT_EQ(Grid()->GetCellText(100000, kNumber), "");
}

TEST_F(VirtualGridTest, ValueCellsCommitWithTheirRowAndColumn)
{
    QSignalSpy committed(Grid(), &CVirtualGridCtrl::valueCommitted);
    EXPECT_FALSE(Grid()->IsCellTrue(2, kCheck));
    Click(Cell(2, kCheck));
    EXPECT_TRUE(Grid()->IsCellTrue(2, kCheck));
    EXPECT_TRUE(Grid()->IsCellChanged(2, kCheck));
    EXPECT_TRUE(Grid()->IsCellTrue(0, kRadio));
    EXPECT_FALSE(Grid()->IsCellTrue(1, kRadio));
    Click(Cell(1, kRadio));
    EXPECT_TRUE(Grid()->IsCellTrue(1, kRadio));
    // Each radio cell is a mark of its own: several rows may be on (the address lists keep
    // many), and a click turns an on cell off; a rule between the rows is the parent's.
    EXPECT_TRUE(Grid()->IsCellTrue(0, kRadio));
    Click(Cell(0, kRadio));
    EXPECT_FALSE(Grid()->IsCellTrue(0, kRadio));
    ASSERT_EQ(committed.count(), 3);
    EXPECT_EQ(committed[0][0].toInt(), 2);
    EXPECT_EQ(committed[0][1].toInt(), kCheck);
    EXPECT_EQ(committed[1][0].toInt(), 1);
    EXPECT_EQ(committed[1][1].toInt(), kRadio);
    EXPECT_EQ(committed[2][0].toInt(), 0);
}

TEST_F(VirtualGridTest, TierCellsShowTheTierOfTheirRowBesideTheText)
{
    Grid()->SetColumnKind(kNumber, 1024);
    Grid()->SetTierCount(3);
    const auto icon = [this](int nRow) {
        const QIcon icon =
            Grid()->model()->index(nRow, kNumber).data(Qt::DecorationRole).value<QIcon>();
        return icon.pixmap(16).toImage();
    };
    // Rows run position by position: rows 0, 1, 2 are tiers 1, 2, 3 of the first position.
    EXPECT_EQ(icon(0), CVirtualGridCtrl::TierIcon(1).pixmap(16).toImage());
    EXPECT_EQ(icon(2), CVirtualGridCtrl::TierIcon(3).pixmap(16).toImage());
    EXPECT_EQ(icon(4), CVirtualGridCtrl::TierIcon(2).pixmap(16).toImage());
    EXPECT_NE(icon(0), icon(1));
    EXPECT_EQ(Grid()->model()->index(4, kNumber).data().toString(), "4:0");
    EXPECT_FALSE(Grid()->model()->index(4, kCheck).data(Qt::DecorationRole).isValid());
}

TEST_F(VirtualGridTest, RowDataBelongsToTheRowsOfOneFilling)
{
    Grid()->SetRowData(5, 0xBEEF);
    Grid()->SetRowData(100000, 7);
    EXPECT_EQ(Grid()->GetRowData(5), 0xBEEFu);
    EXPECT_EQ(Grid()->GetRowData(6), 0u);
    EXPECT_EQ(Grid()->GetRowData(100000), 0u) << "no such row";
    Grid()->SetVirtualRowCount(10);
    EXPECT_EQ(Grid()->GetRowData(5), 0u) << "new rows start without data";
}

TEST_F(VirtualGridTest, TextEditsAskTheParentAtBeginAndEnd)
{
    QSignalSpy committed(Grid(), &CVirtualGridCtrl::valueCommitted);
    QSignalSpy end(Grid(), &CVirtualGridCtrl::editEnd);
    int nEndAnswer = 1;
    QObject::connect(Grid(), &CVirtualGridCtrl::editBegin,
                     [](int nRow, int, int* pResult) { *pResult = nRow == 3 ? 0 : 1; });
    QObject::connect(Grid(), &CVirtualGridCtrl::editEnd,
                     [&](int, int, const QString&, int* pResult) { *pResult = nEndAnswer; });
    auto edit = [&] { return Grid()->viewport()->findChild<QLineEdit*>("virtualCellEdit"); };

    Click(Cell(3, kNumber));
    EXPECT_EQ(edit(), nullptr) << "refused";
    Click(Cell(4, kNumber));
    ASSERT_NE(edit(), nullptr);
    EXPECT_EQ(edit()->text(), "4:0");
    edit()->setText("X5");
    QTest::keyClick(edit(), Qt::Key_Return);
    ASSERT_EQ(end.count(), 1);
    EXPECT_EQ(end[0][2].toString(), "X5");
    ASSERT_EQ(committed.count(), 1);
    EXPECT_EQ(committed[0][0].toInt(), 4);

    for (int nAnswer : {0, -1}) {
        nEndAnswer = nAnswer;
        Click(Cell(5, kNumber));
        QTest::keyClick(edit(), Qt::Key_Return);
    }
    EXPECT_EQ(committed.count(), 1) << "a refused or cancelled end commits nothing";
    Click(Cell(5, kNumber));
    QTest::keyClick(edit(), Qt::Key_Escape);
    EXPECT_EQ(end.count(), 3) << "Escape ends without a text";
}

TEST_F(VirtualGridTest, ButtonsHeaderAndRightClicksReachTheParent)
{
    QSignalSpy button(Grid(), &CVirtualGridCtrl::buttonClicked);
    QSignalSpy header(Grid(), &CVirtualGridCtrl::headerClicked);
    QSignalSpy right(Grid(), &CVirtualGridCtrl::rightClicked);
    const QRect cell = Grid()->visualRect(Grid()->model()->index(1, kButton));
    Click(QPoint(cell.right() - 2, cell.center().y()));
    Click(Cell(6, kCheck), Qt::RightButton);
    QHeaderView* pHeader = Grid()->horizontalHeader();
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {},
                      QPoint(pHeader->sectionViewportPosition(kRadio) + 5, 5));
    ASSERT_EQ(button.count(), 1);
    EXPECT_EQ(button[0][0].toInt(), 1);
    ASSERT_EQ(right.count(), 1);
    EXPECT_EQ(right[0][0].toInt(), 6);
    EXPECT_EQ(right[0][1].toInt(), kCheck);
    ASSERT_EQ(header.count(), 1);
    EXPECT_EQ(header[0][0].toInt(), kRadio);
}

TEST_F(VirtualGridTest, SelectionJumpersAndMergedCells)
{
    Grid()->RestoreSelection({7, 3, 200000});
    EXPECT_EQ(Grid()->SaveSelection(), (std::vector<int>{3, 7}));
    Grid()->SetJumperState(3, kNumber, 2);
    EXPECT_EQ(Grid()->GetJumperState(3, kNumber), 2);
    Grid()->SetJumperState(3, kNumber, 0);
    EXPECT_EQ(Grid()->GetJumperState(3, kNumber), 0);
    Grid()->MergeCells(0, kNumber, 2, 1);
    EXPECT_EQ(Grid()->rowSpan(0, kNumber), 2);
}

TEST(VirtualGridStateTest, ColumnWidthsComeBackFromTheProfileForTheSameColumns)
{
    CRegistryProfile profile;
    const auto make = [](QWidget& parent, int nColumns, int nId) {
        auto* pGrid = new CVirtualGridCtrl(&parent);
        VX_Shared::SetControlId(pGrid, nId);
        for (int i = 0; i < nColumns; ++i)
            pGrid->InsertColumn(i, QString::number(i), 50);
        return pGrid;
    };
    {
        QWidget parent;
        CVirtualGridCtrl* pGrid = make(parent, 2, 8053);
        pGrid->LoadState("VirtualGrid");
        EXPECT_EQ(pGrid->columnWidth(1), 50) << "nothing saved yet";
        pGrid->horizontalHeader()->resizeSection(0, 45);
        pGrid->horizontalHeader()->resizeSection(1, 230);
    } // the grid saves its state as it goes
    EXPECT_EQ(profile.GetProfileString("VirtualGrid", "Grid-8053", {}), "45,230");

    QWidget parent;
    CVirtualGridCtrl* pSame = make(parent, 2, 8053);
    pSame->LoadState("VirtualGrid");
    EXPECT_EQ(pSame->columnWidth(0), 45);
    EXPECT_EQ(pSame->columnWidth(1), 230);
    CVirtualGridCtrl* pOther = make(parent, 2, 8016);
    pOther->LoadState("VirtualGrid");
    EXPECT_EQ(pOther->columnWidth(1), 50) << "another grid keeps its own state";
    CVirtualGridCtrl* pWider = make(parent, 3, 8053);
    pWider->LoadState("VirtualGrid");
    EXPECT_EQ(pWider->columnWidth(1), 50) << "widths of other columns do not fit";
    profile.WriteProfileString("VirtualGrid", "Grid-8053", "45,x");
    CVirtualGridCtrl* pDamaged = make(parent, 2, 8053);
    pDamaged->LoadState("VirtualGrid");
    EXPECT_EQ(pDamaged->columnWidth(0), 50) << "a damaged value is ignored";
}

} // namespace
