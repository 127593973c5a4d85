#pragma once

// The symbol under the cursor shows its point markers: the symbol of the container's kind whose
// host object is nearest the cursor is marked, the one marked before is unmarked.

#include "main/entry/host/libraryattributes.h"
#include "main/nets/geometry/dpoint.h"
#include "main/placement/collectors/ugopointsbase.h"
#include "main/symbols/ugobase.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idrawingobject.h"

#include <QPointF>

#include <cstdint>

// find(id) gives the container's symbol or null; nMarked is the container's marked id.
template <class TFind>
void TrackHoveredSymbol(Draxon::IDocument* pDocument, const CDPoint& point, std::int32_t nIDKind,
                        std::uint32_t& nMarked, TFind find, std::int32_t nMode, const CPU* pNet)
{
    // The host object nearest the cursor within this distance is the one under it.
    constexpr double kCursorDistance = 25.0;
    std::int32_t nKind = 0;
    std::uint32_t nID = 0;
    if (Draxon::IDrawingObject* pNearest =
            pDocument->NearestObject(QPointF(point.x, point.y), kCursorDistance))
        nID = GetLibraryAttribute(pNearest->Reference(), &nKind);
    CUGOBase* pMark = nullptr;
    CUGOBase* pUnmark = nullptr;
    if (nKind == nIDKind) {
        if (nMarked == 0 || nID != nMarked)
            if ((pMark = find(nID)))
                pUnmark = nMarked != 0 ? find(nMarked) : nullptr;
        nMarked = nID;
    } else {
        pUnmark = nMarked != 0 ? find(nMarked) : nullptr;
        nMarked = 0;
    }
    // The marked id is settled before the host is touched, so a failing marker leaves it right.
    if (pMark)
        if (const auto pCollector = pMark->CreatePointCollector())
            pCollector->DrawMarkers(pDocument, nMode, true, pNet);
    if (pUnmark)
        if (const auto pCollector = pUnmark->CreatePointCollector())
            pCollector->EraseMarkers(pDocument, nMode, pNet);
}
