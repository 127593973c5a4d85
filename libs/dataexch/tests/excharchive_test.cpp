#include "libs/dataexch/excharchive.h"

#include "libs/dataexch/exchmemstream.h"
#include "libs/dataexch/tests/exchbytes.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <cstdlib>
#include <ctime>
#include <functional>

using namespace VX_DataExch;

namespace {

// A stream over fixed bytes that counts how often it is asked for data.
class CCountingStream : public CExchStream
{
public:
    explicit CCountingStream(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    void Close() override { m_bOpened = false; }
    QString GetName() const override { return QStringLiteral("counting"); }
    bool IsOpened() const override { return m_bOpened; }
    bool IsLoading() const override { return true; }
    bool Read(void* pBuffer, std::uint32_t nSize, std::uint32_t* pCount) override
    {
        ++m_nReads;
        const auto n = std::min<qsizetype>(nSize, m_bytes.size() - m_nPos);
        std::memcpy(pBuffer, m_bytes.constData() + m_nPos, size_t(n));
        m_nPos += n;
        if (pCount)
            *pCount = std::uint32_t(n);
        return true;
    }
    bool Write(const void*, std::uint32_t) override { return false; }
    bool Open(bool) override { return m_bOpened = true; }

    int m_nReads = 0;

private:
    QByteArray m_bytes;
    qsizetype m_nPos = 0;
    bool m_bOpened = true;
};

// Writes through fill() after the header and returns every byte of the archive.
QByteArray written(const std::function<bool(CExchArchive&)>& fill)
{
    CExchMemStream stream;
    stream.Open(false);
    CExchArchive ar;
    EXPECT_TRUE(ar.Open(&stream));
    EXPECT_TRUE(fill(ar));
    EXPECT_TRUE(ar.Close());
    QByteArray bytes(qsizetype(stream.GetLength()), '\0');
    stream.Open(true);
    stream.Read(bytes.data(), std::uint32_t(bytes.size()));
    return bytes;
}

// An archive open for reading over the bytes; the stream lives as long as the reader.
struct SReader
{
    explicit SReader(const QByteArray& bytes)
    {
        stream.Write(bytes.constData(), std::uint32_t(bytes.size()));
        stream.Open(true);
        bOpened = ar.Open(&stream);
    }
    CExchMemStream stream;
    CExchArchive ar;
    bool bOpened = false;
};

QByteArray body(const QByteArray& archive)
{
    return archive.mid(285);
}

} // namespace

TEST(ExchArchive, HeaderIsSignatureZeroBlockFlagReservedAndVersion)
{
    const QByteArray bytes = written([](CExchArchive&) { return true; });
    EXPECT_EQ(bytes, CExchBytes().header().bytes());
    EXPECT_EQ(bytes.size(), 285);

    CExchMemStream stream;
    stream.Open(false);
    CExchArchive ar;
    std::uint32_t nVersion = 0x01020304;
    ASSERT_TRUE(ar.Open(&stream, &nVersion));
    ar.Close();
    stream.Open(true);
    CExchArchive reader;
    std::uint32_t nRead = 0;
    ASSERT_TRUE(reader.Open(&stream, &nRead));
    EXPECT_EQ(nRead, 0x01020304u);
}

TEST(ExchArchive, StringsAreOneSignExtendedIntegerPerWindows1251Byte)
{
    struct SCase
    {
        QString sText;
        CExchBytes expected;
    };
    const SCase cases[] = {
        {QString(), CExchBytes().i32(0)},
        {QStringLiteral("Ab"), CExchBytes().i32(2).i32(65).i32(98)},
        {QStringLiteral("А"), CExchBytes().i32(1).i32(-64)}, // Cyrillic capital A is 0xC0
        {QStringLiteral("Щит №1"),
         CExchBytes().i32(6).i32(-39).i32(-24).i32(-14).i32(32).i32(-71).i32(49)},
        {QStringLiteral("x\u4E2D"), CExchBytes().i32(2).i32(120).i32(63)}, // outside: '?'
    };
    for (const SCase& c : cases) {
        QString sText = c.sText;
        const QByteArray bytes = written([&](CExchArchive& ar) { return ar.Serialize(sText); });
        EXPECT_EQ(body(bytes), c.expected.bytes()) << c.sText.toStdString();

        SReader reader(bytes);
        ASSERT_TRUE(reader.bOpened);
        QString sRead = QStringLiteral("old");
        ASSERT_TRUE(reader.ar.Serialize(sRead));
        EXPECT_EQ(sRead, QString(c.sText).replace(QChar(0x4E2D), QLatin1Char('?')));
    }
}

TEST(ExchArchive, NumbersAndFlagsHaveTheirFixedWidths)
{
    std::int32_t nValue = -2;
    double dValue = 1.5;
    std::uint8_t nFlag = 0xA5;
    const QByteArray bytes = written([&](CExchArchive& ar) {
        return ar.Serialize(nValue) && ar.Serialize(dValue) && ar.Serialize(nFlag);
    });
    EXPECT_EQ(body(bytes), CExchBytes().i32(-2).f64(1.5).u8(0xA5).bytes());

    SReader reader(bytes);
    std::int32_t nRead = 0;
    double dRead = 0;
    std::uint8_t nFlagRead = 0;
    ASSERT_TRUE(reader.ar.Serialize(nRead) && reader.ar.Serialize(dRead) &&
                reader.ar.Serialize(nFlagRead));
    EXPECT_EQ(nRead, -2);
    EXPECT_EQ(dRead, 1.5);
    EXPECT_EQ(nFlagRead, 0xA5);
}

TEST(ExchArchive, DatesAreSixIntegersAndInvalidOnesSixTimesMinusOne)
{
    const QDate day(2026, 12, 16);
    const QTime time(19, 5, 7);
    struct SCase
    {
        QDateTime dtValue;
        CExchBytes expected;
    };
    const SCase cases[] = {
        {QDateTime(day, QTime(19, 5, 7, 999)), CExchBytes().date(day, time)}, // no milliseconds
        {QDateTime(), CExchBytes().noDate()},
        {QDateTime(QDate(10000, 1, 1), QTime(0, 0)), CExchBytes().noDate()},
        {QDateTime(QDate(99, 12, 31), QTime(0, 0)), CExchBytes().noDate()},
    };
    for (const SCase& c : cases) {
        QDateTime dt = c.dtValue;
        EXPECT_EQ(body(written([&](CExchArchive& ar) { return ar.Serialize(dt); })),
                  c.expected.bytes())
            << c.dtValue.toString().toStdString();
    }

    SReader reader(CExchBytes().header().date(day, time).noDate().bytes());
    QDateTime dtRead, dtInvalid = QDateTime::currentDateTime();
    ASSERT_TRUE(reader.ar.Serialize(dtRead) && reader.ar.Serialize(dtInvalid));
    EXPECT_EQ(dtRead, QDateTime(day, time));
    EXPECT_FALSE(dtInvalid.isValid());
}

TEST(ExchArchive, DateFieldsThatDoNotFormATimeReadAsInvalid)
{
    const CExchBytes cases[] = {
        CExchBytes().i32(2026).i32(13).i32(1).i32(0).i32(0).i32(0),
        CExchBytes().i32(2026).i32(2).i32(30).i32(0).i32(0).i32(0),
        CExchBytes().i32(2026).i32(1).i32(1).i32(24).i32(0).i32(0),
        CExchBytes().i32(2026).i32(1).i32(1).i32(0).i32(0).i32(60),
    };
    for (const CExchBytes& c : cases) {
        SReader reader(CExchBytes().header().bytes() + c.bytes());
        QDateTime dt = QDateTime::currentDateTime();
        ASSERT_TRUE(reader.ar.Serialize(dt));
        EXPECT_FALSE(dt.isValid());
    }
}

TEST(ExchArchive, LocalTimeThatTheZoneSkipsReadsAsInvalid)
{
    const QByteArray oldTz = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    ::tzset();
    // 2026-03-29 02:30 does not exist in Berlin: clocks go from 02:00 to 03:00.
    SReader reader(CExchBytes().header().i32(2026).i32(3).i32(29).i32(2).i32(30).i32(0).bytes());
    QDateTime dt = QDateTime::currentDateTime();
    const bool bRead = reader.ar.Serialize(dt);
    qputenv("TZ", oldTz);
    ::tzset();
    ASSERT_TRUE(bRead);
    EXPECT_FALSE(dt.isValid());
}

TEST(ExchArchive, SignatureIsAcceptedInAnyLetterCaseAndOthersRefused)
{
    struct SCase
    {
        QByteArray signature;
        bool bAccepted;
    };
    const SCase cases[] = {{"EXCH", true},  {"exch", true}, {"ExCh", true},
                           {"EXCX", false}, {"EXC", false}, {"", false}};
    for (const SCase& c : cases) {
        SReader reader(CExchBytes().str(c.signature).zeros(256).u8(0).i32(0).i32(7).bytes());
        EXPECT_EQ(reader.bOpened, c.bAccepted) << c.signature.constData();
        if (!c.bAccepted) {
            EXPECT_FALSE(reader.ar.GetError().isEmpty());
        }
    }
}

TEST(ExchArchive, HeaderThatEndsEarlyIsRefused)
{
    const QByteArray header = CExchBytes().header().bytes();
    for (int nLength : {0, 3, 19, 20, 200, 276, 280, 284}) {
        SReader reader(header.left(nLength));
        EXPECT_FALSE(reader.bOpened) << nLength;
    }
}

TEST(ExchArchive, OversizedOrTruncatedStringIsRefusedAndLeavesTheField)
{
    struct SCase
    {
        const char* pName;
        QByteArray bytes;
    };
    const SCase cases[] = {
        {"length above the limit", CExchBytes().i32(102401).zeros(64).bytes()},
        {"negative length", CExchBytes().i32(-1).zeros(64).bytes()},
        {"characters missing", CExchBytes().i32(3).i32(65).i32(66).bytes()},
        {"length cut", CExchBytes().i32(3).bytes().left(2)},
    };
    for (const SCase& c : cases) {
        SReader reader(CExchBytes().header().bytes() + c.bytes);
        ASSERT_TRUE(reader.bOpened);
        QString sField = QStringLiteral("kept");
        EXPECT_FALSE(reader.ar.Serialize(sField)) << c.pName;
        EXPECT_EQ(sField, QStringLiteral("kept")) << c.pName;
        EXPECT_FALSE(reader.ar.GetError().isEmpty()) << c.pName;
    }
}

TEST(ExchArchive, StringAtTheLimitIsReadAndLongerOnesAreNotWritten)
{
    QString sLimit(102400, QLatin1Char('z'));
    const QByteArray bytes = written([&](CExchArchive& ar) { return ar.Serialize(sLimit); });
    SReader reader(bytes);
    QString sRead;
    ASSERT_TRUE(reader.ar.Serialize(sRead));
    EXPECT_EQ(sRead, sLimit);

    CExchMemStream stream;
    stream.Open(false);
    CExchArchive ar;
    ASSERT_TRUE(ar.Open(&stream));
    QString sLonger(102401, QLatin1Char('z'));
    EXPECT_FALSE(ar.Serialize(sLonger));
    EXPECT_FALSE(ar.GetError().isEmpty());
}

TEST(ExchArchive, ValuesAcrossManyBuffersRoundTrip)
{
    std::vector<QString> values;
    for (int i = 0; i < 400; ++i)
        values.push_back(QStringLiteral("Клемма %1 ").arg(i).repeated(i % 13 + 1));
    const QByteArray bytes = written([&](CExchArchive& ar) {
        for (QString& s : values)
            if (!ar.Serialize(s))
                return false;
        return true;
    });
    ASSERT_GT(bytes.size(), 3 * 8192);

    SReader reader(bytes);
    for (const QString& sExpected : values) {
        QString sRead;
        ASSERT_TRUE(reader.ar.Serialize(sRead));
        EXPECT_EQ(sRead, sExpected);
    }
}

TEST(ExchArchive, ReadingPastTheEndAsksTheStreamNoMore)
{
    // Archives of only a header, of less than a buffer, and of exactly one and two buffers.
    for (int nTotal : {285, 400, 8192, 16384}) {
        const QByteArray header = CExchBytes().header().bytes();
        CCountingStream stream(header + QByteArray(nTotal - header.size(), 'q'));
        CExchArchive ar;
        ASSERT_TRUE(ar.Open(&stream));
        QByteArray rest(nTotal, '\0');
        std::uint32_t nCount = 0;
        ASSERT_TRUE(ar.Read(rest.data(), std::uint32_t(rest.size()), &nCount));
        EXPECT_EQ(nCount, std::uint32_t(nTotal - header.size()));
        const int nReads = stream.m_nReads;
        char c = 0;
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(ar.Read(&c, 1, &nCount));
            EXPECT_EQ(nCount, 0u);
        }
        EXPECT_EQ(stream.m_nReads, nReads) << nTotal;
    }
}
