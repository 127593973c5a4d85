#pragma once

// The host document's sheet as the symbols see it: the zone of a sheet point.

#include "platform/draxon/idocument.h"

// The zone text of a sheet point in the document ("B3") and the count of zones the host found
// there: 1; 0 outside every frame; -1 without a document or in one that is not a sheet. The text
// is empty unless the count is 1.
QString HostZoneText(Draxon::IDocument* pDocument, double x, double y, std::int32_t& nCount);
