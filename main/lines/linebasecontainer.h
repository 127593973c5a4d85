#pragma once

// A project's connection lines of all sheets in one owning list, turned into a network: lines
// made from pairs of points, joined at junctions, split, merged, deleted with the connections
// they served, drawn after a calculation, stored as a count and one record per line.

#include "main/entry/streams/omemstream.h"
#include "main/lines/lcontainerhelp.h"
#include "main/lines/sheetindex.h"
#include "main/nets/geometry/dpoint.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Draxon {
class IDocument;
}

class CConPoint;
class CGraphSheet;
class CLineBase;
class CLWire;
class CMacroObject;
class CPContainer;
class CPU;
class CProject;
class CSheetBase;
class CUGOClamp;
class CSimpleLine;
struct CProjectLoadStruct;

class CLineBaseContainer
{
public:
    using Items = std::list<std::unique_ptr<CLineBase>>;

    explicit CLineBaseContainer(std::uint32_t nIDKind);
    CLineBaseContainer(const CLineBaseContainer&) = delete;
    CLineBaseContainer& operator=(const CLineBaseContainer&) = delete;
    virtual ~CLineBaseContainer();

    void Save(omemstream& out) const;
    // Throws CVXError on a truncated stream or a kind it cannot read; a record that fails is
    // removed and reported, a line shorter than its end tolerance is dropped.
    bool Load(CProjectLoadStruct& ls);
    bool LoadLine(CProjectLoadStruct& ls);

    // Null for a kind the container does not make.
    virtual CLineBase* CreateLine(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet,
                                  const CDPoint& start, const CDPoint& end) = 0;
    virtual bool CanJoin(const CLineBase& line, const CLineBase& other) const = 0;
    virtual CLWire* CreateWire(CLineBase& line) = 0;
    virtual void DeleteLinesOfSheet(const CSheetBase* pSheet) = 0;
    // Disjoint pairs of points, one pair per line to create.
    virtual std::vector<CDPoint> RouteLine(const CSheetBase* pSheet, std::int32_t nKind,
                                           const CDPoint& start, const CDPoint& end) = 0;
    // Consumes the list.
    virtual double HasBusLine(std::vector<CLineBase*>& lines) const;
    virtual void RecalcPotentialNodes(bool bActiveSheetKindFirst) = 0;

    // Appends a line built elsewhere (loading, copies) and indexes it.
    CLineBase* AddLine(std::unique_ptr<CLineBase> pLine);

    CLineBase* CreateLinesFromPairs(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                    const std::vector<CDPoint>& points, std::int32_t nKind,
                                    std::int32_t nStyle, bool bConnect, bool bConnectMode,
                                    const CLineBase* pTemplate);
    CLineBase* CreateLineSegment(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                 const CDPoint& start, const CDPoint& end, std::int32_t nKind,
                                 std::int32_t nStyle, bool bConnect, bool bConnectMode,
                                 const CLineBase* pTemplate);

    bool DeleteLine(Draxon::IDocument* pDocument, std::uint32_t nID, bool bEraseDrawing,
                    bool bDeferErase);
    bool DisconnectLineAt(CSheetBase* pSheet, CLineBase* pLine, const CDPoint& point);
    // A clamp symbol left without a line: its drawing goes, then its editor takes it out of
    // the model, asking whether its clamps leave the strips.
    static void DeleteClampSymbol(CSheetBase* pSheet, CUGOClamp* pClamp);
    void EraseLine(Draxon::IDocument* pDocument, CLineBase* pLine, bool bDeferErase);
    void RemoveLine(std::uint32_t nID);

    CLineBase* FindLine(std::uint32_t nID) const;
    // Whether the pointer names a line the container still holds (read before the line is).
    bool Holds(const CLineBase* pLine) const { return m_held.count(pLine) != 0; }
    CLineBase* FindLine(const CSheetBase* pSheet, const CDPoint& p0, const CDPoint& p1,
                        std::int32_t nKind) const;
    void GetLinesThroughPoint(const CSheetBase* pSheet, const CDPoint& point,
                              std::vector<CLineBase*>& lines) const;
    void GetLinesOfPU(std::uint32_t nPU, std::vector<CLineBase*>& lines) const;
    void GetLinesOnSheet(const CSheetBase* pSheet, std::vector<CLineBase*>& lines) const;
    // While a plug-in line is placed: shows the hot points of the circuit symbols under the
    // cursor and of the plug-in lines at their clamps. The last symbols stay shown when the
    // cursor leaves them.
    void ShowPlugInHotPoints(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                             const CDPoint& cursor, std::int32_t nMode, std::int32_t nShow);
    // The hot points of the symbols last shown and of their plug-in lines shown again, or with 0
    // hidden; 1 when any symbols were recorded, else 0.
    int QuenchPlugInHotPoints(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                              std::int32_t nShow);
    // Kind -1 any kind, 0 none; the point moves onto the line found.
    CLineBase* FindLineNear(const CSheetBase* pSheet, double dDistance, CDPoint& point,
                            std::int32_t nKind) const;
    bool HasLineNear(const CSheetBase* pSheet, double dDistance, CDPoint& point) const;
    // The lines of a sheet in list order (empty for an unknown sheet).
    const std::vector<CLineBase*>& LinesOfSheet(const CSheetBase* pSheet) const;
    // The lines of the sheet whose box may come within the distance of the point, in list
    // order; a candidate list for the caller's own test.
    void CollectLinesNear(const CSheetBase* pSheet, const CDPoint& point, double dDistance,
                          std::vector<CLineBase*>& lines) const;
    // The lines of the line's sheet whose box may meet its box, in list order (the line among
    // them): the candidates of IsNeighbour.
    void CollectNeighbourCandidates(const CLineBase& line, std::vector<CLineBase*>& lines) const;

    void ReplaceCableOfPU(std::uint32_t nPU, std::uint32_t nOld, std::uint32_t nNew);
    void ReplaceTraceSurfaceOfPU(std::uint32_t nPU, std::uint32_t nOld, std::uint32_t nNew);

    void DrawCalculatedLines(Draxon::IDocument* pDocument, const CSheetBase* pSheet);

    // The network rules.
    void ConnectLine(Draxon::IDocument* pDocument, CLineBase* pLine, bool bMergeMode);
    bool ConnectToNetwork(Draxon::IDocument* pDocument, CLineBase* pLine, std::uint32_t& nErr,
                          const CDPoint* pRefPoint, bool bTryCrossing);
    bool ConnectToLines(Draxon::IDocument* pDocument, CLineBase* pLine, std::uint32_t& nErr,
                        const CDPoint* pRefPoint, bool bTryCrossing);
    bool JoinLines(Draxon::IDocument* pDocument, const CDPoint& point, CLineBase* p, CLineBase* q,
                   std::uint32_t& nErr);
    bool MayJoinAt(CLineBase* p, CLineBase* q, const CDPoint& point, CConPoint*& pPoint);
    std::uint32_t CheckGroundMerge(CLineBase* q, CLineBase* p);
    CLineBase* SplitLineAt(Draxon::IDocument* pDocument, CLineBase* p, const CDPoint& point,
                           bool bBothSimple);
    bool MergeContinuations(Draxon::IDocument* pDocument, CLineBase* p, bool bDeleteMerged);
    // a stays and is stretched over b, which is left as it is.
    bool MergeLines(Draxon::IDocument* pDocument, CLineBase& a, const CLineBase& b,
                    bool bCheckPoints);
    bool MergeLines(CLineBase& a, const CLineBase& b) { return MergeLines(nullptr, a, b, false); }
    bool CheckSamePUAtPoint(const CSheetBase* pSheet, const CDPoint& point);
    // True: the caller must stop.
    bool CheckMarkingConflict(const CSheetBase* pSheet, const CDPoint& start, const CDPoint& end,
                              bool bAsk, bool bEditMode);
    void CollectLinesMeetingSegment(const CSheetBase* pSheet, const std::vector<CLineBase*>& lines,
                                    const CDPoint& start, const CDPoint& end,
                                    std::vector<CLineBase*>& out, bool bTOnly) const;
    void WarnMergedDifferentMarkings();
    void ResetMergeState();

    CPContainer* GetPointContainer() const;
    CLContainerHelp& GetHelp() { return m_Help; }
    CMacroObject* FindMacroObject(std::int32_t nID) const;

    const Items& GetItems() const { return m_items; }
    std::size_t GetCount() const { return m_items.size(); }
    CProject* GetOwner() const { return m_pProject; }
    void SetOwner(CProject* pProject) { m_pProject = pProject; }
    std::uint32_t GetIDKind() const { return m_nIDKind; }

    bool m_bMergedDifferentMarkings = false;
    QString m_sAskedMarking1;
    QString m_sAskedMarking2;
    bool m_bDeclined = false;

protected:
    // A line of the kind, not yet in the list; null for a kind the container does not make.
    virtual std::unique_ptr<CLineBase> NewLine(std::int32_t nKind, std::uint32_t nID,
                                               CGraphSheet* pSheet, const CDPoint& start,
                                               const CDPoint& end) = 0;

    CProject* m_pProject = nullptr;
    std::uint32_t m_nIDKind;
    CLContainerHelp m_Help;
    std::map<QString, std::map<std::uint32_t, CPU*>> m_MarkingNodes;
    std::list<CLineBase*> m_PendingLines;

private:
    void UnindexLine(const CLineBase* pLine);

    Items m_items;
    std::unordered_map<std::uint32_t, CLineBase*> m_byID;
    std::unordered_set<const CLineBase*> m_held;
    // After the items, so that it is gone before the lines it holds.
    CSheetIndex<CLineBase> m_index;
};

// The part of a text before its first '/'.
QString CutAtSlash(const QString& sText);
// Whether two segments meet; with bTOnly only a T contact counts.
bool SegmentsMeet(const CDPoint& a0, const CDPoint& a1, const CDPoint& b0, const CDPoint& b1,
                  bool bTOnly);

// Set to 1 by the sheet recalculation, -1 by the editors; the next collinear merge that finds 1
// (with lines fixed at their connection points) keeps the line's geometry and sets it to 0.
extern int g_nSkipCollinearMerge;
// Raised while the library handles the host's deletion of library objects.
extern bool g_bDeletingLibExternals;
// The library object the host is moving now, 0 none.
extern std::uint32_t g_nMovingLibExternalID;
