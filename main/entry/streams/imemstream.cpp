#include "main/entry/streams/imemstream.h"

std::size_t imemstream::readShort(void* pBuffer, std::size_t nCount)
{
    if (m_bFailed)
        return 0;
    const std::size_t nTaken = std::min(nCount, remaining());
    if (nTaken > 0)
        std::memcpy(pBuffer, m_pData + m_nPos, nTaken);
    m_nPos += nTaken;
    m_bFailed = true;
    return nTaken;
}

QByteArrayView imemstream::readUntil(char cEnd)
{
    if (m_bFailed)
        return {};
    const char* pStart = m_pData + m_nPos;
    const auto* pEnd = static_cast<const char*>(std::memchr(pStart, cEnd, remaining()));
    if (!pEnd) {
        m_nPos = size();
        m_bFailed = true;
        return QByteArrayView(pStart, m_pData + m_nPos);
    }
    m_nPos += std::size_t(pEnd - pStart) + 1;
    return QByteArrayView(pStart, pEnd);
}

void imemstream::seekg(std::size_t nPos)
{
    if (nPos > size()) {
        m_bFailed = true;
        return;
    }
    m_nPos = nPos;
    m_bFailed = false;
}
