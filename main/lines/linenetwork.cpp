#include "main/lines/linebase.h"

#include "main/nets/pu.h"
#include "main/project/graphsheet.h"

#include <algorithm>

bool CLineBase::HasWireOf(std::uint32_t nPU) const
{
    return std::any_of(m_Wires.begin(), m_Wires.end(),
                       [nPU](const auto& p) { return p->m_pPU && p->m_pPU->GetID() == nPU; });
}

void CLineBase::Reshape(const CDPoint& start, const CDPoint& end)
{
    SetStart(start);
    SetEnd(end);
    m_bMoved = true;
}

bool CLineBase::IsNeighbour(const CLineBase& other) const
{
    return other.GetID() != GetID() && m_pSheet && other.m_pSheet &&
           m_pSheet->IsSameSheet(*other.m_pSheet) &&
           !CDPoint::BoxesApart(m_Start, m_End, other.m_Start, other.m_End);
}

bool CLineBase::IsAwayFromAnEnd(const CDPoint& point) const
{
    return IsFarFromEnd(point, true) || IsFarFromEnd(point, false);
}

bool CLineBase::TouchesInterior(const CLineBase& other) const
{
    return m_Start.IsInsideSegment(other.m_Start, other.m_End) ||
           m_End.IsInsideSegment(other.m_Start, other.m_End) ||
           other.m_Start.IsInsideSegment(m_Start, m_End) ||
           other.m_End.IsInsideSegment(m_Start, m_End);
}
