#pragma once

#include "libs/geditor/arcchord.h"
#include "libs/geditor/connection.h"

namespace VX_GEditor {

// A connection between two clamps drawn as an arc chord; the shape the editor creates for each
// connection. Through the shape interface its kind is 2, through the connection interface 10
// (each base keeps its own GetKind).
class VX_GEDITOR_EXPORT CGArcChordConnect : public CGArcChord, public CGConnection
{
public:
    CGArcChordConnect() = default;
    CGArcChordConnect(std::uint32_t id, const CRectObject& rect, CGApparatus* from, int numberFrom,
                      const QString& clampFrom, CGApparatus* to, int numberTo,
                      const QString& clampTo);
    CGArcChordConnect(const CGArcChordConnect&) = default;
    CGArcChordConnect& operator=(const CGArcChordConnect&) = default;
    ~CGArcChordConnect() override = default;

    void Draw(QPainter* pDC, const CRectObject& rect, long mode, COLORREF color) override;
    // Keeps the scale for the markers and the arrowhead.
    void Draw(QPainter* pDC, long mode, double scale, COLORREF color) override;
};

} // namespace VX_GEditor
