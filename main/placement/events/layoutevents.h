#pragma once

// The sinks of a project document's layout sheets and of its stamp: either change makes the
// project manager re-read the active sheet's formats and refresh the sheet.

#include "main/placement/events/baseevent.h"

namespace Draxon {
class IDocument;
}

class LayoutSheetsEvent final : public BaseEvent
{
public:
    LayoutSheetsEvent(Draxon::IConnectionPoints* pLayoutSheets, const Draxon::IDocument* pDocument);

protected:
    const std::vector<SHandlerRow>& Handlers() const override;
};

class StampEvent final : public BaseEvent
{
public:
    StampEvent(Draxon::IConnectionPoints* pStamp, const Draxon::IDocument* pDocument);

protected:
    const std::vector<SHandlerRow>& Handlers() const override;
};

// Posts the two sheet messages to the project manager, formats first.
void PostSheetUpdate();
// True when the document's sink exists or was connected.
bool AdviseLayoutSheetsEvent(Draxon::IConnectionPoints* pLayoutSheets,
                             const Draxon::IDocument* pDocument);
bool AdviseStampEvent(Draxon::IConnectionPoints* pStamp, const Draxon::IDocument* pDocument);
