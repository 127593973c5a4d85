#include "testing/recordinghost.h"

#include "libs/base/cooperation.h"

#include <algorithm>
#include <cstring>

void CRecordingHost::Record(std::uint32_t nCommand)
{
    QByteArray request;
    if (const unsigned char* pMem = CCooperation::GetMem())
        request = QByteArray(reinterpret_cast<const char*>(pMem), kSnapshotSize);
    m_calls.push_back({nCommand, request});
    if (m_onCall)
        m_onCall(nCommand);
}

bool CRecordingHost::ReadData(void* pBuffer, unsigned int nSize, unsigned int* pRead)
{
    Record(1001);
    m_nReadSize = nSize;
    if (m_bFailTransfer || m_nPos >= m_data.size())
        return false;
    const auto nCount = std::min<qsizetype>(nSize, m_data.size() - m_nPos);
    std::memcpy(pBuffer, m_data.constData() + m_nPos, static_cast<std::size_t>(nCount));
    m_nPos += nCount;
    if (pRead)
        *pRead = static_cast<unsigned int>(nCount);
    return true;
}

bool CRecordingHost::WriteData(const void* pData, unsigned int nSize)
{
    Record(1002);
    if (m_bFailTransfer)
        return false;
    m_data.append(static_cast<const char*>(pData), nSize);
    return true;
}

void CRecordingHost::CloseData()
{
    Record(1003);
    ++m_nCloseCount;
}

bool CRecordingHost::OpenCommonDataForWrite()
{
    Record(1021);
    m_data.clear();
    m_nPos = 0;
    return m_bAnswer;
}

bool CRecordingHost::OpenCommonDataForRead()
{
    Record(1020);
    m_nPos = 0;
    return m_bAnswer;
}

bool CRecordingHost::GetModelList(std::list<tagModel>& models)
{
    Record(1004);
    models = m_models;
    return m_bAnswer;
}

QString CRecordingHost::AddModel(const tagModel& /*model*/)
{
    Record(1005);
    return m_sAnswer;
}

bool CRecordingHost::OpenModelForRead(QString /*sName*/)
{
    Record(1006);
    return m_bAnswer;
}

bool CRecordingHost::OpenModelForWrite(const tagModel& /*model*/)
{
    Record(1007);
    return m_bAnswer;
}

bool CRecordingHost::DeleteRecord(QString /*sId*/)
{
    Record(1008);
    return m_bAnswer;
}

bool CRecordingHost::GetCatalogList(std::list<tagNamedValue>& catalogs)
{
    Record(1022);
    catalogs = m_catalogs;
    return m_bAnswer;
}

unsigned int CRecordingHost::PutCatalog(tagNamedValue& /*catalog*/)
{
    Record(1023);
    return m_nAnswer;
}

bool CRecordingHost::Request1024(unsigned int /*nValue*/)
{
    Record(1024);
    return m_bAnswer;
}

bool CRecordingHost::GetDeviceList(std::list<tagDevice>& devices)
{
    Record(1009);
    devices = m_devices;
    return m_bAnswer;
}

unsigned int CRecordingHost::Request1010(tagDevice& device)
{
    Record(1010);
    device = m_device;
    return m_nAnswer;
}

bool CRecordingHost::Request1011(tagDevice& /*device*/)
{
    Record(1011);
    return m_bAnswer;
}

bool CRecordingHost::Request1012(unsigned int /*nValue*/)
{
    Record(1012);
    return m_bAnswer;
}

QString CRecordingHost::SelectSymbol()
{
    Record(1013);
    return m_sAnswer;
}

QString CRecordingHost::InsertSymbol(const QString& /*sFirst*/, const QString& /*sSecond*/)
{
    Record(1014);
    return m_sAnswer;
}

QString CRecordingHost::GetSymbolName(const QString& /*sId*/)
{
    Record(1015);
    return m_sAnswer;
}

QString CRecordingHost::GetRecordName(const QString& /*sId*/)
{
    Record(1016);
    return m_sAnswer;
}

bool CRecordingHost::GetAccessoryList(const QString& /*sId*/, std::list<tagAccessory>& list)
{
    Record(1017);
    list = m_accessories;
    return m_bAnswer;
}

bool CRecordingHost::ReadTransferFile(unsigned int /*nMode*/, const QString& /*sPath*/,
                                      std::list<_MODIF_NUM_LIST>& list)
{
    Record(1018);
    list = m_modifications;
    return m_bAnswer;
}

VXWin::HWnd CRecordingHost::GetMainWindow()
{
    Record(1019);
    return m_hMainWindow;
}

QString CRecordingHost::Request1025(const QString& /*sText*/)
{
    Record(1025);
    return m_sAnswer;
}

QString CRecordingHost::Request1026(const QString& /*sText*/)
{
    Record(1026);
    return m_sAnswer;
}

unsigned int CRecordingHost::Request1027(QString /*sText*/, char* pBuffer, int nSize)
{
    Record(1027);
    const int nCopy = std::min<int>(nSize, static_cast<int>(m_buffer1027.size()));
    std::memcpy(pBuffer, m_buffer1027.constData(), static_cast<std::size_t>(nCopy));
    return m_nAnswer;
}

unsigned int CRecordingHost::GetSetting(unsigned int nIndex)
{
    Record(1028);
    const auto it = m_settings.find(nIndex);
    return it != m_settings.end() ? it->second : m_nAnswer;
}

bool CRecordingHost::WriteSetting(unsigned int /*nIndex*/, unsigned int /*nValue*/)
{
    Record(1029);
    return m_bAnswer;
}

unsigned int CRecordingHost::Request1030(unsigned int /*nValue*/)
{
    Record(1030);
    return m_nAnswer;
}

bool CRecordingHost::Request1031(unsigned int /*nFirst*/, unsigned int /*nSecond*/)
{
    Record(1031);
    return m_bAnswer;
}

bool CRecordingHost::GetBoxList(std::list<tagEBox>& boxes)
{
    Record(1032);
    boxes = m_boxes;
    return m_bAnswer;
}

unsigned int CRecordingHost::Request1033()
{
    Record(1033);
    return m_nAnswer;
}
