#pragma once

// Terminal strips (identifier kind 30). The strips are held in memory; their stream records
// come with the strips themselves.

#include "main/items/memoryonly.h"
#include "main/project/pendingcontainer.h"
#include "main/terminals/terminal.h"

#include <vector>

class CTerminalContainer : public CPendingContainer, public CHeldObjects<std::uint32_t, CTerminal>
{
public:
    CTerminalContainer() : CPendingContainer("CTerminalContainer") {}

    CTerminal* Add(std::unique_ptr<CTerminal> pTerminal)
    {
        const std::uint32_t nID = pTerminal->GetID();
        return CHeldObjects::Add(nID, std::move(pTerminal));
    }
    // The strip with the id, or null.
    CTerminal* GetTerminalByID(std::uint32_t nID) const { return Find(nID); }
    void Save(omemstream& out) const
    {
        RefuseUnstorableObjects(GetName(), GetHeldCount());
        CPendingContainer::Save(out);
    }

    // Needed by enclosures.
    // The strips installed on the surface, in id order.
    std::vector<CTerminal*> GetTerminalOnSurface(const CESurface* pSurface) const
    {
        std::vector<CTerminal*> terminals;
        for (const auto& [nID, pTerminal] : GetHeld())
            if (pSurface && pTerminal->GetSurface() == pSurface)
                terminals.push_back(pTerminal.get());
        return terminals;
    }
    void DeleteTerminal(const CTerminal* pTerminal)
    {
        if (pTerminal)
            RemoveByID(pTerminal->GetID());
    }
};
