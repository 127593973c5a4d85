#pragma once

// The wires the wire container gave for each clamp of a symbol, kept from one refresh to the
// next: a clamp asks the container again only when the container reports a change of wires at
// the clamp's apparatus, or when the clamp now stands for another part or clamp name. Only the
// wires are kept; the texts built from them are built again every time. A copy of a symbol
// starts with nothing kept.

#include "main/nets/rccontainer.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <vector>

class CApparatus;
class CPart;

class CClampWireCache
{
public:
    struct CWires
    {
        CRCContainer::ApparatusRecords apparatus;
        CRCContainer::TerminalRecords terminals;
    };

    CClampWireCache() = default;
    CClampWireCache(const CClampWireCache&) noexcept {}
    CClampWireCache& operator=(const CClampWireCache&) noexcept
    {
        m_entries.clear();
        return *this;
    }

    // The apparatus-apparatus and apparatus-terminal wires at the clamp of the part; nSlot is
    // the clamp's place among the symbol's clamps.
    const CWires& Get(std::size_t nSlot, CRCContainer& wires, const CPart& part,
                      const QString& sClamp);

private:
    struct CEntry
    {
        const CRCContainer* pWires = nullptr;
        const CPart* pPart = nullptr;
        const CApparatus* pApparatus = nullptr;
        QUuid partGUID;
        QString sClamp;
        std::uint64_t nStamp = 0;
        bool bFilled = false;
        CWires wires;
    };
    std::vector<CEntry> m_entries;
};
