#include "main/entry/streams/zevmemstream.h"

#include "libs/base/vg2archive.h"
#include "main/entry/streams/streamvalues.h"

#include <gtest/gtest.h>

TEST(ZEVMemStream, OpenWithoutAModelStreamStillCountsAsOpened)
{
    CZEVMemStream stream;
    EXPECT_FALSE(stream.IsOpened());
    EXPECT_FALSE(stream.Open(static_cast<imemstream*>(nullptr)));
    EXPECT_TRUE(stream.IsOpened());
    char buffer[4];
    unsigned int nGot = 9;
    EXPECT_FALSE(stream.Read(buffer, 4, &nGot));
    EXPECT_EQ(nGot, 0u);
    EXPECT_FALSE(stream.Write("abcd", 4));
    stream.Close();
    EXPECT_FALSE(stream.IsOpened());
    EXPECT_EQ(stream.GetName(), QStringLiteral("CZEVMemStream"));
}

TEST(ZEVMemStream, TransfersOnlyInItsDirection)
{
    omemstream out;
    CZEVMemStream writer;
    ASSERT_TRUE(writer.Open(&out));
    EXPECT_FALSE(writer.IsLoading());
    EXPECT_EQ(writer.GetStreamLength(), -1);
    char buffer[4];
    unsigned int nGot = 9;
    EXPECT_FALSE(writer.Read(buffer, 4, &nGot));
    EXPECT_TRUE(writer.Write("abcd", 4));
    EXPECT_EQ(out.bytes(), QByteArray("abcd"));

    imemstream in(out.bytes());
    CZEVMemStream reader;
    ASSERT_TRUE(reader.Open(&in));
    EXPECT_TRUE(reader.IsLoading());
    EXPECT_FALSE(reader.Write("x", 1));
    EXPECT_TRUE(reader.Read(buffer, 4, &nGot));
    EXPECT_EQ(nGot, 4u);
    EXPECT_EQ(QByteArray(buffer, 4), QByteArray("abcd"));
}

TEST(ZEVMemStream, ReadAtTheEndReportsWhatIsLeft)
{
    QByteArray model(1000, 'm');
    imemstream in(model);
    in.seekg(700);
    CZEVMemStream stream;
    ASSERT_TRUE(stream.Open(&in));
    QByteArray buffer(8192, '\0');
    unsigned int nGot = 0;
    EXPECT_TRUE(stream.Read(buffer.data(), 8192, &nGot));
    EXPECT_EQ(nGot, 300u);
    EXPECT_TRUE(stream.Read(buffer.data(), 8192, &nGot));
    EXPECT_EQ(nGot, 0u);
}

TEST(ZEVMemStream, ArchiveTravelsAsTheLastItemOfTheModelStream)
{
    omemstream out;
    WriteValue(out, std::uint32_t(313));
    WriteString(out, QStringLiteral("Проект"));
    {
        CZEVMemStream stream;
        ASSERT_TRUE(stream.Open(&out));
        Cvg2Archive archive;
        std::uint32_t nVersion = 10;
        ASSERT_TRUE(archive.Open(&stream, &nVersion));
        for (std::int32_t i = 0; i < 3000; ++i)
            ASSERT_TRUE(archive.Serialize(i));
        ASSERT_TRUE(archive.Close());
    }
    const std::size_t nModel = 4 + 7;
    ASSERT_EQ(out.size(), nModel + 281 + 3000 * 4);

    imemstream in(out.bytes());
    std::uint32_t nFormat = 0;
    QString sName;
    ReadValue(in, nFormat);
    ReadString(in, sName);
    EXPECT_EQ(nFormat, 313u);
    EXPECT_EQ(sName, QStringLiteral("Проект"));
    CZEVMemStream stream;
    ASSERT_TRUE(stream.Open(&in));
    Cvg2Archive archive;
    std::uint32_t nVersion = 0;
    ASSERT_TRUE(archive.Open(&stream, &nVersion));
    EXPECT_EQ(nVersion, 10u);
    for (std::int32_t i = 0; i < 3000; ++i) {
        std::int32_t n = -1;
        ASSERT_TRUE(archive.Serialize(n));
        ASSERT_EQ(n, i);
    }
    // The end of the model stream is the end of the archive: reads stop and change nothing.
    std::int32_t n = 55;
    EXPECT_TRUE(archive.Serialize(n));
    EXPECT_EQ(n, 55);
    EXPECT_TRUE(in.eof());
}
