#include "main/controls/ctgridctrl.h"
#include "main/controls/gridconfirmhook.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace CTGrid;

namespace {

// A row item as the connection table keeps it: an id and a row type besides the texts.
class CRowItem : public CCTItemInfo
{
public:
    CRowItem(std::int32_t nId, const QString& sText, int nType = 0, bool bCheckable = true)
        : CCTItemInfo(bCheckable), m_nId(nId), m_nType(nType)
    {
        SetItemText(sText);
    }
    std::int32_t GetRowId() const override { return m_nId; }
    int GetRowType() const override { return m_nType; }

private:
    std::int32_t m_nId;
    int m_nType;
};

class CTGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pGrid = new CCTGridCtrl(&m_dialog);
        m_pGrid->setObjectName("connectionGrid");
        m_pGrid->InsertColumn(0, "Связь", 150);
        m_pGrid->InsertColumn(1, "Откуда", 100);
        m_pGrid->InsertColumn(2, "Куда", 100);
        for (int r = 0; r < 2; ++r) {
            CCTRow* pRoot = m_pGrid->AppendRootRow(
                std::make_unique<CRowItem>(r, QString("group%1").arg(r), 0, false));
            for (int c = 0; c < 3; ++c) {
                auto pItem = std::make_unique<CRowItem>(10 * r + c, QString("w%1").arg(c), 1);
                pItem->SetCellText(0, QString("from%1").arg(c));
                pItem->SetCellEditKind(kEditText, 1);
                pItem->SetCellEditKind(kEditList, 2);
                pItem->SetCellChoices(2, {"X1", "X2", "X3"});
                pItem->SetCellText(1, "X2");
                m_pGrid->InsertChildRow(pRoot, std::move(pItem));
            }
        }
        m_dialog.resize(400, 300);
        m_pGrid->resize(400, 300);
        m_dialog.show();
    }

    CCTGridCtrl* Grid() { return m_dialog.findChild<CCTGridCtrl*>("connectionGrid"); }
    CCTRow* Child(int nRoot, int nChild) { return Grid()->GetRoot(nRoot)->GetChild(nChild); }
    std::vector<CCTRow*> Marked() { return Grid()->GetMarkedRows(); }

    QDialog m_dialog;
    CCTGridCtrl* m_pGrid = nullptr;
};

TEST_F(CTGridTest, MarksStayWithTheParentOfTheFirstInMarkingOrder)
{
    CCTRow* a = Child(0, 2);
    CCTRow* b = Child(0, 0);
    EXPECT_TRUE(Grid()->SetMark(a, true));
    EXPECT_TRUE(Grid()->SetMark(b, true));
    EXPECT_FALSE(Grid()->SetMark(Child(1, 0), true)) << "another parent";
    EXPECT_FALSE(Grid()->SetMark(Grid()->GetRoot(0), true)) << "not checkable";
    EXPECT_EQ(Marked(), (std::vector<CCTRow*>{a, b}));
    EXPECT_TRUE(a->GetItem()->IsMarked());
    EXPECT_EQ(Grid()->model()->data(Grid()->IndexOfRow(a), Qt::CheckStateRole), Qt::Checked);

    Grid()->SetMark(a, false);
    EXPECT_EQ(Marked(), (std::vector<CCTRow*>{b}));
    Grid()->ClearMarks();
    EXPECT_TRUE(Marked().empty());
    EXPECT_FALSE(b->GetItem()->IsMarked());
    EXPECT_TRUE(Grid()->SetMark(Child(1, 1), true)) << "an empty list takes any parent";

    // The check box goes through the same rule.
    EXPECT_FALSE(
        Grid()->model()->setData(Grid()->IndexOfRow(Child(0, 1)), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(
        Grid()->model()->setData(Grid()->IndexOfRow(Child(1, 2)), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(Marked().size(), 2u);

    Grid()->DeleteRow(Child(1, 1));
    EXPECT_EQ(Marked().size(), 1u) << "a deleted row leaves the marks";
}

TEST_F(CTGridTest, FindsRowsByIdTextAndTypeAndRootsByText)
{
    CCTRow* pRoot1 = Grid()->GetRoot(1);
    EXPECT_EQ(Grid()->FindChildRow(pRoot1, 11, "w1", 1), Child(1, 1));
    EXPECT_EQ(Grid()->FindChildRow(pRoot1, 11, "w1", 2), nullptr) << "type";
    EXPECT_EQ(Grid()->FindChildRow(pRoot1, 11, "w2", 1), nullptr) << "text";
    EXPECT_EQ(Grid()->FindChildRow(Grid()->GetRoot(0), 11, "w1", 1), nullptr) << "parent";
    EXPECT_EQ(Grid()->FindChildRow(nullptr, 1, "group1", 0), pRoot1);
    EXPECT_EQ(Grid()->FindRootRow("group0"), Grid()->GetRoot(0));
    EXPECT_EQ(Grid()->FindRootRow("w0"), nullptr);

    // A twin inserted before finds first; a renamed root is found under its new text.
    CCTRow* pTwin = Grid()->InsertRow(pRoot1, std::make_unique<CRowItem>(11, "w1", 1), 0);
    EXPECT_EQ(Grid()->FindChildRow(pRoot1, 11, "w1", 1), pTwin);
    pRoot1->GetItem()->SetItemText("renamed");
    Grid()->RefreshRow(pRoot1);
    EXPECT_EQ(Grid()->FindRootRow("renamed"), pRoot1);
    EXPECT_EQ(Grid()->FindRootRow("group1"), nullptr);
    EXPECT_EQ(Grid()->GetRowCount(), 9u);
}

TEST_F(CTGridTest, MoveChildrenUpEmptiesAndDeletesTheRow)
{
    CCTRow* pRoot0 = Grid()->GetRoot(0);
    CCTRow* pRoot1 = Grid()->GetRoot(1);
    CCTRow* pMoved = Child(0, 1);
    Grid()->MoveChildrenUp(pRoot0, pRoot1);
    EXPECT_EQ(Grid()->GetRootCount(), 1);
    EXPECT_EQ(pRoot1->GetChildCount(), 6);
    EXPECT_EQ(pRoot1->GetChild(4), pMoved);
    EXPECT_EQ(pMoved->GetParent(), pRoot1);
    EXPECT_EQ(Grid()->FindChildRow(pRoot1, 1, "w1", 1), pMoved) << "indexed under its new parent";
    EXPECT_EQ(Grid()->model()->rowCount(Grid()->IndexOfRow(pRoot1)), 6);
    EXPECT_EQ(Grid()->GetRowCount(), 7u);

    Grid()->MoveRow(pRoot1, pMoved);
    EXPECT_EQ(pRoot1->GetParent(), nullptr) << "never below itself";
    Grid()->DeleteRowWithParent(pRoot1->GetChild(0));
    EXPECT_EQ(Grid()->GetRootCount(), 1);
    Grid()->DeleteAllRows();
    EXPECT_EQ(Grid()->GetRowCount(), 0u);
    EXPECT_EQ(Grid()->FindRootRow("group1"), nullptr);
}

TEST_F(CTGridTest, ExchangeAndResortMoveItemsNotMarks)
{
    CCTRow* pFirst = Child(0, 0);
    Grid()->SetMark(pFirst, true);
    EXPECT_FALSE(Grid()->ExchangeWithPrevious(pFirst));
    EXPECT_TRUE(Grid()->ExchangeWithNext(pFirst));
    EXPECT_EQ(pFirst->GetItem()->GetItemText(), "w1");
    EXPECT_EQ(Marked(), (std::vector<CCTRow*>{Child(0, 1)})) << "the mark follows its item";
    EXPECT_EQ(Grid()->FindChildRow(Grid()->GetRoot(0), 0, "w0", 1), Child(0, 1));

    Grid()->SortByColumn(0, false);
    EXPECT_EQ(Child(1, 0)->GetItem()->GetItemText(), "w2");
    EXPECT_EQ(Grid()->GetRoot(0)->GetItem()->GetItemText(), "group1");
    const QModelIndex index = Grid()->IndexOfRow(Child(1, 0));
    EXPECT_EQ(Grid()->model()->data(index).toString(), "w2");
}

TEST_F(CTGridTest, EditorsReportTheirTextAndANullTextOnEscape)
{
    QSignalSpy end(Grid(), &CCTGridCtrl::endLabelEdit);
    CCTRow* pRow = Child(0, 1);
    Grid()->SelectRow(pRow);
    EXPECT_FALSE(Grid()->EditCell(pRow, 0)) << "no edit kind";
    ASSERT_TRUE(Grid()->EditCell(pRow, 1));
    auto* pEdit = Grid()->viewport()->findChild<QLineEdit*>("ctCellEdit");
    ASSERT_NE(pEdit, nullptr);
    EXPECT_EQ(pEdit->text(), "from1");
    QTest::keyClick(pEdit, Qt::Key_Escape);
    ASSERT_EQ(end.count(), 1);
    EXPECT_EQ(end[0][0].value<CCTRow*>(), pRow);
    EXPECT_EQ(end[0][1].toInt(), 1);
    EXPECT_TRUE(end[0][2].toString().isNull());

    ASSERT_TRUE(Grid()->EditCell(pRow, 2));
    auto* pCombo = Grid()->viewport()->findChild<QComboBox*>("ctCellCombo");
    ASSERT_NE(pCombo, nullptr);
    EXPECT_EQ(pCombo->currentText(), "X2");
    pCombo->setCurrentIndex(2);
    emit pCombo->activated(2);
    ASSERT_EQ(end.count(), 2);
    EXPECT_EQ(end[1][2].toString(), "X3");

    ASSERT_TRUE(Grid()->EditCell(pRow, 1));
    pEdit = Grid()->viewport()->findChild<QLineEdit*>("ctCellEdit");
    pEdit->clear();
    QTest::keyClick(pEdit, Qt::Key_Return);
    ASSERT_EQ(end.count(), 3);
    EXPECT_FALSE(end[2][2].toString().isNull()) << "an emptied field is no Escape";

    EXPECT_TRUE(Grid()->EditCell(pRow, 1));
    Grid()->DeleteRow(pRow->GetParent());
    EXPECT_EQ(end.count(), 4) << "deleting the row cancels its editor";
}

TEST_F(CTGridTest, SelectRowExpandsAndEnterConfirmsOnlyThroughTheHook)
{
    CCTRow* pRow = Child(1, 2);
    Grid()->CollapseRow(Grid()->GetRoot(1));
    EXPECT_TRUE(Grid()->IsCollapsed(Grid()->GetRoot(1)));
    Grid()->SelectRow(pRow);
    EXPECT_FALSE(Grid()->IsCollapsed(Grid()->GetRoot(1)));
    EXPECT_EQ(Grid()->GetSelectedRow(), pRow);

    QTest::keyClick(Grid(), Qt::Key_Return);
    EXPECT_EQ(Grid()->viewport()->findChild<QLineEdit*>("ctCellEdit"), nullptr);
    int nConfirmed = 0;
    CGridConfirmHook::Install(&m_dialog, [&] { ++nConfirmed; });
    QTest::keyClick(Grid(), Qt::Key_F2);
    EXPECT_EQ(nConfirmed, 1);
}

} // namespace
