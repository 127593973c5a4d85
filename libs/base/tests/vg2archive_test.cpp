#include "archivefiles.h"

#include "libs/base/vg2error.h"

#include <QtEndian>

#include <array>
#include <cstring>

namespace {

QByteArray hex(const char* s)
{
    return QByteArray::fromHex(s);
}

QByteArray int32s(std::initializer_list<std::int32_t> values)
{
    QByteArray bytes;
    for (const std::int32_t n : values) {
        const std::int32_t le = qToLittleEndian(n);
        bytes.append(reinterpret_cast<const char*>(&le), 4);
    }
    return bytes;
}

using ArchiveTest = ArchiveFiles;

} // namespace

TEST_F(ArchiveTest, EmptyArchiveIsTheHeaderOnly)
{
    const QByteArray bytes = save([](Cvg2Archive&) {});
    ASSERT_EQ(bytes.size(), 281);
    EXPECT_EQ(bytes, header());
    EXPECT_EQ(bytes.left(16), hex("03000000"
                                  "56000000"
                                  "47000000"
                                  "32000000"));
    EXPECT_EQ(bytes.right(9), hex("00"
                                  "00000000"
                                  "0a000000"));
}

TEST_F(ArchiveTest, VersionTravelsThroughTheHeader)
{
    Cvg2FileStream out;
    ASSERT_TRUE(out.Open(path("v.vg2"), false));
    Cvg2Archive writer;
    EXPECT_EQ(writer.SetVersion(0x01020304), 0u);
    // Without a version the archive writes its own.
    ASSERT_TRUE(writer.Open(&out, nullptr));
    EXPECT_TRUE(writer.IsSaving());
    EXPECT_FALSE(writer.IsLoading());
    ASSERT_TRUE(writer.Close());
    EXPECT_EQ(get(path("v.vg2")).right(4), hex("04030201"));

    Cvg2FileStream in;
    ASSERT_TRUE(in.Open(path("v.vg2"), true));
    Cvg2Archive reader;
    std::uint32_t nVersion = 0;
    ASSERT_TRUE(reader.Open(&in, &nVersion));
    EXPECT_TRUE(reader.IsLoading());
    EXPECT_EQ(nVersion, 0x01020304u);
    EXPECT_EQ(reader.GetVersion(), 0x01020304u);
    EXPECT_EQ(reader.GetName(), in.GetName());
}

TEST_F(ArchiveTest, SignatureIsCheckedIgnoringCase)
{
    struct Case
    {
        QByteArray signature;
        bool bAccepted;
    };
    const Case cases[] = {
        {int32s({3, 'V', 'G', '2'}), true},   {int32s({3, 'v', 'g', '2'}), true},
        {int32s({3, 'V', 'g', '2'}), true},   {int32s({3, 'V', 'G', '3'}), false},
        {int32s({3, 'W', 'G', '2'}), false},  {int32s({3, 'V', 'G', 'R'}), false},
        {int32s({3, 'V', 'G', 0x12}), false}, {int32s({4, 'V', 'G', '2', 'X'}), false},
        {int32s({2, 'V', 'G'}), false},       {int32s({-1, 'V', 'G', '2'}), false},
    };
    for (const Case& c : cases) {
        vg2Error::SetError(0);
        const QByteArray bytes = c.signature + header().mid(16);
        EXPECT_EQ(load(bytes, [](Cvg2Archive&) {}), c.bAccepted) << c.signature.toHex().constData();
        EXPECT_EQ(vg2Error::GetErrorCode(), c.bAccepted ? 0u : 3u);
        if (!c.bAccepted) {
            EXPECT_EQ(vg2Error::GetErrorMsg(),
                      QStringLiteral("Произошла ошибка при работе с проектом ") + path("in.vg2"));
        }
    }
}

TEST_F(ArchiveTest, ShortHeaderFailsWithProjectError)
{
    for (const int nLength : {0, 2, 4, 15, 16, 200, 272, 273, 277, 280}) {
        vg2Error::SetError(0);
        EXPECT_FALSE(load(header().left(nLength), [](Cvg2Archive&) {})) << nLength;
        EXPECT_EQ(vg2Error::GetErrorCode(), 3u) << nLength;
    }
    EXPECT_TRUE(load(header(), [](Cvg2Archive&) {}));
}

TEST_F(ArchiveTest, ValuesHaveExactBytesAndReadBack)
{
    bool bFlag = true;
    std::uint16_t nShort = 0xBEEF;
    std::int32_t nInt = -2;
    std::uint32_t nUnsigned = 0x80000001u;
    double dValue = 1.5;
    QUuid guid(QStringLiteral("{00112233-4455-6677-8899-aabbccddeeff}"));
    QString sText = QStringLiteral("Аб");
    QDateTime when(QDate(2024, 2, 29), QTime(23, 59, 58));

    const QByteArray bytes = save([&](Cvg2Archive& ar) {
        EXPECT_TRUE(ar.Serialize(bFlag));
        EXPECT_TRUE(ar.Serialize(nShort));
        EXPECT_TRUE(ar.Serialize(nInt));
        EXPECT_TRUE(ar.Serialize(nUnsigned));
        EXPECT_TRUE(ar.Serialize(dValue));
        EXPECT_TRUE(ar.Serialize(guid));
        EXPECT_TRUE(ar.Serialize(sText));
        EXPECT_TRUE(ar.Serialize(when));
    });
    EXPECT_EQ(bytes.mid(281), hex("01"
                                  "efbe"
                                  "feffffff"
                                  "01000080"
                                  "000000000000f83f"
                                  "33221100"
                                  "5544"
                                  "7766"
                                  "8899aabbccddeeff"
                                  "02000000"
                                  "c0ffffff"
                                  "e1ffffff"
                                  "e8070000"
                                  "02000000"
                                  "1d000000"
                                  "17000000"
                                  "3b000000"
                                  "3a000000"));

    bool bFlag2 = false;
    std::uint16_t nShort2 = 0;
    std::int32_t nInt2 = 0;
    std::uint32_t nUnsigned2 = 0;
    double dValue2 = 0;
    QUuid guid2;
    QString sText2;
    QDateTime when2;
    EXPECT_TRUE(load(bytes, [&](Cvg2Archive& ar) {
        EXPECT_TRUE(ar.Serialize(bFlag2));
        EXPECT_TRUE(ar.Serialize(nShort2));
        EXPECT_TRUE(ar.Serialize(nInt2));
        EXPECT_TRUE(ar.Serialize(nUnsigned2));
        EXPECT_TRUE(ar.Serialize(dValue2));
        EXPECT_TRUE(ar.Serialize(guid2));
        EXPECT_TRUE(ar.Serialize(sText2));
        EXPECT_TRUE(ar.Serialize(when2));
    }));
    EXPECT_EQ(bFlag2, bFlag);
    EXPECT_EQ(nShort2, nShort);
    EXPECT_EQ(nInt2, nInt);
    EXPECT_EQ(nUnsigned2, nUnsigned);
    EXPECT_EQ(dValue2, dValue);
    EXPECT_EQ(guid2, guid);
    EXPECT_EQ(sText2, sText);
    EXPECT_EQ(when2, when);
}

TEST_F(ArchiveTest, StringsKeepTheLowByteOfEachCharacter)
{
    struct Case
    {
        QByteArray stored;
        QString sRead;
    };
    const Case cases[] = {
        {int32s({0}), QString()},
        {int32s({3, 'a', -64, 0x141}), QStringLiteral("aАA")},
        // Characters outside the code page were stored as '?'.
        {int32s({1, '?'}), QStringLiteral("?")},
    };
    for (const Case& c : cases) {
        QString sValue = QStringLiteral("old");
        EXPECT_TRUE(
            load(header() + c.stored, [&](Cvg2Archive& ar) { EXPECT_TRUE(ar.Serialize(sValue)); }));
        EXPECT_EQ(sValue, c.sRead);
    }
    QString sOutside = QStringLiteral("€ \u4e2d");
    EXPECT_EQ(save([&](Cvg2Archive& ar) { ar.Serialize(sOutside); }).mid(281),
              int32s({3, -120, ' ', '?'}));
}

TEST_F(ArchiveTest, StringLengthIsLimited)
{
    struct Case
    {
        std::int32_t nLength;
        bool bAccepted;
    };
    const Case cases[] = {{102400, true}, {102401, false}, {-1, false}, {INT32_MIN, false}};
    for (const Case& c : cases) {
        QByteArray bytes = header() + int32s({c.nLength});
        if (c.bAccepted)
            for (std::int32_t i = 0; i < c.nLength; ++i)
                bytes += int32s({'a' + i % 26});
        vg2Error::SetError(0);
        QString sValue = QStringLiteral("old");
        std::int32_t nAfter = 0;
        EXPECT_TRUE(load(bytes + int32s({77}), [&](Cvg2Archive& ar) {
            EXPECT_EQ(ar.Serialize(sValue), c.bAccepted);
            if (c.bAccepted) {
                EXPECT_TRUE(ar.Serialize(nAfter));
            }
        }));
        if (c.bAccepted) {
            ASSERT_EQ(sValue.size(), c.nLength);
            EXPECT_EQ(sValue.left(3), QStringLiteral("abc"));
            EXPECT_EQ(sValue.back(), QChar('a' + (c.nLength - 1) % 26));
            EXPECT_EQ(nAfter, 77);
            EXPECT_EQ(vg2Error::GetErrorCode(), 0u);
        } else {
            EXPECT_EQ(sValue, QStringLiteral("old"));
            EXPECT_EQ(vg2Error::GetErrorCode(), 3u);
        }
    }
}

TEST_F(ArchiveTest, ShortReadReplacesOnlyTheDeliveredBytes)
{
    std::uint32_t nValue = 0xAABBCCDD;
    EXPECT_TRUE(load(header() + hex("1122"), [&](Cvg2Archive& ar) {
        EXPECT_TRUE(ar.Serialize(nValue));
        // Nothing is left: the next value stays as it was.
        double dValue = 2.5;
        EXPECT_TRUE(ar.Serialize(dValue));
        EXPECT_EQ(dValue, 2.5);
    }));
    EXPECT_EQ(nValue, 0xAABB2211u);

    QUuid guid(QStringLiteral("{ffffffff-ffff-ffff-ffff-ffffffffffff}"));
    EXPECT_TRUE(load(header() + hex("00112233445566778899"),
                     [&](Cvg2Archive& ar) { EXPECT_TRUE(ar.Serialize(guid)); }));
    EXPECT_EQ(guid, QUuid(QStringLiteral("{33221100-5544-7766-8899-ffffffffffff}")));

    // A string cut short keeps what arrived and blanks for the rest.
    QString sValue;
    EXPECT_TRUE(load(header() + int32s({4, 'x', 'y'}) + hex("7a"),
                     [&](Cvg2Archive& ar) { EXPECT_TRUE(ar.Serialize(sValue)); }));
    EXPECT_EQ(sValue, QStringLiteral("xyz "));
}

TEST_F(ArchiveTest, ReadingPastTheEndOfWholeBlocksStops)
{
    // 281 header bytes plus values up to exactly two blocks.
    const int nValues = (2 * 8192 - 281 - 3) / 4;
    QByteArray bytes = header() + QByteArray(3, '\x01');
    for (int i = 0; i < nValues; ++i)
        bytes += int32s({i});
    ASSERT_EQ(bytes.size(), 2 * 8192);
    EXPECT_TRUE(load(bytes, [&](Cvg2Archive& ar) {
        char skip[3];
        unsigned int nGot = 0;
        EXPECT_TRUE(ar.Read(skip, 3, &nGot));
        for (std::int32_t i = 0; i < nValues; ++i) {
            std::int32_t n = -1;
            ASSERT_TRUE(ar.Serialize(n));
            ASSERT_EQ(n, i);
        }
        for (int nTry = 0; nTry < 3; ++nTry) {
            std::int32_t n = -7;
            EXPECT_TRUE(ar.Serialize(n));
            EXPECT_EQ(n, -7);
            char buffer[100];
            EXPECT_TRUE(ar.Read(buffer, sizeof buffer, &nGot));
            EXPECT_EQ(nGot, 0u);
        }
    }));
}

TEST_F(ArchiveTest, ManyValuesCrossBlockBoundaries)
{
    const int nRecords = 5000;
    const auto text = [](int i) { return QStringLiteral("Запись %1").arg(i).repeated(i % 7); };
    const QByteArray bytes = save([&](Cvg2Archive& ar) {
        for (int i = 0; i < nRecords; ++i) {
            std::uint32_t a = i * 2654435761u;
            double b = i / 3.0;
            std::uint16_t c = std::uint16_t(i);
            bool d = i % 3 == 0;
            QString e = text(i);
            ASSERT_TRUE(ar.Serialize(a) && ar.Serialize(b) && ar.Serialize(c) && ar.Serialize(d) &&
                        ar.Serialize(e));
        }
    });
    EXPECT_GT(bytes.size(), 10 * 8192);
    EXPECT_TRUE(load(bytes, [&](Cvg2Archive& ar) {
        for (int i = 0; i < nRecords; ++i) {
            std::uint32_t a = 0;
            double b = 0;
            std::uint16_t c = 0;
            bool d = false;
            QString e;
            ASSERT_TRUE(ar.Serialize(a) && ar.Serialize(b) && ar.Serialize(c) && ar.Serialize(d) &&
                        ar.Serialize(e));
            ASSERT_EQ(a, i * 2654435761u);
            ASSERT_EQ(b, i / 3.0);
            ASSERT_EQ(c, std::uint16_t(i));
            ASSERT_EQ(d, i % 3 == 0);
            ASSERT_EQ(e, text(i));
        }
    }));
}

TEST_F(ArchiveTest, DatesOutsideTheCalendarAreInvalid)
{
    QDateTime invalid;
    EXPECT_EQ(save([&](Cvg2Archive& ar) { ar.Serialize(invalid); }).mid(281),
              int32s({-1, -1, -1, -1, -1, -1}));

    struct Case
    {
        QByteArray stored;
        QDateTime read;
    };
    const Case cases[] = {
        {int32s({-1, -1, -1, -1, -1, -1}), QDateTime()},
        {int32s({2023, 2, 29, 0, 0, 0}), QDateTime()},
        {int32s({2023, 13, 1, 0, 0, 0}), QDateTime()},
        {int32s({2023, 1, 1, 24, 0, 0}), QDateTime()},
        {int32s({2023, 1, 1, 0, 0, 60}), QDateTime()},
        {int32s({1999, 12, 31, 7, 8, 9}), QDateTime(QDate(1999, 12, 31), QTime(7, 8, 9))},
    };
    for (const Case& c : cases) {
        QDateTime value = QDateTime::currentDateTime();
        EXPECT_TRUE(
            load(header() + c.stored, [&](Cvg2Archive& ar) { EXPECT_TRUE(ar.Serialize(value)); }));
        EXPECT_EQ(value.isValid(), c.read.isValid()) << c.stored.toHex().constData();
        if (c.read.isValid()) {
            EXPECT_EQ(value, c.read);
        }
    }
}

TEST_F(ArchiveTest, UnopenedArchiveRefusesWork)
{
    Cvg2Archive archive;
    EXPECT_FALSE(archive.Close());
    EXPECT_FALSE(archive.IsLoading());
    EXPECT_FALSE(archive.IsSaving());
    std::int32_t n = 5;
    EXPECT_FALSE(archive.Serialize(n));
    QString s;
    EXPECT_FALSE(archive.Serialize(s));
    EXPECT_FALSE(archive.Write("x", 1));
    EXPECT_FALSE(archive.Open(nullptr, nullptr));
}

TEST_F(ArchiveTest, FlushHandsPendingBytesToTheStream)
{
    const QString sPath = path("flush.vg2");
    Cvg2FileStream stream;
    ASSERT_TRUE(stream.Open(sPath, false));
    Cvg2Archive archive;
    std::uint32_t nVersion = 10;
    ASSERT_TRUE(archive.Open(&stream, &nVersion));
    EXPECT_EQ(get(sPath).size(), 0);
    ASSERT_TRUE(archive.Flush());
    EXPECT_EQ(get(sPath), header());
    std::int32_t n = 9;
    ASSERT_TRUE(archive.Serialize(n));
    ASSERT_TRUE(archive.Flush());
    EXPECT_EQ(get(sPath), header() + int32s({9}));
    EXPECT_TRUE(archive.Flush());
}

TEST_F(ArchiveTest, DestructorClosesAndWritesTheTail)
{
    const QString sPath = path("tail.vg2");
    Cvg2FileStream stream;
    ASSERT_TRUE(stream.Open(sPath, false));
    {
        Cvg2Archive archive;
        std::uint32_t nVersion = 10;
        ASSERT_TRUE(archive.Open(&stream, &nVersion));
        std::int32_t n = 3;
        archive.Serialize(n);
    }
    EXPECT_FALSE(stream.IsOpened());
    EXPECT_EQ(get(sPath), header() + int32s({3}));
}

TEST_F(ArchiveTest, LostTailFailsTheClose)
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    Cvg2FileStream stream;
    ASSERT_TRUE(stream.Open(QStringLiteral("/dev/full"), false));
    Cvg2Archive archive;
    std::uint32_t nVersion = 10;
    ASSERT_TRUE(archive.Open(&stream, &nVersion)); // the header is still in the buffer
    vg2Error::SetError(0);
    EXPECT_FALSE(archive.Close());
    EXPECT_EQ(vg2Error::GetErrorCode(), 2u);
    EXPECT_FALSE(stream.IsOpened());
}
