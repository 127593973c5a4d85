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
    // them; a point left without lines or attachments goes.
    void AttachLineEnds(Draxon::IDocument* pDocument, CLineBase* pLine);
    void DetachLineAt(Draxon::IDocument* pDocument, CLineBase* pLine, const CDPoint& point);
    void DetachLineFromPoint(Draxon::IDocument* pDocument, CConPoint* pPoint, CLineBase* pLine);
    void DeleteLineEnds(Draxon::IDocument* pDocument, CLineBase* pLine);
    // With bMerge two collinear simple lines left at a free point become one.
    void DropLineFromPoints(CLineBase* pLine, bool bMerge);
    // p takes over the points of q.
    void ReconnectLines(Draxon::IDocument* pDocument, CLineBase* p, CLineBase* q);
    // The special symbol with the id loses its connection.
    void DeleteSymbolEnd(Draxon::IDocument* pDocument, std::uint32_t nSymbolID);
    // Joins, pass by pass, the two straight lines at each free point of the sheet into one.
    void MergeCollinearLinesAtFreePoints(Draxon::IDocument* pDocument, const CSheetBase* pSheet);

    const Index& FirstIndex() const { return m_first; }
    const Index& SecondIndex() const { return m_second; }

private:
    Index m_first;
    Index m_second;
};
