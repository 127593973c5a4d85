#pragma once

// The binary archive of PLC data: a 281-byte header, then the caller's values in the caller's
// order, little-endian, without tags or padding. All transfers go through one 8192-byte buffer,
// so the stream sees whole blocks except the last one.
//
// Failures are reported by returning false, never by an exception; the reason is in vg2Error.
// A typed read at the end of the data reports success and leaves the target wholly or partly
// unchanged (only the bytes delivered replace its low-order bytes).

#include "libs/base/vg2stream.h"
#include "platform/core/littleendian.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <cstring>
#include <type_traits>

class VG2BASE_EXPORT Cvg2Archive
{
public:
    static constexpr unsigned int kBufferSize = 8192;
    // Longest string a reader accepts.
    static constexpr std::uint32_t kMaxStringLength = 102400;

    Cvg2Archive() = default;
    Cvg2Archive(const Cvg2Archive&) = default;
    Cvg2Archive& operator=(const Cvg2Archive&) = default;
    // Closes the archive when its stream is still open.
    virtual ~Cvg2Archive();

    // Binds the stream (not owned) and reads or writes the header by its direction. When
    // saving, a given version replaces the archive's before it is written; when loading, the
    // version read is stored through pVersion when given.
    bool Open(Cvg2Stream* pStream, std::uint32_t* pVersion);
    // Writes what is pending when saving, then closes the stream, which stays bound. False
    // when no stream is bound.
    bool Close();
    bool Flush();

    bool Read(void* pBuffer, unsigned int nSize, unsigned int* pRead);
    bool Write(const void* pData, unsigned int nSize);

    // Stored as one byte, 0 or 1; any other byte reads as true.
    bool Serialize(bool& bValue)
    {
        unsigned char byte = bValue ? 1 : 0;
        if (!SerializeFixed(byte))
            return false;
        bValue = byte != 0;
        return true;
    }
    bool Serialize(std::uint16_t& nValue) { return SerializeFixed(nValue); }
    bool Serialize(std::int32_t& nValue) { return SerializeFixed(nValue); }
    bool Serialize(std::uint32_t& nValue) { return SerializeFixed(nValue); }
    bool Serialize(double& dValue) { return SerializeFixed(dValue); }
    bool Serialize(QUuid& value);
    bool Serialize(QString& sValue);
    bool Serialize(QDateTime& value);

    bool IsLoading() const { return m_pStream && m_bLoading; }
    bool IsSaving() const { return m_pStream && !m_bLoading; }
    QString GetName() const;
    int GetStreamLength();

    std::uint32_t GetVersion() const { return m_nVersion; }
    // Returns the previous version.
    std::uint32_t SetVersion(std::uint32_t nVersion);

private:
    template <VXBytes::Storable T>
    bool SerializeFixed(T& value)
    {
        if (m_bLoading) {
            if (m_nFill - m_nPos >= sizeof(T)) {
                value = VXBytes::loadLE<T>(m_buffer + m_nPos);
                m_nPos += sizeof(T);
                return true;
            }
            unsigned char bytes[sizeof(T)];
            VXBytes::storeLE(value, bytes);
            if (!ReadPartial(bytes, sizeof(T)))
                return false;
            value = VXBytes::loadLE<T>(bytes);
            return true;
        }
        if (m_pStream && kBufferSize - m_nPos >= sizeof(T)) {
            VXBytes::storeLE(value, m_buffer + m_nPos);
            m_nPos += sizeof(T);
            return true;
        }
        unsigned char bytes[sizeof(T)];
        VXBytes::storeLE(value, bytes);
        return Write(bytes, sizeof(T));
    }

    // Reads into bytes that already hold the target's own value, so that a short read keeps
    // the bytes that were not delivered.
    bool ReadPartial(unsigned char* pBytes, unsigned int nSize);
    bool ReadInt(std::int32_t& nValue);
    bool ReadHeader(std::uint32_t* pVersion);
    bool WriteHeader(std::uint32_t* pVersion);

    Cvg2Stream* m_pStream = nullptr;
    std::uint32_t m_nVersion = 0;
    bool m_bFlag = false;
    // The direction is fixed when the archive opens.
    bool m_bLoading = false;
    unsigned char m_buffer[kBufferSize] = {};
    unsigned int m_nPos = 0;
    unsigned int m_nFill = 0;
};
