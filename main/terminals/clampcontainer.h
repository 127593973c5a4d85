#pragma once

// Clamps of terminal strips (identifier kind 18).

#include "main/items/memoryonly.h"
#include "main/project/pendingcontainer.h"
#include "main/terminals/clamp.h"

#include <vector>

class CClampContainer : public CPendingContainer, public CHeldObjects<std::uint32_t, CClamp>
{
public:
    CClampContainer() : CPendingContainer("CClampContainer") {}

    CClamp* Add(std::unique_ptr<CClamp> pClamp)
    {
        const std::uint32_t nID = pClamp->GetID();
        return CHeldObjects::Add(nID, std::move(pClamp));
    }
    CClamp* FindClamp(std::uint32_t nID) const { return Find(nID); }
    void Save(omemstream& out) const
    {
        RefuseUnstorableObjects(GetName(), GetHeldCount());
        CPendingContainer::Save(out);
    }

    // Needed by clamp.
    bool IsHeld(const CClamp& clamp) const;
    void OnClampNodeChanged(CClamp& clamp, CPU* pOldPU);
    void OnClampStripChanged(CClamp& clamp, CTerminal* pOldTerminal);
    std::vector<CClamp*> GetClampsOfOwnerInGroup(std::uint32_t nGroup, std::uint32_t nStripID) const;

    // Needed by strip recalculation.
    int GetFreeSide(const CClamp& clamp, class CRCContainer* pRC) const;
    CClamp* AddClampToStrip(CClamp& clamp, CTerminal* pTarget, int nPosition, bool bNoLimitCheck);
    CClamp* AddEmptyClamp(CTerminal* pStrip, int nPosition, bool bTrim);
    void RenumberStripClamps(CTerminal* pStrip);
};
