#pragma once

// The project's line container (identifier kind 1): makes the line kinds, decides which kinds
// join, recalculates the potential nodes of changed lines and answers queries over its lines.

#include "main/lines/linebasecontainer.h"
#include "main/symbols/clampends.h"

#include <map>
#include <unordered_map>
#include <unordered_set>

class CLineConnection;
class CUGOBase;
class QWidget;

class CLContainer : public CLineBaseContainer
{
public:
    static constexpr std::uint32_t kContainerKind = 1;

    CLContainer();
    ~CLContainer() override;

    CLineBase* CreateLine(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet,
                          const CDPoint& start, const CDPoint& end) override;
    // A bus line never joins a group line.
    bool CanJoin(const CLineBase& line, const CLineBase& other) const override;
    CLWire* CreateWire(CLineBase& line) override;
    void DeleteLinesOfSheet(const CSheetBase* pSheet) override;
    // The segments, as pairs of points, a new line from start to end becomes: cut where it
    // crosses symbols and snapped to the connection points on its way.
    std::vector<CDPoint> RouteLine(const CSheetBase* pSheet, std::int32_t nKind,
                                   const CDPoint& start, const CDPoint& end) override;
    // Appends the route from start to end past the obstacles, which it consumes.
    void RouteAroundSymbols(const CDPoint& start, const CDPoint& end,
                            std::vector<CUGOBase*>& obstacles, std::vector<CDPoint>& route,
                            std::int32_t nKind, bool bContinuing);
    double HasBusLine(std::vector<CLineBase*>& lines) const override;
    void RecalcPotentialNodes(bool bActiveSheetKindFirst) override;

    // The marking command: the properties dialog of a line, or the summary table of connections
    // of a group line; without a line the one line selected in the active document.
    void SetLineMarking(CLineBase* pLine);
    // Clears the markings and functional circuits of every node of the project.
    void ClearAllLineProperties();
    // Clears the nodes of the lines (each node once, recalculated before its lines are cleared)
    // and the lines' own cable and surface.
    void ClearLineProperties(const std::vector<CLineBase*>& lines);

    // Joins the lines at a point; false when nothing was joined.
    bool ConnectAtPoint(Draxon::IDocument* pDocument, CGraphSheet* pSheet, const CDPoint& point,
                        bool bFlag);
    void DeleteLineEditCopy(std::unique_ptr<CLineBase> pCopy);
    std::size_t GetLinesOfCable(std::vector<CLineBase*>& lines, std::uint32_t nCable) const;
    std::size_t GetLinesOfPUId(std::vector<CLineBase*>& lines, std::uint32_t nPU) const;
    bool HasLineOfPU(std::uint32_t nPU) const;
    void MapPUToSimpleLine(std::map<std::uint32_t, CLineBase*>& map,
                           const std::vector<CLineBase*>& lines) const;
    bool IsPUUsedOutside(const CPU* pPU, const std::map<std::uint32_t, CLineBase*>& a,
                         const std::map<std::uint32_t, CLineBase*>& b) const;
    // The id of a chassis symbol when the two nodes together carry a ground and a chassis
    // symbol, else 0.
    std::uint32_t FindGroundChassisPair(const CPU* pFirst, const CPU* pSecond) const;
    // Raises the flags the lines' nodes call for: a chassis symbol, a ground symbol (1); flags
    // already raised stay. Consumes the list.
    void DetectCrossRefSymbols(std::vector<CLineBase*>& lines, bool& bChassis, int& nGround) const;

    // The potential-node recalculation of one connected group.
    struct CGroupWalk
    {
        std::vector<CLineBase*> circuitLines;
        std::vector<CLineBase*> otherLines;
        std::vector<CLineBase*> groupLines;
        std::vector<CLineConnection*> lineEnds;
        // Membership of the lists above, by line id and line-end object id.
        std::unordered_set<std::uint32_t> circuitIDs;
        std::unordered_set<std::uint32_t> otherIDs;
        std::unordered_set<std::uint32_t> endIDs;
        // Explored points by their point-index key.
        std::unordered_multimap<std::uint32_t, std::pair<CDPoint, const CSheetBase*>> visitedPoints;
        // Symbol clamps already crossed, so that no appearance of a clamp is entered twice.
        CVisitedClamps symbolVisits;
        CVisitedClamps diagramVisits;
        CVisitedClamps tableVisits;
    };
    void AssignPUToGroup(std::map<std::uint32_t, CLineBase*>& processed,
                         std::map<std::uint32_t, CLineBase*>& touched,
                         std::vector<CLineConnection*>& lineEnds, CLineBase* pLine);
    void TraverseLine(CLineBase* pLine, CGroupWalk& walk);
    void TraverseFromPoint(CLineBase* pLine, const CSheetBase* pSheet, const CDPoint& point,
                           CGroupWalk& walk);
    static bool MarkPointVisited(CGroupWalk& walk, const CDPoint& point, const CSheetBase* pSheet);
    CPU* ApplyPU(CPU* pPU, std::vector<CLineBase*>& circuitLines,
                 std::vector<CLineBase*>& otherLines, std::vector<CLineBase*>& groupLines);

    std::uint8_t m_bRouteConflict = 0;
    // The window a caller of the marking command stores for the time of the call.
    QWidget* m_pDialogParent = nullptr;

protected:
    // Lines by the node of their last wire, kept during a recalculation (entries may be stale:
    // a line is checked for its current node when read).
    std::unordered_map<std::uint32_t, std::vector<CLineBase*>> m_LinesOfNode;
    bool m_bNodeIndex = false;

    std::unique_ptr<CLineBase> NewLine(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet,
                                       const CDPoint& start, const CDPoint& end) override;
};
