#pragma once

// The project's registry of line containers, each found by its identifier kind (first match in
// registration order); the registry owns none of them.

#include "main/nets/geometry/dpoint.h"

#include <cstdint>
#include <vector>

namespace Draxon {
class IDocument;
}

class CGraphSheet;
class CLineBase;
class CLineBaseContainer;
class CProject;
class CSheetBase;
class CSimpleProgress;

class CLineContainer
{
public:
    void SetOwner(CProject* pProject) { m_pProject = pProject; }
    void Register(CLineBaseContainer* pContainer) { m_containers.push_back(pContainer); }
    void Clear() { m_containers.clear(); }
    CLineBaseContainer* Find(std::uint32_t nKind) const;
    const std::vector<CLineBaseContainer*>& GetContainers() const { return m_containers; }

    // Lines from disjoint pairs of points (routed unless asked not to); the last line made, or
    // null (also for a container kind nobody registered).
    CLineBase* AddLine(std::uint32_t nContainerKind, Draxon::IDocument* pDocument,
                       CGraphSheet* pSheet, std::int32_t nLineKind, std::vector<CDPoint>& points,
                       std::int32_t nStyle, CSimpleProgress* pProgress, bool bConnect,
                       bool bSkipRoute, bool bRefresh, bool bConnectMode,
                       const CLineBase* pTemplate);
    bool HasLineNear(const CSheetBase* pSheet, std::uint32_t nExceptKind, double dDistance,
                     CDPoint& point) const;
    // Symbols near the point answer with their containers.
    bool HasObjectAt(const CSheetBase* pSheet, CDPoint& point, std::uint32_t nExceptKind) const;

private:
    CProject* m_pProject = nullptr;
    std::vector<CLineBaseContainer*> m_containers;
};
