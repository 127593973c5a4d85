#pragma once

// What the host binds by name in an application library, and where it finds the library's
// resources. A library exports these with C linkage; LIBRARYNAME and LIBRARYENTRY are required.
//
// Resources live in the library's own Qt resource tree under ":/<LIBRARYNAME>/":
//   menu/<LIBRARYID()>.json   the library menu: a JSON array of items {"id": n, "text": "..."},
//                             popups {"popup": "...", "items": [...]} and {"separator": true}
//   rcdata/<LibToolBarId(1, 0)>  the toolbar: 16-bit little-endian command numbers ended by 0xFFFF
//   bitmap/<LibraryBmpBeginID(kind) + command>.png  the command images of one image kind

#include <cstdint>

namespace Draxon {

class IApplication;

using FnLibraryName = const char* (*)(); // LIBRARYNAME, DisplayLibraryName
using FnLibraryId = std::int32_t (*)();  // LIBRARYID
using FnLibToolBarId = std::int32_t (*)(std::int32_t nBar, std::int32_t nFlag); // LibToolBarId
using FnLibraryBmpBeginId = std::int32_t (*)(std::int32_t nKind);               // LibraryBmpBeginID
using FnLibraryEntry = void (*)(std::int32_t nCommand);                         // LIBRARYENTRY
// LibraryAttach (optional): the library's start-up, called right after loading; 0 makes the host
// unload the library again. LibraryDetach (optional): its shut-down, called before unloading.
using FnLibraryAttach = std::int32_t (*)();
using FnLibraryDetach = void (*)();
// LibObjInterfaceEntry: the run-time object of a library object of the host type nType: request
// kind 1 its hot-point object (Draxon::ILibHPObject), 2 its external object; the library sets
// *ppObject (null when it refuses).
using FnLibObjInterfaceEntry = void (*)(std::int32_t nRequestKind, std::int32_t nType,
                                        void** ppObject);
using FnLibInterfaceNotifyEntry = std::int32_t (*)(IApplication* pApplication);
// GetSpecPoint: a special point of a library object; the index on success, a negative code else.
using FnGetSpecPoint = std::int32_t (*)(std::uint32_t nKind, std::uint32_t nId, std::int32_t nType,
                                        const char16_t* szName, std::uint32_t nIndex, double* pX,
                                        double* pY);
// The cursor callbacks: the cursor position in whole sheet units.
using FnCursorCallback = void (*)(std::int32_t nX, std::int32_t nY);

inline constexpr const char* kCursorCallbackNames[] = {
    "LINECALLBACKPROCCURSOR",       "BUSCALLBACKPROCCURSOR",    "CLAMPCALLBACKPROCCURSOR",
    "PLUGINLINECALLBACKPROCCURSOR", "UGOE7_CALLBACKPROCCURSOR",
};

} // namespace Draxon
