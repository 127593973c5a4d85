#pragma once

// What every run-time object the host holds (hot-point and external objects) keeps raised for
// its life: the library's autosave lock and one count of the library's busy count.

#include <functional>

// Raised while a library command runs and while the host holds a run-time object.
extern int g_nBusyCount;

class CLibObjectHold
{
public:
    CLibObjectHold();
    ~CLibObjectHold();
    CLibObjectHold(const CLibObjectHold&) = delete;
    CLibObjectHold& operator=(const CLibObjectHold&) = delete;

    // The library's autosave lock, installed by the application at start-up (taken on true,
    // released on false).
    static void SetLockHook(std::function<void(bool)> hook);
};
