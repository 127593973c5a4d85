#pragma once

// Circuit-diagram symbols of a project (identifier kind 5), keyed by their identifier: adding and
// deleting them, saving and loading them with the project, the questions the model asks about
// them as a whole, and the refresh of their descriptions from the component database.

#include "main/items/container/commoncontainer.h"
#include "main/lines/sheetindex.h"
#include "main/symbols/clampends.h"
#include "main/symbols/ugobasecontainer.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3index.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <map>
#include <vector>

class CGraphSheet;
class CMacroObject;
class CPU;
class CSheetBase;

namespace Draxon {
class IDocument;
}

class CUGOE3Container : public CUGOBaseContainer, public CCommonContainer<std::uint32_t, CUGOE3>
{
public:
    static constexpr int kIDKind = 5;

    // A clamp answered by FindClampAtPoint: its symbol, sheet point and number.
    struct CClampAtPoint
    {
        CUGOE3* pSymbol = nullptr;
        CDPoint point;
        std::uint32_t nPoint = 0;
    };
    // A clamp of a symbol on a net: the apparatus part of its number and its name.
    using CClampOnNet = std::pair<CPart*, QString>;

    CUGOE3Container() : CUGOBaseContainer(kIDKind), m_places(kSymbolCell, &BoxOfSymbol) {}
    // Symbols give their description uses back while they are destroyed: they go first.
    ~CUGOE3Container() override { ClearItems(); }

    // Stores a copy and enters it in the lookups.
    CUGOE3* Add(const CUGOE3& symbol);
    // A new symbol with the source's identifier, sheet, base point and description; copyAll
    // copies every value, otherwise the designation is handed over as well.
    CUGOE3* Add(CUGOE3* pSource, bool bCopyAll);
    // A new symbol of the description placed at the point; orientation 0 keeps the default.
    CUGOE3* AddUGO(CGraphSheet* pSheet, CUGOE3Description* pDescription, const CDPoint& point,
                   std::int32_t nOrientation);
    // Removes the symbol (and with bRemoveDrawing its host object), and an apparatus that was
    // to go with its last symbol; false when there is none.
    bool Delete(Draxon::IDocument* pDocument, std::uint32_t nID, bool bRemoveDrawing);
    std::uint32_t NewID();
    void Erase(iterator pos) override;

    // Reads one symbol. One whose sheet, description or apparatus is missing has been read to
    // its end and reported by the symbol: it is dropped. Throws CVXError on a damaged record.
    bool LoadItem(CProjectLoadStruct& ls) override;
    // The project reads on after this section, so a count beyond the bytes left throws
    // CVXError instead of leaving the rest of the stream misread.
    bool Load(CProjectLoadStruct& ls) override;

    // CUGOBaseContainer
    bool SnapToSymbols(CGraphSheet* pSheet, double dTolerance, CDPoint& point) override;
    // True when any symbol of the line's sheet took the line.
    bool ConnectLine(Draxon::IDocument* pDocument, CLineBase* pLine) override;
    void ClearPointMarks(Draxon::IDocument* pDocument, CGraphSheet* pSheet) override;
    // Only on circuit diagrams: marks the clamps of the symbol nearest the point.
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
        return const_cast<CUGOE3Container*>(this)->Find(std::uint32_t(nID));
    }
    const char* GetName() const noexcept { return "CUGOE3Container"; }

    // Queries; lists keep the container's order.
    // The symbols of the apparatus; with bRoot those whose outermost apparatus it is.
    std::size_t GetSymbolsOfApparatus(std::uint32_t nApparatus, std::vector<CUGOE3*>& symbols,
                                      bool bRoot);
    std::size_t GetSymbolsOfApparatusDescription(const QUuid& guid, std::vector<CUGOE3*>& symbols,
                                                 bool bRoot);
    std::vector<CUGOE3*> GetSymbolsByDescription(const QUuid& guid);
    std::vector<CUGOE3*> GetSymbolsByImage(const QUuid& image);
    std::size_t GetSymbolsWithoutApparatus(std::vector<CUGOE3*>& symbols);
    // Appends the symbols whose designation has the position code; the number appended.
    std::size_t GetSymbolsByDesignationCode(std::vector<CUGOE3*>& symbols, const QString& sCode,
                                            bool bWithoutApparatusOnly);
    // The symbols whose designation's indexed text is the text, in container order; with a
    // symbol only the stored one of its identifier, and only while it shows an equal
    // description.
    std::vector<CUGOE3*> GetSymbolsByIndexedText(const QString& sText, const CUGOE3* pSymbol);
    CUGOE3* FindByDescriptionDesignationAndClamps(const QUuid& guid, const QString& sCode,
                                                  const QStringList& clampNames);
    // The distinct nets at the clamps of the symbol's image, in its order.
    std::vector<CPU*> GetNetsOfSymbol(CUGOE3& symbol);
    // Per single-potential symbol with an apparatus, its clamps on the net.
    std::vector<std::vector<CClampOnNet>> GetClampsOnNet(const CPU& net);
    // The first symbol of the sheet with a clamp (types 1 and 3) or mechanical point at the
    // point.
    bool FindClampAtPoint(CGraphSheet* pSheet, const CDPoint& point, std::int32_t nType,
                          CClampAtPoint& found);
    // The clamps at the point, at most three: empty when a fourth lies there.
    std::vector<CSymbolClampRef> GetClampsAtPoint(CGraphSheet* pSheet, const CDPoint& point);
    // Same length and every reference of the first in the second; both lists are emptied.
    static bool SameClampReferences(std::vector<CSymbolClampRef>& first,
                                    std::vector<CSymbolClampRef>& second);
    // The clamp numbers of the description (as the last of its symbols holds it) at which any
    // of its symbols has a line end attached, each once, in the description's order.
    std::vector<std::uint32_t> ClampNumbersInUse(const QUuid& guid);

    // Lines and selection.
    // False, with a message, when a line from a to b would join through a single-potential
    // symbol a node with a grounding symbol and one with a chassis symbol.
    bool CanJoinAtSymbols(CGraphSheet* pSheet, const CDPoint& a, const CDPoint& b);
    // Adds to the host selection the symbols and lines plugged onto the selected symbols.
    void SelectPlugInPartners(Draxon::IDocument* pDocument);
    void CollectPlugInPartners(CUGOE3& symbol, CGraphSheet* pSheet,
                               std::map<std::uint32_t, CUGOE3*>& symbols,
                               std::map<std::uint32_t, CLineBase*>& lines);
    // Ends the highlighting of the clamps that the project lists, on the sheet, and empties
    // the list.
    void ClearClampHighlights(Draxon::IDocument* pDocument, CProject* pProject,
                              CGraphSheet* pSheet);

    // Gives the symbol and the symbols drawn with it the designation, renumbering the
    // designations it leaves and joins unless told to skip that.
    void SetDesignation(CUGOE3& symbol, const CBCO& designation, bool bSkipRenumbering);
    // A stored symbol's designation, apparatus or description changed.
    void OnSymbolChanged(const CUGOE3& symbol) { m_index.Update(&symbol); }
    // A stored symbol's sheet or box changed.
    void OnSymbolPlaceChanged(CUGOE3& symbol) { m_places.Update(&symbol); }

    // Refreshes the project's circuit-symbol descriptions from the component database, keeping
    // those whose connected clamps would move.
    void RefreshDescriptions();
    // Lets the symbols of the refreshed descriptions take them: redrawn now when they lie on the
    // given sheet of a document, otherwise put on the waiting list. Empties both GUID lists.
    void ApplyRefreshedDescriptions(Draxon::IDocument* pDocument, CGraphSheet* pSheet);

    // Symbols whose texts changed while they could not be redrawn.
    const std::vector<std::uint32_t>& GetWaitingList() const { return m_waiting; }
    void AddWaiting(std::uint32_t nID);
    void RemoveWaiting(std::uint32_t nID);
    // Redraws the waiting symbols that lie on the sheet and takes them off the list.
    void RedrawWaitingOnSheet(Draxon::IDocument* pDocument, const CSheetBase* pSheet);
    // The symbol whose clamps the cursor tracking marked, 0 when none.
    std::uint32_t GetMarkedSymbol() const { return m_nMarked; }

private:
    // The stored symbols of the sheet, in list order.
    std::vector<CUGOE3*> SymbolsOnSheet(const CSheetBase* pSheet);
    // No symbol offers the host's editor yet: says so, as the symbol would have been edited.
    static void ReportNoEditor(const char* pszOperation);
    // Whether a grounding (1) or chassis (2) symbol stands on the nodes of the lines.
    void AddSpecialSymbolKinds(const std::vector<CLineBase*>& lines, bool& bGround, bool& bChassis);

    std::vector<std::uint32_t> m_waiting;
    std::uint32_t m_nMarked = 0;
    CUGOE3Index m_index;
    // Symbol boxes are about as large as the host's objects.
    static constexpr double kSymbolCell = 20.0;
    static bool BoxOfSymbol(const CUGOE3& symbol, CDPoint& corner1, CDPoint& corner2)
    {
        return CUGOBase::BoxOf(symbol, corner1, corner2);
    }
    CSheetIndex<CUGOE3> m_places;

    // Designations, cross-reference texts and address links.
public:
    // One part symbol whose clamps were pointed at, and each address link rewritten: old, new.
    struct SAddressLinkEntry
    {
        QString sPartDesignation;
        std::vector<std::pair<QString, QString>> changes;
    };

    // The text, or the text followed by the first free number, so that no symbol has that
    // position code; "1", "2" ... for an empty text.
    QString CreateUniqueDesignationCode(const QString& sText);
    // The symbol's designation is about to become the new one (null: the symbol goes): the
    // groups it leaves and joins are numbered again, which may change the new one's number.
    void RenumberOnDesignationChange(CUGOE3& symbol, CBCO* pNew, bool bRedrawOld);
    // Writes the designation field of every numbered symbol again after the display settings
    // changed, and asks for a refresh of the active document.
    void RefreshDesignationTexts();
    // Writes the cross-reference texts of the symbols whose designation's full text is the text
    // and answers those symbols.
    std::vector<CUGOE3*> GetUGOsByMark(const QString& sText);

    // The symbols with an image clamp on the net, once per such clamp, in container order.
    std::vector<CUGOE3*> GetSymbolsOnNet(const CPU& net);
    // On opening: address links to the parts of composite apparatus that name the part but
    // not the clamp are rewritten, logged, and the log written and opened.
    void RepairAddressLinks();
    void WriteAddressLinkLog();
    const std::vector<SAddressLinkEntry>& GetAddressLinkLog() const { return m_addressLinkLog; }

private:
    // Calls fn (symbol, net) for every image clamp of every symbol that has a net, in
    // container and image order.
    template <class Fn>
    void ForEachClampNet(Fn&& fn);
    // One repaired clamp of a part symbol, against the symbols on the clamp's net.
    void RepairAddressLinksOfClamp(CUGOE3& part, std::int32_t nClamp, const QString& sName,
                                   const CPU& net, const std::vector<CUGOE3*>& onNet);

    std::vector<SAddressLinkEntry> m_addressLinkLog;
};
