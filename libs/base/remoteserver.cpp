#include "libs/base/remoteserver.h"

#include "libs/base/channelbuffer.h"
#include "libs/base/remotecommands.h"

#include "platform/core/littleendian.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Serves 1001: the interface writes its data straight into the block after the result and count.
bool ServeReadData(IVX& vx, unsigned char* pBlock, std::uint32_t nSize)
{
    CChannelReader request(pBlock, nSize);
    const std::uint32_t nWanted = request.UInt();
    if (!request.Ok() || nWanted > nSize - RemoteCommand::kReadDataOffset)
        return false;
    std::memset(pBlock, 0, RemoteCommand::kReadDataOffset);
    unsigned int nRead = 0;
    const bool bResult = vx.ReadData(pBlock + RemoteCommand::kReadDataOffset, nWanted, &nRead);
    pBlock[0] = bResult ? 1 : 0;
    VXBytes::storeLE<std::uint32_t>(std::min<std::uint32_t>(nRead, nWanted), pBlock + 1);
    return true;
}

bool ServeRequest1027(IVX& vx, unsigned char* pBlock, std::uint32_t nSize)
{
    CChannelReader request(pBlock, nSize);
    const QString sText = request.String();
    const std::uint32_t nBytes = request.UInt();
    // The reply carries the bytes after a 4-byte result: they must fit there, too.
    if (!request.Ok() || nBytes > nSize - 4 || nBytes > 0x7FFFFFFFu)
        return false;
    std::vector<char> buffer(nBytes);
    if (!request.Bytes(buffer.data(), nBytes))
        return false;
    const unsigned int nResult = vx.Request1027(sText, buffer.data(), static_cast<int>(nBytes));
    CChannelWriter reply(pBlock, nSize);
    reply.UInt(nResult);
    reply.Bytes(buffer.data(), nBytes);
    return reply.Ok();
}

} // namespace

bool CRemoteServer::ServeVX(IVX& vx, std::uint32_t nCommand, unsigned char* pBlock,
                            std::uint32_t nSize)
{
    using namespace RemoteCommand;
    if (nCommand == ReadData)
        return ServeReadData(vx, pBlock, nSize);
    if (nCommand == Request1027)
        return ServeRequest1027(vx, pBlock, nSize);

    // The whole request is taken out of the block before the interface is called: the
    // interface may call back into the other process, which reuses the block.
    CChannelReader request(pBlock, nSize);
    std::vector<char> data;
    std::uint32_t nFirst = 0;
    std::uint32_t nSecond = 0;
    QString sFirst;
    QString sSecond;
    IVX::tagModel model;
    IVX::tagDevice device;
    IVX::tagNamedValue named;
    std::list<_MODIF_NUM_LIST> modifications;
    std::list<IVX::tagEBox> boxes;
    switch (nCommand) {
    case WriteData:
        nFirst = request.UInt();
        if (request.Ok() && nFirst <= nSize) {
            data.resize(nFirst);
            request.Bytes(data.data(), nFirst);
        } else {
            return false;
        }
        break;
    case CloseData:
    case OpenCommonDataForWrite:
    case OpenCommonDataForRead:
    case GetModelList:
    case GetCatalogList:
    case GetDeviceList:
    case SelectSymbol:
    case GetMainWindow:
    case Request1033:
        break;
    case AddModel:
    case OpenModelForWrite:
        request.Record(model);
        break;
    case OpenModelForRead:
    case DeleteRecord:
    case GetSymbolName:
    case GetRecordName:
    case GetAccessoryList:
    case Request1025:
    case Request1026:
        sFirst = request.String();
        break;
    case InsertSymbol:
        sFirst = request.String();
        sSecond = request.String();
        break;
    case PutCatalog:
        request.Record(named);
        break;
    case Request1024:
    case Request1012:
    case GetSetting:
    case Request1030:
        nFirst = request.UInt();
        break;
    case WriteSetting:
    case Request1031:
        nFirst = request.UInt();
        nSecond = request.UInt();
        break;
    case Request1010:
    case Request1011:
        request.Record(device);
        break;
    case ReadTransferFile:
        nFirst = request.UInt();
        sFirst = request.String();
        request.List(modifications);
        break;
    case GetBoxList:
        request.List(boxes);
        break;
    default:
        return false;
    }
    if (!request.Ok())
        return false;

    CChannelWriter reply(pBlock, nSize);
    switch (nCommand) {
    case WriteData:
        reply.Bool(vx.WriteData(data.data(), nFirst));
        break;
    case CloseData:
        vx.CloseData();
        break;
    case OpenCommonDataForWrite:
        reply.Bool(vx.OpenCommonDataForWrite());
        break;
    case OpenCommonDataForRead:
        reply.Bool(vx.OpenCommonDataForRead());
        break;
    case GetModelList: {
        std::list<IVX::tagModel> models;
        reply.Bool(vx.GetModelList(models));
        reply.List(models);
        break;
    }
    case AddModel:
        reply.String(vx.AddModel(model));
        break;
    case OpenModelForRead:
        reply.Bool(vx.OpenModelForRead(sFirst));
        break;
    case OpenModelForWrite:
        reply.Bool(vx.OpenModelForWrite(model));
        break;
    case DeleteRecord:
        reply.Bool(vx.DeleteRecord(sFirst));
        break;
    case GetCatalogList: {
        std::list<IVX::tagNamedValue> catalogs;
        reply.Bool(vx.GetCatalogList(catalogs));
        reply.List(catalogs);
        break;
    }
    case PutCatalog:
        reply.UInt(vx.PutCatalog(named));
        break;
    case Request1024:
        reply.Bool(vx.Request1024(nFirst));
        break;
    case GetDeviceList: {
        std::list<IVX::tagDevice> devices;
        reply.Bool(vx.GetDeviceList(devices));
        reply.List(devices);
        break;
    }
    case Request1010:
        reply.UInt(vx.Request1010(device));
        reply.Record(device);
        break;
    case Request1011:
        reply.Bool(vx.Request1011(device));
        break;
    case Request1012:
        reply.Bool(vx.Request1012(nFirst));
        break;
    case SelectSymbol:
        reply.String(vx.SelectSymbol());
        break;
    case InsertSymbol:
        reply.String(vx.InsertSymbol(sFirst, sSecond));
        break;
    case GetSymbolName:
        reply.String(vx.GetSymbolName(sFirst));
        break;
    case GetRecordName:
        reply.String(vx.GetRecordName(sFirst));
        break;
    case GetAccessoryList: {
        std::list<IVX::tagAccessory> accessories;
        reply.Bool(vx.GetAccessoryList(sFirst, accessories));
        reply.List(accessories);
        break;
    }
    case ReadTransferFile:
        reply.Bool(vx.ReadTransferFile(nFirst, sFirst, modifications));
        reply.List(modifications);
        break;
    case GetMainWindow:
        reply.Handle(vx.GetMainWindow());
        break;
    case Request1025:
        reply.String(vx.Request1025(sFirst));
        break;
    case Request1026:
        reply.String(vx.Request1026(sFirst));
        break;
    case GetSetting:
        reply.UInt(vx.GetSetting(nFirst));
        break;
    case WriteSetting:
        reply.Bool(vx.WriteSetting(nFirst, nSecond));
        break;
    case Request1030:
        reply.UInt(vx.Request1030(nFirst));
        break;
    case Request1031:
        reply.Bool(vx.Request1031(nFirst, nSecond));
        break;
    case GetBoxList: {
        const bool bResult = vx.GetBoxList(boxes);
        reply.List(boxes);
        reply.Bool(bResult);
        break;
    }
    case Request1033:
        reply.UInt(vx.Request1033());
        break;
    default:
        return false;
    }
    // A reply that does not fit is refused as a whole rather than cut.
    return reply.Ok();
}

bool CRemoteServer::ServeZEV(IZEV& zev, std::uint32_t nCommand, unsigned char* pBlock,
                             std::uint32_t nSize)
{
    CChannelWriter reply(pBlock, nSize);
    switch (nCommand) {
    case RemoteCommand::ZevReset:
        reply.Bool(zev.Reset());
        break;
    case RemoteCommand::ZevLoad:
        reply.Bool(zev.Load());
        break;
    case RemoteCommand::ZevSave:
        reply.Bool(zev.Save());
        break;
    case RemoteCommand::ZevGetFrameWindow:
        reply.Handle(zev.GetFrameWindow());
        break;
    default:
        return false;
    }
    return reply.Ok();
}

bool CRemoteServer::ServeZEVE(IZEVE& zeve, std::uint32_t nCommand, unsigned char* pBlock,
                              std::uint32_t nSize)
{
    CChannelWriter reply(pBlock, nSize);
    switch (nCommand) {
    case RemoteCommand::ZeveReload:
        reply.Bool(zeve.Reload());
        break;
    case RemoteCommand::ZeveGetFrameWindow:
        reply.Handle(zeve.GetFrameWindow());
        break;
    default:
        return false;
    }
    return reply.Ok();
}
