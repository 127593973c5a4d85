#pragma once

// The entry points through which the host drives the library (bound by name, C linkage).

#include <cstdint>

namespace Draxon {
class IApplication;
}

#define VX_LIBRARY_API extern "C" __attribute__((visibility("default")))

// Start-up and shut-down of the library in the host's process; 0: the host unloads it again.
VX_LIBRARY_API std::int32_t LibraryAttach();
VX_LIBRARY_API void LibraryDetach();
VX_LIBRARY_API const char* LIBRARYNAME();
VX_LIBRARY_API const char* DisplayLibraryName();
VX_LIBRARY_API std::int32_t LIBRARYID();
VX_LIBRARY_API std::int32_t LibToolBarId(std::int32_t nBar, std::int32_t nFlag);
VX_LIBRARY_API std::int32_t LibraryBmpBeginID(std::int32_t nKind);
VX_LIBRARY_API void LIBRARYENTRY(std::int32_t nCommand);
VX_LIBRARY_API void LibObjInterfaceEntry(std::int32_t nRequestKind, std::int32_t nType,
                                         void** ppObject);
VX_LIBRARY_API std::int32_t LibInterfaceNotifyEntry(Draxon::IApplication* pApplication);
VX_LIBRARY_API std::int32_t GetSpecPoint(std::uint32_t nKind, std::uint32_t nId, std::int32_t nType,
                                         const char16_t* szName, std::uint32_t nIndex, double* pX,
                                         double* pY);
