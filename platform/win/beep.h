#pragma once

// The speaker signal of the system (a short tone that tells the user something is off). Every
// signal asked for is recorded; outside batch mode an installed sound plays it.

#include "vx_win_export.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace VXWin {

struct SBeep
{
    std::uint32_t nFrequency = 0; // Hz
    std::uint32_t nDurationMs = 0;
};

class VX_WIN_EXPORT CBeepService
{
public:
    using FnSound = std::function<void(const SBeep&)>;

    static void Beep(std::uint32_t nFrequency, std::uint32_t nDurationMs);
    // Installs what plays a signal outside batch mode (nullptr: none).
    static void SetSound(FnSound sound);
    // Every signal asked for so far, oldest first.
    static std::vector<SBeep> Sounded();
    static void Clear();
};

} // namespace VXWin
