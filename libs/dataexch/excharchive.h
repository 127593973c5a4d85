#pragma once

// Bidirectional serialiser of the exchange records. One Serialize routine of a record both
// writes and reads: each primitive reads into its field when the stream is loading and writes
// the field otherwise. All transfers go through an 8192-byte buffer.
//
// Wire format (little-endian): the header is the string "EXCH", 256 zero bytes, a flag byte, a
// reserved 32-bit integer and the 32-bit version. A string is its 32-bit length followed by one
// sign-extended 32-bit integer per Windows-1251 byte; a date is six 32-bit integers.
//
// Reading never trusts the bytes: a string or list longer than kMaxCount and data that ends
// before a primitive is complete fail the read, and the field keeps its value.

#include "VX_DataExch_export.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>

namespace VX_DataExch {

class CExchStream;

class VX_DATAEXCH_EXPORT CExchArchive
{
public:
    static constexpr std::uint32_t kBufferSize = 8192;
    // Upper bound of a string's length and of a list's count.
    static constexpr std::uint32_t kMaxCount = 102400;
    // Upper bound of boxes within boxes; real models nest a few levels.
    static constexpr int kMaxNesting = 64;

    CExchArchive();
    CExchArchive(const CExchArchive&) = delete;
    CExchArchive& operator=(const CExchArchive&) = delete;
    // Flushes and closes a stream that is still open; the stream must outlive the archive.
    virtual ~CExchArchive();

    // Binds the stream and reads or writes the header by the stream's mode. When loading,
    // *pVersion receives the version read; when storing, it gives the version to write (0 if
    // no pointer is given).
    bool Open(CExchStream* pStream, std::uint32_t* pVersion = nullptr);
    // Flushes a storing archive and closes the stream.
    bool Close(); // false when the final flush failed

    bool IsLoading() const;

    // Buffered raw transfer. Read delivers fewer bytes than asked only at the end of the data,
    // and still succeeds; *pCount tells how many arrived.
    bool Read(void* pBuffer, std::uint32_t nSize, std::uint32_t* pCount = nullptr);
    bool Write(const void* pData, std::uint32_t nSize);

    bool Serialize(QString& sValue);
    bool Serialize(std::int32_t& nValue);
    bool Serialize(double& dValue);
    bool Serialize(std::uint8_t& nValue);
    // An invalid date, or one outside the years 100 to 9999, travels as six times -1.
    bool Serialize(QDateTime& dtValue);

    // Why the first failed transfer failed; empty while none has.
    const QString& GetError() const { return m_sError; }
    // Records a failure reason (the first one wins) and returns false.
    bool Fail(const QString& sReason);

    // Brackets a record that holds records of its own kind: false, with the reason, when the
    // nesting would pass kMaxNesting, so that damaged data cannot exhaust the stack.
    bool EnterNested();
    void LeaveNested() { --m_nNesting; }

private:
    bool ReadExact(void* pBuffer, std::uint32_t nSize, const char* pWhat);
    bool WriteInt(std::int32_t nValue);

    CExchStream* m_pStream = nullptr;
    std::uint32_t m_nVersion = 0;
    std::uint8_t m_nFlags = 0;
    std::array<unsigned char, kBufferSize> m_buffer{};
    std::uint32_t m_nPos = 0;
    std::uint32_t m_nCount = 0;
    bool m_bFilled = false; // a refill has been attempted
    bool m_bAtEnd = false;
    int m_nNesting = 0;
    QString m_sError;
};

} // namespace VX_DataExch
