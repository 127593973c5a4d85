#pragma once

// Output byte stream over a growing in-memory buffer: the carrier of every model record written
// by Save (project model stream, clipboard fragments, PLC archives inside the model stream).

#include <QByteArray>

#include <cstddef>
#include <cstring>
#include <memory>

class omemstream
{
public:
    omemstream() = default;
    omemstream(const omemstream&) = delete;
    omemstream& operator=(const omemstream&) = delete;

    void write(const void* pData, std::size_t nCount)
    {
        if (nCount > m_nCapacity - m_nSize && !grow(nCount))
            return;
        std::memcpy(m_pBuffer.get() + m_nSize, pData, nCount);
        m_nSize += nCount;
    }

    const char* data() const noexcept { return m_pBuffer.get(); }
    std::size_t size() const noexcept { return m_nSize; }
    QByteArray bytes() const { return QByteArray(data(), qsizetype(m_nSize)); }

    // True once the buffer could not grow; the bytes written before stay, later writes are lost.
    bool fail() const noexcept { return m_bFailed; }

private:
    bool grow(std::size_t nMore);

    struct FreeDeleter
    {
        void operator()(char* p) const noexcept;
    };
    // malloc'ed so that growth can use realloc, which moves large blocks without copying.
    std::unique_ptr<char, FreeDeleter> m_pBuffer;
    std::size_t m_nSize = 0;
    std::size_t m_nCapacity = 0;
    bool m_bFailed = false;
};
