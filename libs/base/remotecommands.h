#pragma once

// Numbers of the channel's commands: 1000-1999 the host's interface, 2000-2999 the design
// module's, 3000-3999 the data editor's.

#include <cstdint>

namespace RemoteCommand {

enum : std::uint32_t
{
    ReadData = 1001,
    WriteData = 1002,
    CloseData = 1003,
    GetModelList = 1004,
    AddModel = 1005,
    OpenModelForRead = 1006,
    OpenModelForWrite = 1007,
    DeleteRecord = 1008,
    GetDeviceList = 1009,
    Request1010 = 1010,
    Request1011 = 1011,
    Request1012 = 1012,
    SelectSymbol = 1013,
    InsertSymbol = 1014,
    GetSymbolName = 1015,
    GetRecordName = 1016,
    GetAccessoryList = 1017,
    ReadTransferFile = 1018,
    GetMainWindow = 1019,
    OpenCommonDataForRead = 1020,
    OpenCommonDataForWrite = 1021,
    GetCatalogList = 1022,
    PutCatalog = 1023,
    Request1024 = 1024,
    Request1025 = 1025,
    Request1026 = 1026,
    Request1027 = 1027,
    GetSetting = 1028,
    WriteSetting = 1029,
    Request1030 = 1030,
    Request1031 = 1031,
    GetBoxList = 1032,
    Request1033 = 1033,

    ZevReset = 2001,
    ZevLoad = 2002,
    ZevSave = 2003,
    ZevGetFrameWindow = 2004,

    ZeveReload = 3001,
    ZeveGetFrameWindow = 3002,
};

// Data of a read (1001) start after the result and the count.
constexpr std::uint32_t kReadDataOffset = 5;

} // namespace RemoteCommand
