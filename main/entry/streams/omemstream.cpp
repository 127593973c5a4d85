#include "main/entry/streams/omemstream.h"

#include <algorithm>
#include <limits>
#include <new>

bool omemstream::grow(std::size_t nMore)
{
    if (m_bFailed)
        return false;
    constexpr std::size_t nMax = std::numeric_limits<qsizetype>::max() / 2;
    if (nMore > nMax - m_nSize) {
        m_bFailed = true;
        return false;
    }
    const std::size_t nNeeded = m_nSize + nMore;
    const std::size_t nNew = std::max({nNeeded, m_nCapacity * 2, std::size_t(4096)});
    std::unique_ptr<char[]> pNew(new (std::nothrow) char[nNew]);
    if (!pNew) {
        m_bFailed = true;
        return false;
    }
    if (m_nSize > 0)
        std::memcpy(pNew.get(), m_pBuffer.get(), m_nSize);
    m_pBuffer = std::move(pNew);
    m_nCapacity = nNew;
    return true;
}
