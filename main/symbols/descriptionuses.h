#pragma once

// How symbols reach the project's caches of symbol descriptions (kind index 5: circuit-diagram
// symbols, 32: connection-diagram symbols): the lookup by GUID, and the use a symbol takes and
// gives back.

#include <QUuid>

#include <cstdint>

class CProject;
class CUGOE3Description;

// The cached description of the GUID for symbols of the kind index; null when absent.
CUGOE3Description* FindCachedDescription(CProject* pProject, std::int32_t nKindIndex,
                                         const QUuid& guid);
// A symbol takes one use of its description.
void AddDescriptionUse(CUGOE3Description& description);
// A symbol gives one use back; the cache drops a description whose last use went. Kind indexes
// other than 5 and 32 give nothing back.
void ReleaseDescriptionUse(CProject* pProject, std::int32_t nKindIndex, const QUuid& guid);

// The GUID of a record number of the component database's symbol table "UGO" (older streams
// store the number); the null GUID when the number is unknown.
QUuid GetGUIDOfSymbolRecord(std::int32_t nRecord);
