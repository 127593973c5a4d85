#include "libs/dataexch/exchmemstream.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <vector>

using VX_DataExch::CExchMemStream;

namespace {

QByteArray pattern(int n)
{
    QByteArray bytes(n, '\0');
    for (int i = 0; i < n; ++i)
        bytes[i] = char((i * 7 + i / 256) & 0xFF);
    return bytes;
}

} // namespace

TEST(ExchMemStream, BlockOfExactly4096IsFullAndTheNextByteStartsAnother)
{
    CExchMemStream stream;
    const QByteArray bytes = pattern(4096);
    ASSERT_TRUE(stream.Write(bytes.constData(), 4096));
    EXPECT_EQ(stream.GetBlockCount(), 1u);
    EXPECT_EQ(stream.GetLength(), 4096u);
    ASSERT_TRUE(stream.Write("x", 1));
    EXPECT_EQ(stream.GetBlockCount(), 2u);
    EXPECT_EQ(stream.GetLength(), 4097u);
}

TEST(ExchMemStream, ReadFailsOnlyBeforeAnyWrite)
{
    CExchMemStream stream;
    char c = 0;
    std::uint32_t nCount = 99;
    EXPECT_FALSE(stream.Read(&c, 1, &nCount));
    EXPECT_EQ(nCount, 0u);

    ASSERT_TRUE(stream.Write(nullptr, 0)); // creates the first, empty block
    EXPECT_EQ(stream.GetBlockCount(), 1u);
    EXPECT_TRUE(stream.Read(&c, 1, &nCount));
    EXPECT_EQ(nCount, 0u);
}

TEST(ExchMemStream, UnevenWritesAndReadsGiveBackEveryByte)
{
    const QByteArray bytes = pattern(3 * 4096 + 123);
    CExchMemStream stream;
    ASSERT_TRUE(stream.Open(false));
    for (int pos = 0, step = 1; pos < bytes.size(); pos += step, step = step * 3 + 1)
        stream.Write(bytes.constData() + pos,
                     std::uint32_t(std::min<int>(step, bytes.size() - pos)));
    EXPECT_EQ(stream.GetLength(), std::uint32_t(bytes.size()));

    ASSERT_TRUE(stream.Open(true));
    EXPECT_TRUE(stream.IsLoading());
    QByteArray read;
    std::vector<char> buffer(5000);
    for (std::uint32_t step : {1u, 4095u, 1u, 5000u, 17u, 5000u}) {
        std::uint32_t nCount = 0;
        ASSERT_TRUE(stream.Read(buffer.data(), step, &nCount));
        read.append(buffer.data(), nCount);
    }
    EXPECT_EQ(read, bytes);

    std::uint32_t nCount = 7;
    EXPECT_TRUE(stream.Read(buffer.data(), 10, &nCount));
    EXPECT_EQ(nCount, 0u);
}

TEST(ExchMemStream, OpeningAgainReadsFromTheFirstByte)
{
    const QByteArray bytes = pattern(100);
    CExchMemStream stream;
    stream.Write(bytes.constData(), 100);
    stream.Open(true);
    char buffer[100];
    std::uint32_t nCount = 0;
    stream.Read(buffer, 40, &nCount);
    ASSERT_EQ(nCount, 40u);

    stream.Open(true);
    ASSERT_TRUE(stream.Read(buffer, 100, &nCount));
    EXPECT_EQ(QByteArray(buffer, int(nCount)), bytes);
}

TEST(ExchMemStream, OpenAndCloseSetTheFlags)
{
    CExchMemStream stream;
    EXPECT_FALSE(stream.IsOpened());
    EXPECT_TRUE(stream.IsLoading());
    stream.Open(false);
    EXPECT_TRUE(stream.IsOpened());
    EXPECT_FALSE(stream.IsLoading());
    stream.Close();
    EXPECT_FALSE(stream.IsOpened());
    EXPECT_TRUE(stream.GetName().isEmpty());
}
