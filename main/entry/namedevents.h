#pragma once

// The named events of the library's symbol editing, open from start-up to shut-down.

#include "platform/win/namedevent.h"

#include <memory>

extern std::unique_ptr<VXWin::CNamedEvent> g_pRotateEvent;       // "VXRotateEvent", manual
extern std::unique_ptr<VXWin::CNamedEvent> g_pFlipEvent;         // "VXFlipEvent", manual
extern std::unique_ptr<VXWin::CNamedEvent> g_pInsertingUGOEvent; // "VXInsertingUGOEvent", auto
extern std::unique_ptr<VXWin::CNamedEvent> g_pEditingUGOEvent;   // "VXEditingUGOEvent", auto

// Creates the four events, not signalled.
void CreateNamedEvents();
void CloseNamedEvents();

// Guards against commands that arrive during a long project operation: while it exists and is
// not signalled, library commands are dropped.
inline constexpr char kBusyEventName[] = "VXBusyEvent";
