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
#include <optional>
#include <utility>
#include <vector>

class CClamp;
class CConPoint;
class CLineBase;
class CProject;
class CSimpleLine;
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
    // Library attribute key of the host point objects of the connection points (the table's
    // id the second key, the point's id the value).
    static constexpr std::int32_t kPointAttributeKey = 3;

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
    // The line network applies its connection rules at the table's points.
    bool NeedsConnectionCheck() const override { return true; }
    const std::vector<CDPointID>& GetClampPoints() const override { return m_lstPointsID; }
    // The second point list of a table is always empty.
    std::vector<CDPointID> GetMechanicalPoints() const override { return m_lstSecondPoints; }
    // The outline-point collector over the connection points.
    std::unique_ptr<CUGOPointsBase> CreatePointCollector() override;
    bool IsSinglePotential() const override { return false; }
    // The sheet point of the connection point with the id; (0, 0) when there is none.
    CDPoint GetClampPoint(std::int32_t nClamp) const override;
    // The net of the clamp in the row of the point with the id: one or none.
    std::vector<CPU*> CollectForClamp(std::int32_t nClamp) override;
    // The nearest connection point closer than the maximum: the point moves onto it and the
    // distance is answered; -1 when there is none.
    double SnapToClamp(double dMaximum, CDPoint& point) override;
    // The markers of the table's points while a command runs: plain points in one macro, points
    // coloured by their external connections in another.
    bool DrawConnectionMarkers(Draxon::IDocument* pDocument, std::int32_t nMode,
                               bool bCheckConnections, const CPU* pNet) override;

    // Drawing. A new host macro object with the grid, the jumpers, one tagged point object per
    // connection point, the designation text and the marking; its reference.
    std::uint32_t Draw(Draxon::IDocument* pDocument, bool bBind) override;
    // Rebuilds a drawn table inside its macro object, which keeps its reference (a table never
    // drawn is drawn anew); 0 for a table without host object.
    std::uint32_t Rebuild(Draxon::IDocument* pDocument) override;
    // A reference of 0xFFFFFFFF stands for the table's own.
    void SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    // Takes the host's placement: anchor and designation text keep their place in the macro
    // object that the host moved or turned.
    void UpdatePlacement(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    // Text style 15 of the sheet's document.
    CFontSettings GetTextStyle() const override;
    CDPoint TransformPoint(const CDPoint& point) const override { return point; }
    // The text at the point, turned by 90 degrees in a rotated table.
    void DrawText(Draxon::IDocument* pDocument, std::uint32_t nGroup, double x, double y,
                  const QString& sText, std::int32_t nCode) override;
    // The point turned about the anchor by a quarter turn in a turned table, rounded to two
    // decimals; with bSheetCoordinates the point is the table's own and the anchor the sheet's.
    CDPoint TurnAboutAnchor(const CDPoint& point, bool bSheetCoordinates) const;
    // Hot point 0 is the insertion point, 1 the designation text; other kinds answer false.
    bool GetHotPoint(std::int32_t nKind, double& x, double& y, QString& sText) const;
    bool GetHotPointName(std::int32_t nKind, QString& sText) const;
    // Moving the text moves its one host object; moving the insertion point moves the macro
    // object, and anchor and text follow.
    bool MoveHotPoint(std::int32_t nKind, const CDPoint& point);
    // From the anchor to hot point 0: the in-side edge at the middle of the first row (of the
    // header while the table has no points).
    CDPoint GetInsertionOffset() const;
    CDPoint GetInsertionOffsetWithPoints() const;
    // Anchor and designation text move by the header height when the header is hidden or shown.
    void ShiftForHeader(bool bHeaderWasShown);
    void DrawDesignationText(std::uint32_t nReference);
    void ApplyDesignationTextStyle();
    void DrawConnectionPointObjects(Draxon::IDocument* pDocument, std::uint32_t nReference);
    // The strip's jumpers: brackets beside the in-side (view 1), or marks and segments in the
    // jumper column (view 2) or by tier (view 3).
    void DrawJumpersView1(Draxon::IDocument* pDocument, std::uint32_t nReference);
    void DrawJumpersView2(Draxon::IDocument* pDocument, std::uint32_t nReference);
    void DrawJumpersView3(Draxon::IDocument* pDocument, std::uint32_t nReference);
    // Moves the point by the offset across the rows and draws a jumper mark there.
    void DrawJumperMark(Draxon::IDocument* pDocument, std::uint32_t nReference, CDPoint& point,
                        double dOffset);
    void DrawJumperSegment(Draxon::IDocument* pDocument, std::uint32_t nReference, const CDPoint& p,
                           const CDPoint& q);
    // The zone text of the anchor; empty where the host gives none.
    void UpdateLocationText();
    // The name of the sheet view holding the anchor; "1" outside every view.
    void UpdateViewName();
    // Above 0 while a table draw redraws the host's current object.
    static int DrawNesting();

    // Connection points: two per row (in-side 10001 + 2(r - 1), out-side the next id) and a
    // record per row with both points and the row clamp's net.
    void RecalcConnectionPoints();
    // The points with their ids rebuilt from the connection points.
    const std::vector<CDPointID>& RenumberConnectionPoints();
    // The row (from 1) of the point with the id; -1 for none.
    std::int32_t GetRowOfPoint(std::uint32_t nID) const;
    CClamp* GetClampAtPoint(std::uint32_t nID) const;
    // The table's point that coincides with the sheet point.
    std::optional<CDPointID> FindPointAt(const CDPoint& point) const;
    std::uint32_t GetPointIdAt(const CDPoint& point) const;
    // Whether the clamp at the point is wired to an apparatus on the far side of the drawing.
    bool HasExternalConnection(const CPU* pNet, std::uint32_t nID) const;
    // Whether more than one row carries the net.
    bool HasSharedNet(const CPU* pNet) const;
    // Whether the line ends on a point of a row that its wire's net may take.
    bool LineEndsAtPoint(const CLineBase& line, const CDPoint& point) const;
    bool IsAnyPointConnected() const;
    // The lines at the point when its connection point is attached to this table.
    void CollectLinesAtPoint(std::uint32_t nID, std::vector<CLineBase*>& lines) const;
    // Symbols and their points, visited or still to follow.
    using SymbolPoints = std::vector<std::pair<CUGOBase*, CDPointID>>;
    // The lines a net continues in through the point: those at the row's other point, or with a
    // net at every point of it here and on the other tables of the strip; circuit symbols of
    // the net still to follow go to the pending list.
    std::vector<CLineBase*> GetJoinedLines(const CDPointID& point, SymbolPoints& pending,
                                           SymbolPoints& visited);
    // Lets go of the lines of other nets and, on circuit sheets, joins the lines at both sides
    // of a row by a through line. Nothing while the table is in transfer.
    void SyncLineAttachments(std::vector<CLineBase*>* pCreatedLines = nullptr,
                             std::vector<CDPointID>* pReportedPoints = nullptr);
    CSimpleLine* CreateThroughLine(CConPoint& inSide, CConPoint& outSide);
    // Connection points at the rows that hold lines but no symbol lose their attachments.
    void ClearFreePointAttachments();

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
    bool IsTurned() const;
    CProject* GetProject() const;
    bool IsAttachedHere(const CConPoint* pPoint) const;
    double EffectiveHeaderHeight() const;
    // The points with their ids in sheet coordinates.
    std::vector<CDPointID> SheetPoints() const;
    // Per row, the point the jumper drawings start from, in the table's own coordinates.
    std::vector<CDPoint> JumperRowPoints(bool bAlongAnchor) const;
    void DrawGridInto(std::uint32_t nReference);
    void DrawJumpers(Draxon::IDocument* pDocument, std::uint32_t nReference);
    template <class Offset>
    void DrawJumperMarks(Draxon::IDocument* pDocument, std::uint32_t nReference,
                         const JumperGroup& jumper, const Offset& offset);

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
