#pragma once

// A polyline primitive: its elements (vertices) and whether it closes. Zones and outlines of
// views are closed polylines.

#include "main/symgraphics/onetypeobject.h"

class CPolylineObject final : public CGraphicObject<CPolylineObject>
{
public:
    CPolylineObject() : CGraphicObject(GO_POLYLINE) {}

    bool IsClosed() const { return m_bClosed; }
    void SetClosed(bool bClosed) { m_bClosed = bClosed; }
    // Inside the closed contour; false below three points.
    bool ContainsPoint(const CDPoint& point) const;
    // Two segments that are not neighbours cross; never with three points or fewer.
    bool IsSelfIntersecting() const;

protected:
    void WriteTail(omemstream& out) const override;
    bool ReadTail(imemstream& in, std::uint32_t nVersion) override;
    bool IsEqualTail(const COneTypeObject& other) const override;

private:
    bool m_bClosed = false;
};
