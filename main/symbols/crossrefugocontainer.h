#pragma once

// The project's symbols on lines (identifier kind 13): line-break symbols, ground and chassis
// symbols, cord and cable marks. It owns them, saves and loads them with the project, deletes
// them and answers what the line network and the placement ask about them.

#include "main/entry/streams/omemstream.h"
#include "main/nets/geometry/dpoint.h"

#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Draxon {
class IDocument;
}

class CCrossRefUGO;
class CCrossRefUGOBase;
class CGraphSheet;
class CLineBase;
class CMacroObject;
class CPU;
class CProject;
class CSheetBase;
class CSpecSymbWithPoint;
struct CProjectLoadStruct;

class CCrossRefUGOContainer
{
public:
    using Items = std::list<std::unique_ptr<CCrossRefUGOBase>>;
    static constexpr std::int32_t kKindCode = 13;

    explicit CCrossRefUGOContainer(std::int32_t nKindCode = kKindCode);
    CCrossRefUGOContainer(const CCrossRefUGOContainer&) = delete;
    CCrossRefUGOContainer& operator=(const CCrossRefUGOContainer&) = delete;
    virtual ~CCrossRefUGOContainer();

    CProject* GetOwner() const noexcept { return m_pOwner; }
    void SetOwner(CProject* pOwner) noexcept { m_pOwner = pOwner; }
    std::int32_t GetKindCode() const noexcept { return m_nKindCode; }
    const char* GetName() const noexcept { return "CCrossRefUGOContainer"; }
    const Items& GetSymbols() const noexcept { return m_items; }
    std::size_t GetCount() const noexcept { return m_items.size(); }

    // Appends a new symbol; the container owns it from now on.
    CCrossRefUGOBase* AddSymbol(std::unique_ptr<CCrossRefUGOBase> pSymbol);
    // A cross reference whose partner is still being placed; it stays in the list.
    CCrossRefUGO* GetPendingCrossRef() const noexcept { return m_pPending; }
    void SetPendingCrossRef(CCrossRefUGO* pSymbol) noexcept { m_pPending = pSymbol; }

    // The pending identifier, the count, then each symbol's kind and record.
    void Save(omemstream& out) const;
    // Throws CVXError on a truncated stream and on a symbol record that is cut short or does not
    // read, naming the symbol's kind.
    bool Load(CProjectLoadStruct& ls);

    // Deletion. Every symbol that leaves the list is destroyed, unless handed over; a pending
    // cross reference that leaves it stops being pending.
    bool DeleteSpecSymbol(Draxon::IDocument* pDocument, std::uint32_t nID, bool bDetach);
    bool DeleteSymbolsOfLine(Draxon::IDocument* pDocument, const CLineBase* pLine);
    // Hands the first symbol with the identifier to the caller; null when there is none.
    std::unique_ptr<CCrossRefUGOBase> RemoveSymbol(std::uint32_t nID, bool bRemoveDrawing);
    // The cord and cable marks of a sheet being deleted.
    void RemoveMarksOfSheet(const CSheetBase* pSheet);
    // The model is emptied.
    void Clear();
    // Other marks of the mark's kind at exactly its point on its sheet, and not being relinked.
    void RemoveDuplicateMarks(Draxon::IDocument* pDocument, const CSpecSymbWithPoint* pMark);

    // Finders, in list order; a symbol stands at a point within the coincidence tolerance.
    CCrossRefUGOBase* FindByID(std::uint32_t nID) const;
    CMacroObject* FindMacroObject(std::int32_t nID) const;
    // The kind of the ground or chassis symbol on the line's node; without wires, the kind of
    // the cord or cable mark with the line's identifier; 0 when none.
    std::int32_t FindSymbolKindFor(const CLineBase* pLine) const;
    // A symbol other than a mark at that end of the line (1 its start, 0 its end).
    CCrossRefUGOBase* FindCrossRef(std::uint32_t nLineEnd, const CLineBase* pLine) const;
    CCrossRefUGOBase* FindSymbolOnLine(const CLineBase* pLine) const;
    CCrossRefUGOBase* FindSymbolAtPoint(const CSheetBase* pSheet, const CDPoint& point) const;
    // A ground or chassis symbol at the point whose line lies on the sheet.
    bool FindAtPoint(const CDPoint& point, const CSheetBase* pSheet) const;
    bool HasCrossRefOrSpecSymbolAtPoint(const CDPoint& point, const CSheetBase* pSheet) const;
    // Line-break symbols, or with bSpecialKinds the other kinds, attached to the line there.
    bool HasSymbolAt(const CDPoint& point, const CLineBase* pLine, bool bSpecialKinds) const;
    bool HasKindOnNet(const CPU* pNet, std::int32_t nKind) const;
    // The kinds on either net (each may be null); the identifier of the first chassis symbol met.
    std::size_t CollectKindsOnNets(const CPU* pNet1, const CPU* pNet2,
                                   std::set<std::int32_t>& kinds,
                                   std::uint32_t* pFirstChassisID) const;
    CLineBase* FindOtherLineOfNetWithSymbol(const CLineBase* pLine) const;
    // The lines of the other ground (or chassis) symbols of the kind of the line's first one.
    std::vector<CLineBase*> GetLinesOfSameSpecKind(const CLineBase* pLine) const;
    // What continues the line at that end: lines of same-kind ground or chassis symbols, and
    // the line itself with the partner's line of each cross reference there.
    std::vector<CLineBase*> GetLinesLinkedAt(const CLineBase* pLine, std::uint32_t nLineEnd) const;

    // Symbols at the end of fromLine move to that end of toLine.
    void MoveCrossRefs(const CLineBase* pFromLine, std::uint32_t nFromEnd, CLineBase* pToLine,
                       std::uint32_t nToEnd);
    void ReplaceTraceSurfaceOfCordMarks(std::uint32_t nOldID, std::uint32_t nNewID);

    // Line-network checks.
    bool CanPlaceAt(CGraphSheet* pSheet, CDPoint& point, std::int32_t nExceptID) const;
    // Whether the segment from the last point to the point runs over no line break.
    bool CanDrawSegment(const CSheetBase* pSheet, const CDPoint& point,
                        const std::vector<CDPoint>& points) const;
    // Refuses a merge that would bury a cross reference inside the merged line; moves those at
    // the merged line's ends onto the target.
    bool CanMergeLines(CLineBase* pTarget, const CLineBase* pSource, const CDPoint& p1,
                       const CDPoint& p2, const CDPoint& p3, const CDPoint& p4, bool& bMoved);
    bool CanJoinLinesAt(const CLineBase* pLine1, const CLineBase* pLine2,
                        const CDPoint& point) const;

private:
    Items::iterator FindPos(std::uint32_t nID);
    // Takes the symbol out of the list and the index; the caller decides its fate.
    std::unique_ptr<CCrossRefUGOBase> TakeOut(Items::iterator pos);
    void Index(CCrossRefUGOBase* pSymbol);
    // The connection points that link one of the marks let go of it.
    void ReleaseMarks(const std::unordered_set<const CCrossRefUGOBase*>& marks) const;
    // Destroys the symbols the predicate picks, releasing the points of the marks among them.
    template <class Pred>
    std::size_t DestroyIf(Pred pred);
    // The host drawing goes now on the active sheet, or when its own sheet is next opened.
    static void RemoveDrawing(Draxon::IDocument* pDocument, CCrossRefUGOBase& symbol);
    template <class Pred>
    CCrossRefUGOBase* FindFirst(Pred pred) const;

    CProject* m_pOwner = nullptr;
    std::int32_t m_nKindCode;
    CCrossRefUGO* m_pPending = nullptr;
    Items m_items;
    // The first symbol of each identifier.
    std::unordered_map<std::uint32_t, CCrossRefUGOBase*> m_byID;
};
