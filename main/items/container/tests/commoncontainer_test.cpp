#include "main/items/container/tests/testitems.h"
#include "main/settings/simpleprogress.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <iterator>
#include <vector>

namespace {

std::vector<std::uint32_t> idsOf(const CTestItems& items)
{
    std::vector<std::uint32_t> ids;
    for (const CTestItem& item : items)
        ids.push_back(item.GetID());
    return ids;
}

CTestItem* addItem(CTestItems& items, std::uint32_t nID, const QString& sText = {})
{
    return items.Add(CTestItem(nID, nullptr, &items, sText));
}

QByteArray saved(const CTestItems& items)
{
    omemstream out;
    items.Save(out);
    return out.bytes();
}

} // namespace

TEST(CommonContainer, NewContainerFindsNothingAndBuildsAnEmptyIndex)
{
    CTestItems items;
    EXPECT_FALSE(items.IsIndexValid());
    EXPECT_EQ(items.Find(1), nullptr);
    EXPECT_EQ(items.Find(0xFFFFFFFF), nullptr);
    EXPECT_TRUE(items.IsIndexValid());
    EXPECT_TRUE(items.IsEmpty());
}

TEST(CommonContainer, AddFindAndEraseByIdentifier)
{
    CTestItems items;
    const CTestItem caller(7, nullptr, &items, "A");
    CTestItem* pSeven = items.Add(caller);
    CTestItem* pThree = addItem(items, 3, "B");
    CTestItem* pNine = addItem(items, 9, "C");

    // The stored object is a copy that knows its container; the caller's does not.
    EXPECT_NE(pSeven, &caller);
    EXPECT_EQ(pSeven->GetItemContainer(), &items);
    EXPECT_EQ(caller.GetItemContainer(), nullptr);
    EXPECT_EQ(items.Find(7), pSeven);
    EXPECT_EQ(items.Find(3), pThree);
    EXPECT_EQ(items.Find(9), pNine);
    EXPECT_EQ(idsOf(items), (std::vector<std::uint32_t>{7, 3, 9}));

    items.Erase(items.FindPos(3));
    EXPECT_EQ(items.Find(3), nullptr);
    EXPECT_EQ(items.FindPos(3), items.end());
    // The others keep their addresses.
    EXPECT_EQ(items.Find(7), pSeven);
    EXPECT_EQ(items.Find(9), pNine);
    EXPECT_EQ(pNine->m_sText, "C");
    EXPECT_EQ(idsOf(items), (std::vector<std::uint32_t>{7, 9}));
}

TEST(CommonContainer, ASecondObjectWithAKnownKeyIsReachableOnlyByIteration)
{
    CTestItems items;
    CTestItem* pFirst = addItem(items, 5, "first");
    CTestItem* pSecond = addItem(items, 5, "second");
    EXPECT_EQ(items.GetCount(), 2u);
    EXPECT_EQ(items.Find(5), pFirst);

    // Erasing the unindexed one leaves the entry of the first alone.
    items.Erase(std::next(items.begin()));
    EXPECT_EQ(items.Find(5), pFirst);

    pSecond = addItem(items, 5, "second");
    items.Erase(items.begin());
    EXPECT_EQ(items.Find(5), nullptr);
    items.RebuildIndex();
    EXPECT_EQ(items.Find(5), pSecond);
}

TEST(CommonContainer, SetIdOfAStoredObjectMovesItsIndexEntry)
{
    CTestItems items;
    CTestItem* pItem = addItem(items, 4);
    addItem(items, 8);
    pItem->SetID(40);
    EXPECT_EQ(pItem->GetID(), 40u);
    EXPECT_EQ(items.Find(4), nullptr);
    EXPECT_EQ(items.Find(40), pItem);

    // A copy of a stored object is in no container: re-keying it touches nothing.
    CTestItem copy(*pItem);
    EXPECT_EQ(copy.GetItemContainer(), nullptr);
    copy.SetID(41);
    EXPECT_EQ(items.Find(41), nullptr);
    EXPECT_EQ(items.Find(40), pItem);

    // An object that lost its key to an earlier one gets an entry under its new key.
    addItem(items, 8, "late");
    CTestItem* pLate = &*std::prev(items.end());
    pLate->SetID(80);
    EXPECT_EQ(items.Find(80), pLate);
    EXPECT_EQ(items.Find(8)->m_sText, "");
}

TEST(CommonContainer, CreateItemDrawsIdentifiersOfItsKindFromTheProject)
{
    CTestProject project;
    CTestItem* pFirst = project.m_items.CreateItem(nullptr);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->GetID(), 1u);
    EXPECT_EQ(project.m_items.Find(1), pFirst);
    CTestItem* pSecond = project.m_items.CreateItem(nullptr);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pSecond->GetID(), 2u);
    EXPECT_EQ(pSecond->GetKind(), CTestItems::kKind);
    EXPECT_EQ(pSecond->GetItemContainer(), &project.m_items);
    EXPECT_EQ(project.GetIDCounter(int(CTestItems::kKind)), 3u);

    CTestItems orphan;
    EXPECT_EQ(orphan.CreateItem(nullptr), nullptr);
    EXPECT_TRUE(orphan.IsEmpty());
}

TEST(CommonContainer, SavesTheCountAndEachRecordAndLoadsThemBackFromAFile)
{
    CTestItems items;
    addItem(items, 7, "AB");
    addItem(items, 0x01020304, "");
    const QByteArray bytes = saved(items);
    const QByteArray expected = QByteArray::fromHex("02000000"
                                                    "07000000"
                                                    "414200"
                                                    "04030201"
                                                    "00");
    EXPECT_EQ(bytes.toHex(), expected.toHex());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("items.bin"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    imemstream in(file.readAll());

    CTestProject project;
    CProjectLoadStruct ls(in, 313, &project);
    ASSERT_TRUE(project.m_items.Load(ls));
    EXPECT_TRUE(in.eof());
    EXPECT_TRUE(project.m_items.IsIndexValid());
    EXPECT_EQ(idsOf(project.m_items), (std::vector<std::uint32_t>{7, 0x01020304}));
    EXPECT_EQ(project.m_items.Find(7)->m_sText, "AB");
    EXPECT_EQ(project.m_items.Find(0x01020304)->GetItemContainer(), &project.m_items);
    EXPECT_EQ(saved(project.m_items), bytes);
}

TEST(CommonContainer, LoadAppendsToWhatIsHeldAndACountOfZeroReadsNothingElse)
{
    CTestItems items;
    addItem(items, 1, "kept");

    imemstream empty(QByteArray::fromHex("00000000"
                                         "ffffffff"));
    CProjectLoadStruct lsEmpty(empty, 313, nullptr);
    EXPECT_TRUE(items.Load(lsEmpty));
    EXPECT_EQ(empty.tellg(), 4u);
    EXPECT_EQ(idsOf(items), (std::vector<std::uint32_t>{1}));

    imemstream two(QByteArray::fromHex("02000000"
                                       "0200000000"
                                       "0300000000"));
    CProjectLoadStruct ls(two, 313, nullptr);
    EXPECT_TRUE(items.Load(ls));
    EXPECT_EQ(idsOf(items), (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(items.Find(1)->m_sText, "kept");
    EXPECT_NE(items.Find(3), nullptr);
}

TEST(CommonContainer, DamagedStreamsAreRefusedAndLeaveTheContainerAsItWas)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        std::size_t nItemsRead; // LoadItem calls before the damage shows
    };
    const Case cases[] = {
        {"count cut short", QByteArray::fromHex("0200"), 0},
        {"absurd count",
         QByteArray::fromHex("ffffffff"
                             "0500000041"),
         0},
        {"count beyond the bytes left",
         QByteArray::fromHex("06000000"
                             "0500000000"),
         0},
        {"second record cut in its identifier",
         QByteArray::fromHex("02000000"
                             "0500000000"
                             "06"),
         2},
        {"second record cut in its text",
         QByteArray::fromHex("02000000"
                             "0500000000"
                             "0600000041"),
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTestItems items;
        addItem(items, 1, "kept");
        const QByteArray before = saved(items);
        imemstream in(c.bytes);
        CProjectLoadStruct ls(in, 313, nullptr);
        EXPECT_FALSE(items.Load(ls));
        EXPECT_EQ(items.m_progressSeen.size(), c.nItemsRead);
        EXPECT_EQ(saved(items), before);
        EXPECT_EQ(items.Find(5), nullptr);
        EXPECT_NE(items.Find(1), nullptr);
    }
}

TEST(CommonContainer, LoadMovesTheProgressOverItsSpan)
{
    struct Case
    {
        std::uint32_t nCount;
        // Position seen before item i, for the listed i.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> seen;
        std::uint32_t nFinal;
    };
    // Base 100, span 1000.
    const Case cases[] = {
        {5, {{0, 100}, {1, 300}, {2, 500}, {4, 900}}, 1100},
        {10, {{0, 100}, {1, 200}, {5, 600}, {9, 1000}}, 1100},
        // A step after items 0, 2, 4, ...: each of 40.
        {25, {{0, 100}, {1, 140}, {2, 140}, {3, 220}, {24, 1020}}, 1100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nCount);
        omemstream out;
        WriteValue(out, c.nCount);
        for (std::uint32_t i = 1; i <= c.nCount; ++i) {
            WriteValue(out, i);
            WriteString(out, QString());
        }
        imemstream in(out.bytes());
        CSimpleProgress progress;
        progress.SetPos(100);
        CProjectLoadStruct ls(in, 313, nullptr);
        ls.m_pProgress = &progress;
        CTestItems items;
        ASSERT_TRUE(items.Load(ls));
        ASSERT_EQ(items.m_progressSeen.size(), c.nCount);
        for (const auto& [i, nPos] : c.seen)
            EXPECT_EQ(items.m_progressSeen[i], nPos) << "before item " << i;
        EXPECT_EQ(progress.GetPos(), std::int32_t(c.nFinal));
    }
}

TEST(CommonContainer, ADroppedRecordSkipsItsProgressStepOnly)
{
    // Identifiers 4, 0, 5: the record with 0 is read and dropped.
    imemstream in(QByteArray::fromHex("03000000"
                                      "0400000000"
                                      "0000000000"
                                      "0500000000"));
    CSimpleProgress progress;
    CProjectLoadStruct ls(in, 313, nullptr);
    ls.m_pProgress = &progress;
    ls.m_nProgressSpan = 300;
    CTestItems items;
    ASSERT_TRUE(items.Load(ls));
    EXPECT_EQ(idsOf(items), (std::vector<std::uint32_t>{4, 5}));
    EXPECT_EQ(items.m_progressSeen, (std::vector<std::uint32_t>{0, 100, 100}));
    EXPECT_EQ(progress.GetPos(), 300);
}
