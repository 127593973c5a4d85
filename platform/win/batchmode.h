#pragma once

// Whether the process runs without a user (batch runs, tests): message boxes then answer from a
// queue or with their default, and documents are not handed to the desktop. On until a window
// program turns it off.

#include "vx_win_export.h"

namespace VXWin {

// Turns batch mode on or off for the whole process.
VX_WIN_EXPORT void SetBatchMode(bool bBatch);
// Whether the process runs in batch mode (the default).
VX_WIN_EXPORT bool IsBatchMode();

} // namespace VXWin
