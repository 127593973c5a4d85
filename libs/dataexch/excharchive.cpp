#include "libs/dataexch/excharchive.h"

#include "libs/dataexch/exchstream.h"
#include "platform/core/cp1251.h"
#include "platform/core/littleendian.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace VX_DataExch {
namespace {

constexpr char kSignature[] = "EXCH";
constexpr std::uint32_t kHeaderBlock = 256;
constexpr int kMinYear = 100;
constexpr int kMaxYear = 9999;

bool isExchangeDate(const QDateTime& dt)
{
    return dt.isValid() && dt.date().year() >= kMinYear && dt.date().year() <= kMaxYear;
}

} // namespace

CExchArchive::CExchArchive() = default;

CExchArchive::~CExchArchive()
{
    if (m_pStream && m_pStream->IsOpened())
        Close();
}

bool CExchArchive::Fail(const QString& sReason)
{
    if (m_sError.isEmpty())
        m_sError = sReason;
    return false;
}

bool CExchArchive::EnterNested()
{
    if (m_nNesting >= kMaxNesting)
        return Fail(QStringLiteral("boxes are nested deeper than %1").arg(kMaxNesting));
    ++m_nNesting;
    return true;
}

bool CExchArchive::IsLoading() const
{
    return m_pStream && m_pStream->IsLoading();
}

bool CExchArchive::Open(CExchStream* pStream, std::uint32_t* pVersion)
{
    m_nPos = 0;
    m_nCount = 0;
    m_nFlags = 0;
    m_bFilled = false;
    m_bAtEnd = false;
    m_sError.clear();
    m_pStream = pStream;
    if (!m_pStream)
        return Fail(QStringLiteral("no stream"));

    std::int32_t nReserved = 0;
    std::array<unsigned char, kHeaderBlock> block{};
    if (IsLoading()) {
        QString sSignature;
        if (!Serialize(sSignature))
            return false;
        if (sSignature.compare(QLatin1String(kSignature), Qt::CaseInsensitive) != 0)
            return Fail(QStringLiteral("not an exchange archive"));
        std::uint32_t nVersion = 0;
        if (!ReadExact(block.data(), kHeaderBlock, "header") || !Serialize(m_nFlags) ||
            !Serialize(nReserved) || !ReadExact(&nVersion, sizeof nVersion, "version"))
            return false;
        m_nVersion = VXBytes::loadLE<std::uint32_t>(reinterpret_cast<unsigned char*>(&nVersion));
        if (pVersion)
            *pVersion = m_nVersion;
        return true;
    }

    QString sSignature = QLatin1String(kSignature);
    if (!Serialize(sSignature) || !Write(block.data(), kHeaderBlock) || !Serialize(m_nFlags) ||
        !Serialize(nReserved))
        return false;
    m_nVersion = pVersion ? *pVersion : 0;
    unsigned char version[4];
    VXBytes::storeLE(m_nVersion, version);
    return Write(version, sizeof version);
}

bool CExchArchive::Close()
{
    bool bOk = true;
    if (m_pStream && !m_pStream->IsLoading() && m_nPos > 0) {
        bOk = m_pStream->Write(m_buffer.data(), m_nPos) ||
              Fail(QStringLiteral("stream write failed"));
        m_nPos = 0;
    }
    if (m_pStream)
        m_pStream->Close();
    return bOk;
}

bool CExchArchive::Write(const void* pData, std::uint32_t nSize)
{
    if (!m_pStream)
        return Fail(QStringLiteral("no stream"));
    auto pSource = static_cast<const unsigned char*>(pData);
    while (nSize > 0) {
        const std::uint32_t nTake = std::min(nSize, kBufferSize - m_nPos);
        std::memcpy(m_buffer.data() + m_nPos, pSource, nTake);
        m_nPos += nTake;
        pSource += nTake;
        nSize -= nTake;
        if (m_nPos == kBufferSize) {
            if (!m_pStream->Write(m_buffer.data(), kBufferSize))
                return Fail(QStringLiteral("stream write failed"));
            m_nPos = 0;
        }
    }
    return true;
}

bool CExchArchive::Read(void* pBuffer, std::uint32_t nSize, std::uint32_t* pCount)
{
    if (pCount)
        *pCount = 0;
    if (!m_pStream)
        return Fail(QStringLiteral("no stream"));
    auto pTarget = static_cast<unsigned char*>(pBuffer);
    std::uint32_t nDelivered = 0;
    while (nDelivered < nSize) {
        if (m_nPos < m_nCount) {
            const std::uint32_t nTake = std::min(m_nCount - m_nPos, nSize - nDelivered);
            std::memcpy(pTarget + nDelivered, m_buffer.data() + m_nPos, nTake);
            m_nPos += nTake;
            nDelivered += nTake;
            continue;
        }
        // A buffer filled only in part was the last one.
        if (m_bAtEnd || (m_bFilled && m_nCount < kBufferSize)) {
            m_bAtEnd = true;
            break;
        }
        std::uint32_t nGot = 0;
        if (!m_pStream->Read(m_buffer.data(), kBufferSize, &nGot))
            return Fail(QStringLiteral("stream read failed"));
        m_bFilled = true;
        m_nCount = std::min(nGot, kBufferSize);
        m_nPos = 0;
        if (m_nCount == 0) {
            m_bAtEnd = true;
            break;
        }
    }
    if (pCount)
        *pCount = nDelivered;
    return true;
}

bool CExchArchive::ReadExact(void* pBuffer, std::uint32_t nSize, const char* pWhat)
{
    std::uint32_t nGot = 0;
    if (!Read(pBuffer, nSize, &nGot))
        return false;
    if (nGot != nSize)
        return Fail(QStringLiteral("data ends inside the %1").arg(QLatin1String(pWhat)));
    return true;
}

bool CExchArchive::WriteInt(std::int32_t nValue)
{
    unsigned char bytes[4];
    VXBytes::storeLE(nValue, bytes);
    return Write(bytes, sizeof bytes);
}

bool CExchArchive::Serialize(std::int32_t& nValue)
{
    if (!IsLoading())
        return WriteInt(nValue);
    unsigned char bytes[4];
    if (!ReadExact(bytes, sizeof bytes, "integer"))
        return false;
    nValue = VXBytes::loadLE<std::int32_t>(bytes);
    return true;
}

bool CExchArchive::Serialize(double& dValue)
{
    unsigned char bytes[8];
    if (!IsLoading()) {
        VXBytes::storeLE(dValue, bytes);
        return Write(bytes, sizeof bytes);
    }
    if (!ReadExact(bytes, sizeof bytes, "double"))
        return false;
    dValue = VXBytes::loadLE<double>(bytes);
    return true;
}

bool CExchArchive::Serialize(std::uint8_t& nValue)
{
    if (!IsLoading())
        return Write(&nValue, 1);
    std::uint8_t nRead = 0;
    if (!ReadExact(&nRead, 1, "byte"))
        return false;
    nValue = nRead;
    return true;
}

bool CExchArchive::Serialize(QString& sValue)
{
    if (!IsLoading()) {
        const QByteArray bytes = VXText::toCp1251(sValue);
        if (std::uint32_t(bytes.size()) > kMaxCount)
            return Fail(QStringLiteral("string of %1 characters is longer than %2")
                            .arg(bytes.size())
                            .arg(kMaxCount));
        std::vector<unsigned char> encoded(4 * std::size_t(bytes.size()));
        for (qsizetype i = 0; i < bytes.size(); ++i)
            VXBytes::storeLE(std::int32_t(static_cast<signed char>(bytes[i])), &encoded[4 * i]);
        return WriteInt(std::int32_t(bytes.size())) &&
               Write(encoded.data(), std::uint32_t(encoded.size()));
    }

    std::int32_t nLength = 0;
    if (!Serialize(nLength))
        return false;
    if (std::uint32_t(nLength) > kMaxCount)
        return Fail(QStringLiteral("string length %1 is above %2")
                        .arg(std::uint32_t(nLength))
                        .arg(kMaxCount));
    std::vector<unsigned char> encoded(4 * std::size_t(nLength));
    if (!ReadExact(encoded.data(), std::uint32_t(encoded.size()), "string"))
        return false;
    QByteArray bytes(nLength, ' ');
    for (std::int32_t i = 0; i < nLength; ++i)
        bytes[i] = static_cast<char>(encoded[4 * std::size_t(i)]); // the low byte
    sValue = VXText::fromCp1251(bytes);
    return true;
}

bool CExchArchive::Serialize(QDateTime& dtValue)
{
    std::int32_t fields[6] = {-1, -1, -1, -1, -1, -1};
    if (!IsLoading()) {
        if (isExchangeDate(dtValue)) {
            const QDateTime local = dtValue.toLocalTime();
            const QDate date = local.date();
            const QTime time = local.time();
            fields[0] = date.year();
            fields[1] = date.month();
            fields[2] = date.day();
            fields[3] = time.hour();
            fields[4] = time.minute();
            fields[5] = time.second();
        }
        for (std::int32_t nField : fields)
            if (!WriteInt(nField))
                return false;
        return true;
    }

    for (std::int32_t& nField : fields)
        if (!Serialize(nField))
            return false;
    const QDate date(fields[0], fields[1], fields[2]);
    const QTime time(fields[3], fields[4], fields[5]);
    const QDateTime dt(date, time);
    // A time that the local zone skips converts to another one; such a date is invalid.
    const bool bValid = date.isValid() && time.isValid() && isExchangeDate(dt) &&
                        dt.date() == date && dt.time() == time;
    dtValue = bValid ? dt : QDateTime();
    return true;
}

} // namespace VX_DataExch
