#include "main/entry/streams/bytearraystream.h"

#include "libs/base/vg2archive.h"

#include <gtest/gtest.h>

TEST(ByteArrayStream, WriteCutsTheArrayBehindTheLastByte)
{
    QByteArray array(100, 'z');
    CByteArrayStream stream;
    EXPECT_FALSE(stream.IsOpened());
    ASSERT_TRUE(stream.Open(array, false));
    EXPECT_TRUE(stream.IsOpened());
    EXPECT_FALSE(stream.IsLoading());
    EXPECT_EQ(stream.GetName(), QStringLiteral("Поток ByteArray"));
    EXPECT_EQ(stream.GetStreamLength(), 100);
    EXPECT_TRUE(stream.Write("0123456789", 10));
    EXPECT_EQ(array, QByteArray("0123456789"));
    EXPECT_TRUE(stream.Write("ab", 2));
    EXPECT_EQ(array, QByteArray("0123456789ab"));
    EXPECT_EQ(stream.GetStreamLength(), 12);
    // Close rewinds; the next write starts over and cuts again.
    stream.Close();
    EXPECT_TRUE(stream.IsOpened());
    EXPECT_TRUE(stream.Write("X", 1));
    EXPECT_EQ(array, QByteArray("X"));
}

TEST(ByteArrayStream, ReadDeliversTheRestThenFails)
{
    QByteArray array(100, '\0');
    for (int i = 0; i < 100; ++i)
        array[i] = char(i);
    CByteArrayStream stream;
    ASSERT_TRUE(stream.Open(array, true));
    EXPECT_TRUE(stream.IsLoading());
    char buffer[8192];
    unsigned int nGot = 5;
    EXPECT_TRUE(stream.Read(buffer, 0, &nGot));
    EXPECT_EQ(nGot, 0u);
    EXPECT_TRUE(stream.Read(buffer, 8192, &nGot));
    EXPECT_EQ(nGot, 100u);
    EXPECT_EQ(QByteArray(buffer, 100), array);
    nGot = 5;
    EXPECT_FALSE(stream.Read(buffer, 8192, &nGot));
    EXPECT_EQ(nGot, 0u);
    EXPECT_FALSE(stream.Read(buffer, 1, nullptr));
}

TEST(ByteArrayStream, UnboundStreamRefusesTransfers)
{
    CByteArrayStream stream;
    char buffer[4];
    unsigned int nGot = 5;
    EXPECT_FALSE(stream.Read(buffer, 4, &nGot));
    EXPECT_EQ(nGot, 0u);
    EXPECT_FALSE(stream.Write("abcd", 4));
    EXPECT_EQ(stream.GetStreamLength(), 0);
}

TEST(ByteArrayStream, CarriesAnArchiveBothWays)
{
    struct Case
    {
        std::int32_t nValues;
        int nFlags;
        bool bReadPastEnd; // what a read behind the last value reports
    };
    // 281 + 16 + 3 + 4 * 6069 is three whole blocks: the archive asks the array for more and
    // the array answers its end with a failure. A shorter last block ends the data by itself.
    const Case cases[] = {{6069, 3, false}, {5000, 0, true}};
    for (const Case& c : cases) {
        QByteArray array;
        CByteArrayStream out;
        ASSERT_TRUE(out.Open(array, false));
        {
            Cvg2Archive archive;
            std::uint32_t nVersion = 10;
            ASSERT_TRUE(archive.Open(&out, &nVersion));
            QString sName = QStringLiteral("ПЛК");
            ASSERT_TRUE(archive.Serialize(sName));
            for (int i = 0; i < c.nFlags; ++i) {
                bool bFlag = true;
                ASSERT_TRUE(archive.Serialize(bFlag));
            }
            for (std::int32_t i = 0; i < c.nValues; ++i)
                ASSERT_TRUE(archive.Serialize(i));
            ASSERT_TRUE(archive.Close());
        }
        ASSERT_EQ(array.size(), 281 + 4 + 3 * 4 + c.nFlags + c.nValues * 4);
        EXPECT_EQ(array.left(4), QByteArray::fromHex("03000000"));

        CByteArrayStream in;
        ASSERT_TRUE(in.Open(array, true));
        Cvg2Archive archive;
        std::uint32_t nVersion = 0;
        ASSERT_TRUE(archive.Open(&in, &nVersion));
        EXPECT_EQ(nVersion, 10u);
        QString sName;
        ASSERT_TRUE(archive.Serialize(sName));
        EXPECT_EQ(sName, QStringLiteral("ПЛК"));
        for (int i = 0; i < c.nFlags; ++i) {
            bool bFlag = false;
            ASSERT_TRUE(archive.Serialize(bFlag));
            ASSERT_TRUE(bFlag);
        }
        for (std::int32_t i = 0; i < c.nValues; ++i) {
            std::int32_t n = -1;
            ASSERT_TRUE(archive.Serialize(n));
            ASSERT_EQ(n, i);
        }
        std::int32_t n = -5;
        EXPECT_EQ(archive.Serialize(n), c.bReadPastEnd) << c.nValues;
        EXPECT_EQ(n, -5);
    }
}
