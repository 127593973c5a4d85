#pragma once

// The autosave lock: a count that every command and edit raises while it works; autosave waits
// while it is above 0. Kept here so that the event sinks and edits below the application take
// the same lock as its commands.

#include <cstdint>

namespace AutoSaveLock {

void Take();
// Never goes below 0.
void Release();
std::int32_t Count();

} // namespace AutoSaveLock
