#pragma once

// The placement commands that draw connection lines on scheme sheets.

#include <cstdint>
#include <optional>

// 7 and 21: a connection line (kind 1) or a group line (kind 3), segment by segment.
std::optional<std::int32_t> RunCreateLine();
std::optional<std::int32_t> RunCreateGroupLine();
