#include "main/placement/collectors/ugopointsbase.h"

#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/ugobase.h"

#include <algorithm>

CUGOPointsBase::EPointList CUGOPointsBase::ListOfMode(std::int32_t nMode)
{
    switch (nMode) {
    case 1:
    case 3:
        return EPointList::kFirst;
    case 2:
    case 4:
        return EPointList::kSecond;
    default:
        return EPointList::kNone;
    }
}

bool CUGOPointsBase::GetPoint(std::int32_t nMode, std::uint32_t nID, CDPoint& point) const
{
    const EPointList list = ListOfMode(nMode);
    if (!m_pSymbol || list == EPointList::kNone)
        return false;
    const std::vector<CDPointID> points = SymbolPoints(list);
    const auto it = std::find_if(points.begin(), points.end(),
                                 [nID](const CDPointID& p) { return p.id == nID; });
    if (it == points.end())
        return false;
    point = ToSheetPoint(it->point);
    return true;
}

void CUGOPointsBase::CollectPoints(std::int32_t nMode, std::vector<CDPointID>& list) const
{
    const EPointList selected = ListOfMode(nMode);
    if (selected == EPointList::kNone)
        return;
    for (const CDPointID& point : SymbolPoints(selected))
        list.emplace_back(ToSheetPoint(point.point), point.id);
}

std::vector<CDPointID>& CUGOPointsBase::GetPoints(std::vector<CDPointID>& list,
                                                  std::int32_t nMode) const
{
    list.clear();
    CollectPoints(nMode, list);
    return list;
}

CLContainer* CUGOPointsBase::GetLineContainer(std::int32_t nMode) const
{
    CProject* pProject = ContainerProject(nMode);
    return pProject ? &pProject->GetLContainer() : nullptr;
}

CPointBaseContainer* CUGOPointsBase::GetPointContainer(std::int32_t nMode) const
{
    CProject* pProject = ContainerProject(nMode);
    return pProject ? &pProject->GetPContainer() : nullptr;
}

CProject* CUGOPointsBase::ContainerProject(std::int32_t nMode) const
{
    if (!m_pSymbol || (nMode != 1 && nMode != 3) || !m_pSymbol->GetSheet())
        return nullptr;
    return m_pSymbol->GetSheet()->GetProject();
}
