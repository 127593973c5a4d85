// The records of a project: numbering, blocks, cabinets, created modules, reserve, filters,
// journal; their bytes, version gates and copies.
#include "archivebytes.h"

#include "plc/data/dataallcreatemdl.h"
#include "plc/data/databox.h"
#include "plc/data/datajournaltomodif.h"
#include "plc/data/datastepmem.h"
#include "plc/data/elementmbl.h"
#include "plc/data/elementnumstrdoc.h"
#include "plc/data/elementrezerv.h"

using namespace ArchiveBytes;

namespace {

using ProjectRecordsTest = ArchiveTest;

std::unique_ptr<CDataBoxContain> contain(const QString& sName, std::int32_t nCount)
{
    auto pContain = std::make_unique<CDataBoxContain>();
    pContain->m_sName = sName;
    pContain->m_nCount = nCount;
    return pContain;
}

std::unique_ptr<CDataSurface> surface(const QString& sName)
{
    auto pSurface = std::make_unique<CDataSurface>();
    pSurface->m_sName = sName;
    pSurface->m_listContain.push_back(contain(sName + "-block", 2));
    return pSurface;
}

CDataBox cabinet()
{
    CDataBox box;
    box.m_sName = QStringLiteral("Шкаф 1");
    box.m_listContain.push_back(contain("own", 3));
    box.m_listSurface.push_back(surface("front"));
    box.m_listSurface.push_back(surface("back"));
    return box;
}

std::unique_ptr<CElementPlaceMBL> place(const QString& sNum)
{
    auto pPlace = std::make_unique<CElementPlaceMBL>();
    pPlace->m_sNum = sNum;
    return pPlace;
}

} // namespace

TEST_F(ProjectRecordsTest, NumberingRecordIsSevenIntegers)
{
    CElementNumStrDoc record;
    EXPECT_EQ(bytesOf(record), QByteArray(28, '\0'));
    record.m_nType = DOC_NODE_LIST;
    record.m_nNumCreate = 3;
    record.m_nNum1 = -4;
    record.m_nNum2 = 5;
    record.m_nPrevNumCreate = 6;
    record.m_nPrevNum1 = 7;
    record.m_nPrevNum2 = 0x01020304;
    const QByteArray bytes = bytesOf(record);
    EXPECT_EQ(bytes, i32(9) + i32(3) + i32(-4) + i32(5) + i32(6) + i32(7) + i32(0x01020304));
    CElementNumStrDoc back = roundTrip(record);
    EXPECT_EQ(bytesOf(back), bytes);
}

TEST_F(ProjectRecordsTest, CreatedModuleAndReserveBytes)
{
    CDataAllCreateMdl module;
    EXPECT_EQ(module.m_nNumBegin, -1);
    EXPECT_EQ(module.m_nNumEnd, -1);
    EXPECT_FALSE(module.m_bUse);
    module.m_sKTM = "I1";
    module.m_sAdrBegin = "0";
    module.m_sAdrEnd = "7";
    module.m_nNumBegin = 0;
    module.m_nNumEnd = 7;
    module.m_bUse = true;
    EXPECT_EQ(bytesOf(module), str("I1") + str("0") + str("7") + i32(0) + i32(7) + flag(true));

    CElementRezerv reserve;
    reserve.m_sKTM = "O2";
    reserve.m_sAddress = "10";
    reserve.m_sBusLeft = "И81";
    reserve.m_sBusRight = "0";
    EXPECT_EQ(bytesOf(reserve), str("O2") + str("10") + str("И81") + str("0"));
    EXPECT_EQ(roundTrip(reserve).m_sBusLeft, "И81");
}

TEST_F(ProjectRecordsTest, BlockBytesPutThePlaceTypeFirst)
{
    CElementMBL block;
    block.m_sName = "Б1 - Блок";
    auto pPlace = place("1");
    pPlace->m_nType = 2;
    pPlace->m_sModule = "Резерв";
    pPlace->m_sModuleType = "O1";
    pPlace->m_sAddressReserve = "8";
    block.m_listPlace.push_back(std::move(pPlace));
    EXPECT_EQ(bytesOf(block),
              str("Б1 - Блок") + u32(1) + i32(2) + str("1") + str("Резерв") + str("O1") + str("8"));
    const CElementMBL back = roundTrip(block);
    ASSERT_EQ(back.m_listPlace.size(), 1u);
    EXPECT_EQ(back.m_listPlace.front().m_sModule, "Резерв");
}

TEST_F(ProjectRecordsTest, CabinetSurfacesFromVersionSixAndCountsFromSeven)
{
    CDataBox box = cabinet();
    const QByteArray bytes = bytesOf(box);
    const QByteArray own = u32(1) + str("own") + i32(3);
    const QByteArray front = str("front") + u32(1) + str("front-block") + i32(2);
    const QByteArray back = str("back") + u32(1) + str("back-block") + i32(2);
    EXPECT_EQ(bytes, str("Шкаф 1") + own + u32(2) + front + back);

    CDataBox version5;
    version5.m_listSurface.push_back(surface("stale"));
    ASSERT_TRUE(read(version5, str("Шкаф 1") + u32(1) + str("own"), 5));
    EXPECT_EQ(version5.m_sName, "Шкаф 1");
    ASSERT_EQ(version5.m_listContain.size(), 1u);
    EXPECT_EQ(version5.m_listContain.front().m_nCount, 1);
    // An older archive has no surfaces; the record keeps the ones it had.
    ASSERT_EQ(version5.m_listSurface.size(), 1u);
    EXPECT_EQ(version5.m_listSurface.front().m_sName, "stale");

    CDataBox version6;
    ASSERT_TRUE(read(version6,
                     str("Шкаф 1") + u32(1) + str("own") + u32(1) + str("front") + u32(1) +
                         str("front-block"),
                     6));
    ASSERT_EQ(version6.m_listSurface.size(), 1u);
    EXPECT_EQ(version6.m_listSurface.front().m_listContain.front().m_nCount, 1);

    CDataBox version7;
    ASSERT_TRUE(read(version7, bytes, 7));
    EXPECT_EQ(version7.m_listSurface.back().m_listContain.front().m_nCount, 2);
    EXPECT_EQ(version7.m_listContain.front().m_nCount, 3);
}

TEST_F(ProjectRecordsTest, CabinetAssignmentCopiesSurfacesButNotItsOwnContents)
{
    const CDataBox source = cabinet();
    CDataBox target;
    target.m_listContain.push_back(contain("target-own", 1));
    target = source;
    EXPECT_EQ(target.m_sName, "Шкаф 1");
    EXPECT_TRUE(target.m_listContain.empty());
    ASSERT_EQ(target.m_listSurface.size(), 2u);
    EXPECT_EQ(target.m_listSurface.front().m_listContain.front().m_sName, "front-block");
    EXPECT_NE(&target.m_listSurface.front(), &source.m_listSurface.front());

    // A copy made by construction takes everything.
    const CDataBox constructed(source);
    EXPECT_EQ(constructed.m_listContain.size(), 1u);

    CDataBox self = cabinet();
    auto& alias = self;
    self = alias;
    EXPECT_EQ(self.m_listSurface.size(), 2u);
    EXPECT_EQ(self.m_listContain.size(), 1u);
    EXPECT_EQ(self.GetSurfaceByName("back"), &self.m_listSurface.back());
    EXPECT_EQ(self.GetSurfaceByName("Back"), nullptr);
}

TEST_F(ProjectRecordsTest, BlockAssignmentAppendsPlacesAndSelfAssignmentChangesNothing)
{
    CElementMBL source;
    source.m_sName = "B";
    source.m_listPlace.push_back(place("1"));
    source.m_listPlace.push_back(place("2"));

    CElementMBL target;
    target.m_listPlace.push_back(place("0"));
    target = source;
    EXPECT_EQ(target.m_sName, "B");
    EXPECT_EQ(target.m_listPlace.size(), 3u);
    target.m_listPlace.back().m_sNum = "changed";
    EXPECT_EQ(source.m_listPlace.back().m_sNum, "2");

    auto& alias = source;
    source = alias;
    EXPECT_EQ(source.m_listPlace.size(), 2u);

    // Lists of blocks copy each block whole.
    Cvg2PtrList<CElementMBL> blocks;
    blocks.push_back(std::make_unique<CElementMBL>(source));
    const Cvg2PtrList<CElementMBL> copies(blocks);
    EXPECT_EQ(copies.front().m_listPlace.size(), 2u);
}

TEST_F(ProjectRecordsTest, PlacesSortByNumberThenText)
{
    CElementMBL block;
    for (const char* pNum : {"10a", "2", "10", "1", "X"})
        block.m_listPlace.push_back(place(QString::fromLatin1(pNum)));
    block.m_listPlace.sort(
        [](const CElementPlaceMBL& a, const CElementPlaceMBL& b) { return a < b; });
    QStringList order;
    for (const auto& pPlace : block.m_listPlace)
        order << pPlace->m_sNum;
    EXPECT_EQ(order, (QStringList{"X", "1", "2", "10", "10a"}));
}

TEST_F(ProjectRecordsTest, NamesCompareByteByByte)
{
    CDataSurface latin, cyrillic, yo;
    latin.m_sName = "Z";
    cyrillic.m_sName = "А";
    yo.m_sName = "ё";
    EXPECT_TRUE(latin < cyrillic);
    EXPECT_TRUE(cyrillic > latin);
    // In the code page ё lies before the other Cyrillic letters.
    EXPECT_TRUE(yo < cyrillic);
    EXPECT_FALSE(cyrillic < cyrillic);
}

TEST_F(ProjectRecordsTest, FilterDefaultsAndArchiveOrder)
{
    CDataStepMem filter;
    EXPECT_EQ(filter.m_sBusLeft, "И81");
    EXPECT_EQ(filter.m_sBusRight, "0");
    EXPECT_TRUE(filter.m_bOn);
    EXPECT_TRUE(filter.m_listFiltrNode.empty() && filter.m_listKTM.empty() &&
                filter.m_listKPOS.empty() && filter.m_listPlace.empty());
    CElementFiltrNode node;
    EXPECT_TRUE(node.m_bOn);
    EXPECT_EQ(node.m_sReserveTotal, "10%");

    filter.m_sName = "F";
    for (const char* pNode : {"U2", "U1"}) {
        auto pEntry = std::make_unique<CElementFiltrNode>();
        pEntry->m_sName = QString::fromLatin1(pNode);
        pEntry->m_nBegNodeMem = BEGIN_NODE_MEM_NEW_MODULE;
        pEntry->m_nReserveEach = 2;
        filter.m_listFiltrNode.push_back(std::move(pEntry));
    }
    for (auto* pList : {&filter.m_listKTM, &filter.m_listKPOS, &filter.m_listPlace}) {
        for (bool bCheck : {true, false}) {
            auto pEntry = std::make_unique<CElementStrCheck>();
            pEntry->m_sName = bCheck ? "on" : "off";
            pEntry->m_bCheck = bCheck;
            pList->push_back(std::move(pEntry));
        }
    }
    const QByteArray node2 = str("U2") + flag(true) + i32(2) + str("") + str("10%") + i32(2);
    const QByteArray node1 = str("U1") + flag(true) + i32(2) + str("") + str("10%") + i32(2);
    const QByteArray checks = u32(2) + str("on") + flag(true) + str("off") + flag(false);
    EXPECT_EQ(bytesOf(filter), str("F") + flag(true) + str("И81") + str("0") + u32(2) + node2 +
                                   node1 + checks + checks + checks);

    const CDataStepMem back = roundTrip(filter);
    EXPECT_EQ(back.m_listFiltrNode.front().m_sName, "U2");
    EXPECT_EQ(back.m_listFiltrNode.front().m_nBegNodeMem, BEGIN_NODE_MEM_NEW_MODULE);
    EXPECT_TRUE(back.m_listPlace.front().m_bCheck);
    EXPECT_FALSE(back.m_listPlace.back().m_bCheck);
}

TEST_F(ProjectRecordsTest, JournalStoresTheSecondAndTheNodeFromVersionFour)
{
    const CDataJournalToModif first;
    const CDataJournalToModif second;
    EXPECT_TRUE(first.m_dtDate.isValid());
    EXPECT_EQ(first.m_dtDate.time().msec(), 0);
    EXPECT_LE(first.m_dtDate.secsTo(second.m_dtDate), 1);

    CDataJournalToModif entry;
    entry.m_dtDate = QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58));
    entry.m_sSurname = "Иванов";
    entry.m_sContent = "C";
    entry.m_sNode = "U1";
    entry.m_sNote = "N";
    const QByteArray date = i32(2024) + i32(2) + i32(29) + i32(23) + i32(59) + i32(58);
    EXPECT_EQ(bytesOf(entry), date + str("C") + str("N") + str("Иванов") + str("U1"));
    EXPECT_EQ(roundTrip(entry).m_dtDate, entry.m_dtDate);

    CDataJournalToModif version3;
    ASSERT_TRUE(read(version3, date + str("C") + str("N") + str("Иванов") + str("ignored"), 3));
    EXPECT_TRUE(version3.m_sNode.isEmpty());
    EXPECT_EQ(version3.m_sSurname, "Иванов");
    EXPECT_EQ(bytesOf(version3), date + str("C") + str("N") + str("Иванов") + str(""));

    CDataJournalToModif invalid;
    ASSERT_TRUE(read(invalid, i32(2024) + i32(13) + i32(1) + i32(0) + i32(0) + i32(0) + str("") +
                                  str("") + str("") + str("")));
    EXPECT_FALSE(invalid.m_dtDate.isValid());
}
