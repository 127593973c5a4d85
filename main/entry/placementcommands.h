#pragma once

// The placement commands that draw connection lines, buses, plug-in connections, connection
// points and line breaks on scheme sheets.

#include <cstdint>
#include <optional>

// 7 and 21: a connection line (kind 1) or a group line (kind 3), segment by segment.
std::optional<std::int32_t> RunCreateLine();
std::optional<std::int32_t> RunCreateGroupLine();
// 18: a chain of bus segments (kind 4).
std::optional<std::int32_t> RunCreateBusLine();
// 56: plug-in connections (kind 7) where two clamps touch.
std::optional<std::int32_t> RunCreatePlugInLine();
// 20: connection points at junctions of a circuit diagram.
std::optional<std::int32_t> RunCreateConnectionPoint();
// 3: line-break symbols at line ends, paired into cross references.
std::optional<std::int32_t> RunCreateLineBreak();
