#pragma once

// Stands for the host's interface in the PLC process: every operation is one command to the
// host's listener window. A call that cannot take the shared block, is not served or does not fit
// the block gives the operation's failure value.

#include "libs/base/ivx.h"

#include <cstdint>

class VG2BASE_EXPORT IVXRemote : public IVX2
{
public:
    // nId: the identifier under which the host registered its interface; only its low 16 bits
    // travel with a command.
    IVXRemote(VXWin::HWnd hPeer, unsigned int nId) : m_hPeer(hPeer), m_nId(nId) {}

    bool ReadData(void* pBuffer, unsigned int nSize, unsigned int* pRead) override;
    bool WriteData(const void* pData, unsigned int nSize) override;
    void CloseData() override;
    bool OpenCommonDataForWrite() override;
    bool OpenCommonDataForRead() override;
    bool GetModelList(std::list<tagModel>& models) override;
    QString AddModel(const tagModel& model) override;
    bool OpenModelForRead(QString sName) override;
    bool OpenModelForWrite(const tagModel& model) override;
    bool DeleteRecord(QString sId) override;
    bool GetCatalogList(std::list<tagNamedValue>& catalogs) override;
    unsigned int PutCatalog(tagNamedValue& catalog) override;
    bool Request1024(unsigned int nValue) override;
    bool GetDeviceList(std::list<tagDevice>& devices) override;
    unsigned int Request1010(tagDevice& device) override;
    bool Request1011(tagDevice& device) override;
    bool Request1012(unsigned int nValue) override;
    QString SelectSymbol() override;
    QString InsertSymbol(const QString& sFirst, const QString& sSecond) override;
    QString GetSymbolName(const QString& sId) override;
    QString GetRecordName(const QString& sId) override;
    bool GetAccessoryList(const QString& sId, std::list<tagAccessory>& list) override;
    bool ReadTransferFile(unsigned int nMode, const QString& sPath,
                          std::list<_MODIF_NUM_LIST>& list) override;
    VXWin::HWnd GetMainWindow() override;
    QString Request1025(const QString& sText) override;
    QString Request1026(const QString& sText) override;
    unsigned int Request1027(QString sText, char* pBuffer, int nSize) override;
    unsigned int GetSetting(unsigned int nIndex) override;
    bool WriteSetting(unsigned int nIndex, unsigned int nValue) override;
    unsigned int Request1030(unsigned int nValue) override;
    bool Request1031(unsigned int nFirst, unsigned int nSecond) override;
    bool GetBoxList(std::list<tagEBox>& boxes) override;
    unsigned int Request1033() override;

private:
    std::uint32_t Command(std::uint32_t nNumber) const { return nNumber | (m_nId << 16); }

    VXWin::HWnd m_hPeer;
    unsigned int m_nId;
};
