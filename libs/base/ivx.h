#pragma once

// What a host process (the main library or the component-database manager) offers to the PLC
// modules, with the records that its operations exchange. The slot of each operation is noted
// because the command numbers of the channel do not follow it.

#include "vg2base_export.h"

#include "platform/win/windowmessages.h"

#include <QString>

#include <list>

// A numbered document of the design module, as the transfer file lists it.
struct _MODIF_NUM_LIST
{
    QString sName;
    unsigned int nValue1 = 0;
    unsigned int nValue2 = 0;
    unsigned int nValue3 = 0;
    bool operator==(const _MODIF_NUM_LIST&) const = default;
};

class VG2BASE_EXPORT IVX
{
public:
    struct tagModel
    {
        QString sName;
        QString sText2;
        QString sText3;
        unsigned int nValue1 = 0;
        unsigned int nValue2 = 0;
        bool operator==(const tagModel&) const = default;
    };
    struct tagDevice
    {
        unsigned int nValue = 0;
        QString sText1;
        QString sText2;
        QString sText3;
        QString sText4;
        bool operator==(const tagDevice&) const = default;
    };
    struct tagNamedValue
    {
        QString sName;
        unsigned int nNumber = 0;
        bool operator==(const tagNamedValue&) const = default;
    };
    struct tagAccessory
    {
        QString sText1;
        QString sText2;
        QString sText3;
        QString sText4;
        bool operator==(const tagAccessory&) const = default;
    };
    struct tagEBox
    {
        QString sName;
        std::list<QString> entries;
        bool operator==(const tagEBox&) const = default;
    };

    virtual bool ReadData(void* pBuffer, unsigned int nSize, unsigned int* pRead) = 0;    // 0
    virtual bool WriteData(const void* pData, unsigned int nSize) = 0;                    // 1
    virtual void CloseData() = 0;                                                         // 2
    virtual bool OpenCommonDataForWrite() = 0;                                            // 3
    virtual bool OpenCommonDataForRead() = 0;                                             // 4
    virtual bool GetModelList(std::list<tagModel>& models) = 0;                           // 5
    virtual QString AddModel(const tagModel& model) = 0;                                  // 6
    virtual bool OpenModelForRead(QString sName) = 0;                                     // 7
    virtual bool OpenModelForWrite(const tagModel& model) = 0;                            // 8
    virtual bool DeleteRecord(QString sId) = 0;                                           // 9
    virtual bool GetCatalogList(std::list<tagNamedValue>& catalogs) = 0;                  // 10
    virtual unsigned int PutCatalog(tagNamedValue& catalog) = 0;                          // 11
    virtual bool Request1024(unsigned int nValue) = 0;                                    // 12
    virtual bool GetDeviceList(std::list<tagDevice>& devices) = 0;                        // 13
    virtual unsigned int Request1010(tagDevice& device) = 0;                              // 14
    virtual bool Request1011(tagDevice& device) = 0;                                      // 15
    virtual bool Request1012(unsigned int nValue) = 0;                                    // 16
    virtual QString SelectSymbol() = 0;                                                   // 17
    virtual QString InsertSymbol(const QString& sFirst, const QString& sSecond) = 0;      // 18
    virtual QString GetSymbolName(const QString& sId) = 0;                                // 19
    virtual QString GetRecordName(const QString& sId) = 0;                                // 20
    virtual bool GetAccessoryList(const QString& sId, std::list<tagAccessory>& list) = 0; // 21
    virtual bool ReadTransferFile(unsigned int nMode, const QString& sPath,
                                  std::list<_MODIF_NUM_LIST>& list) = 0;           // 22
    virtual VXWin::HWnd GetMainWindow() = 0;                                       // 23
    virtual QString Request1025(const QString& sText) = 0;                         // 24
    virtual QString Request1026(const QString& sText) = 0;                         // 25
    virtual unsigned int Request1027(QString sText, char* pBuffer, int nSize) = 0; // 26
    virtual unsigned int GetSetting(unsigned int nIndex) = 0;                      // 27
    virtual bool WriteSetting(unsigned int nIndex, unsigned int nValue) = 0;       // 28
    virtual unsigned int Request1030(unsigned int nValue) = 0;                     // 29
    virtual bool Request1031(unsigned int nFirst, unsigned int nSecond) = 0;       // 30
    virtual bool GetBoxList(std::list<tagEBox>& boxes) = 0;                        // 31
    virtual unsigned int Request1033() = 0;                                        // 32

protected:
    // Interfaces are never deleted through this base.
    ~IVX() = default;
};

// The version that the modules and the channel pass around.
class VG2BASE_EXPORT IVX2 : public virtual IVX
{
public:
    virtual ~IVX2() = default;
};
