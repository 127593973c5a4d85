#pragma once

// The arrangement of connection-diagram symbols after a mounting surface or a layout sheet.

#include <cstdint>
#include <optional>

// 27: after the main view of a surface (connection and wiring diagrams) or after a layout sheet
// (general diagrams).
std::optional<std::int32_t> RunArrangeMKSSymbols();
