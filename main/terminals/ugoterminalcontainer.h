#pragma once

// The project's terminal-strip tables (identifier kind 26), by value in insertion and load order
// with an index by id: made, found, hit-tested, refreshed and deleted on their sheets, joined to
// lines, saved and loaded as one section of the model stream.

#include "main/items/container/commoncontainer.h"
#include "main/symbols/ugobasecontainer.h"
#include "main/terminals/ugoterminal.h"

#include <cstdint>
#include <vector>

class CDocumentBase;
class CLineBase;
class CMacroObject;
class CProject;
class CPU;
class CSheetBase;
class CTerminal;

class CUGOTerminalContainer : public CUGOBaseContainer,
                              public CCommonContainer<std::uint32_t, CUGOTerminal>
{
public:
    explicit CUGOTerminalContainer(std::int32_t nKind = CUGOTerminal::kKind);
    ~CUGOTerminalContainer() override;

    std::int32_t GetKind() const noexcept { return m_nKind; }

    // A new table with a new id of kind 26 on the sheet at the anchor, stored.
    CUGOTerminal* CreateTable(CSheetBase* pSheet, const CDPoint& anchor, bool bHeaderInFirstColumn,
                              bool bNumbersHorizontal, bool bShowDesignation,
                              bool bShowAppDesignation);
    CUGOTerminal* GetUGOTerminalByID(std::uint32_t nID) const
    {
        return const_cast<CUGOTerminalContainer*>(this)->Find(nID);
    }
    // Lets the lines go from the table (on an open sheet also its host object), registers its
    // removal on a closed sheet, and erases it. False when there is no table with the id.
    // On a circuit diagram the rows' two sides are joined by through lines first.
    bool DeleteTable(std::uint32_t nID, CSheetBase* pSheet = nullptr);
    // Erases the table, its drawing and its sheet untouched; its points let go of it. False
    // when there is no table with the id.
    bool EraseTable(std::uint32_t nID);
    // The tables in container order.
    std::vector<CUGOTerminal*> GetTables() const;

    // The table element under a point: the first point, in container order, within 0.0002 of
    // it among the tables of the sheet (their points of kind 3 for types 1 and 3, else of kind
    // 4). False when there is none.
    struct CHit
    {
        CUGOTerminal* pTable = nullptr;
        CDPointID point;
    };
    bool HitTest(const CSheetBase* pSheet, const CDPoint& point, std::int32_t nType,
                 CHit& hit) const;

    // The tables one of whose rows carries the net; none for a null net.
    std::vector<CUGOTerminal*> GetTablesOfPU(const CPU* pPU);
    bool HasCircuitTableOfPU(const CPU* pPU);
    // The first table of the strip on the sheet, or null.
    CUGOTerminal* FindOnSheet(const CSheetBase* pSheet, const CTerminal* pStrip) const;
    // Whether a table stands on a sheet of the document (same type and id).
    bool HasTableInDocument(const CDocumentBase* pDocument) const;
    // The lines the line reaches through the rows of tables that share its jumper, and through
    // the other tables of the same strip.
    std::vector<CLineBase*> GetLinesThroughTables(const CLineBase* pLine);
    // Recalculates the tables of the sheet (null: the active sheet) and redraws those that
    // changed; true when the rows of one of them changed.
    bool RefreshTablesOnSheet(CSheetBase* pSheet);
    // The zone texts and view names of the tables of the sheet follow their anchors.
    bool RefreshTableViews(CSheetBase* pSheet);
    // The markers of the connection points of the tables the project lists as marked on the
    // sheet are erased; the project's list is emptied.
    void RemoveConnectionMarkers(Draxon::IDocument* pDocument, CProject* pProject,
                                 CSheetBase* pSheet);
    // After the strips are loaded: each table finds its strip by the stored id or, without
    // one, by the strips' table lists; a table without a strip is dropped.
    bool BindTablesToStrips();

    // CCommonContainer
    // Reads one table and stores it; a table whose sheet is gone is read whole and dropped.
    bool LoadItem(CProjectLoadStruct& ls) override;
    // A count beyond the bytes left, or a damaged record, throws CVXError naming the table
    // and takes back what this section added.
    bool Load(CProjectLoadStruct& ls) override;

    // CUGOBaseContainer
    bool SnapToSymbols(CGraphSheet* pSheet, double dTolerance, CDPoint& point) override;
    // Lets the tables of the line's sheet join its ends to their points; the answer of the
    // last of them.
    bool ConnectLine(Draxon::IDocument* pDocument, CLineBase* pLine) override;
    // Tables are not marked under the cursor.
    void ClearPointMarks(Draxon::IDocument* /*pDocument*/, CGraphSheet* /*pSheet*/) override {}
    void TrackCursor(Draxon::IDocument* /*pDocument*/, CGraphSheet* /*pSheet*/,
                     const CDPoint& /*point*/, std::int32_t /*nMode*/,
                     const CPU* /*pNet*/) override
    {
    }
    CUGOBase* FindSymbol(std::uint32_t nID) override { return Find(nID); }
    // Tables whose box comes within 0.0002 of the corners' box.
    std::vector<CUGOBase*> GetSymbolsInRect(CGraphSheet* pSheet, const CDPoint& corner1,
                                            const CDPoint& corner2) override;
    void RecalcBoundsOnSheet(Draxon::IDocument* pDocument, CGraphSheet* pSheet) override;
    // Each table of the sheet leaves its strip's table lists and the container.
    void DeleteSheetSymbols(CGraphSheet* pSheet) override;
    double GetKindValue() const override { return 0.0; }

    CMacroObject* FindMacroObject(std::int32_t nID) const;
    const char* GetName() const noexcept { return "CUGOTerminalContainer"; }

private:
    // The tables whose sheet is the same sheet as the given one, in list order.
    std::vector<CUGOTerminal*> TablesOnSheet(const CSheetBase* pSheet) const;
    // Removes the table's id from the table lists of every strip's table descriptions; a
    // description left without tables goes.
    void RemoveTableFromStrips(std::uint32_t nID);

    std::int32_t m_nKind;
};
