#include "main/entry/streams/streamvalues.h"

#include <gtest/gtest.h>

#include <random>

namespace {

QByteArray hex(const char* s)
{
    return QByteArray::fromHex(s);
}

} // namespace

TEST(StreamValues, RecordHasExactBytes)
{
    omemstream out;
    // Innermost first: the name, then the identifier, then the flag.
    WriteValue(WriteValue(WriteString(out, QStringLiteral("Аб1")), std::uint32_t(0x01020304)), true);
    WriteValue(out, std::int16_t(-2));
    WriteValue(out, 1.5);
    WriteValue(out, std::uint32_t(0xFFFFFFFFu));
    EXPECT_EQ(out.bytes(), hex("c0e13100" "04030201" "01" "feff" "000000000000f83f" "ffffffff"));
}

TEST(StreamValues, GuidByteOrder)
{
    const QUuid g(QStringLiteral("{00112233-4455-6677-8899-aabbccddeeff}"));
    omemstream out;
    WriteValue(out, g);
    EXPECT_EQ(out.bytes(), hex("33221100" "5544" "7766" "8899aabbccddeeff"));
    imemstream in(out.bytes());
    QUuid back;
    ReadValue(in, back);
    EXPECT_EQ(back, g);
}

TEST(StreamValues, TimeStampIsSecondsSinceEpoch)
{
    const QDateTime t = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    omemstream out;
    WriteValue(out, t);
    EXPECT_EQ(out.bytes(), hex("00f1536500000000"));
    imemstream in(out.bytes());
    QDateTime back;
    ReadValue(in, back);
    EXPECT_EQ(back, t);
}

TEST(StreamValues, Strings)
{
    struct Case
    {
        QString text;
        QByteArray bytes;
        QString readBack;
    };
    const Case cases[] = {
        {QString(), QByteArray(1, '\0'), QString()},
        {QStringLiteral("Щит"), hex("d9e8f200"), QStringLiteral("Щит")},
        {QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"), QByteArray("ab", 3), QStringLiteral("ab")},
        {QStringLiteral("x\u4E2D"), QByteArray("x?", 3), QStringLiteral("x?")},
    };
    for (const auto& c : cases) {
        omemstream out;
        WriteString(out, c.text);
        EXPECT_EQ(out.bytes(), c.bytes) << c.text.toStdString();
        // The target may hold another text, the same text, or one of the same length.
        for (const QString& sHeld : {QStringLiteral("old"), c.readBack, QStringLiteral("Щиx")}) {
            imemstream in(out.bytes());
            QString back = sHeld;
            ReadString(in, back);
            EXPECT_EQ(back, c.readBack) << sHeld.toStdString();
            EXPECT_FALSE(in.fail());
            EXPECT_TRUE(in.eof());
        }
    }
}

TEST(StreamValues, StringWithoutTerminatorEndsAtTheEnd)
{
    imemstream in(QByteArray("abc"));
    QString text;
    ReadString(in, text);
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(text, QStringLiteral("abc"));
}

TEST(StreamValues, ReadAtEndKeepsPresetTarget)
{
    imemstream in(QByteArray("\x05\x00", 2));
    std::int32_t tag = 0;
    ReadValue(in, tag); // only 2 of 4 bytes: the low bytes change
    EXPECT_EQ(tag, 5);
    EXPECT_TRUE(in.fail());
    std::int32_t next = 0;
    ReadValue(in, next);
    EXPECT_EQ(next, 0);
    double d = 2.5;
    ReadValue(in, d);
    EXPECT_EQ(d, 2.5);
}

TEST(StreamValues, ShortGuidChangesOnlyDeliveredBytes)
{
    QByteArray ten = hex("33221100554477668899");
    imemstream in(ten);
    QUuid g(QStringLiteral("{ffffffff-ffff-ffff-ffff-ffffffffffff}"));
    ReadValue(in, g);
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(g, QUuid(QStringLiteral("{00112233-4455-6677-8899-ffffffffffff}")));
}

TEST(StreamValues, RandomAndTruncatedInputNeverCrashes)
{
    std::mt19937 rng(12345);
    for (int round = 0; round < 500; ++round) {
        QByteArray bytes(int(rng() % 64), Qt::Uninitialized);
        for (auto& b : bytes)
            b = char(rng());
        imemstream in(bytes);
        std::size_t nSteps = 0;
        while (!in.fail() && nSteps++ < 1000) {
            QString s;
            std::int32_t n = 0;
            double d = 0;
            QUuid g;
            QDateTime t;
            ReadString(in, s);
            ReadValue(in, n);
            ReadValue(in, d);
            ReadValue(in, g);
            ReadValue(in, t);
        }
        EXPECT_TRUE(in.fail());
        EXPECT_LE(in.tellg(), in.size());
    }
}
