#pragma once

// The PDM exchange: a client outside the host process asks the main library to create or open
// a project, hand out its model or export its documents. The request travels in the exchange
// file "PLM2VX", the answer in "VX2PLM", the command itself as a library command run by the
// host. One client, one command at a time.

#include <cstdint>

namespace VX_DataExch {

// Library command numbers of the PDM road.
enum EPdmCommand : std::int32_t
{
    kPdmShowManager = 10,      // flag 1 after an open
    kPdmRedrawImages = 47,     // a host object travels with the command
    kPdmCreateProject = 32768, // request CExchDataProject: sName, sPath; no answer
    kPdmOpenProject = 32769,   // request CExchDataProject: sPath; no answer
    kPdmGetModel = 32770,      // request CExchDataProject: sPath; answer CExchDataModel
    kPdmExportDocs = 32771,    // request and answer CExchDataModel
    kPdmHideManager = 32772,
    kPdmEditSymbol = 32773, // a host object travels with the command
};

inline constexpr char kPdmRequestFile[] = "PLM2VX";
inline constexpr char kPdmAnswerFile[] = "VX2PLM";

} // namespace VX_DataExch
