#pragma once

// Keyboard shortcuts of the project manager: its message hook on the host's UI thread hands
// every keyboard message here, and a key combination turns into a project-manager action.

#include <cstdint>

// Hook code, message and virtual-key code; always 1. A shortcut fires once per key press: a
// held key does not fire again until a key-up of one of the handled keys.
std::int64_t HandleProjectManagerShortcut(std::int32_t nCode, std::uint32_t nMessage,
                                          std::uint64_t nKey);

// Set when a shortcut fired, cleared by the next key-up of a handled key.
extern bool g_bShortcutSuppressed;
// Set while a shortcut's action runs: every shortcut is ignored meanwhile.
extern bool g_bShortcutRunning;
