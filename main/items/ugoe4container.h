#pragma once

// Connection-diagram symbols of a project (identifier kind 32), keyed by their identifier:
// adding and deleting them, saving and loading them with the project, the lookups the model
// makes among them, the refresh of the active connection sheet, the symbols waiting for a redraw
// and the refresh of their descriptions from the component database.

#include "main/items/container/commoncontainer.h"
#include "main/symbols/holders/tfholderdb.h"
#include "main/symbols/ugobasecontainer.h"
#include "main/symbols/ugoe4.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class CApparatus;
class CMacroObject;
class CSheetBase;

class CUGOE4Container : public CUGOBaseContainer, public CCommonContainer<std::uint32_t, CUGOE4>
{
public:
    static constexpr int kIDKind = 32;

    // A clamp answered by FindClampPointAt: its symbol, sheet point and number.
    struct CClampAtPoint
    {
        CUGOE4* pSymbol = nullptr;
        CDPoint point;
        std::uint32_t nClamp = 0;
    };
    // Wire-type texts counted by the address links, each with its counters.
    using WireTypeRegister = std::map<QString, std::map<bool, std::int32_t>, CCp1251NameLess>;

    CUGOE4Container() : CUGOBaseContainer(kIDKind) {}
    // Symbols give their description uses back while they are destroyed: they go first.
    ~CUGOE4Container() override { ClearItems(); }

    CUGOE4* Add(const CUGOE4& symbol);
    // A stored symbol with the prepared one's identifier, sheet, base point and description,
    // then every other value of it.
    CUGOE4* CreateUGO(const CUGOE4& prepared);
    // Removes the symbol (and with bDeleteDrawing its drawing, now on the active sheet, else
    // when its sheet is next opened), and its apparatus when that has no symbol left; false
    // when there is none.
    bool DeleteUGO(std::uint32_t nID, bool bDeleteDrawing);
    void Erase(iterator pos) override;

    // Reads one symbol. One whose sheet, description or apparatus is missing has been read to
    // its end and reported by the symbol: it is dropped. Throws CVXError on a damaged record.
    bool LoadItem(CProjectLoadStruct& ls) override;
    // A damaged section refuses the load: CVXError, with nothing of it kept.
    bool Load(CProjectLoadStruct& ls) override;

    // CUGOBaseContainer
    bool SnapToSymbols(CGraphSheet* pSheet, double dTolerance, CDPoint& point) override;
    // True when any symbol of the line's connection sheet took the line.
    bool ConnectLine(Draxon::IDocument* pDocument, CLineBase* pLine) override;
    void ClearPointMarks(Draxon::IDocument* pDocument, CGraphSheet* pSheet) override;
    // Not on circuit sheets: marks the clamps of the symbol under the cursor.
    void TrackCursor(Draxon::IDocument* pDocument, CGraphSheet* pSheet, const CDPoint& point,
                     std::int32_t nMode, const CPU* pNet) override;
    CUGOBase* FindSymbol(std::uint32_t nID) override { return Find(nID); }
    std::vector<CUGOBase*> GetSymbolsInRect(CGraphSheet* pSheet, const CDPoint& corner1,
                                            const CDPoint& corner2) override;
    void RecalcBoundsOnSheet(Draxon::IDocument* pDocument, CGraphSheet* pSheet) override;
    void DeleteSheetSymbols(CGraphSheet* pSheet) override;
    double GetKindValue() const override { return 0.0; }

    // Only builds the lazy index, so the project may ask from its const lookup.
    CMacroObject* FindMacroObject(std::int32_t nID) const
    {
        return const_cast<CUGOE4Container*>(this)->Find(std::uint32_t(nID));
    }
    const char* GetName() const noexcept { return "CUGOE4Container"; }

    // Lookups; lists keep the container's order.
    // The stored symbols of the sheet.
    std::vector<CUGOE4*> SymbolsOnSheet(const CSheetBase* pSheet);
    // The first symbol clamp of the sheet within 0.0002 of the point (clamps for line types 1
    // and 3, mechanical points otherwise).
    bool FindClampPointAt(CGraphSheet* pSheet, const CDPoint& point, std::int32_t nLineType,
                          CClampAtPoint& found);
    // The first symbol of the sheet whose outermost apparatus is the apparatus.
    CUGOE4* FindApparatusOnSheet(const CSheetBase* pSheet, const CApparatus& apparatus);
    std::size_t GetUGOsOfApparatus(std::uint32_t nApparatus, std::vector<CUGOE4*>& symbols);
    // The symbols of the apparatus with the designation text; with a symbol only those of its
    // description.
    std::vector<CUGOE4*> GetUGOsByBCO(const CApparatus* pApparatus, const QString& sText,
                                      const CUGOE4* pSymbol);
    std::vector<CUGOE4*> GetUGOsByDescription(const QUuid& guid);
    // Per symbol of an apparatus of the description, its own description's GUID.
    std::vector<QUuid> GetUGODescriptionsOfAppDescription(const QUuid& guid);
    // The clamp numbers of the description at which any of its symbols has a line attached,
    // each once, in the description's order.
    std::vector<std::uint32_t> GetConnectedClampNumbers(const QUuid& guid);

    // Re-reads the connection-diagram descriptions from the component database, refusing those
    // whose connected clamps would not stay; fills the project's two lists.
    void UpdateDescriptions();
    // Lets the symbols of the updated descriptions take them: redrawn now when they lie on the
    // given sheet, else put on the pending list.
    void ApplyDescriptionUpdates(Draxon::IDocument* pDocument, CGraphSheet* pSheet);
    // Refreshes the symbols of the active connection sheet into its document.
    void RefreshAll();

    // Symbols whose drawing is out of date until their sheet is next opened.
    const std::vector<std::uint32_t>& GetPendingRedraws() const { return m_pending; }
    void AddPendingRedraw(std::uint32_t nID);
    void RemovePendingRedraw(std::uint32_t nID) { std::erase(m_pending, nID); }
    // Redraws the pending symbols that lie on the sheet and still need it; others stay listed.
    void RedrawPendingOnSheet(Draxon::IDocument* pDocument, const CSheetBase* pSheet);

    const WireTypeRegister& GetWireTypes() const { return m_wireTypes; }
    void CountWireType(const QString& sKey);

    // A stored symbol's apparatus, description or designation changed.
    void InvalidateLookups() { m_bLookupsValid = false; }
    std::uint32_t GetMarkedSymbol() const { return m_nMarked; }

private:
    using SheetKey = std::pair<std::uint32_t, std::uint32_t>;
    static SheetKey KeyOfSheet(const CSheetBase& sheet);
    void EnsureLookups();

    std::uint32_t m_nMarked = 0;
    std::vector<std::uint32_t> m_pending;
    WireTypeRegister m_wireTypes;
    bool m_bLookupsValid = false;
    std::map<std::uint32_t, std::vector<CUGOE4*>> m_byApparatus;
    std::map<QUuid, std::vector<CUGOE4*>, CGuidLess> m_byDescription;
    std::map<SheetKey, std::vector<CUGOE4*>> m_bySheet;
};
