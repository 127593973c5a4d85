#include "main/symbols/clampwirecache.h"

#include "main/items/part.h"

const CClampWireCache::CWires& CClampWireCache::Get(std::size_t nSlot, CRCContainer& wires,
                                                    const CPart& part, const QString& sClamp)
{
    if (m_entries.size() <= nSlot)
        m_entries.resize(nSlot + 1);
    CEntry& entry = m_entries[nSlot];
    const CApparatus* pApparatus = part.GetApparatus();
    const std::uint64_t nStamp = wires.GetApparatusWiresStamp(pApparatus);
    if (entry.bFilled && entry.pWires == &wires && entry.pPart == &part &&
        entry.pApparatus == pApparatus && entry.nStamp == nStamp &&
        entry.partGUID == part.GetGUID() && entry.sClamp == sClamp)
        return entry.wires;
    entry.wires.apparatus = wires.GetAAConnectionsAtApparatusClamp(part, sClamp);
    entry.wires.terminals = wires.GetATConnectionsAtApparatusClamp(part, sClamp);
    entry.pWires = &wires;
    entry.pPart = &part;
    entry.pApparatus = pApparatus;
    entry.partGUID = part.GetGUID();
    entry.sClamp = sClamp;
    entry.nStamp = nStamp;
    entry.bFilled = true;
    return entry.wires;
}
