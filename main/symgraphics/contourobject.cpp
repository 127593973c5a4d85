#include "main/symgraphics/contourobject.h"

#include "main/symgraphics/graphicstream.h"

#include <array>

namespace {

struct SContourShape
{
    std::uint32_t nMinPoints, nMaxPoints, nMinValues, nMaxValues;
};

constexpr std::uint32_t kMany = 0xFFFFFFFF;

// Indexed by kind - 1.
constexpr std::array<SContourShape, 7> kContourShapes = {{
    {2, 2, 0, 0},
    {1, 1, 3, 3},
    {1, 1, 3, 3},
    {0, kMany, 0, 0},
    {0, kMany, 0, kMany},
    {1, 1, 5, 5},
    {1, 1, 1, 1},
}};

const SContourShape& ShapeOf(std::uint32_t nKind)
{
    return kContourShapes[nKind - 1];
}

} // namespace

CContourObject::CContourObject(std::uint32_t nKind) : m_nKind(nKind)
{
    m_points.resize(ShapeOf(nKind).nMinPoints);
    m_values.resize(ShapeOf(nKind).nMinValues);
}

bool CContourObject::IsEqual(const CContourObject& other) const
{
    return m_nKind == other.m_nKind && VXSymGraphics::NearlyEqual(m_points, other.m_points) &&
           VXSymGraphics::NearlyEqual(m_values, other.m_values);
}

void CContourObject::Write(omemstream& out) const
{
    VXSymGraphics::WritePoints(out, m_points);
    VXSymGraphics::WriteDoubles(out, m_values);
}

bool CContourObject::Read(imemstream& in)
{
    if (!VXSymGraphics::ReadPoints(in, m_points) || !VXSymGraphics::ReadDoubles(in, m_values))
        return false;
    const SContourShape& s = ShapeOf(m_nKind);
    return m_points.size() >= s.nMinPoints && m_points.size() <= s.nMaxPoints &&
           m_values.size() >= s.nMinValues && m_values.size() <= s.nMaxValues;
}

#define VX_CONTOUR_CLONE(T)                                                                        \
    std::unique_ptr<CContourObject> T::Clone() const                                               \
    {                                                                                              \
        return std::make_unique<T>(*this);                                                         \
    }
VX_CONTOUR_CLONE(CContourLineSegmentObject)
VX_CONTOUR_CLONE(CContourArcSegObject)
VX_CONTOUR_CLONE(CContourEllipseObject)
VX_CONTOUR_CLONE(CContourBezierObject)
VX_CONTOUR_CLONE(CContourNurbsObject)
VX_CONTOUR_CLONE(CContourEllipseArcObject)
VX_CONTOUR_CLONE(CContourCircleObject)
#undef VX_CONTOUR_CLONE

std::unique_ptr<CContourObject> CreateContourObject(std::uint32_t nKind)
{
    switch (nKind) {
    case CT_LINESEGMENT:
        return std::make_unique<CContourLineSegmentObject>();
    case CT_ARCSEG:
        return std::make_unique<CContourArcSegObject>();
    case CT_ELLIPSE:
        return std::make_unique<CContourEllipseObject>();
    case CT_BEZIER:
        return std::make_unique<CContourBezierObject>();
    case CT_NURBS:
        return std::make_unique<CContourNurbsObject>();
    case CT_ELLIPSEARC:
        return std::make_unique<CContourEllipseArcObject>();
    case CT_CIRCLE:
        return std::make_unique<CContourCircleObject>();
    default:
        return nullptr;
    }
}
