#include "main/entry/streams/zevmemstream.h"

#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"

#include <algorithm>
#include <limits>

void CZEVMemStream::Close()
{
    m_pIn = nullptr;
    m_pOut = nullptr;
    m_bOpened = false;
}

QString CZEVMemStream::GetName() const
{
    return QStringLiteral("CZEVMemStream");
}

bool CZEVMemStream::Read(void* pBuffer, unsigned int nSize, unsigned int* pRead)
{
    if (pRead)
        *pRead = 0;
    if (!m_bLoading || !m_pIn)
        return false;
    const auto nGot = static_cast<unsigned int>(m_pIn->read(pBuffer, nSize));
    if (pRead)
        *pRead = nGot;
    return true;
}

bool CZEVMemStream::Write(const void* pData, unsigned int nSize)
{
    if (m_bLoading || !m_pOut)
        return false;
    m_pOut->write(pData, nSize);
    // The model stream fails only when it cannot grow; the bytes are lost then.
    return !m_pOut->fail();
}

int CZEVMemStream::GetStreamLength()
{
    if (!m_bLoading)
        return -1;
    if (!m_pIn)
        return 0;
    return int(std::min<std::size_t>(m_pIn->size(), std::numeric_limits<std::int32_t>::max()));
}

bool CZEVMemStream::Open(imemstream* pStream)
{
    m_bOpened = true;
    if (!pStream)
        return false;
    m_pOut = nullptr;
    m_pIn = pStream;
    m_bLoading = true;
    return true;
}

bool CZEVMemStream::Open(omemstream* pStream)
{
    m_bOpened = true;
    if (!pStream)
        return false;
    m_pIn = nullptr;
    m_pOut = pStream;
    m_bLoading = false;
    return true;
}
