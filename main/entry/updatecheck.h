#pragma once

// The update check that runs once after the project manager opened, after a random delay of 1 to
// 59 minutes. Its timer asks the host to run the library's update-check command.

#include "platform/win/windowmessages.h"

#include <cstdint>

class CUpdateCheck
{
public:
    // The library command that runs the update check.
    static constexpr std::int32_t kCommand = 30471;

    // Starts the one-shot timer with a random delay; false when it is already waiting.
    static bool Start();
    // Starts the one-shot timer with the period (ms); true when the timer was created.
    static bool SetTimer(std::int32_t nPeriod);
    static bool IsTimerRunning();
    static void KillTimer();
    // The period the timer last started with (ms).
    static std::int32_t GetPeriod();
    // The delay in minutes for a drawn random number: 1 to 59.
    static std::int32_t DelayMinutes(std::uint32_t nDrawn);
};

// The tick of the update-check timer: the timer ends and the command is requested.
void UpdateCheckTimerProc(VXWin::HWnd hWnd, std::uint32_t nId);
// The work of the update-check command.
void RunUpdateCheck();
