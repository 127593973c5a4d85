#pragma once

// The flip of the symbol whose hot points are being edited: it takes the variant of the other
// half (mirrored or not) nearest to its own.

#include <array>
#include <cstdint>
#include <optional>

// The variant a symbol of variant nCurrent (0 to 15; 8 to 15 are the mirrored ones) flips to:
// the one of the other half, of those the description has, whose place in its half lies
// nearest to the current one's, the lower on a tie; none when the other half has none.
std::optional<std::int32_t> FlippedOrientation(const std::array<bool, 16>& available,
                                               std::int32_t nCurrent);
