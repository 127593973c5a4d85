#pragma once

// The project's registry of the containers of symbols placed on sheets, by the macro-object kind
// code their host objects carry, and the one symbol whose points are shown while the cursor of a
// line-drawing command rests on it.

#include "main/nets/geometry/dpoint.h"
#include "main/symbols/ugobasecontainer.h"

#include <cstdint>
#include <vector>

class CGraphSheet;
class CPU;
class CUGOBase;
class CUGOBaseContainer;

namespace Draxon {
class IDocument;
}

class CUGOContainer
{
public:
    CUGOContainer() = default;
    CUGOContainer(const CUGOContainer&) = delete;
    CUGOContainer& operator=(const CUGOContainer&) = delete;

    // The containers are the project's; the registry only names them.
    void Register(CUGOBaseContainer* pContainer) { m_containers.push_back(pContainer); }
    const std::vector<CUGOBaseContainer*>& GetContainers() const { return m_containers; }
    // The first registered container of the kind code, or null.
    CUGOBaseContainer* FindContainer(std::int32_t nKindCode) const;
    // The symbol of the kind code with the identifier, or null.
    CUGOBase* FindSymbol(std::int32_t nKindCode, std::uint32_t nID) const;
    // Every container in turn joins the line to the clamps of its symbols; true when any did.
    bool ConnectLineToSymbols(Draxon::IDocument* pDocument, CLineBase* pLine) const
    {
        bool bAny = false;
        for (CUGOBaseContainer* pContainer : m_containers)
            bAny = pContainer->ConnectLine(pDocument, pLine) || bAny;
        return bAny;
    }

    // Shows the points of the symbol nearest the cursor (within 25) and hides those shown
    // before, unless the cursor is still within 25 of that symbol's box.
    void TrackHover(Draxon::IDocument* pDocument, CGraphSheet* pSheet, const CDPoint& point,
                    std::int32_t nMode, const CPU* pNet);
    // Hides the shown points; false when nothing was shown or its symbol is gone.
    bool ClearHover(Draxon::IDocument* pDocument, CGraphSheet* pSheet, const CPU* pNet);

    std::int32_t GetShownKind() const { return m_nShownKind; }
    std::uint32_t GetShownID() const { return m_nShownID; }

private:
    struct CShown
    {
        std::int32_t nKind = 0;
        std::uint32_t nID = 0;
        std::uint32_t nReference = 0;
    };
    // Whether the cursor is still close to the host object of what was shown.
    static bool IsNearShown(Draxon::IDocument* pDocument, const CShown& previous,
                            const CDPoint& point);

    std::vector<CUGOBaseContainer*> m_containers;
    std::int32_t m_nShownKind = 0;
    std::uint32_t m_nShownID = 0;
    std::uint32_t m_nShownReference = 0;
};
