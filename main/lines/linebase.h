#pragma once

// Base of every connection line: one straight segment from start to end on a graphic sheet,
// carrying wires bound to potential nodes and a line text; drawn as one host macro object of
// kind 1.

#include "main/items/textfields/textfieldvaluepoint.h"
#include "main/lines/linehoststyle.h"
#include "main/lines/lwire.h"
#include "main/lines/macroobject.h"
#include "main/placement/collectors/markers.h"

#include <QString>

#include <list>
#include <memory>
#include <vector>

class CCableContainer;
class CConPoint;
class CGroupLine;
class CLContainer;
class CPContainer;
class CSimpleLine;
class CUGOBase;
class CProject;
template <class T>
class CSheetIndex;

class CLineBase : public CMacroObject
{
public:
    static constexpr std::int32_t kLineKindIndex = 1;
    // Line kinds (also the tag before each line record).
    static constexpr std::int32_t kSimple = 1;
    static constexpr std::int32_t kGroup = 3;
    static constexpr std::int32_t kBus = 4;
    static constexpr std::int32_t kPlugIn = 7;
    // Styles above this are host line styles.
    static constexpr std::int32_t kLastOwnStyle = 25;

    // The distance within which a point lies at an end of a line of the kind; -1 never.
    static double EndTolerance(std::int32_t nLineKind);

    CLineBase(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& start,
              const CDPoint& end, CLContainer* pContainer);
    ~CLineBase() override;

    virtual std::int32_t GetLineKind() const = 0;
    virtual void MarkNodesChanged(bool bMark) = 0;
    virtual bool Load(CProjectLoadStruct& ls) = 0;
    virtual void Save(omemstream& out) const = 0;
    virtual std::unique_ptr<CLineBase> Clone() const = 0;
    virtual void CopyFrom(const CLineBase& other) = 0;

    void UpdatePlacement(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    // Creates the host macro object with the line's drawing; 0 while drawing is off (the line
    // then waits as pending), 0xFFFFFFFF for a suppressed line.
    std::uint32_t Draw(Draxon::IDocument* pDocument, bool bBind) override;
    virtual void UpdateTexts(Draxon::IDocument* /*pDocument*/, bool /*bPlaceText*/,
                             bool /*bSheetCoordinates*/, bool /*bAddToMacro*/)
    {
    }
    // Adds the line's drawing objects to the current drawing container (inside the macro
    // object when one is open for drawing).
    virtual void DrawGeometry(Draxon::IDocument* pDocument, bool bSheetCoordinates) = 0;
    // Redraws the texts inside the existing macro object after text styles changed.
    virtual void DrawChangedTexts(Draxon::IDocument* /*pDocument*/) {}
    // Writes the line text into the host.
    virtual void SetLineText(Draxon::IDocument* /*pDocument*/, bool /*bAddToMacro*/) {}
    // The preview of the line while it is placed or dragged.
    virtual void DrawDragPreview(Draxon::IDocument* /*pDocument*/, const CDPoint& /*start*/,
                                 const CDPoint& /*end*/, std::int32_t /*nMode*/,
                                 const CDPoint& /*third*/, bool /*bSetOnly*/,
                                 bool /*bSingleSegment*/)
    {
    }
    // Redraws the line inside its existing macro object: emptied, bound again and drawn anew.
    virtual void Redraw(Draxon::IDocument* pDocument);

    const CDPoint& GetStart() const { return m_Start; }
    const CDPoint& GetEnd() const { return m_End; }
    // Beyond the coincidence tolerance: stores the point rounded and re-keys the point index.
    void SetStart(const CDPoint& point);
    void SetEnd(const CDPoint& point);
    void CommitEnds(const CDPoint& start, const CDPoint& end);
    bool EndsUnchanged() const;
    bool IsFarFromEnd(const CDPoint& point, bool bAtStart) const;
    // Moves the point onto the segment when it lies strictly within the tolerance.
    bool IsNearPoint(double dTolerance, CDPoint& point) const;

    std::int32_t GetLineStyle() const { return m_nStyle; }
    // A style above 25 takes the host's record of that line style.
    void SetStyle(std::int32_t nStyle);
    bool HasHostStyle() const { return m_bHostStyle; }
    // The default style until the line holds one of its own.
    const CLineHostStyle& GetHostStyle() const;

    CLWire* AddWire();
    CLWire* FindWire(std::uint32_t nNumber) const;
    const std::vector<std::unique_ptr<CLWire>>& GetWires() const { return m_Wires; }
    CLWire* GetLastWire() const { return m_Wires.empty() ? nullptr : m_Wires.back().get(); }
    std::uint32_t GetNextWireNumber() const { return m_nNextWireNumber; }
    static bool HasWireOfNode(const std::vector<CLWire*>& wires, std::uint32_t nPU);
    bool CollectChangedNode(std::vector<CPU*>& nodes) const;
    bool HasChangedNode() const;
    static void CollectLineNodes(const std::vector<CLineBase*>& lines, std::vector<CPU*>& nodes);

    void SetCableID(std::uint32_t nID);
    void SetTraceSurfaceID(std::uint32_t nID);
    std::uint32_t GetCableID() const { return m_nCableID; }
    std::uint32_t GetTraceSurfaceID() const { return m_nTraceSurfaceID; }
    void ClearCableAndSurface();
    // After a load: a line naming its cable but holding no id takes the id of the first cable
    // of that number. Hops are not kept by id yet, so the surface name stays a name.
    void ResolveLineReferences(CCableContainer& cables);
    // The designation from the surface and cable names, each with its prefix and suffix.
    QString GetCableAndSurfaceText(const QString& sSurface, const QString& sCable) const;

    // Moves the line text, and its host text with it, when it moves beyond the tolerance.
    void MoveText(const CDPoint& point);
    // Takes the other line's text, wire numbering, style and copies of its wires; the kind.
    virtual std::int32_t CopyPropertiesFrom(const CLineBase& other);
    // Whether an end of the line carries the line's number in a group; false but for simple
    // lines.
    virtual bool HasEndMarking(bool /*bByText*/) const { return false; }

    bool Differs(const CLineBase& other) const;
    void InitFromLine(const CLineBase& other);
    void AssignFrom(const CLineBase& other);
    void AssignGeometryFrom(const CLineBase& other);
    void CopyBaseFrom(const CLineBase& other);

    // The connection point at a point of a sheet, or null.
    CConPoint* FindPointAt(CGraphSheet* pSheet, const CDPoint& point) const;
    CPContainer* GetPointContainer() const;
    CLContainer* GetContainer() const { return m_pContainer; }
    // The index that holds the line and is told when its ends or sheet change.
    void SetIndex(CSheetIndex<CLineBase>* pIndex) { m_pIndex = pIndex; }
    // Its box for the index: both ends.
    static bool BoxOf(const CLineBase& line, CDPoint& corner1, CDPoint& corner2);

    // The network around the line.
    bool HasWireOf(std::uint32_t nPU) const;
    void ResetWireNumbering() { m_nNextWireNumber = 1; }
    // Moves both ends and marks the line moved.
    void Reshape(const CDPoint& start, const CDPoint& end);
    // Another line on the same sheet whose segment box is not apart from this one's.
    bool IsNeighbour(const CLineBase& other) const;
    // False only for a point within the end tolerance of both ends.
    bool IsAwayFromAnEnd(const CDPoint& point) const;
    bool TouchesInterior(const CLineBase& other) const;

    // The harness: group lines joined end to end, the simple lines at their ends and the
    // connection points there that keep clamp nodes.
    void CollectConnectedLines(std::vector<CLineBase*>& groupLines,
                               std::vector<CLineBase*>& simpleLines,
                               std::vector<CConPoint*>& points, bool bMatchNumber,
                               const QString& sNumber, bool bSkipCrossRefs);
    static bool MatchGroupText(CLineBase* pLine, bool bAtStart, const QString& sNumber);
    void CopyWiresToLines(std::vector<CLineBase*>& lines);
    void DropUnusedWires(std::vector<CLineBase*>& lines, std::vector<CConPoint*>& points);
    void RemoveDuplicateWires();
    // Wires without a node are left alone.
    void RemoveWiresOfNode(std::uint32_t nPU);
    static void UnifyGroupNumbers(std::vector<CLineBase*>& simpleLines);

    // Walks of the network from this line.
    bool FindPath(const CLineBase* pTarget, std::uint32_t nPU,
                  std::vector<const CLineBase*>& visited, bool bFound,
                  std::vector<const CLineBase*> barrier) const;
    std::vector<CLineBase*> SelectLinesAtPoint(std::vector<CLineBase*> lines,
                                               std::vector<CLineBase*>& groupLines,
                                               std::vector<CConPoint*>& points,
                                               const CDPoint& point);
    void CollectAttachedObjects(std::vector<CUGOBase*>& objects,
                                std::vector<const CLineBase*> visited,
                                const CSheetBase* pSheet) const;

    // The ends as they were before the current edit.
    const CDPoint& GetCommittedStart() const { return m_CommittedStart; }
    const CDPoint& GetCommittedEnd() const { return m_CommittedEnd; }

    // Set by a point search: the line's start lies at the point searched.
    bool m_bStartHere = false;
    // Set by connection points when the line network must look at the line again.
    bool m_bRefresh = false;
    // Set when the line must be drawn again; the sheet's redraw of flagged lines clears it.
    bool m_bRedraw = false;
    // Set when an edit was refused and the line put back to its previous ends.
    bool m_bRestored = false;

    CTextFieldValuePoint m_Text;
    QString m_strWireName;
    QString m_strCableName;
    QString m_strSurfacePrefix;
    QString m_strSurfaceSuffix;
    QString m_strCablePrefix;
    QString m_strCableSuffix;
    std::int32_t m_bShowSurface = 0;
    std::int32_t m_bShowCable = 0;
    std::int32_t m_nTextAttrKind = 14;

    // The markers the point collectors drew for the line; only they write the list.
    CMarkerList& Markers() { return m_Markers; }

protected:
    void SaveBase(omemstream& out) const;
    bool LoadBase(CProjectLoadStruct& ls);
    virtual void Refresh() {}
    // The selector with which the connection points at the ends are asked for their indent.
    virtual int IndentSelector() const { return 1; }
    // The segment shortened at each end by the indent of the connection point there, in sheet
    // or in the line's own coordinates.
    void CalcIndentedSegment(bool bSheetCoordinates, CDPoint& drawnStart, CDPoint& drawnEnd) const;
    // Moves one of the line's texts and its host text object (attribute index) along.
    void MoveTextField(CTextFieldValuePoint& text, std::uint32_t nIndex, const CDPoint& point);
    // Adds a segment in the line's style inside the host object (0 the document).
    void AddSegment(Draxon::IDocument* pDocument, std::uint32_t nParent, const CDPoint& a,
                    const CDPoint& b) const;
    // Takes the segment back from the host macro object after the host moved it, and writes the
    // drawn segment back into it.
    void SyncSegmentFromHost(std::uint32_t nReference, CDPoint& drawnStart, CDPoint& drawnEnd);
    // Every writer of the ends calls it.
    void PlaceChanged() override;

    CDPoint m_Start;
    CDPoint m_End;
    std::uint32_t m_nCableID = 0;
    std::uint32_t m_nTraceSurfaceID = 0;
    CDPoint m_CommittedStart;
    CDPoint m_CommittedEnd;
    std::int32_t m_nStyle = 1;
    std::vector<std::unique_ptr<CLWire>> m_Wires;
    std::uint32_t m_nNextWireNumber = 1;
    CLContainer* m_pContainer;
    bool m_bHostStyle = false;
    // Made only when a style is read or copied in: most lines never have one.
    std::unique_ptr<CLineHostStyle> m_pHostStyle;
    // The host group that DrawGeometry draws into while a drawing is made; 0 the document.
    std::uint32_t m_nDrawTarget = 0;

private:
    bool MoveEnd(CDPoint& end, const CDPoint& point);

    CMarkerList m_Markers;
    CSheetIndex<CLineBase>* m_pIndex = nullptr;
};
