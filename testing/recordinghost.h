#pragma once

// A host interface for the tests of the PLC libraries: keeps a data buffer with a read/write
// position as a host does, answers every other operation with what the test put into it, and
// records each call with the shared block's bytes as they were when the call arrived (the request).

#include "libs/base/ivx.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class CRecordingHost : public IVX2
{
public:
    struct SCall
    {
        std::uint32_t nCommand;
        QByteArray request; // the block's first kSnapshotSize bytes; empty without a block
    };
    static constexpr int kSnapshotSize = 9000;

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

    std::vector<SCall> m_calls;
    // Runs inside every call after it was recorded (to act on the peer mid-call).
    std::function<void(std::uint32_t nCommand)> m_onCall;

    // The data stream: what the PLC side reads, then what it wrote.
    QByteArray m_data;
    qsizetype m_nPos = 0;
    unsigned int m_nReadSize = 0; // what the last read asked for
    int m_nCloseCount = 0;
    bool m_bFailTransfer = false;

    // Answers, and what the last call brought.
    bool m_bAnswer = true;
    std::uint32_t m_nAnswer = 0;
    // Integer settings by number; a setting not listed answers m_nAnswer.
    std::map<unsigned int, unsigned int> m_settings;
    QString m_sAnswer;
    std::list<tagModel> m_models;
    std::list<tagNamedValue> m_catalogs;
    std::list<tagDevice> m_devices;
    std::list<tagAccessory> m_accessories;
    std::list<tagEBox> m_boxes;
    std::list<_MODIF_NUM_LIST> m_modifications;
    tagDevice m_device;
    QByteArray m_buffer1027;
    VXWin::HWnd m_hMainWindow = 0;

private:
    void Record(std::uint32_t nCommand);
};
