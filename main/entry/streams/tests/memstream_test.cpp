#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"

#include <gtest/gtest.h>

TEST(MemStream, WritesGrowAndKeepEveryByte)
{
    omemstream out;
    EXPECT_EQ(out.size(), 0u);
    QByteArray expected;
    for (int i = 0; i < 10000; ++i) {
        const char chunk[3] = {char(i), char(i >> 8), char(0x5A)};
        out.write(chunk, 3);
        expected.append(chunk, 3);
    }
    EXPECT_FALSE(out.fail());
    EXPECT_EQ(out.bytes(), expected);
}

TEST(MemStream, ShortReadDeliversRestThenNothing)
{
    imemstream in(QByteArray("abcdef"));
    char buf[8] = {};
    EXPECT_EQ(in.read(buf, 4), 4u);
    EXPECT_EQ(in.tellg(), 4u);
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(in.read(buf, 4), 2u);
    EXPECT_EQ(std::string(buf, 2), "ef");
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(in.read(buf, 0), 0u);
    EXPECT_EQ(in.read(buf, 1), 0u);
}

TEST(MemStream, ReadUntilPassesOverTheTerminatorOrFailsAtTheEnd)
{
    imemstream in(QByteArray("ab\0\0cd", 6));
    EXPECT_EQ(in.readUntil('\0'), QByteArrayView("ab"));
    EXPECT_EQ(in.tellg(), 3u);
    EXPECT_TRUE(in.readUntil('\0').isEmpty());
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(in.readUntil('\0'), QByteArrayView("cd"));
    EXPECT_TRUE(in.fail());
    EXPECT_TRUE(in.eof());
    EXPECT_TRUE(in.readUntil('\0').isEmpty());
}

TEST(MemStream, SeekReturnsToAPositionForASecondPass)
{
    imemstream in(QByteArray("0123456789"));
    char buf[16] = {};
    in.read(buf, 3);
    const auto mark = in.tellg();
    in.read(buf, 16); // runs off the end
    ASSERT_TRUE(in.fail());
    in.seekg(mark);
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(in.read(buf, 2), 2u);
    EXPECT_EQ(std::string(buf, 2), "34");
    in.seekg(11);
    EXPECT_TRUE(in.fail());
}
