#include "libs/report/mapptr.h"

#include <gtest/gtest.h>

#include <memory>

using namespace VX_Report;

namespace {

// An element that counts its own destructions.
struct SItem
{
    SItem(std::int32_t nKey, int* pDeleted) : m_nKey(nKey), m_pDeleted(pDeleted) {}
    ~SItem() { ++*m_pDeleted; }
    std::int32_t m_nKey;
    int* m_pDeleted;
};

using TItemMap = TMapPtr<SItem, &SItem::m_nKey>;

} // namespace

TEST(ListPtr, CursorWalksInInsertionOrderAndStaysAtTheEnd)
{
    int nDeleted = 0;
    TListPtr<SItem> list;
    EXPECT_EQ(list.GetNext(), nullptr) << "a new list has its cursor at the end";
    EXPECT_EQ(list.GetFirst(), nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list.Add(std::make_unique<SItem>(i, &nDeleted)), std::size_t(i));

    EXPECT_EQ(list.GetFirst()->m_nKey, 0);
    EXPECT_EQ(list.GetNext()->m_nKey, 1);
    // The const walk has its own cursor.
    const TListPtr<SItem>& constList = list;
    EXPECT_EQ(constList.GetFirst()->m_nKey, 0);
    EXPECT_EQ(list.GetNext()->m_nKey, 2);
    EXPECT_EQ(list.GetNext(), nullptr);
    EXPECT_EQ(list.GetNext(), nullptr);
    EXPECT_EQ(constList.GetNext()->m_nKey, 1);
}

TEST(ListPtr, OutOfRangeChangesNothing)
{
    int nDeleted = 0;
    TListPtr<SItem> list;
    list.Add(std::make_unique<SItem>(7, &nDeleted));
    EXPECT_EQ(list.GetAt(1), nullptr);
    EXPECT_FALSE(list.DelAt(1));
    auto spare = std::make_unique<SItem>(8, &nDeleted);
    EXPECT_EQ(list.SetAt(1, std::move(spare)), nullptr);
    EXPECT_NE(spare, nullptr) << "the element stays with the caller";
    EXPECT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(nDeleted, 0);
}

TEST(ListPtr, DelAtDeletesOwnedElementAndMovesCursorOffIt)
{
    int nDeleted = 0;
    TListPtr<SItem> list;
    for (int i = 0; i < 3; ++i)
        list.Add(std::make_unique<SItem>(i, &nDeleted));
    list.GetFirst();
    list.GetNext(); // on element 1
    EXPECT_TRUE(list.DelAt(1));
    EXPECT_EQ(nDeleted, 1);
    EXPECT_EQ(list.GetNext(), nullptr) << "the cursor stood on the removed element";

    list.GetFirst();
    list.GetNext(); // on element 2, now at position 1
    EXPECT_TRUE(list.DelAt(0));
    EXPECT_EQ(list.GetFirst()->m_nKey, 2);
}

TEST(ListPtr, SetAtHandsBackThePreviousElementUndeleted)
{
    int nDeleted = 0;
    TListPtr<SItem> list;
    list.Add(std::make_unique<SItem>(1, &nDeleted));
    std::unique_ptr<SItem> previous = list.SetAt(0, std::make_unique<SItem>(2, &nDeleted));
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(previous->m_nKey, 1);
    EXPECT_EQ(nDeleted, 0);
    EXPECT_EQ(list.GetAt(0)->m_nKey, 2);
}

TEST(ListPtr, CopiesReferToTheSameElementsWithoutOwningThem)
{
    int nDeleted = 0;
    TListPtr<SItem> list;
    list.Add(std::make_unique<SItem>(1, &nDeleted));
    {
        TListPtr<SItem> copy(list);
        EXPECT_FALSE(copy.IsOwning());
        EXPECT_EQ(copy.GetAt(0), list.GetAt(0));
        TListPtr<SItem> assigned;
        assigned = list;
        EXPECT_FALSE(assigned.IsOwning());
    }
    EXPECT_EQ(nDeleted, 0);
    list.Clear();
    EXPECT_EQ(nDeleted, 1);
}

TEST(ListPtr, BorrowedAndOwnedElementsAreNotMixed)
{
    int nDeleted = 0;
    SItem item(1, &nDeleted);
    TListPtr<SItem> owning;
    TListPtr<SItem> borrowing(false);
    EXPECT_THROW(owning.Add(&item), std::logic_error);
    EXPECT_THROW(borrowing.Add(std::make_unique<SItem>(2, &nDeleted)), std::logic_error);
    borrowing.Add(&item);
    borrowing.Clear();
    EXPECT_EQ(nDeleted, 1) << "only the refused owned element was destroyed";
}

TEST(MapPtr, WalksInKeyOrderAndReplacesByKey)
{
    int nDeleted = 0;
    TItemMap map;
    for (int nKey : {30, 10, 20})
        map.Add(std::make_unique<SItem>(nKey, &nDeleted));
    EXPECT_EQ(map.GetFirst()->m_nKey, 10);
    EXPECT_EQ(map.GetNext()->m_nKey, 20);
    EXPECT_EQ(map.GetNext()->m_nKey, 30);
    EXPECT_EQ(map.GetNext(), nullptr);
    EXPECT_EQ(map.GetNext(), nullptr);
    EXPECT_EQ(map.GetAt(1)->m_nKey, 20);
    EXPECT_EQ(map.GetAt(3), nullptr);

    auto replacement = std::make_unique<SItem>(20, &nDeleted);
    SItem* pReplacement = replacement.get();
    map.Add(std::move(replacement));
    EXPECT_EQ(nDeleted, 1) << "the element stored under the key is deleted";
    EXPECT_EQ(map.Find(20), pReplacement);
    EXPECT_EQ(map.GetCount(), 3u);
    map.Add(std::unique_ptr<SItem>());
    EXPECT_EQ(map.GetCount(), 3u) << "a null element is ignored";
}

TEST(MapPtr, NonOwningCopyForgetsWithoutDeleting)
{
    int nDeleted = 0;
    TItemMap map;
    map.Add(std::make_unique<SItem>(1, &nDeleted));
    map.Add(std::make_unique<SItem>(2, &nDeleted));
    TItemMap copy(map);
    EXPECT_TRUE(copy.DelKey(1));
    EXPECT_FALSE(copy.DelKey(1));
    copy.Clear();
    EXPECT_EQ(nDeleted, 0);
    EXPECT_EQ(map.GetCount(), 2u);
    EXPECT_TRUE(map.DelAt(0));
    EXPECT_FALSE(map.DelAt(1));
    EXPECT_EQ(nDeleted, 1);
}
