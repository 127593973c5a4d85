#include "main/placement/collectors/ugopointsbase.h"

#include "main/project/graphsheet.h"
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

CProject* CUGOPointsBase::ContainerProject(const CUGOBase* pSymbol, std::int32_t nMode)
{
    if (!pSymbol || (nMode != 1 && nMode != 3) || !pSymbol->GetSheet())
        return nullptr;
    return pSymbol->GetSheet()->GetProject();
}
