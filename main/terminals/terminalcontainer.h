#pragma once

// The project's terminal strips (identifier kind 30), in the order of creation and of the file,
// with an index by id beside the list. The pending base gives only the name and the owner link
// that the project sets with its other containers; the strips and their records are this
// container's own.

#include "main/project/pendingcontainer.h"
#include "main/terminals/terminal.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class CTerminalContainer : public CPendingContainer
{
public:
    CTerminalContainer() : CPendingContainer("CTerminalContainer") {}

    // Takes the strip over; a strip with the id of a held one replaces it.
    CTerminal* Add(std::unique_ptr<CTerminal> pTerminal);
    // The strip with the id, or null.
    CTerminal* GetTerminalByID(std::uint32_t nID) const;
    std::size_t GetCount() const noexcept { return m_terminals.size(); }
    const std::vector<std::unique_ptr<CTerminal>>& GetTerminals() const noexcept
    {
        return m_terminals;
    }

    // Releases the strip's clamps, deletes the clamps that a multi-tier strip keeps free, deletes
    // its drawn tables, gives back its type and destroys the strip; false when there is no strip
    // with the id.
    bool DeleteTerminal(std::uint32_t nID);
    // The strips installed on the surface, in id order.
    std::vector<CTerminal*> GetTerminalOnSurface(const CESurface* pSurface) const;

    // The count, then every strip's record.
    void Save(omemstream& out) const;
    // Throws CVXError when the stream is damaged.
    bool Load(CProjectLoadStruct& ls);

private:
    std::vector<std::unique_ptr<CTerminal>> m_terminals;
    std::unordered_map<std::uint32_t, CTerminal*> m_byID;
};
