#pragma once

// Automatic saving of the open projects. A thread timer asks the host to run the library's
// autosave command, so that the save passes the same gates as any command; a lock counter, held
// by every command and long edit, makes the tick wait for a moment when nothing is changing.

#include "platform/win/windowmessages.h"

#include <cstdint>

class CAutoSave
{
public:
    // The library command that saves the open projects.
    static constexpr std::int32_t kCommand = 30469;
    // The period of the ticks that wait for the lock to be free.
    static constexpr std::int32_t kRetryPeriod = 10000;

    // Holds the lock for its scope.
    class CLock
    {
    public:
        CLock() { CAutoSave::Lock(); }
        virtual ~CLock() { CAutoSave::Unlock(); }
        CLock(const CLock&) = delete;
        CLock& operator=(const CLock&) = delete;
    };

    static void Lock();
    // Never goes below 0.
    static void Unlock();
    static std::int32_t GetLockCount();

    static bool IsTimerRunning();
    // Starts a new timer with the period (ms) and remembers it as the current one; true when the
    // timer was created.
    static bool SetTimer(std::int32_t nPeriod);
    static void KillTimer();
    // Starts the timer with the period of the interval setting (minutes, at least 1). A changed
    // interval kills a running timer first; false when a timer is still running.
    static bool Start();
    // The work of the autosave command: every open project is saved into its working copy.
    static void Run();

    // The period that the interval setting asks for, and the one the timer last started with.
    static std::int32_t GetConfiguredPeriod();
    static std::int32_t GetCurrentPeriod();
};

// One tick of the autosave timer.
void AutoSaveTimerProc(VXWin::HWnd hWnd, std::uint32_t nId);
