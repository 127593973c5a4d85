#pragma once

// The project's container of line ends with the point index: line ends found by a point of a
// sheet through a CRC-32 of the rounded coordinates.

#include "main/lines/pointbasecontainer.h"
#include "main/lines/pointquery.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>

namespace Draxon {
class IDocument;
}

class CCrossRefUGO;
class CDPointID;
class CGraphSheet;
class CCrossRefUGOSpecSymb;
class CLCPUGOSimple;
class CPU;
class CSheetBase;

class CPContainer : public CPointBaseContainer
{
public:
    struct CIndexEntry
    {
        std::uint32_t nKey = 0;
        CLineConnection* pConnection = nullptr;
        CConPoint* pPoint = nullptr;
        const CDPoint* pCoordinates = nullptr;
    };
    using Index = std::multimap<std::uint32_t, CIndexEntry>;

    // The kind of identifiers of potential-node symbols.
    static constexpr std::int32_t kPointKind = 3;

    explicit CPContainer(std::int32_t nIDKind = kPointKind) : CPointBaseContainer(nIDKind) {}
    ~CPContainer() override;

    static std::uint32_t KeyOf(const CDPoint& point);

    Items::iterator Erase(Items::iterator it) override;
    CLineConnection* CreateConnectionOfType(std::uint32_t nType) override;

    bool FindAtPoint(CPointQuery& query);
    bool AddToPointIndex(CLineConnection* pEnd);
    bool RemoveFromPointIndex(CLineConnection* pEnd);
    void ReindexAtPoint(const CDPoint& point, std::uint32_t nSheetID);
    void RebuildPointIndex();
    CLineConnection* AppendConnection(std::unique_ptr<CLineConnection> pEnd);
    // Enters a new line end into the attachment indexes and appends it.
    CLineConnection* ReindexConnection(std::unique_ptr<CLineConnection> pEnd);
    void RemoveLineFromPoints(std::uint32_t nLineID);

    // Line ends made bound, indexed and appended.
    CLineConnection* CreateSpecSymbolConnection(CCrossRefUGOSpecSymb* pSymbol);
    CLineConnection* CreateCrossRefConnection(CCrossRefUGO* pFirst, CCrossRefUGO* pSecond);
    // Connection points keyed in the point index and in their attachment's index; the caller
    // appends them with ReindexConnection.
    std::unique_ptr<CConPoint> CreatePoint(std::unique_ptr<CLCPUGOSimple> pGraphic);
    std::unique_ptr<CConPoint> CreatePointOnLine(std::unique_ptr<CLCPUGOSimple> pGraphic,
                                                 CLineBase* pLine);
    // A plug-in line gets a plug-in connection holding the symbol clamp instead.
    std::unique_ptr<CConPoint> CreatePointAtSymbolClamp(std::unique_ptr<CLCPUGOSimple> pGraphic,
                                                        CLineBase* pLine, CUGOBase* pSymbol,
                                                        std::int32_t nClamp);
    std::unique_ptr<CConPoint> CreatePointAtSpecSymbol(std::unique_ptr<CLCPUGOSimple> pGraphic,
                                                       CLineBase* pLine,
                                                       CSpecSymbWithPoint* pSymbol);
    std::unique_ptr<CConPoint> CreatePointAtClampSymbol(std::unique_ptr<CLCPUGOSimple> pGraphic,
                                                        CLineBase* pLine, CUGOClamp* pClamp);
    // Removes every line end of the sheet; lines at cross references and special symbols there
    // get their nodes flagged.
    void RemoveSheetConnections(const CSheetBase* pSheet);

    // Whether a connection point at the first point and one at the second sit on one symbol.
    bool AreOnSameSymbol(const CDPoint& first, const CDPoint& second,
                         const CSheetBase* pSheet) const;
    // Whether a point with node entries of the node lies outside the set of symbol ids.
    bool HasPUPointOutside(const CPU* pPU, const std::set<std::uint32_t>& ids) const;

    // Line ends of connected lines: a line joins the connection points at its ends and leaves
    // them; a point that may go then goes. With both no-draw flags clear a point that takes the
    // line redraws its dot; the answer is that of the last end with a point.
    bool AttachLineEnds(Draxon::IDocument* pDocument, CLineBase* pLine, bool bNoDraw1 = false,
                        bool bNoDraw2 = false);
    void DetachLineAt(Draxon::IDocument* pDocument, CLineBase* pLine, const CDPoint& point);
    void DetachLineFromPoint(Draxon::IDocument* pDocument, CConPoint* pPoint, CLineBase* pLine);
    // The cross references and special symbols on the deleted line go with their ends; true
    // when anything was deleted.
    bool DeleteLineEnds(Draxon::IDocument* pDocument, CLineBase* pLine);
    // With bMerge two collinear simple lines left at a free point become one.
    void DropLineFromPoints(CLineBase* pLine, bool bMerge);
    // After the kept line absorbed the other: the kept one joins the points at its ends, the
    // absorbed one leaves its own.
    void ReconnectLines(Draxon::IDocument* pDocument, CLineBase* pKept, CLineBase* pAbsorbed);
    // The line end of the cross-reference or special symbol with the id goes with the symbol;
    // of a cross reference the other symbol goes too with bBoth, else it waits for a new
    // partner. False when no such end.
    bool DeleteSymbolEnd(Draxon::IDocument* pDocument, std::uint32_t nSymbolID, bool bBoth);

    // Connection points where lines meet symbols. A new point is entered into the indexes and
    // its dot refreshed into the document.
    // The point at the symbol's clamp (the id is the clamp number); null when the symbol's
    // clamp description has no such contact.
    CConPoint* AddPointAtSymbolClamp(Draxon::IDocument* pDocument, CUGOBase* pSymbol,
                                     const CDPointID& clamp);
    // True when a point was made on the line.
    bool AddPointOnLine(Draxon::IDocument* pDocument, CLineBase* pLine, const CDPoint& point);
    // The line is cut at the symbol and ends on a new point there; false when a point was
    // already there (it links the symbol) or the line may not link it.
    bool ConnectLineToSpecSymbol(Draxon::IDocument* pDocument, CLineBase* pLine,
                                 CSpecSymbWithPoint* pSymbol);
    bool ConnectLineToClampSymbol(Draxon::IDocument* pDocument, CLineBase* pLine,
                                  CUGOClamp* pClamp);
    // A line end placed on, or a symbol moved to, the clamp (the target's id). The point the
    // clamp left is released; a new point keeps the node entries of a repeated clamp number.
    bool ConnectLineToSymbolClamp(Draxon::IDocument* pDocument, CLineBase* pLine,
                                  CUGOBase* pSymbol, const CDPointID& target);
    // Joins the lines through the point when no point is there; with bRefresh undrawn, and the
    // sheet refreshed afterwards.
    void AddPointAt(Draxon::IDocument* pDocument, CGraphSheet* pSheet, const CDPoint& point,
                    bool bRefresh, bool bFlag);
    // The point lets go of the symbol's clamp (a deleted or moved symbol); a point left unneeded
    // goes, and two lines left at a suppressed one become one.
    void ReleasePointFromSymbolClamp(Draxon::IDocument* pDocument, CConPoint* pPoint,
                                     CUGOBase* pSymbol, std::int32_t nClamp);
    // The special symbol or clamp symbol at the point is deleted: the point lets go of it and
    // goes, or joins the two lines left at it.
    void ReleaseSpecSymbolPoint(Draxon::IDocument* pDocument, CConPoint* pPoint);
    void ReleaseClampSymbolPoint(Draxon::IDocument* pDocument, CConPoint* pPoint);
    // Whether the user may delete the junction symbol with the id; refuses with a warning.
    bool CanDeletePoint(Draxon::IDocument* pDocument, std::uint32_t nSymbolID);
    // The point's table point was deleted by its editor; the point goes when it may.
    void DeleteTablePoint(Draxon::IDocument* pDocument, CConPoint* pPoint);
    // Joins, pass by pass, the two straight lines at each free point of the sheet into one.
    void MergeCollinearLinesAtFreePoints(Draxon::IDocument* pDocument, const CSheetBase* pSheet);

    const Index& FirstIndex() const { return m_first; }
    const Index& SecondIndex() const { return m_second; }

private:
    Index m_first;
    Index m_second;
};
