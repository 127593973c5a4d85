#include "main/items/textfields/textfieldvaluepoint.h"

#include "main/entry/streams/streamvalues.h"
#include "main/nets/geometry/geometry.h"
#include "main/nets/geometry/pointstream.h"

CTextFieldValuePoint& CTextFieldValuePoint::operator=(const CTextFieldValuePoint& other)
{
    if (this == &other)
        return *this;
    AssignFrom(other);
    SetPosition(other.m_position);
    SetDirectionPoint(other.m_direction);
    m_bRotationHandle = other.m_bRotationHandle;
    return *this;
}

double CTextFieldValuePoint::MoveTo(CDPoint& target, const CDPoint& point)
{
    const double dx = point.x - target.x;
    const double dy = point.y - target.y;
    const double dSquared = dx * dx + dy * dy;
    target = point;
    if (dSquared > VXGeometry::COINCIDENCE_SQUARED)
        m_bMoved = true;
    return dSquared;
}

double CTextFieldValuePoint::SetPosition(const CDPoint& point)
{
    return MoveTo(m_position, point);
}

double CTextFieldValuePoint::SetDirectionPoint(const CDPoint& point)
{
    return MoveTo(m_direction, point);
}

void CTextFieldValuePoint::Load(imemstream& in, std::uint32_t nVersion)
{
    CTextFieldValue::Load(in, nVersion);
    ReadCDPoint(in, m_position);
    ReadValue(in, m_bMoved);
    if (nVersion >= 309) {
        ReadValue(in, m_bRotationHandle);
        ReadCDPoint(in, m_direction);
        ReadValue(in, m_dAngle);
    }
}

void CTextFieldValuePoint::Save(omemstream& out) const
{
    CTextFieldValue::Save(out);
    WriteCDPoint(out, m_position);
    WriteValue(out, m_bMoved);
    WriteValue(out, m_bRotationHandle);
    WriteCDPoint(out, m_direction);
    WriteValue(out, m_dAngle);
}
