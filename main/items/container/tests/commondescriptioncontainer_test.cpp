#include "main/items/container/tests/testitems.h"

#include <gtest/gtest.h>

namespace {

QUuid guid(std::uint32_t nData1, std::uint16_t nData2 = 0, std::uint8_t nLast = 0)
{
    return QUuid(nData1, nData2, 0x4000, 0x80, 0, 0, 0, 0, 0, 0, nLast);
}

class DescriptionContainer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CTestDescription::Catalogue().clear();
        CTestDescription::s_nDatabaseReads = 0;
    }
};

} // namespace

TEST_F(DescriptionContainer, AddFindAndEraseByGuid)
{
    CTestDescriptions descriptions;
    CTestDescription* pA = descriptions.Add(CTestDescription(guid(1), "A"));
    CTestDescription* pB = descriptions.Add(CTestDescription(guid(2), "B"));
    EXPECT_EQ(descriptions.Find(guid(1)), pA);
    EXPECT_EQ(descriptions.Find(guid(2)), pB);
    EXPECT_EQ(descriptions.Find(guid(3)), nullptr);
    EXPECT_EQ(descriptions.Find(QUuid()), nullptr);

    descriptions.Erase(descriptions.FindPos(guid(1)));
    EXPECT_EQ(descriptions.Find(guid(1)), nullptr);
    EXPECT_EQ(descriptions.Find(guid(2)), pB);
}

TEST_F(DescriptionContainer, SetGuidOfAStoredDescriptionMovesItsEntry)
{
    CTestDescriptions descriptions;
    CTestDescription* pA = descriptions.Add(CTestDescription(guid(1), "A"));
    pA->SetGUID(guid(9));
    EXPECT_EQ(descriptions.Find(guid(1)), nullptr);
    EXPECT_EQ(descriptions.Find(guid(9)), pA);
}

TEST_F(DescriptionContainer, ReleaseRemovesADescriptionWithItsLastUse)
{
    CTestDescriptions descriptions;
    CTestDescription* pA = descriptions.Add(CTestDescription(guid(1), "A"));
    pA->AddRef();
    pA->AddRef();
    EXPECT_FALSE(descriptions.Release(guid(1)));
    EXPECT_EQ(descriptions.Find(guid(1)), pA);
    EXPECT_TRUE(descriptions.Release(guid(1)));
    EXPECT_EQ(descriptions.Find(guid(1)), nullptr);
    EXPECT_FALSE(descriptions.Release(guid(1)));

    // A description nobody took up goes with the first release.
    descriptions.Add(CTestDescription(guid(2), "B"));
    EXPECT_TRUE(descriptions.Release(guid(2)));
    EXPECT_TRUE(descriptions.IsEmpty());
}

TEST_F(DescriptionContainer, AddFromDbReadsOnlyWhatIsMissing)
{
    CTestDescription::Catalogue()[guid(1)] = "Реле";
    CTestDescription::Catalogue()[guid(2)] = "!Ссылка";
    CTestDescriptions descriptions;

    EXPECT_EQ(descriptions.AddFromDB(guid(1)), 0);
    const CTestDescription* pRelay = descriptions.Find(guid(1));
    ASSERT_NE(pRelay, nullptr);
    EXPECT_EQ(pRelay->m_sName, "Реле");
    EXPECT_EQ(pRelay->GetUseCount(), 0);
    EXPECT_EQ(CTestDescription::s_nDatabaseReads, 1);

    EXPECT_EQ(descriptions.AddFromDB(guid(1)), 0);
    EXPECT_EQ(CTestDescription::s_nDatabaseReads, 1);
    EXPECT_EQ(descriptions.GetCount(), 1u);

    // A failed read and a failed reference pass their codes on and add nothing.
    EXPECT_EQ(descriptions.AddFromDB(guid(3)), 3);
    EXPECT_EQ(descriptions.AddFromDB(guid(2)), 5);
    EXPECT_EQ(descriptions.GetCount(), 1u);
}

TEST_F(DescriptionContainer, SaveAndLoadRoundTrip)
{
    CTestDescriptions descriptions;
    descriptions.Add(CTestDescription(guid(0x11223344, 0x5566, 0x77), "Реле"));
    descriptions.Add(CTestDescription(guid(2), ""));
    omemstream out;
    descriptions.Save(out);
    const QByteArray bytes = out.bytes();
    // Count, then GUID bytes as stored and the name in Windows-1251.
    EXPECT_EQ(bytes.left(12).toHex(), QByteArray("02000000"
                                                 "44332211"
                                                 "6655"
                                                 "0040"));
    EXPECT_EQ(bytes.mid(20, 5).toHex(), QByteArray("d0e5ebe5"
                                                   "00"));

    imemstream in(bytes);
    CProjectLoadStruct ls(in, 313, nullptr);
    CTestDescriptions loaded;
    ASSERT_TRUE(loaded.Load(ls));
    ASSERT_EQ(loaded.GetCount(), 2u);
    EXPECT_EQ(loaded.Find(guid(0x11223344, 0x5566, 0x77))->m_sName, "Реле");
    EXPECT_NE(loaded.Find(guid(2)), nullptr);
}

TEST(GuidOrder, ComparesTheStoredBytesFromTheFirst)
{
    struct Case
    {
        QUuid smaller, larger;
    };
    // Data1 and its siblings are stored low byte first, so the low byte decides first.
    const Case cases[] = {
        {guid(0x00000100), guid(0x00000001)},
        {guid(0xFF000000), guid(0x00000001)},
        {guid(7, 0x0100), guid(7, 0x0001)},
        {guid(7, 1, 0x01), guid(7, 1, 0x80)},
    };
    const CGuidLess less;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.smaller.toString().toStdString());
        EXPECT_TRUE(less(c.smaller, c.larger));
        EXPECT_FALSE(less(c.larger, c.smaller));
        EXPECT_FALSE(less(c.smaller, c.smaller));
    }
}
