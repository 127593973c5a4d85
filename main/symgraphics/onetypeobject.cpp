#include "main/symgraphics/onetypeobject.h"

#include "main/entry/streams/streamvalues.h"
#include "main/symgraphics/graphicstream.h"

#include <array>

namespace {

struct SShapeEntry
{
    std::uint32_t nType;
    SGraphicShape shape;
};

constexpr std::uint32_t kMany = SGraphicShape::kMany;

// Points and numbers of each kind; the layout file names what each one means.
constexpr std::array<SShapeEntry, 18> kShapes = {{
    {GO_LINESEG, {2, 2, 0, 0}},
    {GO_CIRCLE, {1, 1, 1, 1}},
    {GO_ARC, {1, 1, 3, 3}},
    {GO_TEXT, {1, 1, 0, 0}},
    {GO_POINT, {1, 1, 0, 0}},
    {GO_HATCH, {0, kMany, 2, 2}},
    {GO_BEZIER, {0, kMany, 0, 0}},
    {GO_LDIM, {3, 3, 0, 0}},
    {GO_POLYLINE, {0, kMany, 0, 0}},
    {GO_ELLIPSE, {1, 1, 3, 3}},
    {GO_NURBS, {0, kMany, 0, kMany}},
    {GO_ELLIPSEARC, {1, 1, 5, 5}},
    {GO_RECTANGLE, {1, 1, 3, 3}},
    {GO_REGULARPOLYGON, {1, 1, 3, 3}},
    {GO_COLORFILL, {0, 0, 0, 0}},
    {GO_CENTREMARKER, {1, 1, 2, 2}},
    {GO_NURBS_BYPOINTS, {0, kMany, 0, kMany}},
    {GO_NURBS_CLOSED, {0, kMany, 0, kMany}},
}};

bool Fits(std::size_t n, std::uint32_t nMin, std::uint32_t nMax)
{
    return n >= nMin && n <= nMax;
}

} // namespace

const SGraphicShape* GraphicShape(std::uint32_t nType)
{
    for (const SShapeEntry& e : kShapes)
        if (e.nType == nType)
            return &e.shape;
    return nullptr;
}

COneTypeObject::COneTypeObject(std::uint32_t nType) : m_nType(nType)
{
    if (const SGraphicShape* pShape = GraphicShape(nType)) {
        m_points.resize(pShape->nMinPoints);
        m_values.resize(pShape->nMinValues);
    }
}

bool COneTypeObject::IsEqual(const COneTypeObject& other) const
{
    return m_nType == other.m_nType && m_nFlag == other.m_nFlag && m_nStyle == other.m_nStyle &&
           m_nColour == other.m_nColour && VXSymGraphics::NearlyEqual(m_points, other.m_points) &&
           VXSymGraphics::NearlyEqual(m_values, other.m_values) && IsEqualTail(other);
}

void COneTypeObject::Write(omemstream& out) const
{
    WriteValue(out, m_nFlag);
    WriteValue(out, m_nId);
    WriteValue(out, m_nStyle);
    WriteValue(out, m_nColour);
    WriteValue(out, m_bHidden);
    VXSymGraphics::WritePoints(out, m_points);
    VXSymGraphics::WriteDoubles(out, m_values);
    WriteTail(out);
}

bool COneTypeObject::Read(imemstream& in, std::uint32_t nVersion)
{
    std::uint8_t nHidden = 0;
    ReadValue(in, m_nFlag);
    ReadValue(in, m_nId);
    ReadValue(in, m_nStyle);
    ReadValue(in, m_nColour);
    ReadValue(in, nHidden);
    if (in.fail() || nHidden > 1)
        return false;
    m_bHidden = nHidden != 0;
    if (!VXSymGraphics::ReadPoints(in, m_points) || !VXSymGraphics::ReadDoubles(in, m_values))
        return false;
    const SGraphicShape* pShape = GraphicShape(m_nType);
    if (pShape && !(Fits(m_points.size(), pShape->nMinPoints, pShape->nMaxPoints) &&
                    Fits(m_values.size(), pShape->nMinValues, pShape->nMaxValues)))
        return false;
    return ReadTail(in, nVersion) && !in.fail();
}
