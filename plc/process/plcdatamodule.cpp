#include "plc/process/plcdatamodule.h"

#include "libs/base/ui/basedocument.h"
#include "libs/base/vg2archive.h"
#include "libs/base/voltrixstream.h"

CPlcDataModule::CPlcDataModule(IVX2* pHost)
    : m_pHost(pHost), m_pFrame(std::make_unique<CBaseFrame>(std::make_unique<CBaseDocument>(pHost)))
{
    m_pFrame->show();
}

CPlcDataModule::~CPlcDataModule() = default;

bool CPlcDataModule::Reset()
{
    m_data.clear();
    m_nVersion = kArchiveVersion;
    m_pFrame->GetDocument()->SetModified(false);
    return true;
}

bool CPlcDataModule::Load()
{
    if (!m_pHost || !m_pHost->OpenCommonDataForRead())
        return false;
    CVoltrixStream stream;
    stream.Open(m_pHost, true);
    Cvg2Archive archive;
    std::uint32_t nVersion = 0;
    if (!archive.Open(&stream, &nVersion))
        return false;
    QByteArray data;
    char block[Cvg2Archive::kBufferSize];
    unsigned int nRead = 0;
    do {
        if (!archive.Read(block, sizeof block, &nRead))
            return false;
        data.append(block, static_cast<qsizetype>(nRead));
    } while (nRead == sizeof block);
    if (!archive.Close())
        return false;
    // Taken over only when the whole of it arrived.
    m_data = std::move(data);
    m_nVersion = nVersion;
    m_pFrame->GetDocument()->SetModified(false);
    return true;
}

bool CPlcDataModule::Save()
{
    if (!m_pHost || !m_pHost->OpenCommonDataForWrite())
        return false;
    CVoltrixStream stream;
    stream.Open(m_pHost, false);
    Cvg2Archive archive;
    std::uint32_t nVersion = m_nVersion;
    if (!archive.Open(&stream, &nVersion) ||
        !archive.Write(m_data.constData(), static_cast<unsigned int>(m_data.size())) ||
        !archive.Close())
        return false;
    m_pFrame->GetDocument()->SetModified(false);
    return true;
}

bool CPlcDataModule::Reload()
{
    return Load();
}

VXWin::HWnd CPlcDataModule::GetFrameWindow()
{
    return m_pFrame->GetSafeHwnd();
}
