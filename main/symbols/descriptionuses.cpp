#include "main/symbols/descriptionuses.h"

#include "main/compdb/ugodbsave.h"
#include "main/project/project.h"
#include "main/symbols/ue3dcontainer.h"

namespace {

// The project's cache for symbols of the kind index; null for other kinds or without a project.
CUE3DContainer* CacheOf(CProject* pProject, std::int32_t nKindIndex)
{
    if (!pProject)
        return nullptr;
    if (nKindIndex == 5)
        return &pProject->GetUE3DContainer();
    if (nKindIndex == 32)
        return &pProject->GetUE4DContainer();
    return nullptr;
}

} // namespace

CUGOE3Description* FindCachedDescription(CProject* pProject, std::int32_t nKindIndex,
                                         const QUuid& guid)
{
    CUE3DContainer* pCache = CacheOf(pProject, nKindIndex);
    return pCache ? pCache->Find(guid) : nullptr;
}

void AddDescriptionUse(CUGOE3Description& description)
{
    description.AddUse();
}

void ReleaseDescriptionUse(CProject* pProject, std::int32_t nKindIndex, const QUuid& guid)
{
    if (CUE3DContainer* pCache = CacheOf(pProject, nKindIndex))
        pCache->Release(guid);
}

QUuid GetGUIDOfSymbolRecord(std::int32_t nRecord)
{
    return CUGODBSave::Instance().GetGUIDByID(QStringLiteral("UGO"), nRecord, 0);
}
