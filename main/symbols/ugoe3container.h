#pragma once

// Circuit-diagram symbols of a project (identifier kind 5), keyed by their identifier: adding and
// deleting them, saving and loading them with the project, the questions the model asks about
// them as a whole, and the refresh of their descriptions from the component database.

#include "main/items/container/commoncontainer.h"
#include "main/symbols/ugoe3.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <unordered_map>
#include <vector>

class CGraphSheet;
class CMacroObject;

namespace Draxon {
class IDocument;
}

class CUGOE3Container : public CCommonContainer<std::uint32_t, CUGOE3>
{
public:
    static constexpr int kIDKind = 5;

    CUGOE3Container() = default;
    // Symbols give their description uses back while they are destroyed: they go first.
    ~CUGOE3Container() override { ClearItems(); }

    using CCommonContainer::Add;
    // A new symbol with the source's identifier, sheet, base point and description; copyAll
    // copies every value, otherwise the designation is handed over as well.
    CUGOE3* Add(CUGOE3* pSource, bool bCopyAll);
    // Removes the symbol (and with bRemoveDrawing its host object); false when there is none.
    bool Delete(Draxon::IDocument* pDocument, std::uint32_t nID, bool bRemoveDrawing);
    std::uint32_t NewID();
    void Erase(iterator pos) override;

    // Reads one symbol. One whose sheet, description or apparatus is missing has been read to
    // its end and reported by the symbol: it is dropped. Throws CVXError on a damaged record.
    bool LoadItem(CProjectLoadStruct& ls) override;
    // The project reads on after this section, so a count beyond the bytes left throws
    // CVXError instead of leaving the rest of the stream misread.
    bool Load(CProjectLoadStruct& ls) override;

    // Only builds the lazy index, so the project may ask from its const lookup.
    CMacroObject* FindMacroObject(std::int32_t nID) const
    {
        return const_cast<CUGOE3Container*>(this)->Find(std::uint32_t(nID));
    }
    const char* GetName() const noexcept { return "CUGOE3Container"; }

    std::vector<CUGOE3*> GetSymbolsByDescription(const QUuid& guid);
    // The symbols whose designation's indexed text is the text, in container order; with a
    // symbol only the stored one of its identifier, and only while it shows an equal
    // description.
    std::vector<CUGOE3*> GetSymbolsByIndexedText(const QString& sText, const CUGOE3* pSymbol);
    // Gives the symbol and the symbols drawn with it the designation, renumbering the
    // designations it leaves and joins unless told to skip that.
    void SetDesignation(CUGOE3& symbol, const CBCO& designation, bool bSkipRenumbering);
    // A symbol's designation changed from the old indexed text.
    void OnDesignationChanged(const CUGOE3& symbol, const QString& sOldText);
    // The clamp numbers of the description (as the last of its symbols holds it) at which any
    // of its symbols has a line end attached, each once, in the description's order.
    std::vector<std::uint32_t> ClampNumbersInUse(const QUuid& guid);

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

private:
    void EnsureTextIndex();

    std::vector<std::uint32_t> m_waiting;
    // Symbols by the indexed text of their designation, each list in container order; the
    // order is each stored symbol's place when the index was built.
    std::unordered_map<QString, std::vector<CUGOE3*>> m_byIndexedText;
    std::unordered_map<const CUGOE3*, std::size_t> m_order;
    bool m_bTextIndexValid = false;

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

    // Set when the active host document wants a refresh once the current command ends.
    static inline bool s_bDocumentRefreshPending = false;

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
