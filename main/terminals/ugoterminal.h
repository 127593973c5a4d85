#pragma once

// A drawn terminal-strip table on a sheet: the strip and the table layout it shows, where it
// stands and whether its drawing is out of date. It draws itself as a host table.

#include "main/nets/geometry/dpoint.h"
#include "main/terminals/drawtable.h"
#include "main/terminals/terminal.h"

#include <QStringList>

#include <array>
#include <cstdint>

class CSheetBase;

class CUGOTerminal : public CDrawTable
{
public:
    // The project's id kind of terminal-strip tables.
    static constexpr std::int32_t kKind = 26;

    CUGOTerminal(std::uint32_t nID, CSheetBase* pSheet, const CDPoint& origin);

    // The sheet the table stands on (any kind of sheet).
    CSheetBase* GetSheet() const noexcept { return m_pSheetBase; }
    // The stored insertion point of the table, on the sheet.
    CDPoint GetOrigin() const override { return m_origin; }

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
    // Rebuilds the cell texts (captions, then one row per clamp row of the layout, from the
    // clamps' table rows) and the title; true when either changed.
    bool RebuildTexts();

    // A host macro object at the origin holding the filled host table; its reference.
    std::uint32_t Draw(Draxon::IDocument* pDocument, bool bBind) override;
    void SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    std::int32_t GetSymbolType() const override { return kTerminalTable; }
    bool IsMarkingShown() const override { return false; }
    // The line network applies its connection rules at the table's points.
    bool NeedsConnectionCheck() const override { return true; }
    // The table's connection points in its own coordinates, numbered from 10001 in the order
    // they were added; the lines at the table end on them.
    static constexpr std::uint32_t kFirstPointID = 10001;
    const std::vector<CDPointID>& GetClampPoints() const override { return m_ConnectionPoints; }
    std::vector<CDPointID> GetMechanicalPoints() const override { return {}; }
    // The outline-point collector over the connection points.
    std::unique_ptr<CUGOPointsBase> CreatePointCollector() override;
    // Appends a connection point with the next id; its id.
    std::uint32_t AddConnectionPoint(const CDPoint& point);
    void ClearConnectionPoints() { m_ConnectionPoints.clear(); }
    bool IsSinglePotential() const override { return false; }
    CDPoint GetClampPoint(std::int32_t /*nClamp*/) const override { return {}; }
    std::vector<CPU*> CollectForClamp(std::int32_t /*nClamp*/) override { return {}; }

    CFontSettings GetTextStyle() const override;
    CDPoint TransformPoint(const CDPoint& point) const override { return point; }
    // The text at the point, turned by 90 degrees in a rotated table.
    void DrawText(Draxon::IDocument* pDocument, std::uint32_t nGroup, double x, double y,
                  const QString& sText, std::int32_t nCode) override;

private:
    CSheetBase* m_pSheetBase;
    CDPoint m_origin;
    CTerminal* m_pTerminal = nullptr;
    std::uint32_t m_nTerminalID = 0;
    CTerminal::GraphTerminal* m_pGraph = nullptr;
    bool m_bModified = false;
    std::vector<CDPointID> m_ConnectionPoints;
};
