#pragma once

// A drawn terminal-strip table on a sheet: the strip and the table layout it shows, where it
// stands and whether its drawing is out of date.

#include "main/nets/geometry/dpoint.h"
#include "main/terminals/terminal.h"

#include <QStringList>

#include <cstdint>

class CSheetBase;

class CUGOTerminal
{
public:
    // The project's id kind of terminal-strip tables.
    static constexpr std::int32_t kKind = 26;

    CUGOTerminal(std::uint32_t nID, CSheetBase* pSheet, const CDPoint& origin);
    CUGOTerminal(const CUGOTerminal&) = delete;
    CUGOTerminal& operator=(const CUGOTerminal&) = delete;
    virtual ~CUGOTerminal() = default;

    std::uint32_t GetID() const noexcept { return m_nID; }
    CSheetBase* GetSheet() const noexcept { return m_pSheet; }
    // The stored insertion point of the table.
    const CDPoint& GetOrigin() const noexcept { return m_origin; }

    CTerminal* GetTerminal() const noexcept { return m_pTerminal; }
    void SetTerminal(CTerminal* pTerminal) noexcept { m_pTerminal = pTerminal; }
    std::uint32_t GetTerminalID() const noexcept { return m_nTerminalID; }
    void SetTerminalID(std::uint32_t nID) noexcept { m_nTerminalID = nID; }
    CTerminal::GraphTerminal* GetGraph() const noexcept { return m_pGraph; }
    void SetGraph(CTerminal::GraphTerminal* pGraph) noexcept { m_pGraph = pGraph; }

    // Set: the drawing no longer shows the model and is redrawn when its sheet is next shown.
    bool IsModified() const noexcept { return m_bModified; }
    void SetModified(bool bModified = true) noexcept { m_bModified = bModified; }

    // Set: the table is drawn rotated, its header standing in the first column.
    std::uint8_t m_bHeaderInFirstColumn = 0;
    std::uint8_t m_bNumbersHorizontal = 0;
    // The placement flags the table was created with.
    std::array<bool, 4> m_flags{};

    // The captions of the layout's visible columns, in column order.
    QStringList GetVisibleCaptions() const;

private:
    std::uint32_t m_nID;
    CSheetBase* m_pSheet;
    CDPoint m_origin;
    CTerminal* m_pTerminal = nullptr;
    std::uint32_t m_nTerminalID = 0;
    CTerminal::GraphTerminal* m_pGraph = nullptr;
    bool m_bModified = false;
};
