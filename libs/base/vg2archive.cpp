#include "libs/base/vg2archive.h"

#include "libs/base/vg2error.h"
#include "platform/core/cp1251.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr char kSignature[] = "VG2";
constexpr unsigned int kSignatureLength = 3;
constexpr unsigned int kReserved = 256;
// Reserved bytes, flag byte, unused int32, version.
constexpr unsigned int kHeaderTail = kReserved + 1 + 4 + 4;
// Characters of a string moved per buffered transfer.
constexpr unsigned int kCharChunk = 1024;

} // namespace

Cvg2Archive::~Cvg2Archive()
{
    if (m_pStream && m_pStream->IsOpened())
        Close();
}

bool Cvg2Archive::Open(Cvg2Stream* pStream, std::uint32_t* pVersion)
{
    m_nPos = 0;
    m_nFill = 0;
    m_bFlag = false;
    m_pStream = pStream;
    m_bLoading = m_pStream && m_pStream->IsLoading();
    if (!m_pStream)
        return false;
    return m_bLoading ? ReadHeader(pVersion) : WriteHeader(pVersion);
}

bool Cvg2Archive::ReadHeader(std::uint32_t* pVersion)
{
    // A header that cannot be read whole is as wrong as a bad signature.
    const auto fail = [this] {
        vg2Error::SetError(vg2Error::Project, GetName());
        return false;
    };
    unsigned char signature[4 + 4 * kSignatureLength];
    unsigned int nGot = 0;
    if (!Read(signature, sizeof signature, &nGot) || nGot != sizeof signature ||
        VXBytes::loadLE<std::int32_t>(signature) != kSignatureLength)
        return fail();
    for (unsigned int i = 0; i < kSignatureLength; ++i) {
        // Only the low byte of each stored character counts.
        const unsigned char ch = signature[4 + 4 * i];
        if (ch != kSignature[i] && ch != (kSignature[i] | 0x20))
            return fail();
    }
    unsigned char tail[kHeaderTail];
    if (!Read(tail, sizeof tail, &nGot) || nGot != sizeof tail)
        return fail();
    m_bFlag = tail[kReserved] != 0;
    m_nVersion = VXBytes::loadLE<std::uint32_t>(tail + kReserved + 1 + 4);
    if (pVersion)
        *pVersion = m_nVersion;
    return true;
}

bool Cvg2Archive::WriteHeader(std::uint32_t* pVersion)
{
    QString sSignature = QString::fromLatin1(kSignature);
    if (!Serialize(sSignature))
        return false;
    const unsigned char reserved[kReserved] = {};
    bool bFlag = false;
    std::int32_t nUnused = 0;
    if (!Write(reserved, kReserved) || !Serialize(bFlag) || !Serialize(nUnused))
        return false;
    if (pVersion)
        m_nVersion = *pVersion;
    return Serialize(m_nVersion);
}

bool Cvg2Archive::Close()
{
    if (!m_pStream)
        return false;
    bool bOk = true;
    if (!m_bLoading && m_nPos > 0)
        bOk = m_pStream->Write(m_buffer, m_nPos);
    m_nPos = 0;
    m_nFill = 0;
    m_pStream->Close();
    // Lost tail bytes are a failed save, not a success.
    return bOk;
}

bool Cvg2Archive::Flush()
{
    if (!m_pStream || m_bLoading || m_nPos == 0)
        return true;
    const bool bOk = m_pStream->Write(m_buffer, m_nPos);
    m_nPos = 0;
    return bOk;
}

bool Cvg2Archive::Write(const void* pData, unsigned int nSize)
{
    if (!m_pStream)
        return false;
    const auto* pBytes = static_cast<const unsigned char*>(pData);
    while (nSize > 0) {
        const unsigned int nTake = std::min(nSize, kBufferSize - m_nPos);
        std::memcpy(m_buffer + m_nPos, pBytes, nTake);
        m_nPos += nTake;
        pBytes += nTake;
        nSize -= nTake;
        if (m_nPos == kBufferSize) {
            m_nPos = 0;
            if (!m_pStream->Write(m_buffer, kBufferSize))
                return false;
        }
    }
    return true;
}

bool Cvg2Archive::Read(void* pBuffer, unsigned int nSize, unsigned int* pRead)
{
    if (pRead)
        *pRead = 0;
    if (!m_pStream)
        return false;
    auto* pBytes = static_cast<unsigned char*>(pBuffer);
    unsigned int nCopied = 0;
    bool bOk = true;
    while (nCopied < nSize) {
        const unsigned int nTake = std::min(nSize - nCopied, m_nFill - m_nPos);
        if (nTake > 0) {
            std::memcpy(pBytes + nCopied, m_buffer + m_nPos, nTake);
            m_nPos += nTake;
            nCopied += nTake;
            continue;
        }
        // Only an unused or a full block may have more data behind it; a shorter one was the
        // last of the stream.
        if (!(m_nFill == 0 && m_nPos == 0) && m_nFill != kBufferSize)
            break;
        unsigned int nGot = 0;
        if (!m_pStream->Read(m_buffer, kBufferSize, &nGot)) {
            bOk = false;
            break;
        }
        m_nFill = std::min(nGot, kBufferSize);
        m_nPos = 0;
        if (m_nFill == 0)
            break;
    }
    if (pRead)
        *pRead = nCopied;
    return bOk;
}

bool Cvg2Archive::ReadPartial(unsigned char* pBytes, unsigned int nSize)
{
    return Read(pBytes, nSize, nullptr);
}

bool Cvg2Archive::ReadInt(std::int32_t& nValue)
{
    return SerializeFixed(nValue);
}

bool Cvg2Archive::Serialize(QUuid& value)
{
    std::array<unsigned char, 16> bytes{};
    VXBytes::storeLE(std::uint32_t(value.data1), bytes.data());
    VXBytes::storeLE(std::uint16_t(value.data2), bytes.data() + 4);
    VXBytes::storeLE(std::uint16_t(value.data3), bytes.data() + 6);
    std::memcpy(bytes.data() + 8, value.data4, 8);
    if (!m_bLoading)
        return Write(bytes.data(), bytes.size());
    if (!ReadPartial(bytes.data(), bytes.size()))
        return false;
    value.data1 = VXBytes::loadLE<std::uint32_t>(bytes.data());
    value.data2 = VXBytes::loadLE<std::uint16_t>(bytes.data() + 4);
    value.data3 = VXBytes::loadLE<std::uint16_t>(bytes.data() + 6);
    std::memcpy(value.data4, bytes.data() + 8, 8);
    return true;
}

bool Cvg2Archive::Serialize(QString& sValue)
{
    if (!m_bLoading) {
        if (sValue.size() > std::numeric_limits<std::int32_t>::max())
            return false;
        std::int32_t nLength = std::int32_t(sValue.size());
        if (!SerializeFixed(nLength))
            return false;
        // One int32 per character: the code-page byte, sign-extended. Read through a view, so
        // that a shared string is not detached.
        const QStringView chars(sValue);
        unsigned char chunk[4 * kCharChunk];
        for (qsizetype nDone = 0; nDone < chars.size();) {
            const auto nTake = std::min<qsizetype>(kCharChunk, chars.size() - nDone);
            for (qsizetype i = 0; i < nTake; ++i) {
                const std::int32_t nChar =
                    static_cast<signed char>(VXText::toCp1251(chars[nDone + i]));
                VXBytes::storeLE(nChar, chunk + 4 * i);
            }
            if (!Write(chunk, unsigned(4 * nTake)))
                return false;
            nDone += nTake;
        }
        return true;
    }

    std::int32_t nLength = 0;
    if (!ReadInt(nLength))
        return false;
    if (static_cast<std::uint32_t>(nLength) > kMaxStringLength) {
        vg2Error::SetError(vg2Error::Project, GetName());
        return false;
    }
    if (nLength == 0) {
        // Empty but not null, as a read string always is; static data, so nothing is allocated.
        sValue = QStringLiteral("");
        return true;
    }
    // Characters past the end of the data stay blank.
    QString sRead(nLength, QLatin1Char(' '));
    QChar* pChars = sRead.data();
    unsigned char chunk[4 * kCharChunk];
    for (std::int32_t nDone = 0; nDone < nLength;) {
        const unsigned int nWanted = std::min<unsigned int>(kCharChunk, nLength - nDone);
        unsigned int nGot = 0;
        if (!Read(chunk, 4 * nWanted, &nGot))
            return false;
        // The low byte comes first: a character whose int32 was cut short still has it.
        for (unsigned int i = 0; 4 * i < nGot; ++i)
            pChars[nDone + i] = VXText::fromCp1251(static_cast<char>(chunk[4 * i]));
        if (nGot < 4 * nWanted)
            break; // the data ended; later reads would deliver nothing
        nDone += std::int32_t(nWanted);
    }
    sValue = std::move(sRead);
    return true;
}

bool Cvg2Archive::Serialize(QDateTime& value)
{
    std::array<std::int32_t, 6> fields;
    fields.fill(-1);
    if (value.isValid()) {
        const QDate date = value.date();
        const QTime time = value.time();
        fields = {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
    }
    if (!m_bLoading) {
        for (std::int32_t& nField : fields)
            if (!SerializeFixed(nField))
                return false;
        return true;
    }
    for (std::int32_t& nField : fields)
        if (!ReadInt(nField))
            return false;
    const QDate date(fields[0], fields[1], fields[2]);
    const QTime time(fields[3], fields[4], fields[5]);
    QDateTime read;
    if (date.isValid() && time.isValid()) {
        read = QDateTime(date, time);
        // A wall-clock time that does not exist here (a daylight-saving gap) is not valid.
        if (read.date() != date || read.time() != time)
            read = QDateTime();
    }
    value = read;
    return true;
}

QString Cvg2Archive::GetName() const
{
    return m_pStream ? m_pStream->GetName() : QString();
}

int Cvg2Archive::GetStreamLength()
{
    return m_pStream ? m_pStream->GetStreamLength() : 0;
}

std::uint32_t Cvg2Archive::SetVersion(std::uint32_t nVersion)
{
    const std::uint32_t nPrevious = m_nVersion;
    m_nVersion = nVersion;
    return nPrevious;
}
