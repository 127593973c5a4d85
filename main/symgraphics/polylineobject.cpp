#include "main/symgraphics/polylineobject.h"

#include "main/entry/streams/streamvalues.h"
#include "main/symgraphics/outline.h"

bool CPolylineObject::ContainsPoint(const CDPoint& point) const
{
    return m_points.size() >= 3 && PointInPolygon(m_points, point);
}

bool CPolylineObject::IsSelfIntersecting() const
{
    const std::size_t n = m_points.size();
    if (n <= 3)
        return false;
    const std::size_t nSegments = m_bClosed ? n : n - 1;
    for (std::size_t i = 0; i < nSegments; ++i)
        for (std::size_t j = i + 2; j < nSegments; ++j) {
            if (m_bClosed && i == 0 && j == nSegments - 1)
                continue; // the closing segment neighbours the first
            if (SegmentsIntersect(m_points[i], m_points[(i + 1) % n], m_points[j],
                                  m_points[(j + 1) % n]))
                return true;
        }
    return false;
}

void CPolylineObject::WriteTail(omemstream& out) const
{
    WriteValue(out, m_bClosed);
}

bool CPolylineObject::ReadTail(imemstream& in, std::uint32_t)
{
    std::uint8_t nClosed = 0;
    ReadValue(in, nClosed);
    m_bClosed = nClosed != 0;
    return !in.fail() && nClosed <= 1;
}

bool CPolylineObject::IsEqualTail(const COneTypeObject& other) const
{
    return m_bClosed == static_cast<const CPolylineObject&>(other).m_bClosed;
}
