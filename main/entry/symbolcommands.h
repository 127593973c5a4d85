#pragma once

// The placement commands of the symbols on lines, the grouping marks, coaxial cables, earthing
// bars and bosses, and the assignment of a selected mark.

#include <cstdint>
#include <optional>

// 4, 5, 34 and 49.
std::optional<std::int32_t> RunCreateGround();
std::optional<std::int32_t> RunCreateChassisConnection();
std::optional<std::int32_t> RunCreateCableMark();
std::optional<std::int32_t> RunCreateHarnessMark();
// 37, 38 and 39.
std::optional<std::int32_t> RunCreateShielding();
std::optional<std::int32_t> RunCreateTwist();
std::optional<std::int32_t> RunCreateCableGroup();
// 33, 35 and 36.
std::optional<std::int32_t> RunCreateCoaxialCable();
std::optional<std::int32_t> RunCreateGroundBar();
std::optional<std::int32_t> RunCreateGroundBoss();
// 8021.
std::optional<std::int32_t> RunEditSpecialSymbolObject();
