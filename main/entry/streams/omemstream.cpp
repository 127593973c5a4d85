#include "main/entry/streams/omemstream.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

void omemstream::FreeDeleter::operator()(char* p) const noexcept
{
    std::free(p);
}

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
    auto* pNew = static_cast<char*>(std::realloc(m_pBuffer.get(), nNew));
    if (!pNew) {
        m_bFailed = true;
        return false;
    }
    (void)m_pBuffer.release();
    m_pBuffer.reset(pNew);
    m_nCapacity = nNew;
    return true;
}
