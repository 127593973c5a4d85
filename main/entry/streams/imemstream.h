#pragma once

// Input byte stream over a buffer the caller filled beforehand. A read past the end delivers
// what is left and puts the stream into its failure state; later reads deliver nothing.

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>
#include <cstddef>
#include <cstring>

class imemstream
{
public:
    imemstream() = default;
    explicit imemstream(QByteArray bytes)
        : m_bytes(std::move(bytes)), m_pData(m_bytes.constData()), m_nSize(m_bytes.size())
    {
    }
    imemstream(const char* pData, std::size_t nCount)
        : imemstream(QByteArray(pData, qsizetype(nCount)))
    {
    }
    imemstream(const imemstream&) = delete;
    imemstream& operator=(const imemstream&) = delete;

    // Returns the number of bytes delivered.
    std::size_t read(void* pBuffer, std::size_t nCount)
    {
        if (nCount <= remaining() && !m_bFailed) {
            std::memcpy(pBuffer, m_pData + m_nPos, nCount);
            m_nPos += nCount;
            return nCount;
        }
        return readShort(pBuffer, nCount);
    }

    // The bytes up to the next cEnd, which is passed over. Without one the rest is delivered and
    // the stream fails, as a read past the end does. The view lives as long as the stream.
    QByteArrayView readUntil(char cEnd);

    std::size_t tellg() const noexcept { return m_nPos; }
    // Seeking inside the data (or to its end) clears the failure state; beyond it fails.
    void seekg(std::size_t nPos);

    std::size_t size() const noexcept { return m_nSize; }
    std::size_t remaining() const noexcept { return size() - m_nPos; }
    bool fail() const noexcept { return m_bFailed; }
    bool eof() const noexcept { return m_nPos >= size(); }

private:
    std::size_t readShort(void* pBuffer, std::size_t nCount);

    QByteArray m_bytes;
    const char* m_pData = nullptr;
    std::size_t m_nSize = 0;
    std::size_t m_nPos = 0;
    bool m_bFailed = false;
};
