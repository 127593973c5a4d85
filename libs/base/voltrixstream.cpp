#include "libs/base/voltrixstream.h"

#include "libs/base/vg2error.h"

CVoltrixStream::~CVoltrixStream()
{
    CVoltrixStream::Close();
}

bool CVoltrixStream::Open(IVX* pHost, bool bLoading)
{
    m_pHost = pHost;
    m_bLoading = bLoading;
    return true;
}

void CVoltrixStream::Close()
{
    if (!m_pHost)
        return;
    IVX* pHost = m_pHost;
    m_pHost = nullptr;
    pHost->CloseData();
}

QString CVoltrixStream::GetName() const
{
    return QStringLiteral("Поток Voltrix");
}

bool CVoltrixStream::IsOpened() const
{
    return m_pHost != nullptr;
}

bool CVoltrixStream::IsLoading() const
{
    return m_bLoading;
}

bool CVoltrixStream::Read(void* pBuffer, unsigned int nSize, unsigned int* pRead)
{
    if (!m_pHost || !m_pHost->ReadData(pBuffer, nSize, pRead)) {
        vg2Error::SetError(vg2Error::FileAccess, GetName());
        return false;
    }
    return true;
}

bool CVoltrixStream::Write(const void* pData, unsigned int nSize)
{
    if (!m_pHost || !m_pHost->WriteData(pData, nSize)) {
        vg2Error::SetError(vg2Error::FileAccess, GetName());
        return false;
    }
    return true;
}
