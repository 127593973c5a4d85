#include "libs/base/vg2filestream.h"

#include "libs/base/vg2error.h"

#include <QFileInfo>

bool Cvg2FileStream::Open(const QString& sPath, bool bLoading)
{
    Close();
    m_bLoading = bLoading;
    m_file.setFileName(QFileInfo(sPath).absoluteFilePath());
    // The archive buffers whole blocks itself; unbuffered writes report a full disk at once
    // instead of losing the tail silently when the file closes.
    const QIODevice::OpenMode mode =
        bLoading ? QIODevice::ReadOnly : QIODevice::WriteOnly | QIODevice::Truncate;
    if (!m_file.open(mode | QIODevice::Unbuffered)) {
        vg2Error::SetError(vg2Error::FileOpen, sPath);
        return false;
    }
    return true;
}

void Cvg2FileStream::Close()
{
    m_file.close();
}

QString Cvg2FileStream::GetName() const
{
    return m_file.fileName();
}

bool Cvg2FileStream::IsOpened() const
{
    return m_file.isOpen();
}

bool Cvg2FileStream::IsLoading() const
{
    return m_bLoading;
}

bool Cvg2FileStream::Read(void* pBuffer, unsigned int nSize, unsigned int* pRead)
{
    if (pRead)
        *pRead = 0;
    const qint64 nGot = m_file.isReadable() ? m_file.read(static_cast<char*>(pBuffer), nSize) : -1;
    if (nGot < 0) {
        vg2Error::SetError(vg2Error::FileAccess, GetName());
        return false;
    }
    if (pRead)
        *pRead = static_cast<unsigned int>(nGot);
    return true;
}

bool Cvg2FileStream::Write(const void* pData, unsigned int nSize)
{
    const qint64 nPut =
        m_file.isWritable() ? m_file.write(static_cast<const char*>(pData), nSize) : -1;
    if (nPut != qint64(nSize)) {
        vg2Error::SetError(vg2Error::FileAccess, GetName());
        return false;
    }
    return true;
}
