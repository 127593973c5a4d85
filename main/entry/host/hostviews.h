#pragma once

// The host document's sheet as the symbols see it: the current view, points between the sheet
// and that view, the host's turning of points and the zone of a sheet point.

#include "platform/draxon/idocument.h"

#include <optional>

// The document's current view: the first of its views, from index 0, that is its active view;
// none without a document.
std::optional<Draxon::CViewData> CurrentHostView(Draxon::IDocument* pDocument);
// A point of the current view on the sheet, and a sheet point in the current view's
// coordinates; the point as it is without a document.
QPointF HostViewToSheet(Draxon::IDocument* pDocument, const QPointF& point);
QPointF HostSheetToView(Draxon::IDocument* pDocument, const QPointF& point);
// The point turned counter-clockwise about the centre by the angle in degrees, through the
// host's 2D math service. Throws CVXError (errHostPointer) without a host.
QPointF HostRotatePoint(const QPointF& point, const QPointF& centre, double dAngle);

// The zone text of a sheet point in the document ("B3") and the count of zones the host found
// there: 1; 0 outside every frame; -1 without a document or in one that is not a sheet. The text
// is empty unless the count is 1.
QString HostZoneText(Draxon::IDocument* pDocument, double x, double y, std::int32_t& nCount);
