#pragma once

// A terminal strip's table placed on a sheet: one table description of one strip, drawn as a
// host macro object with a title, a header row, a row per clamp, the jumpers and a connection
// point on each side of every row. The project's table container holds the tables by value.

#include "main/items/apparatusmarking.h"
#include "main/items/container/commoncontaineritembase.h"
#include "main/items/textfields/textfieldvaluepoint.h"
#include "main/nets/geometry/dpoint.h"
#include "main/nets/geometry/dpointid.h"
#include "main/terminals/drawtable.h"
#include "main/terminals/terminal.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

class CLineBase;
class CPU;
class CSheetBase;
class CUGOTerminal;
class CUGOTerminalContainer;
class CFontSettings;
template <class K, class T>
class CCommonContainer;

class CUGOTerminal : public CDrawTable,
                     public CCommonContainerItemBase<CCommonContainer<std::uint32_t, CUGOTerminal>>
{
public:
    // The project's id kind of terminal-strip tables.
    static constexpr std::int32_t kKind = 26;
    // The library attribute value of the designation text inside the table's macro object.
    static constexpr std::int32_t kTitleAttribute = 3;
    // The table's connection points are numbered from here, two per row.
    static constexpr std::uint32_t kFirstPointID = 10001;
    // Bit of the host flags: the table has been drawn into the host at least once.
    static constexpr std::uint16_t kDrawnFlag = 1;

    // A row's two connection points (in-side first, sheet millimetres) and its clamp's net.
    struct CConnection
    {
        std::vector<CDPoint> m_points;
        CPU* m_pPU = nullptr;
    };

    CUGOTerminal(CUGOTerminalContainer* pContainer, std::uint32_t nID, CSheetBase* pSheet);
    // A new table at the anchor; its designation text takes text style 20 of the sheet's
    // document, placed above the table.
    CUGOTerminal(CUGOTerminalContainer* pContainer, std::uint32_t nID, CSheetBase* pSheet,
                 const CDPoint& anchor, bool bHeaderInFirstColumn, bool bNumbersHorizontal,
                 bool bShowDesignation, bool bShowAppDesignation);
    // What the container stores: placement, display and marking; not the strip id, the table
    // description, the point lists, the jumper names, the connections or the change marks.
    CUGOTerminal(const CUGOTerminal& other);
    CUGOTerminal& operator=(const CUGOTerminal&) = delete;
    ~CUGOTerminal() override;

    // Record of the project stream: always the current layout; reads the layout of the stream's
    // version. A table whose sheet is gone is read to its end and answers false. Throws
    // CVXError when the record is cut short or damaged.
    void Save(omemstream& out) const;
    bool Load(CProjectLoadStruct& ls);

    // The container's index follows the new id.
    void SetID(std::uint32_t nID) override;

    CUGOTerminalContainer* GetOwnerContainer() const noexcept { return m_pOwnerContainer; }
    // The sheet the table stands on.
    CSheetBase* GetSheet() const noexcept { return m_pSheetBase; }

    CTerminal* GetTerminal() const noexcept { return m_pTerminal; }
    void SetTerminal(CTerminal* pTerminal) noexcept { m_pTerminal = pTerminal; }
    std::uint32_t GetTerminalID() const noexcept { return m_nTerminalID; }
    void SetTerminalID(std::uint32_t nID) noexcept { m_nTerminalID = nID; }
    CTerminal::GraphTerminal* GetGraph() const noexcept { return m_pGraph; }
    void SetGraph(CTerminal::GraphTerminal* pGraph) noexcept { m_pGraph = pGraph; }

    // Set when a display option or what the table shows changed; the next RecalcData reports
    // a change and clears it.
    bool IsModified() const noexcept { return m_bModified != 0; }
    void SetModified(bool bModified = true) noexcept { m_bModified = bModified ? 1 : 0; }
    bool IsOrientationChanged() const noexcept { return m_bOrientationChanged != 0; }
    void SetOrientationChanged(bool b) noexcept { m_bOrientationChanged = b ? 1 : 0; }
    bool AreRowsChanged() const noexcept { return m_bRowsChanged != 0; }

    // The stored show-apparatus-designation flag (IsMarkingShown also honours the sheet).
    bool GetShowAppDesignation() const noexcept { return m_bShowAppDesignation != 0; }
    void SetShowAppDesignation(bool b) noexcept { m_bShowAppDesignation = b ? 1 : 0; }

    const CDPoint& GetAnchor() const noexcept { return m_Anchor; }
    // Stores the anchor rounded to two decimals.
    void SetAnchor(const CDPoint& point);
    CDPoint GetOrigin() const override { return m_Anchor; }

    const QString& GetLocationText() const noexcept { return m_strLocation; }
    const QString& GetViewName() const noexcept { return m_strViewName; }
    CApparatusMarking& GetMarking() noexcept { return m_Marking; }
    CTextFieldValuePoint& GetDesignationText() noexcept { return m_Designation; }
    const std::vector<QString>& GetJumperNames() const noexcept { return m_lstJumperNames; }
    const std::vector<CDPoint>& GetConnectionPoints() const noexcept
    {
        return m_lstConnectionPoints;
    }
    const std::vector<CConnection>& GetConnections() const noexcept { return m_lstConnections; }

    // Contents. Recomputes title, rows and jumper names from the strip; true when the table
    // must be redrawn. False, changing nothing, while no strip is bound.
    bool RecalcData();
    // The titles of the format's shown columns, in column order.
    QStringList GetHeaderRow() const;
    // The clamp's text of the column kind, with a '#' doubled at its first occurrence.
    static QString GetColumnText(const std::map<std::int32_t, QString>& cells, std::int32_t nKind);
    // Sets the change mark of the nets of the clamps whose row moved between the two lists of
    // clamp ids (the longer first).
    void MarkMovedRowNets(const std::vector<std::uint32_t>& longer,
                          const std::vector<std::uint32_t>& shorter) const;
    // The other rows with the jumper of the row (from 0), in row order; none for a row without.
    void GetRowsWithSameJumper(std::int32_t nRow, std::vector<std::int32_t>& rows) const;
    // The strip's two marking texts into the designation marking, drawn into the active
    // document.
    void RefreshTextFields();
    // Text styles 21, 22 and 27 go to the format's column, row and row-cell fonts.
    void SetFormatTextStyle(const CFontSettings& style, std::int32_t nStyle);

    // CUGOBase
    // Never on a circuit-diagram sheet: the flag is cleared there.
    bool IsMarkingShown() const override;
    std::int32_t GetSymbolType() const override { return kTerminalTable; }
    const std::vector<CDPointID>& GetClampPoints() const override { return m_lstPointsID; }
    // The second point list of a table is always empty.
    std::vector<CDPointID> GetMechanicalPoints() const override { return m_lstSecondPoints; }
    // The outline-point collector over the connection points.
    std::unique_ptr<CUGOPointsBase> CreatePointCollector() override;
    bool IsSinglePotential() const override { return false; }
    CDPoint GetClampPoint(std::int32_t /*nClamp*/) const override { return {}; }
    std::vector<CPU*> CollectForClamp(std::int32_t /*nClamp*/) override { return {}; }

    // Drawing.
    std::uint32_t Draw(Draxon::IDocument* pDocument, bool bBind) override;
    // A reference of 0xFFFFFFFF stands for the table's own.
    void SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    CFontSettings GetTextStyle() const override;
    CDPoint TransformPoint(const CDPoint& point) const override { return point; }
    // The text at the point, turned by 90 degrees in a rotated table.
    void DrawText(Draxon::IDocument* pDocument, std::uint32_t nGroup, double x, double y,
                  const QString& sText, std::int32_t nCode) override;

    // Appends a connection point with the next id; its id.
    std::uint32_t AddConnectionPoint(const CDPoint& point);
    void ClearConnectionPoints() { m_lstPointsID.clear(); }

    // The header stands in the first column: the table is turned by 90 degrees about its
    // anchor and rows run to the right.
    std::uint8_t m_bHeaderInFirstColumn = 0;
    // With the header in the first column: the serial-number cells are written horizontally.
    std::uint8_t m_bNumbersHorizontal = 1;
    std::uint8_t m_bShowDesignation = 1;
    std::uint16_t m_nHostFlags = 0;

private:
    CUGOTerminalContainer* m_pOwnerContainer;
    std::vector<CDPointID> m_lstPointsID;
    std::vector<CDPointID> m_lstSecondPoints;
    CTerminal* m_pTerminal = nullptr;
    std::uint32_t m_nTerminalID = 0;
    CTerminal::GraphTerminal* m_pGraph = nullptr;
    QString m_strLocation;
    QString m_strViewName;
    CApparatusMarking m_Marking;
    CSheetBase* m_pSheetBase;
    std::uint8_t m_bModified = 0;
    mutable std::uint8_t m_bShowAppDesignation = 1;
    std::uint8_t m_bOrientationChanged = 0;
    std::uint8_t m_bRowsChanged = 0;
    std::int32_t m_nTitleAttribute = kTitleAttribute;
    CTextFieldValuePoint m_Designation;
    std::vector<QString> m_lstJumperNames;
    std::vector<CDPoint> m_lstConnectionPoints;
    std::vector<CConnection> m_lstConnections;
    CDPoint m_Anchor;
};
