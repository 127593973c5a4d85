#include "main/placement/collectors/ugopointsbase.h"

#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/ugobase.h"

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
