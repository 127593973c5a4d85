#pragma once

namespace VXWin {

// Outcome of a wait on a named event or mutex.
enum class EWaitResult
{
    Signalled, // the object was signalled (the mutex is now owned)
    Timeout,   // the time ran out first
    Abandoned, // the mutex's owner ended without releasing it; the caller owns it now
};

// Timeout that never runs out.
constexpr int kInfinite = -1;

} // namespace VXWin
