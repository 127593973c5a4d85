#pragma once

// The clamp and contact commands of circuit sheets: 24, 53, 54 (terminal clamps of types 0, 1,
// 2) and 50, 51, 52 (contacts of types 3, 5, 4), one symbol per point until the user cancels.

#include <cstdint>
#include <optional>

std::optional<std::int32_t> RunCreateClamp(std::int32_t nKind, std::int32_t nType);
