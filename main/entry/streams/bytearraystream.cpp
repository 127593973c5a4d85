#include "main/entry/streams/bytearraystream.h"

#include <algorithm>
#include <cstring>
#include <limits>

QString CByteArrayStream::GetName() const
{
    return QStringLiteral("Поток ByteArray");
}

bool CByteArrayStream::Read(void* pBuffer, unsigned int nSize, unsigned int* pRead)
{
    if (pRead)
        *pRead = 0;
    if (!m_pArray || m_nPos >= m_pArray->size())
        return false;
    const auto nTake =
        static_cast<unsigned int>(std::min<qsizetype>(nSize, m_pArray->size() - m_nPos));
    std::memcpy(pBuffer, m_pArray->constData() + m_nPos, nTake);
    m_nPos += std::int32_t(nTake);
    if (pRead)
        *pRead = nTake;
    return true;
}

bool CByteArrayStream::Write(const void* pData, unsigned int nSize)
{
    // The position is a 32-bit number: an array cannot grow past what it can address.
    if (!m_pArray || nSize > unsigned(std::numeric_limits<std::int32_t>::max() - m_nPos))
        return false;
    const qsizetype nEnd = m_nPos + qsizetype(nSize);
    // Grow geometrically: an archive arrives in many 8192-byte blocks.
    if (nEnd > m_pArray->capacity())
        m_pArray->reserve(std::max(nEnd, 2 * m_pArray->capacity()));
    m_pArray->resize(nEnd);
    std::memcpy(m_pArray->data() + m_nPos, pData, nSize);
    m_nPos += std::int32_t(nSize);
    return true;
}

int CByteArrayStream::GetStreamLength()
{
    if (!m_pArray)
        return 0;
    return int(std::min<qsizetype>(m_pArray->size(), std::numeric_limits<std::int32_t>::max()));
}

bool CByteArrayStream::Open(QByteArray& array, bool bLoading)
{
    m_pArray = &array;
    m_bLoading = bLoading;
    m_nPos = 0;
    return true;
}
