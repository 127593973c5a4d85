#pragma once

// The sink of the interactive 2D process of a point request: it hands each cursor move to the
// cursor callback in force and switches the run off when the run ends. The current process and
// the cursor-callback slot are process-wide, one placement runs at a time.

#include "main/placement/events/baseevent.h"

namespace Draxon {
class IProcess2D;
}

class Process2DEvent final : public BaseEvent
{
public:
    // The process becomes the current one.
    Process2DEvent(Draxon::IProcess2D* pProcess, const Draxon::IHostObject* pDocument);

    // Event 1: the cursor at (x, y) while bMoving, else the end of a run.
    bool OnProcessEvent(double x, double y, double dThird, bool bMoving);

protected:
    const std::vector<SHandlerRow>& Handlers() const override;
};

using FnCursorCallback = void (*)(std::int32_t nX, std::int32_t nY);
void SetCursorCallback(FnCursorCallback fnCallback);
FnCursorCallback GetCursorCallback();
Draxon::IProcess2D* GetCurrentProcess();

// 1 when a process sink for the document exists or was connected, 0 without a process or when
// the connection failed.
int AdviseProcess2DEvent(Draxon::IProcess2D* pProcess, const Draxon::IHostObject* pDocument);
// Forgets the current process, empties the cursor-callback slot and detaches the document's
// process sinks.
void UnadviseProcess2DEvent(const Draxon::IHostObject* pDocument);
