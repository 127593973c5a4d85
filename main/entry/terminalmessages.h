#pragma once

// The handlers of the terminal-strip messages posted to the host's main window, and the refresh
// of the active sheet's symbols whose redraw was put off (command 30470).

#include <cstdint>
#include <optional>

// "WM_DETETE_EDIT_UGO_TERMINAL": the strips that the table editing marked for deletion go from
// the active project (else the one selected in the project manager). Answers 1.
std::int64_t HandleDeleteEditTerminalMessage();
// "WM_UGO_TERMINAL_VIEW_SCALE" with the old view scale: when the active view's scale differs,
// the tables of every strip are recomputed for it and the active sheet's tables redrawn.
// Answers 0 without an active sheet, else 1.
std::int64_t HandleTerminalViewScaleMessage(std::uint64_t nOldScale);
// 30470: the circuit symbols, connection-diagram symbols and terminal-strip tables of the
// active graphic sheet whose redraw is pending are redrawn.
std::optional<std::int32_t> RunRefreshPendingSymbols();
