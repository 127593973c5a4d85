#include "libs/base/vxremote.h"

#include "libs/base/channelbuffer.h"
#include "libs/base/cooperation.h"
#include "libs/base/remotecommands.h"

#include <functional>

using ECall = CCooperation::ECall;
using FnRequest = std::function<bool(CChannelWriter&)>;

namespace {

bool NoRequest(CChannelWriter&)
{
    return true;
}

bool CallBool(VXWin::HWnd hPeer, std::uint32_t nCommand, const FnRequest& request)
{
    bool bResult = false;
    CCooperation::Transact(hPeer, nCommand, request, [&](CChannelReader& reader) {
        bResult = reader.Bool();
        return true;
    });
    return bResult;
}

// nNotLocked and nNotServed: the failure values when the block cannot be taken, and when the call
// is not served.
std::uint32_t CallUInt(VXWin::HWnd hPeer, std::uint32_t nCommand, const FnRequest& request,
                       std::uint32_t nNotLocked = 0, std::uint32_t nNotServed = 0)
{
    std::uint32_t nResult = 0;
    const ECall eCall = CCooperation::Transact(hPeer, nCommand, request, [&](CChannelReader& r) {
        nResult = r.UInt();
        return true;
    });
    if (eCall == ECall::NotLocked)
        return nNotLocked;
    return eCall == ECall::Served ? nResult : nNotServed;
}

QString CallString(VXWin::HWnd hPeer, std::uint32_t nCommand, const FnRequest& request)
{
    QString sResult;
    const ECall eCall = CCooperation::Transact(hPeer, nCommand, request, [&](CChannelReader& r) {
        sResult = r.String();
        return true;
    });
    return eCall == ECall::Served ? sResult : QString();
}

// A served reply empties the list and refills it only when its result is true.
template <typename T>
bool CallList(VXWin::HWnd hPeer, std::uint32_t nCommand, const FnRequest& request,
              std::list<T>& items)
{
    bool bResult = false;
    const ECall eCall = CCooperation::Transact(hPeer, nCommand, request, [&](CChannelReader& r) {
        bResult = r.Bool();
        return !bResult || r.List(items);
    });
    if (eCall == ECall::Served && !bResult)
        items.clear();
    if (eCall == ECall::NotServed && bResult) {
        items.clear(); // a malformed list
        bResult = false;
    }
    return eCall == ECall::Served && bResult;
}

} // namespace

bool IVXRemote::ReadData(void* pBuffer, unsigned int nSize, unsigned int* pRead)
{
    if (nSize > CCooperation::kMappingSize - RemoteCommand::kReadDataOffset)
        return false; // the data could not come back in one block
    bool bResult = false;
    std::uint32_t nCount = 0;
    const ECall eCall = CCooperation::Transact(
        m_hPeer, Command(RemoteCommand::ReadData),
        [&](CChannelWriter& w) {
            w.UInt(nSize);
            return true;
        },
        [&](CChannelReader& r) {
            bResult = r.Bool();
            nCount = r.UInt();
            // More than was asked for is not an answer to this request.
            if (nCount > nSize)
                return false;
            return !bResult || r.Bytes(pBuffer, nCount);
        });
    if (eCall != ECall::Served) {
        if (pRead)
            *pRead = 0;
        return false;
    }
    if (pRead)
        *pRead = nCount;
    return bResult;
}

bool IVXRemote::WriteData(const void* pData, unsigned int nSize)
{
    return CallBool(m_hPeer, Command(RemoteCommand::WriteData), [&](CChannelWriter& w) {
        w.UInt(nSize);
        w.Bytes(pData, nSize);
        return true;
    });
}

void IVXRemote::CloseData()
{
    CCooperation::Transact(m_hPeer, Command(RemoteCommand::CloseData), NoRequest,
                           [](CChannelReader&) { return true; });
}

bool IVXRemote::OpenCommonDataForWrite()
{
    return CallBool(m_hPeer, Command(RemoteCommand::OpenCommonDataForWrite), NoRequest);
}

bool IVXRemote::OpenCommonDataForRead()
{
    return CallBool(m_hPeer, Command(RemoteCommand::OpenCommonDataForRead), NoRequest);
}

bool IVXRemote::GetModelList(std::list<tagModel>& models)
{
    return CallList(m_hPeer, Command(RemoteCommand::GetModelList), NoRequest, models);
}

QString IVXRemote::AddModel(const tagModel& model)
{
    return CallString(m_hPeer, Command(RemoteCommand::AddModel), [&](CChannelWriter& w) {
        w.Record(model);
        return true;
    });
}

bool IVXRemote::OpenModelForRead(QString sName)
{
    return CallBool(m_hPeer, Command(RemoteCommand::OpenModelForRead), [&](CChannelWriter& w) {
        w.String(sName);
        return true;
    });
}

bool IVXRemote::OpenModelForWrite(const tagModel& model)
{
    return CallBool(m_hPeer, Command(RemoteCommand::OpenModelForWrite), [&](CChannelWriter& w) {
        w.Record(model);
        return true;
    });
}

bool IVXRemote::DeleteRecord(QString sId)
{
    return CallBool(m_hPeer, Command(RemoteCommand::DeleteRecord), [&](CChannelWriter& w) {
        w.String(sId);
        return true;
    });
}

bool IVXRemote::GetCatalogList(std::list<tagNamedValue>& catalogs)
{
    return CallList(m_hPeer, Command(RemoteCommand::GetCatalogList), NoRequest, catalogs);
}

unsigned int IVXRemote::PutCatalog(tagNamedValue& catalog)
{
    return CallUInt(
        m_hPeer, Command(RemoteCommand::PutCatalog),
        [&](CChannelWriter& w) {
            w.Record(catalog);
            return true;
        },
        0, 0xFFFFFFFFu);
}

bool IVXRemote::Request1024(unsigned int nValue)
{
    return CallBool(m_hPeer, Command(RemoteCommand::Request1024), [&](CChannelWriter& w) {
        w.UInt(nValue);
        return true;
    });
}

bool IVXRemote::GetDeviceList(std::list<tagDevice>& devices)
{
    return CallList(m_hPeer, Command(RemoteCommand::GetDeviceList), NoRequest, devices);
}

unsigned int IVXRemote::Request1010(tagDevice& device)
{
    std::uint32_t nResult = 0;
    tagDevice answer;
    const ECall eCall = CCooperation::Transact(
        m_hPeer, Command(RemoteCommand::Request1010),
        [&](CChannelWriter& w) {
            w.Record(device);
            return true;
        },
        [&](CChannelReader& r) {
            nResult = r.UInt();
            r.Record(answer);
            return true;
        });
    if (eCall != ECall::Served)
        return 0;
    device = std::move(answer);
    return nResult;
}

bool IVXRemote::Request1011(tagDevice& device)
{
    return CallBool(m_hPeer, Command(RemoteCommand::Request1011), [&](CChannelWriter& w) {
        w.Record(device);
        return true;
    });
}

bool IVXRemote::Request1012(unsigned int nValue)
{
    return CallBool(m_hPeer, Command(RemoteCommand::Request1012), [&](CChannelWriter& w) {
        w.UInt(nValue);
        return true;
    });
}

QString IVXRemote::SelectSymbol()
{
    return CallString(m_hPeer, Command(RemoteCommand::SelectSymbol), NoRequest);
}

QString IVXRemote::InsertSymbol(const QString& sFirst, const QString& sSecond)
{
    return CallString(m_hPeer, Command(RemoteCommand::InsertSymbol), [&](CChannelWriter& w) {
        w.String(sFirst);
        w.String(sSecond);
        return true;
    });
}

QString IVXRemote::GetSymbolName(const QString& sId)
{
    return CallString(m_hPeer, Command(RemoteCommand::GetSymbolName), [&](CChannelWriter& w) {
        w.String(sId);
        return true;
    });
}

QString IVXRemote::GetRecordName(const QString& sId)
{
    return CallString(m_hPeer, Command(RemoteCommand::GetRecordName), [&](CChannelWriter& w) {
        w.String(sId);
        return true;
    });
}

bool IVXRemote::GetAccessoryList(const QString& sId, std::list<tagAccessory>& list)
{
    return CallList(
        m_hPeer, Command(RemoteCommand::GetAccessoryList),
        [&](CChannelWriter& w) {
            w.String(sId);
            return true;
        },
        list);
}

bool IVXRemote::ReadTransferFile(unsigned int nMode, const QString& sPath,
                                 std::list<_MODIF_NUM_LIST>& list)
{
    return CallList(
        m_hPeer, Command(RemoteCommand::ReadTransferFile),
        [&](CChannelWriter& w) {
            w.UInt(nMode);
            w.String(sPath);
            w.List(list);
            return true;
        },
        list);
}

VXWin::HWnd IVXRemote::GetMainWindow()
{
    VXWin::HWnd hWnd = 0;
    CCooperation::Transact(m_hPeer, Command(RemoteCommand::GetMainWindow), NoRequest,
                           [&](CChannelReader& r) {
                               hWnd = r.Handle();
                               return r.Ok();
                           });
    return hWnd;
}

QString IVXRemote::Request1025(const QString& sText)
{
    return CallString(m_hPeer, Command(RemoteCommand::Request1025), [&](CChannelWriter& w) {
        w.String(sText);
        return true;
    });
}

QString IVXRemote::Request1026(const QString& sText)
{
    return CallString(m_hPeer, Command(RemoteCommand::Request1026), [&](CChannelWriter& w) {
        w.String(sText);
        return true;
    });
}

unsigned int IVXRemote::Request1027(QString sText, char* pBuffer, int nSize)
{
    if (nSize < 0 || (nSize > 0 && !pBuffer))
        return 0;
    const auto nBytes = static_cast<std::uint32_t>(nSize);
    std::uint32_t nResult = 0;
    const ECall eCall = CCooperation::Transact(
        m_hPeer, Command(RemoteCommand::Request1027),
        [&](CChannelWriter& w) {
            w.String(sText);
            w.UInt(nBytes);
            w.Bytes(pBuffer, nBytes);
            return true;
        },
        [&](CChannelReader& r) {
            nResult = r.UInt();
            return r.Bytes(pBuffer, nBytes);
        });
    return eCall == ECall::Served ? nResult : 0;
}

unsigned int IVXRemote::GetSetting(unsigned int nIndex)
{
    return CallUInt(m_hPeer, Command(RemoteCommand::GetSetting), [&](CChannelWriter& w) {
        w.UInt(nIndex);
        return true;
    });
}

bool IVXRemote::WriteSetting(unsigned int nIndex, unsigned int nValue)
{
    return CallBool(m_hPeer, Command(RemoteCommand::WriteSetting), [&](CChannelWriter& w) {
        w.UInt(nIndex);
        w.UInt(nValue);
        return true;
    });
}

unsigned int IVXRemote::Request1030(unsigned int nValue)
{
    return CallUInt(m_hPeer, Command(RemoteCommand::Request1030), [&](CChannelWriter& w) {
        w.UInt(nValue);
        return true;
    });
}

bool IVXRemote::Request1031(unsigned int nFirst, unsigned int nSecond)
{
    return CallBool(m_hPeer, Command(RemoteCommand::Request1031), [&](CChannelWriter& w) {
        w.UInt(nFirst);
        w.UInt(nSecond);
        return true;
    });
}

bool IVXRemote::GetBoxList(std::list<tagEBox>& boxes)
{
    bool bResult = false;
    std::list<tagEBox> answer;
    const ECall eCall = CCooperation::Transact(
        m_hPeer, Command(RemoteCommand::GetBoxList),
        [&](CChannelWriter& w) {
            w.List(boxes);
            return true;
        },
        [&](CChannelReader& r) {
            // The list comes first here, the result after it.
            if (!r.List(answer))
                return false;
            bResult = r.Bool();
            return true;
        });
    if (eCall != ECall::Served)
        return false;
    boxes.clear();
    if (bResult)
        boxes = std::move(answer);
    return bResult;
}

unsigned int IVXRemote::Request1033()
{
    return CallUInt(m_hPeer, Command(RemoteCommand::Request1033), NoRequest, 0, 0xFFFFFFFFu);
}
