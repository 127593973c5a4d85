#include "main/controls/virtualgridctrl.h"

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
    ASSERT_EQ(committed.count(), 2);
    EXPECT_EQ(committed[0][0].toInt(), 2);
    EXPECT_EQ(committed[0][1].toInt(), kCheck);
    EXPECT_EQ(committed[1][0].toInt(), 1);
    EXPECT_EQ(committed[1][1].toInt(), kRadio);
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

} // namespace
