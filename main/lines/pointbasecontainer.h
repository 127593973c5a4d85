#pragma once

// The container of all line ends of a project, in creation and load order; it owns them.

#include "main/lines/lineconnection.h"
#include "main/lines/punetwork.h"

#include <QString>
#include <QUuid>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Draxon {
class IDocument;
}

class CConPoint;
class CCrossRefUGOBase;
class CJumper;
class CCrossRefUGOSpecSymb;
class CLCPUGOSimple;
class CLContainer;
class CLineBase;
class CMCTablePoint;
class CPU;
class CProject;
class CSheetBase;
class CSpecSymbWithPoint;
class CUGOBase;
class CUGOClamp;
class CUGOE3;

class CPointBaseContainer
{
public:
    using Items = std::list<std::unique_ptr<CLineConnection>>;
    // A point entered under a symbol: symbol ids are counted per class, so the class is kept.
    struct CSymbolEntry
    {
        std::type_index symbolClass;
        std::uint32_t nSymbolID = 0;
        CConPoint* pPoint = nullptr;
    };
    using SymbolIndex = std::multimap<std::uint32_t, CSymbolEntry>;

    explicit CPointBaseContainer(std::int32_t nIDKind) : m_nIDKind(nIDKind) {}
    CPointBaseContainer(const CPointBaseContainer&) = delete;
    CPointBaseContainer& operator=(const CPointBaseContainer&) = delete;
    virtual ~CPointBaseContainer();

    virtual Items::iterator Erase(Items::iterator it);
    // Erases every line end the predicate picks, in one pass; how many went.
    std::size_t EraseIf(const std::function<bool(const CLineConnection&)>& pick);
    // Loads one line end; a record naming what the project lacks is dropped and reported.
    virtual bool LoadItem(CProjectLoadStruct& ls);
    virtual CLineConnection* CreateConnectionOfType(std::uint32_t nType) = 0;

    void Save(omemstream& out) const;
    // Throws CVXError on a truncated stream or an unknown line-end type.
    bool Load(CProjectLoadStruct& ls);

    const Items& GetItems() const { return m_items; }
    std::size_t GetCount() const { return m_items.size(); }
    CProject* GetOwner() const { return m_pOwner; }
    void SetOwner(CProject* pOwner) { m_pOwner = pOwner; }
    std::int32_t GetIDKind() const { return m_nIDKind; }
    bool IsOldFormat() const { return m_bOldFormat; }
    void SetOldFormat(bool b) { m_bOldFormat = b; }

    // Whether the group line may link the special symbol; the point at its attach point, if any.
    bool CanLinkSpecSymbol(CLineBase* pLine, CSpecSymbWithPoint* pSymbol, CConPoint*& pPoint);
    // Whether the simple line may end at the clamp symbol; the point there, if any.
    bool CanLinkClampSymbol(CLineBase* pLine, CUGOClamp* pClamp, CConPoint*& pPoint);
    // Whether the line may join the point found at the position of its sheet.
    bool CanConnectLineAt(CLineBase* pLine, CDPoint point, CConPoint*& pPoint);
    // Hands the host reference to the line end marked by the symbol id; it must exist.
    void SetHostReference(std::uint32_t nSymbolID, std::uint32_t nReference);

    // The attachment indexes: a point leaves them before its attachment changes and enters
    // them again afterwards.
    void IndexBySymbol(CLineConnection* pEnd);
    bool UnindexBySymbol(CLineConnection* pEnd);
    void IndexByClampSymbol(CLineConnection* pEnd);
    bool UnindexByClampSymbol(CLineConnection* pEnd);
    void IndexBySpecSymbol(CLineConnection* pEnd);
    bool UnindexBySpecSymbol(CLineConnection* pEnd);
    void IndexPlugInReference(const CUGOBase* pSymbol, CConPoint* pPoint);
    bool RemovePlugInReference(const CUGOBase* pSymbol, std::int32_t nClamp);
    bool RemovePlugInReferenceOfPoint(const CConPoint* pPoint);
    // Every plug-in entry of the point under the clamps its plug-in connection holds.
    void RemovePlugInReferencesOf(const CConPoint* pPoint);

    SymbolIndex::const_iterator FindSymbolIndexEntry(std::uint32_t nSymbolID,
                                                     std::type_index symbolClass,
                                                     std::int32_t nClamp) const;
    // The point at clamp N of the symbol.
    CConPoint* FindConPointOfObject(const CUGOBase* pSymbol, std::int32_t nClamp) const;
    SymbolIndex::const_iterator FindPlugInIndexEntry(std::uint32_t nSymbolID,
                                                     std::type_index symbolClass,
                                                     std::int32_t nClamp) const;
    // The point whose plug-in connection is plugged onto clamp N of the symbol.
    CConPoint* FindConPointOfSymbolClamp(const CUGOBase* pSymbol, std::int32_t nClamp) const;
    SymbolIndex::const_iterator FindPlugInIndexEntryOfPoint(const CConPoint* pPoint) const;
    CConPoint* FindPointOfClampSymbol(const CUGOClamp* pClamp) const;
    CConPoint* FindPointOfSpecSymbol(const CSpecSymbWithPoint* pSymbol) const;
    // The last node of the point indexed under the clamp symbol.
    CPU* GetPUOfUGOClamp(const CUGOClamp* pClamp) const;
    CCrossRefUGOSpecSymb* FindSpecSymbolOfKind(std::int32_t nKind) const;
    // The line of the other symbol of the symbol's cross reference.
    CLineBase* GetCrossRefPartnerLine(const CCrossRefUGOBase* pSymbol) const;
    static bool ListHasPointWithSymbolId(const std::vector<CLineConnection*>& ends,
                                         std::uint32_t nID);
    CLContainer* GetLineContainer() const;

    // The potential-node symbol with the id among the connection points.
    CLCPUGOSimple* FindPointSymbol(std::uint32_t nID) const;
    // The table with the id among those of the point symbols, or null.
    CMCTablePoint* FindTablePoint(std::uint32_t nID) const;
    CLineConnection* FindConnectionBySymbolId(std::uint32_t nID) const;
    std::vector<CConPoint*> GetPointsOfLine(const CLineBase* pLine) const;
    std::vector<CConPoint*> GetPointsOfSymbol(const CUGOBase* pSymbol) const;
    // Every point of the symbol lets go of it, at any clamp (the symbol is going).
    void DetachPointsFromSymbol(const CUGOBase* pSymbol);
    std::vector<CConPoint*> GetPointsOfSpecSymbol(const CSpecSymbWithPoint* pSymbol) const;
    std::vector<CConPoint*> GetPointsOfClampSymbol(const CUGOClamp* pClamp) const;
    std::vector<CConPoint*> GetPointsWithRepeatedClamp() const;
    // The symbols of the points made since the last call, newest first; their new flags clear.
    void CollectNewPointSymbols(std::vector<CLCPUGOSimple*>& symbols);
    // Each earlier end lying on a later one of another symbol, once per such pair.
    void CollectCoincidentEnds(std::vector<CLineConnection*>& ends) const;
    // Positions of the sheet's points on the segment, where a line is to be split.
    std::vector<CDPoint> GetPointsOnSegment(const CSheetBase* pSheet, const CDPoint& start,
                                            const CDPoint& end) const;
    // The symbols at whose points simple lines of the nodes end, once per such line; points on
    // connection diagrams and suppressed ones are left out.
    void GetSymbolsOfPUs(std::vector<CUGOBase*>& symbols, const std::vector<CPU*>& nodes) const;
    // A circuit symbol's clamp that a connection point sits on, with the last description key
    // the symbol gives the clamp (null when none).
    struct CSymbolClamp
    {
        CUGOE3* pSymbol = nullptr;
        std::int32_t nClamp = 0;
        QUuid description;
    };
    // The clamp under the first point with a symbol at the point of the sheet; none when that
    // symbol is no circuit symbol or no clamp of it lies there.
    std::optional<CSymbolClamp> GetSymbolClampAt(const CSheetBase* pSheet,
                                                 const CDPoint& point) const;
    // The channel address the circuit symbol of the first point with a symbol at the point
    // (of the sheet, of any sheet when null) shows for the clamp lying there; empty when any of
    // them is missing.
    QString GetClampChannelAddressAt(const CDPoint& point,
                                     const CSheetBase* pSheet = nullptr) const;
    // The lines of the special symbols of the symbol's kind that are not on its line.
    std::vector<CLineBase*> CollectSameKindLines(const CCrossRefUGOSpecSymb* pSymbol) const;

    const SymbolIndex& GetSymbolIndex() const { return m_bySymbol; }
    const SymbolIndex& GetPlugInIndex() const { return m_byPlugIn; }
    const std::map<std::uint32_t, CConPoint*>& GetClampSymbolIndex() const { return m_byClamp; }
    const std::map<std::uint32_t, CConPoint*>& GetSpecSymbolIndex() const { return m_bySpecSymbol; }

    // Ids of the junction dots waiting to be drawn; a point deleted meanwhile is not drawn.
    std::set<std::uint32_t>& PendingRedraw() { return m_pendingRedraw; }
    bool RemovePendingRedraw(const CLineConnection* pEnd);
    // Draws the waiting dots of the sheet's points (of every point without a sheet) that are
    // still here; dots of other sheets go on waiting.
    void DrawPendingDots(Draxon::IDocument* pDocument, const CSheetBase* pSheet = nullptr);
    // Brings the junction dots of the sheet's points up to date; those to show wait as pending,
    // and "WM_DRAW_CON_POINTS" goes to the host's main window with the project's key in the
    // pending work, for the dots to be drawn after the current command.
    void DrawPoints(Draxon::IDocument* pDocument, const CSheetBase* pSheet);
    // Cross references redrawn where their lines lie on the active sheet, their lines' texts
    // updated; with the old-format flag the dots of the sheet's points are recomputed too.
    void RedrawCrossRefsOnActiveSheet(Draxon::IDocument* pDocument);
    // The cross references whose first line carries the node, on the active sheet.
    void RedrawCrossRefsOfPU(Draxon::IDocument* pDocument, std::uint32_t nPU);
    // The cross references with a group line, on the active sheet, with their lines' texts.
    void RedrawGroupLineCrossRefsOnActiveSheet(Draxon::IDocument* pDocument);
    // After the line was cut, merged or recalculated: the cross references and special symbols
    // at the line's end (bAtEnd) or start (bAtStart) take their new places, and a clamp symbol
    // that only this line reaches turns to follow it.
    void RedrawLineEndSymbols(Draxon::IDocument* pDocument, const CLineBase* pLine, bool bAtEnd,
                              bool bAtStart);
    // The junction symbol of the point recomputed and redrawn; without a point, the junction
    // dots of the sheet (DrawPoints).
    void RedrawPointSymbols(Draxon::IDocument* pDocument, const CSheetBase* pSheet,
                            CConPoint* pPoint = nullptr);
    // The cross references and the junction symbols of the active sheet.
    void RedrawCurrentSheetLinks(Draxon::IDocument* pDocument);
    // The pending work that "WM_DRAW_CON_POINTS" carries: which project's dots wait.
    struct CDrawPointsWork
    {
        QUuid projectGUID;
    };

    // What potential nodes reach over the points. The walks look points up by node: the index
    // files each connection point, in list order, under the node of each of its lines and clamp
    // entries, and notes the nodes with a ground symbol on a line; it is built in one pass and
    // holds until points, lines or nodes change.
    class NodeIndex
    {
    public:
        // The node's points in list order; none for a node without points.
        std::span<CConPoint* const> PointsOf(std::uint32_t nPU) const;
        bool IsGrounded(std::uint32_t nPU) const;

    private:
        friend class CPointBaseContainer;
        // The points in one run per node. Node ids mostly run densely from 1: the runs' starts
        // are then indexed by the id itself, else by the place of the id in the ascending
        // m_nodes.
        std::vector<CConPoint*> m_points;
        std::vector<std::uint32_t> m_starts;
        std::vector<std::uint32_t> m_nodes;
        // Ascending.
        std::vector<std::uint32_t> m_grounded;
    };
    NodeIndex BuildNodeIndex() const;
    // The node's symbol clamps, clamp symbols and jumpers, grouped by mounting surface.
    void CollectPUNetwork(CPUNetwork& network, CPU* pNode) const;
    void CollectPUNetwork(CPUNetwork& network, CPU* pNode, const NodeIndex& index) const;
    // A record for the node and for each node reached from it through jumpers, each once.
    void CollectNodeNetworks(std::vector<CPUNetwork>& networks, CPU* pNode,
                             std::unordered_set<std::uint32_t>& visited) const;
    void CollectNodeNetworks(std::vector<CPUNetwork>& networks, CPU* pNode,
                             std::unordered_set<std::uint32_t>& visited,
                             const NodeIndex& index) const;
    // The node at a point: none where a group line ends there; else that of its first line
    // with one (leaving out the excluded line), else the last node at its symbol clamp.
    CPU* GetPUOfPoint(const CConPoint* pPoint, const CLineBase* pExcluded) const;
    // The nodes of the point's lines in order (none past a group line), then those at its
    // symbol clamp.
    void GetPUsOfPoint(std::vector<CPU*>& nodes, const CConPoint* pPoint) const;
    // The same for the connection point of the line's sheet at the point that holds the line.
    CPU* GetPUAtLinePoint(const CLineBase* pLine, const CDPoint& point,
                          const CLineBase* pExcluded) const;
    void GetPUsAtLinePoint(std::vector<CPU*>& nodes, const CLineBase* pLine,
                           const CDPoint& point) const;
    // The nodes at clamp N of the symbol: of the point on it (its own node first when asked),
    // then, on a connection-diagram symbol, those its apparatus clamps are connected to.
    void GetPUsAtSymbolClamp(std::vector<CPU*>& nodes, const CUGOBase* pSymbol, std::int32_t nClamp,
                             bool bUsePointNode) const;
    // Where the node's marking goes on the sheet: a free end of its lines, a junction of three
    // of its lines, or near the middle of its longest line; the largest double in both
    // coordinates when the sheet has no line of the node.
    CDPoint FindPUMarkPoint(CSheetBase* pSheet, const CPU* pNode) const;
    // The line ends whose first end lies on a circuit sheet (bCircuitSheets) or on another sheet
    // (bOtherSheets); with a node, only the node's points at symbols, clamp symbols or plug-ins.
    void CollectPUEnds(std::vector<CLineConnection*>& ends, const CPU* pNode, bool bCircuitSheets,
                       bool bOtherSheets) const;
    void CollectPUEnds(std::vector<CLineConnection*>& ends, const CPU* pNode, bool bCircuitSheets,
                       bool bOtherSheets, const NodeIndex& index) const;

    // Junction points that lines no longer need: whether one may go, and its deletion (by the id
    // of its potential-node symbol). A point kept by a suppressed or edited symbol never goes.
    bool IsRemovablePoint(const CConPoint* pPoint) const;
    // Whether every line at the point runs straight on through it (the dot may go and its lines
    // become one).
    bool IsPassThroughPoint(CConPoint* pPoint);
    bool DeleteUnneededPoint(Draxon::IDocument* pDocument, std::uint32_t nSymbolID);
    // The user deletes the junction symbol; false when the point must stay.
    bool DeletePointSymbol(Draxon::IDocument* pDocument, std::uint32_t nSymbolID);
    // Erases a pass-through point and joins its lines; false when the point is no pass-through
    // point.
    bool RemovePassThroughPoint(Draxon::IDocument* pDocument, std::uint32_t nSymbolID,
                                bool bRestore, CLineBase* pLine);
    // Each point forgets, from its list only, the lines that no longer end at it (the host
    // changed them).
    void DropLinesNotEndingAtPoints();

protected:
    Items m_items;
    CProject* m_pOwner = nullptr;
    std::int32_t m_nIDKind;
    bool m_bOldFormat = false;
    std::set<std::uint32_t> m_pendingRedraw;

private:
    // The first connection point with a symbol at the point, on the sheet when one is given.
    CConPoint* FindSymbolPointAt(const CSheetBase* pSheet, const CDPoint& point) const;
    // The symbol a point is entered under: its own, or that of its plug-in connection's first
    // clamp, whose clamp number the point then takes.
    static const CUGOBase* IndexSymbolOf(CConPoint* pPoint);
    // The walks of the node networks.
    void TraversePoint(CConPoint* pPoint, CPUNetwork& network, bool bWithHops,
                       const NodeIndex& index) const;
    bool CheckRepeatedSymbolClamp(const CConPoint* pPoint, const CUGOBase* pSymbol,
                                  CPUNetwork& network, const NodeIndex& index) const;
    void AddToSurfaceGroup(const CPUNetwork::CSymbolClamp& entry, CPUNetwork& network) const;
    void AddJumperHop(const CJumper* pJumper, CPU* pNextNode, CPUNetwork& network) const;
    // Through the point index: the first connection point at the point of the sheet, and
    // whether an end of any line end lies there.
    CConPoint* FindPointAt(const CSheetBase* pSheet, const CDPoint& point) const;
    bool HasLineEndAt(const CSheetBase* pSheet, const CDPoint& point) const;
    CConPoint* FindPointOfLineAt(const CLineBase* pLine, const CDPoint& point) const;

    SymbolIndex m_bySymbol;
    std::map<std::uint32_t, CConPoint*> m_byClamp;
    std::map<std::uint32_t, CConPoint*> m_bySpecSymbol;
    SymbolIndex m_byPlugIn;
};
