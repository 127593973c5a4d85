#include "main/lines/lineendtracker.h"

#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/geometry.h"
#include "main/project/project.h"
#include "main/project/sheetbase.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsCloser(const CDPoint& a, const CDPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y) < VXGeometry::LINEAR_TOLERANCE;
}

bool IsSameSheet(const CSheetBase* pA, const CSheetBase* pB)
{
    if (!pA || !pB)
        return pA == pB;
    return pA->IsSameSheet(*pB);
}

} // namespace

CTrackedPoint::CTrackedPoint(const CDPoint& point, CSheetBase* pSheet)
    : m_Point(point), m_pSheet(pSheet)
{
}

CTrackedPoint::CTrackedPoint(CTrackedPoint&&) noexcept = default;
CTrackedPoint& CTrackedPoint::operator=(CTrackedPoint&&) noexcept = default;
CTrackedPoint::~CTrackedPoint() = default;

void CTrackedPoint::AddLine(CLineBase* pLine)
{
    m_Ends.push_back({pLine->GetID(), IsCloser(pLine->GetStart(), m_Point)});
}

void CTrackedPoint::SetClamp(CUGOBase* pSymbol, const CDPointID& clamp)
{
    m_pClamp = std::make_unique<CTrackedClamp>(CTrackedClamp{pSymbol, clamp});
}

void CTrackedPoint::SetSavedPoint(std::unique_ptr<CConPoint> pSaved)
{
    m_pSaved = std::move(pSaved);
}

CLineEndTracker::CLineEndTracker(CProject* pProject) : m_pProject(pProject) {}

CLineEndTracker::~CLineEndTracker() = default;

bool CLineEndTracker::AddPendingLineEnd(CTrackedPoint point)
{
    if (point.GetLineEnds().empty())
        return false;
    const bool bRecorded = std::any_of(m_Points.begin(), m_Points.end(), [&](const auto& other) {
        return IsSameSheet(other.GetSheet(), point.GetSheet()) &&
               IsCloser(other.GetPoint(), point.GetPoint());
    });
    if (bRecorded)
        return false;
    m_Points.push_back(std::move(point));
    return true;
}

CLineBase* CLineEndTracker::GetLine(const CTrackedLineEnd& end) const
{
    return m_pProject->GetLContainer().FindLine(end.nLineID);
}

void CLineEndTracker::Clear()
{
    m_Points.clear();
}
