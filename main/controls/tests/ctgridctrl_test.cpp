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

namespace {

// Counts the paints of a widget.
class CPaintCounter : public QObject
{
public:
    explicit CPaintCounter(QWidget* pWidget) { pWidget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        m_nPaints += pEvent->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int m_nPaints = 0;
};

TEST_F(CTGridTest, ListRowsFollowExpansionAndGiveTheirItems)
{
    // The show flag of the filling expanded both groups.
    EXPECT_EQ(Grid()->GetListRowCount(), 8);
    EXPECT_EQ(Grid()->GetListRow(5), Child(1, 0));
    Grid()->CollapseRow(Grid()->GetRoot(0));
    Grid()->CollapseRow(Grid()->GetRoot(1));
    EXPECT_EQ(Grid()->GetListRowCount(), 2);
    EXPECT_EQ(Grid()->GetListRow(1), Grid()->GetRoot(1));
    EXPECT_EQ(Grid()->GetListIndex(Child(0, 0)), -1) << "inside a collapsed group";
    EXPECT_EQ(Grid()->GetListRow(2), nullptr);
    EXPECT_EQ(Grid()->GetListItemData(-1), nullptr);

    Grid()->ExpandRow(Grid()->GetRoot(0));
    EXPECT_EQ(Grid()->GetListRowCount(), 5);
    EXPECT_EQ(Grid()->GetListItemData(3), Child(0, 2)->GetItem());
    EXPECT_EQ(Grid()->GetListIndex(Grid()->GetRoot(1)), 4);

    Grid()->DeleteRow(Child(0, 0));
    EXPECT_EQ(Grid()->GetListIndex(Grid()->GetRoot(1)), 3);
    Grid()->SortByColumn(0, false);
    EXPECT_EQ(Grid()->GetListRow(0)->GetItem()->GetItemText(), "group1");
    EXPECT_EQ(Grid()->GetListIndex(Child(1, 0)), 2) << "group0 sorts second, its children after";
    Grid()->CollapseRow(Grid()->GetRoot(1));
    EXPECT_EQ(Grid()->GetListRowCount(), 2);

    // Several rows may be selected; they come back in list order.
    Grid()->ExpandRow(Grid()->GetRoot(0));
    Grid()->ExpandRow(Grid()->GetRoot(1));
    Grid()->selectionModel()->select(Grid()->IndexOfRow(Child(1, 1)),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Grid()->selectionModel()->select(Grid()->IndexOfRow(Child(0, 0)),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const std::vector<CCTRow*> selected = Grid()->GetSelectedRows();
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(Grid()->GetListIndex(selected[0]), 1);
    EXPECT_LT(Grid()->GetListIndex(selected[0]), Grid()->GetListIndex(selected[1]));
}

TEST_F(CTGridTest, RowsWithoutImagesOfTheirOwnShowTheBuiltInOnes)
{
    const auto image = [this](const CCTRow* pRow) {
        return Grid()
            ->model()
            ->data(Grid()->IndexOfRow(pRow), Qt::DecorationRole)
            .value<QIcon>()
            .pixmap(16)
            .toImage();
    };
    const auto& builtIn = CCTGridCtrl::BuiltInImages();
    ASSERT_EQ(builtIn.size(), 5u);
    CCTRow* pRoot = Grid()->GetRoot(0);
    Grid()->CollapseRow(pRoot);
    EXPECT_EQ(image(pRoot), builtIn[0].pixmap(16).toImage()) << "collapsed";
    Grid()->ExpandRow(pRoot);
    EXPECT_EQ(image(pRoot), builtIn[1].pixmap(16).toImage()) << "expanded";
    Child(0, 1)->GetItem()->SetImage(3);
    Grid()->RefreshRow(Child(0, 1));
    EXPECT_EQ(image(Child(0, 1)), builtIn[3].pixmap(16).toImage());
    Child(0, 1)->GetItem()->SetImage(5);
    EXPECT_TRUE(image(Child(0, 1)).isNull()) << "past the list: no image";

    QPixmap own(16, 16);
    own.fill(Qt::magenta);
    Grid()->SetImageList({QIcon(own)});
    EXPECT_EQ(image(Child(1, 0)).pixelColor(8, 8), QColor(Qt::magenta));
}

TEST_F(CTGridTest, TheRedrawFlagPaintsAtOnceOrLeavesItToTheEventLoop)
{
    QCoreApplication::processEvents();
    CPaintCounter counter(Grid()->viewport());
    CCTRow* pRoot = Grid()->GetRoot(0);
    Grid()->InsertChildRow(pRoot, std::make_unique<CRowItem>(50, "quiet", 1), true, false);
    EXPECT_EQ(counter.m_nPaints, 0);
    Grid()->InsertChildRow(pRoot, std::make_unique<CRowItem>(51, "drawn", 1), true, true);
    EXPECT_GE(counter.m_nPaints, 1);
    EXPECT_FALSE(Grid()->IsCollapsed(pRoot)) << "the show flag expands the parent";

    // With the caller's drawing off the flag draws nothing.
    Grid()->setUpdatesEnabled(false);
    const int nPaints = counter.m_nPaints;
    Grid()->InsertChildRow(pRoot, std::make_unique<CRowItem>(52, "off", 1), true, true);
    EXPECT_EQ(counter.m_nPaints, nPaints);
    EXPECT_FALSE(Grid()->updatesEnabled());
    Grid()->setUpdatesEnabled(true);
}

TEST_F(CTGridTest, TakingTheCheckBoxAwayUnmarksTheRowAtItsRefresh)
{
    CCTRow* pRow = Child(0, 1);
    ASSERT_TRUE(Grid()->SetMark(pRow, true));
    pRow->GetItem()->SetCheckable(false);
    Grid()->RefreshRow(pRow);
    EXPECT_TRUE(Grid()->GetMarkedRows().empty());
    EXPECT_FALSE(pRow->GetItem()->IsMarked());
    EXPECT_FALSE(Grid()->model()->data(Grid()->IndexOfRow(pRow), Qt::CheckStateRole).isValid());
    EXPECT_FALSE(Grid()->SetMark(pRow, true));
}

} // namespace
