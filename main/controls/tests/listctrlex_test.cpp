#include "main/controls/listctrlex.h"

#include "libs/shared/sorting.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTest>

namespace {

int g_nDeleted = 0;

// Item data as the record lists keep it: one text per column, natural order.
class CTextsData : public CListCtrlEx::CListItemData
{
public:
    explicit CTextsData(QStringList texts) : m_texts(std::move(texts)) {}
    ~CTextsData() override { ++g_nDeleted; }
    int Compare(const CListItemData& other, int nColumn) const override
    {
        const auto* pOther = dynamic_cast<const CTextsData*>(&other);
        if (!pOther || nColumn >= m_texts.size() || nColumn >= pOther->m_texts.size())
            return 0;
        return CSorting::Cmp_AsInt(m_texts[nColumn], pOther->m_texts[nColumn]);
    }

private:
    QStringList m_texts;
};

CListCtrlEx* MakeList(QWidget& parent, const std::vector<const char*>& names)
{
    auto* pList = new CListCtrlEx(&parent);
    pList->setObjectName("recordList");
    pList->InsertColumn(0, "Имя");
    for (const char* pName : names) {
        const int nRow = pList->InsertItem(pList->GetItemCount(), pName);
        if (pName[0] != '-')
            pList->SetItemData(nRow, std::make_unique<CTextsData>(QStringList{pName}));
    }
    return pList;
}

QStringList Texts(const CListCtrlEx& list)
{
    QStringList texts;
    for (int i = 0; i < list.GetItemCount(); ++i)
        texts << list.GetItemText(i, 0);
    return texts;
}

TEST(ListCtrlEx, SortsByItemDataInNaturalOrderWithRowsWithoutDataLast)
{
    QWidget parent;
    CListCtrlEx* pList = MakeList(parent, {"a10", "-x", "a2", "-y", "a1", "a2"});
    auto* pFound = parent.findChild<CListCtrlEx*>("recordList");
    ASSERT_EQ(pFound, pList);
    pList->Sort(0, true);
    EXPECT_EQ(Texts(*pList), (QStringList{"a1", "a2", "a2", "a10", "-x", "-y"}));
    EXPECT_EQ(pList->GetSortColumn(), 0);
    EXPECT_TRUE(pList->IsAscending());
    pList->Sort(0, false);
    EXPECT_EQ(Texts(*pList), (QStringList{"a10", "a2", "a2", "a1", "-x", "-y"}));
    EXPECT_FALSE(pList->IsAscending());
}

TEST(ListCtrlEx, AddedColumnsOrderRowsEqualByTheEarlierKeys)
{
    QWidget parent;
    auto* pList = new CListCtrlEx(&parent);
    pList->InsertColumn(0, "Группа");
    pList->InsertColumn(1, "Наименование");
    for (const auto& [pGroup, pName] : std::vector<std::pair<const char*, const char*>>{
             {"g2", "n1"}, {"g1", "n3"}, {"g2", "n10"}, {"g1", "n2"}}) {
        const int nRow = pList->InsertItem(pList->GetItemCount(), pGroup);
        pList->SetItemText(nRow, 1, pName);
        pList->SetItemData(nRow, std::make_unique<CTextsData>(QStringList{pGroup, pName}));
    }
    const auto rows = [pList] {
        QStringList texts;
        for (int i = 0; i < pList->GetItemCount(); ++i)
            texts << pList->GetItemText(i, 0) + "/" + pList->GetItemText(i, 1);
        return texts;
    };
    pList->Sort(0, true);
    pList->Sort(1, false, true);
    EXPECT_EQ(rows(), (QStringList{"g1/n3", "g1/n2", "g2/n10", "g2/n1"}));
    EXPECT_EQ(pList->GetSortColumn(), 0) << "the first key stays first";
    EXPECT_EQ(pList->GetSortKeyCount(), 2);
    // Adding a known column changes its direction, no new key.
    pList->Sort(1, true, true);
    EXPECT_EQ(rows(), (QStringList{"g1/n2", "g1/n3", "g2/n1", "g2/n10"}));
    EXPECT_EQ(pList->GetSortKeyCount(), 2);
    pList->Sort(0, false, true);
    EXPECT_EQ(rows(), (QStringList{"g2/n1", "g2/n10", "g1/n2", "g1/n3"}));
    EXPECT_FALSE(pList->IsAscending());
    // Without bAdd the column replaces every key.
    pList->Sort(1, true);
    EXPECT_EQ(pList->GetSortKeyCount(), 1);
    EXPECT_EQ(rows(), (QStringList{"g2/n1", "g1/n2", "g1/n3", "g2/n10"}));
}

TEST(ListCtrlEx, HeaderClickSortsAndTogglesTheDirection)
{
    QWidget parent;
    CListCtrlEx* pList = MakeList(parent, {"b3", "b20", "b1"});
    pList->EnableMarkSortedColumn();
    parent.show();
    const QPoint title(pList->header()->sectionViewportPosition(0) + 5,
                       pList->header()->height() / 2);
    QTest::mouseClick(pList->header()->viewport(), Qt::LeftButton, {}, title);
    EXPECT_EQ(Texts(*pList), (QStringList{"b1", "b3", "b20"}));
    QTest::mouseClick(pList->header()->viewport(), Qt::LeftButton, {}, title);
    EXPECT_EQ(Texts(*pList), (QStringList{"b20", "b3", "b1"}));
    EXPECT_TRUE(pList->header()->isSortIndicatorShown());
    EXPECT_EQ(pList->header()->sortIndicatorOrder(), Qt::DescendingOrder);
}

TEST(ListCtrlEx, DeletingARowDeletesItsData)
{
    QWidget parent;
    CListCtrlEx* pList = MakeList(parent, {"a", "b", "c"});
    g_nDeleted = 0;
    EXPECT_TRUE(pList->DeleteItem(1));
    EXPECT_EQ(g_nDeleted, 1);
    EXPECT_FALSE(pList->DeleteItem(7));
    EXPECT_EQ(pList->GetItemData(7), nullptr);
    pList->DeleteAllItems();
    EXPECT_EQ(g_nDeleted, 3);
    EXPECT_EQ(CListCtrlEx::CListItemData().Compare(CListCtrlEx::CListItemData(), 0), 0);
}

TEST(ListCtrlEx, AppendedRowsKeepTextsDataAndCutState)
{
    QWidget parent;
    CListCtrlEx* pList = MakeList(parent, {"a3"});
    pList->InsertColumn(1, "Масса");
    std::vector<CListCtrlEx::SNewRow> rows;
    rows.push_back({{"a10", "1"}, QIcon(), true, std::make_unique<CTextsData>(QStringList{"a10"})});
    rows.push_back({{"a2", "2"}, QIcon(), false, std::make_unique<CTextsData>(QStringList{"a2"})});
    g_nDeleted = 0;
    pList->AppendItems(std::move(rows));
    ASSERT_EQ(pList->GetItemCount(), 3);
    EXPECT_EQ(pList->GetItemText(1, 1), "1");
    EXPECT_TRUE(pList->IsItemCut(1));
    EXPECT_FALSE(pList->IsItemCut(2));
    EXPECT_FALSE(pList->IsItemCut(7));
    pList->Sort(0, true);
    EXPECT_EQ(Texts(*pList), (QStringList{"a2", "a3", "a10"}));
    EXPECT_TRUE(pList->IsItemCut(2)); // the state moves with its row
    pList->DeleteAllItems();
    EXPECT_EQ(g_nDeleted, 3);
}

} // namespace
