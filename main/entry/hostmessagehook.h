#pragma once

// The library's hook on the host's UI thread: it sees every message posted there first.

#include "platform/win/windowmessages.h"

// The host's Save command.
inline constexpr std::uint32_t kHostSaveCommand = 57603;
// A timer on the host's main window with this number opens the project manager.
inline constexpr std::uint32_t kShowProjectManagerTimer = 2806;

// Returns false when the hooks installed before it must not see the message.
bool HostMessageHook(VXWin::SMessage& msg);
