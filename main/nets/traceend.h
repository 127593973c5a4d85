#pragma once

// One end of a node's trace: an apparatus clamp or a terminal clamp. Both sides of a terminal
// clamp are one end of the trace.

#include "main/nets/realconnectionbase.h"

#include <QString>

#include <cstdint>
#include <vector>

class CTraceEnd
{
public:
    static constexpr std::int32_t kApparatus = 0;
    static constexpr std::int32_t kTerminal = 1;

    CTraceEnd() = default;
    explicit CTraceEnd(const CRealConnectionBase::CCOA& end) : m_nKind(kApparatus), m_apparatus(end)
    {
    }
    explicit CTraceEnd(const CRealConnectionBase::CCOT& end) : m_nKind(kTerminal), m_terminal(end)
    {
    }

    std::int32_t GetKind() const noexcept { return m_nKind; }
    const CRealConnectionBase::CCOA& GetApparatusEnd() const noexcept { return m_apparatus; }
    const CRealConnectionBase::CCOT& GetTerminalEnd() const noexcept { return m_terminal; }
    // The other side of the same clamp: 1 for side 0, else 0.
    void TurnSide()
    {
        m_terminal = {m_terminal.GetClamp(), std::uint8_t(m_terminal.GetSide() == 0 ? 1 : 0)};
    }

    // Same kind; the same apparatus clamp, or the same terminal clamp whatever the side.
    bool operator==(const CTraceEnd& other) const;
    QString GetText() const;

private:
    std::int32_t m_nKind = -1;
    CRealConnectionBase::CCOA m_apparatus;
    CRealConnectionBase::CCOT m_terminal;
};

using CTracePath = std::vector<CTraceEnd>;

// An apparatus end of a node taken from the schematic, with the description flag of the symbol
// that carries the clamp.
struct CSchemeApparatusEnd
{
    std::int32_t nDescriptionFlag = 0;
    CRealConnectionBase::CCOA end;
};

// The clamp that a terminal-strip table shows in a row, and the table's id.
struct CTerminalTableRef
{
    CClamp* pClamp = nullptr;
    std::uint32_t nTableID = 0;
};

struct CApparatusEndGroup
{
    CPart* pPart = nullptr;
    std::vector<CRealConnectionBase::CCOA> ends;
};
