#pragma once

// Markers that show the points of a line or symbol in the host document while a command runs:
// a macro of plain points, kept selected so that they show in the selection colour, or a macro
// of filled discs coloured by whether a wire is connected. The line or symbol keeps the list of
// macros drawn for it; only the point collectors write it.

#include "main/nets/geometry/dpoint.h"

#include <cstdint>
#include <vector>

namespace Draxon {
class IDocument;
}

// Marker kinds of a list entry.
enum EMarkerKind : std::int32_t
{
    kMarkerNotDrawn = -1, // a point left undrawn; its entry has no reference
    kMarkerPlain = 0,     // a macro of plain points
    kMarkerOpen = 1,      // coloured markers; as a single marker, one not connected (orange)
    kMarkerConnected = 2, // one connected marker (green)
};

struct CMarkerEntry
{
    std::uint32_t nReference = 0;
    std::int32_t nKind = kMarkerPlain;
    bool operator==(const CMarkerEntry&) const = default;
};
using CMarkerList = std::vector<CMarkerEntry>;

struct CMarkerPoint
{
    CDPoint point;
    std::int32_t nKind = kMarkerOpen;
};

// The host colour (ARGB) of a coloured marker kind: 1 orange, 2 green, any other red.
std::uint32_t MarkerColour(std::int32_t nKind);

// A macro in the document's active view with a filled disc of radius 1 at each point, in its
// kind's colour; its reference.
std::uint32_t DrawColouredMarkers(Draxon::IDocument* pDocument,
                                  const std::vector<CMarkerPoint>& points);
// A macro in the document's active view with a point object at each point, selected; its
// reference.
std::uint32_t DrawPlainPoints(Draxon::IDocument* pDocument, const std::vector<CDPoint>& points);

// Which entries an erase deletes.
enum class EMarkerErase
{
    // Lines and connection points of symbols: a positive reference of kind 0 to 2, deselected and
    // deleted.
    kConnectionPoints,
    // Outline points: any reference but 0; kind 0 deselected and deleted, kinds 1 and 2 deleted,
    // others left.
    kOutlinePoints,
};
// Takes the entries off the list one by one, deleting their macros by the rule; every entry
// leaves the list. A failing host call leaves the entries not yet taken.
void EraseMarkerList(Draxon::IDocument* pDocument, CMarkerList& list, EMarkerErase rule);
