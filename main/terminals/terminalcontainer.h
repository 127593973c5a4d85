#pragma once

// Terminal strips (identifier kind 30). The strips are held in memory; their stream records
// come with the strips themselves.

#include "main/items/memoryonly.h"
#include "main/project/pendingcontainer.h"
#include "main/terminals/terminal.h"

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
};
