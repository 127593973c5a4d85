#include "main/symbols/descriptionuses.h"

#include "main/compdb/ugodbsave.h"

// The project's description caches count their records but keep no descriptions yet, and a
// description has no use count of its own yet: no description is found, and uses are neither
// taken nor given back. Symbols whose description is not found are dropped on load.

CUGOE3Description* FindCachedDescription(CProject* /*pProject*/, std::int32_t /*nKindIndex*/,
                                         const QUuid& /*guid*/)
{
    return nullptr;
}

void AddDescriptionUse(CUGOE3Description& /*description*/) {}

void ReleaseDescriptionUse(CProject* /*pProject*/, std::int32_t /*nKindIndex*/,
                           const QUuid& /*guid*/)
{
}

QUuid GetGUIDOfSymbolRecord(std::int32_t nRecord)
{
    return CUGODBSave::Instance().GetGUIDByID(QStringLiteral("UGO"), nRecord, 0);
}
