#pragma once

// The process-wide series of the host's calls of external objects: at the first call of a
// series the library objects of the host's selection are collected, the calls are counted, and
// the call whose number equals the number collected posts one registered message to the host's
// main window, whose handler then works on the collection. One series at a time, UI thread only.

#include "main/placement/hotpoints/lineendsnapshots.h"
#include "main/nets/geometry/dpoint.h"
#include "main/lines/punetwork.h"
#include "main/placement/editors/editorbase.h"

#include <cstdint>
#include <list>
#include <map>
#include <vector>

class CMacroObject;
class CProject;

// One collected host object.
struct ExternalObjectRecord
{
    std::int32_t nReference = 0;
    std::uint32_t nID = 0;
    std::int32_t nKind = 0;
    // Not owned; null once the object was deleted from the model.
    CMacroObject* pMacro = nullptr;
    // The object's editor with one count, released when the collection is cleared.
    CEditorRef editor;
    // Only in the move order: a line's distance from the reference point.
    double dDistance = 0.0;
};

// The order of deletion and of moving: by priority, then by distance, both ascending.
struct ExternalOrderKey
{
    std::int32_t nPriority = 0;
    double dDistance = 0.0;
    bool operator<(const ExternalOrderKey& other) const
    {
        return nPriority != other.nPriority ? nPriority < other.nPriority
                                            : dDistance < other.dDistance;
    }
};

struct CExternalSeries
{
    // Kinds the handlers treat by name.
    static constexpr std::int32_t kLine = 1;
    static constexpr std::int32_t kPointObject = 3;
    static constexpr std::int32_t kSymbol = 5;
    static constexpr std::int32_t kDesignSymbol = 6;
    static constexpr std::int32_t kCrossRef = 13;
    static constexpr std::int32_t kClampSymbol = 18;
    static constexpr std::int32_t kStripTable = 26;
    static constexpr std::int32_t kLineTable = 40;

    static std::int32_t PriorityOf(std::int32_t nKind);

    using OrderMap = std::multimap<ExternalOrderKey, ExternalObjectRecord*>;

    // 0: no series running.
    int m_nExpected = 0;
    int m_nCalls = 0;
    CDPoint m_RefPoint;
    // The records themselves; the three collections index them.
    std::list<ExternalObjectRecord> m_Records;
    std::map<std::int32_t, ExternalObjectRecord*> m_ByReference;
    std::multimap<std::int32_t, ExternalObjectRecord*> m_ByKind;
    OrderMap m_ByPriority;
    OrderMap m_MoveOrder;
    LineEndSnapshots m_Before;
    LineEndSnapshots m_After;
    // The typed points of the nets of the deleted lines, by net id.
    std::map<std::uint32_t, std::vector<CPUNetwork>> m_NetSnapshot;

    // Everything collected goes; the editors are released.
    void Empty();
};

CExternalSeries& ExternalSeries();

// Counts one call of a series; true at its last call. The first call of a series starts clean
// and collects the selection; a selection without library objects starts no series.
bool CountExternalCall();
// Collects the library objects of the host's selection; how many were collected.
unsigned CollectSelection();
// Collects one host object; false when it carries no library attribute or its model object is
// gone.
bool CollectLibraryObject(std::int32_t nReference, CProject* pProject);
// Counts the call and at the last one posts "WM_MOVE_LIBEXTERNAL" with the flag.
void PostExternalMessage(bool bPlacementOnly);
// Empties the collections unless a series is being counted; has the pending document refresh
// done in every case.
void ClearExternalCollections();
