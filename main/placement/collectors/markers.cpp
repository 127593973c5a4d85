#include "main/placement/collectors/markers.h"

#include "platform/core/vxerror.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idrawingobject.h"

namespace {

constexpr double kMarkerRadius = 1.0;

// The host keeps ARGB; the markers' colours are given as 0x00BBGGRR.
constexpr std::uint32_t FromColorRef(std::uint32_t nColorRef)
{
    return 0xFF000000u | ((nColorRef & 0xFFu) << 16) | (nColorRef & 0xFF00u) |
           ((nColorRef >> 16) & 0xFFu);
}

Draxon::IDrawingObject* AddMacro(Draxon::IDocument* pDocument)
{
    if (!pDocument)
        throw CVXError(Draxon::errHostPointer, QStringLiteral("Нет документа"));
    Draxon::CObjectData macro;
    macro.eType = Draxon::EObjType::Macro;
    macro.points = {QPointF(0, 0)};
    return pDocument->AddObject(macro);
}

} // namespace

std::uint32_t MarkerColour(std::int32_t nKind)
{
    switch (nKind) {
    case kMarkerOpen:
        return FromColorRef(33023);
    case kMarkerConnected:
        return FromColorRef(51200);
    default:
        return FromColorRef(255);
    }
}

std::uint32_t DrawColouredMarkers(Draxon::IDocument* pDocument,
                                  const std::vector<CMarkerPoint>& points)
{
    Draxon::IDrawingObject* pMacro = AddMacro(pDocument);
    for (const CMarkerPoint& marker : points) {
        Draxon::CObjectData disc;
        disc.eType = Draxon::EObjType::Hatch;
        disc.points = {QPointF(marker.point.x, marker.point.y)};
        disc.dRadius = kMarkerRadius;
        disc.props[Draxon::kHatchSolid] = 1;
        disc.style.nColour = MarkerColour(marker.nKind);
        pDocument->AddObject(disc, pMacro)->Update();
    }
    pMacro->Update();
    return pMacro->Reference();
}

std::uint32_t DrawPlainPoints(Draxon::IDocument* pDocument, const std::vector<CDPoint>& points)
{
    Draxon::IDrawingObject* pMacro = AddMacro(pDocument);
    for (const CDPoint& point : points) {
        Draxon::CObjectData object;
        object.eType = Draxon::EObjType::Point;
        object.points = {QPointF(point.x, point.y)};
        object.style.nLineStyle = 1;
        pDocument->AddObject(object, pMacro)->Update();
    }
    pMacro->Update();
    pDocument->Select(pMacro, true);
    return pMacro->Reference();
}

void EraseMarkerList(Draxon::IDocument* pDocument, CMarkerList& list, EMarkerErase rule)
{
    while (!list.empty()) {
        const CMarkerEntry entry = list.front();
        const bool bOutline = rule == EMarkerErase::kOutlinePoints;
        const bool bDelete = bOutline ? entry.nReference != 0 && entry.nKind >= kMarkerPlain &&
                                            entry.nKind <= kMarkerConnected
                                      : static_cast<std::int32_t>(entry.nReference) > 0 &&
                                            entry.nKind >= kMarkerPlain &&
                                            entry.nKind <= kMarkerConnected;
        if (bDelete) {
            if (!pDocument)
                throw CVXError(Draxon::errHostPointer, QStringLiteral("Нет документа"));
            // A macro the host has deleted meanwhile (an undo) has nothing left to erase.
            if (Draxon::IDrawingObject* pMacro = pDocument->Object(entry.nReference)) {
                if (!bOutline || entry.nKind == kMarkerPlain)
                    pDocument->Select(pMacro, false);
                pMacro->Delete();
            }
        }
        list.erase(list.begin());
    }
}
