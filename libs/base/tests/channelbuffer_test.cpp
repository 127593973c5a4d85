#include "libs/base/channelbuffer.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cstring>
#include <functional>
#include <vector>

namespace {

QByteArray Hex(const char* pHex)
{
    return QByteArray::fromHex(pHex);
}

struct SRecordCase
{
    const char* pName;
    std::function<void(CChannelWriter&)> write;
    // Reads back what write wrote and says whether it is the same.
    std::function<bool(CChannelReader&)> readBack;
    const char* pBytes;
};

template <typename T>
SRecordCase Case(const char* pName, const T& value, const char* pBytes)
{
    return {pName, [value](CChannelWriter& w) { w.Record(value); },
            [value](CChannelReader& r) {
                T read;
                r.Record(read);
                return r.Ok() && read == value;
            },
            pBytes};
}

} // namespace

TEST(ChannelBufferTest, RecordsHaveTheirExactBytesAndReadBack)
{
    const std::vector<SRecordCase> cases{
        Case("model",
             IVX::tagModel{QStringLiteral("M"), QStringLiteral("Щ"), QString(), 1, 0x01020304},
             "4d00d900000100000004030201"),
        Case("device",
             IVX::tagDevice{7, QStringLiteral("a"), QString(), QStringLiteral("b"), QString()},
             "07000000610000620000"),
        Case("named value: number first", IVX::tagNamedValue{QStringLiteral("Кат"), 258},
             "02010000cae0f200"),
        Case("accessory",
             IVX::tagAccessory{QStringLiteral("1"), QStringLiteral("2"), QString(),
                               QStringLiteral("4")},
             "31003200003400"),
        Case("modification", _MODIF_NUM_LIST{QStringLiteral("D"), 1, 2, 3},
             "4400010000000200000003000000"),
        Case("box with entries",
             IVX::tagEBox{QStringLiteral("B"), {QStringLiteral("x"), QStringLiteral("yz")}},
             "4200020000007800797a00"),
    };
    for (const SRecordCase& c : cases) {
        SCOPED_TRACE(c.pName);
        unsigned char block[64] = {};
        CChannelWriter writer(block, sizeof block);
        c.write(writer);
        ASSERT_TRUE(writer.Ok());
        const QByteArray expected = QByteArray::fromHex(QByteArray(c.pBytes).replace(' ', ""));
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(block), writer.Pos()).toHex(),
                  expected.toHex());
        CChannelReader reader(block, writer.Pos());
        EXPECT_TRUE(c.readBack(reader));
        EXPECT_EQ(reader.Pos(), writer.Pos());
    }
}

TEST(ChannelBufferTest, ListsCarryTheirCountAndAnEmptyListIsJustTheCount)
{
    unsigned char block[32] = {};
    CChannelWriter writer(block, sizeof block);
    writer.List(std::list<IVX::tagNamedValue>{});
    writer.List(std::list<IVX::tagNamedValue>{{QStringLiteral("A"), 5}, {QString(), 6}});
    ASSERT_TRUE(writer.Ok());
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(block), writer.Pos()).toHex(),
              Hex("00000000"
                  "02000000"
                  "050000004100"
                  "0600000000")
                  .toHex());

    CChannelReader reader(block, writer.Pos());
    std::list<IVX::tagNamedValue> empty{{QStringLiteral("old"), 1}};
    std::list<IVX::tagNamedValue> two;
    EXPECT_TRUE(reader.List(empty));
    EXPECT_TRUE(reader.List(two));
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(two, (std::list<IVX::tagNamedValue>{{QStringLiteral("A"), 5}, {QString(), 6}}));
}

TEST(ChannelBufferTest, WritesThatDoNotFitFailAndStayFailed)
{
    unsigned char block[10];
    std::memset(block, 0xEE, sizeof block);
    CChannelWriter fits(block, sizeof block);
    fits.String(QStringLiteral("123456789")); // nine characters and the end byte: exactly full
    EXPECT_TRUE(fits.Ok());
    fits.Bool(true);
    EXPECT_FALSE(fits.Ok());

    std::memset(block, 0xEE, sizeof block);
    CChannelWriter tooLong(block, sizeof block);
    tooLong.String(QStringLiteral("1234567890"));
    EXPECT_FALSE(tooLong.Ok());
    tooLong.UInt(1); // a later write that would fit is refused, too
    EXPECT_FALSE(tooLong.Ok());
    EXPECT_EQ(tooLong.Pos(), 0u);
    EXPECT_EQ(block[0], 0xEE); // nothing was written

    CChannelWriter bytes(block, sizeof block);
    bytes.UInt(1);
    bytes.Bytes("abcdefg", 7);
    EXPECT_FALSE(bytes.Ok());
}

TEST(ChannelBufferTest, ReadsPastTheBlockOrADeclaredCountFail)
{
    struct SCase
    {
        const char* pName;
        QByteArray block;
        std::function<bool(CChannelReader&)> read; // true when the read left the reader ok
    };
    const std::vector<SCase> cases{
        {"text without an end", Hex("414243"),
         [](CChannelReader& r) {
             r.String();
             return r.Ok();
         }},
        {"count beyond the rest", Hex("0500000041004200"),
         [](CChannelReader& r) {
             std::list<IVX::tagAccessory> list{{QStringLiteral("kept")}};
             const bool bOk = r.List(list);
             return bOk || list.size() != 1; // the list stays as it was
         }},
        {"huge count", Hex("00ffffffff"),
         [](CChannelReader& r) {
             IVX::tagEBox box;
             r.Record(box);
             return r.Ok();
         }},
        {"number cut short", Hex("010203"),
         [](CChannelReader& r) {
             r.UInt();
             return r.Ok();
         }},
        {"bytes past the end", Hex("0102"),
         [](CChannelReader& r) {
             char buffer[3];
             return r.Bytes(buffer, 3);
         }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pName);
        CChannelReader reader(reinterpret_cast<const unsigned char*>(c.block.constData()),
                              static_cast<std::uint32_t>(c.block.size()));
        EXPECT_FALSE(c.read(reader));
        EXPECT_FALSE(reader.Ok());
    }
}

TEST(ChannelBufferTest, TextsTravelAsCodePageBytesUpToAnInnerNul)
{
    unsigned char block[16] = {};
    CChannelWriter writer(block, sizeof block);
    writer.String(QStringLiteral("Щит") + QChar(0) + QStringLiteral("x"));
    ASSERT_TRUE(writer.Ok());
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(block), writer.Pos()).toHex(),
              QByteArray("d9e8f200"));
    CChannelReader reader(block, writer.Pos());
    EXPECT_EQ(reader.String(), QStringLiteral("Щит"));
}
