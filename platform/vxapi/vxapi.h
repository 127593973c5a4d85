#pragma once

// The outside server that the main library tells of the objects its commands create. The main
// library loads it by path when it lies beside the library and binds these names.

#include <cstdint>

namespace VXApi {

// Starts the server for the library at that path (UTF-16, 0-terminated); true when it runs.
using FnStart = bool (*)(const char16_t* szLibraryPath);
// A command created the library object with this identifier.
using FnObjectCreated = void (*)(std::int32_t nId);
// What the server was told: the library path, and the created objects in order.
using FnLibraryPath = const char16_t* (*)();
using FnCreatedCount = std::int32_t (*)();
using FnCreatedObject = std::int32_t (*)(std::int32_t nIndex);

inline constexpr char kStart[] = "VXApiStart";
inline constexpr char kObjectCreated[] = "VXApiObjectCreated";
inline constexpr char kLibraryPath[] = "VXApiLibraryPath";
inline constexpr char kCreatedCount[] = "VXApiCreatedCount";
inline constexpr char kCreatedObject[] = "VXApiCreatedObject";

// The file name of the server beside the main library.
inline constexpr char kFileName[] = "libVX_API.so";

} // namespace VXApi
