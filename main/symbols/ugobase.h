#pragma once

// Base of the graphic symbols placed on sheets (circuit and connection-diagram symbols, jumpers,
// earthing bars and bosses, terminal tables, group cables): a macro object with a base point and
// a bounding box whose clamps lines end on. It keeps the lines at its clamps joined when it is
// placed, moved, edited or removed.

#include "main/lines/macroobject.h"
#include "main/nets/geometry/dpointid.h"
#include "main/placement/collectors/markers.h"
#include "main/placement/collectors/ugopointsbase.h"

#include <cfloat>
#include <memory>
#include <vector>

class CLineBase;
class CLineEndTracker;
class CPContainer;
class CPU;
class CTrackedPoint;

class CUGOBase : public CMacroObject
{
public:
    // Symbol type codes (GetSymbolType).
    enum : std::int32_t
    {
        kCircuitSymbol = 1,
        kConnectionDiagramSymbol = 2,
        kApparatusView = 3,
        kJumper = 4,
        kEarthingBar = 5,
        kEarthingBoss = 6,
        kTerminalTable = 7,
        kGroupCable = 8,
    };
    static constexpr double kNotComputed = DBL_MAX;

    CUGOBase(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& basePoint);
    CUGOBase(const CUGOBase&) = default;

    void UpdatePlacement(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    void ReleaseLineEnds() override;
    void KeepLineEnds() override;

    virtual const CDPoint& GetBasePoint() const { return m_BasePoint; }
    virtual bool IsMarkingShown() const = 0;
    // Offsets from the base point in the symbol's own frame, identifier = clamp number.
    virtual const std::vector<CDPointID>& GetClampPoints() const = 0;
    virtual std::vector<CDPointID> GetMechanicalPoints() const = 0;
    virtual std::int32_t GetSymbolType() const { return kCircuitSymbol; }
    // The clamp-point collector of the symbol, or null.
    virtual std::unique_ptr<CUGOPointsBase> CreatePointCollector() = 0;
    virtual bool IsSinglePotential() const = 0;
    // Whether the line network's connection rules apply at the symbol's clamps.
    virtual bool NeedsConnectionCheck() const { return false; }
    // The sheet point of the clamp, (0, 0) when unknown.
    virtual CDPoint GetClampPoint(std::int32_t nClamp) const = 0;
    // The distance to the nearest clamp closer than the maximum, the point moved onto it; -1
    // when none.
    virtual double SnapToClamp(double /*dMaximum*/, CDPoint& /*point*/) { return -1.0; }
    virtual void RecalcBounds(Draxon::IDocument* pDocument, bool bFromHost);
    // The potential nodes at a clamp.
    virtual std::vector<CPU*> CollectForClamp(std::int32_t nClamp) = 0;
    // Draws the markers of the symbol's points while a command runs, in the symbol's marker
    // list; false when the symbol leaves that to its point collector.
    virtual bool DrawConnectionMarkers(Draxon::IDocument* /*pDocument*/, std::int32_t /*nMode*/,
                                       bool /*bCheckConnections*/, const CPU* /*pNet*/)
    {
        return false;
    }
    // The clamp numbers of the symbol's description (of its part for connection-diagram
    // symbols), in order; a number may occur more than once.
    virtual std::vector<std::int32_t> GetDescriptionClamps() const { return {}; }

    // Rounds both coordinates to two decimals.
    void SetBasePoint(const CDPoint& point);
    const CDPoint& GetBoxLow() const { return m_BoxLow; }
    const CDPoint& GetBoxHigh() const { return m_BoxHigh; }
    bool IsBoxComputed() const { return m_BoxLow.x != kNotComputed; }
    // The box for the indexes by place; false while it is not computed.
    static bool BoxOf(const CUGOBase& symbol, CDPoint& corner1, CDPoint& corner2);
    std::vector<std::uint32_t>& AuxiliaryObjects() { return m_AuxObjects; }
    // The markers the point collectors drew for the symbol; only they write the list.
    CMarkerList& Markers() { return m_Markers; }

    void CopyPlacementFrom(const CUGOBase& other);
    void Save(omemstream& out) const;
    // False when the sheet is missing or the id is 0xFFFFFFFF; the record is read to its end
    // all the same. Throws CVXError on a short record.
    bool Load(CProjectLoadStruct& ls);

    // Joins the clamps to the line ends and lines that lie on them.
    void ConnectClampsToLines(Draxon::IDocument* pDocument);
    // Joins the clamp at its sheet point to the connection point there, or to the line through
    // a new point; false when the point there refuses it.
    bool JoinClampToLine(Draxon::IDocument* pDocument, CPContainer& points, CLineBase* pLine,
                         std::int32_t nClamp, const CDPoint& clamp);
    // Lets the line network re-join the pending line ends; nothing without an active document.
    void UpdateLineConnections();
    void RemoveFromSheet(Draxon::IDocument* pDocument, CGraphSheet* pActiveSheet);
    // Moves the point onto the first collected point closer than the tolerance.
    bool SnapToPoint(double dTolerance, CDPoint& point);
    // The offset by which the host object was dragged from the placement.
    void GetHostOffset(CDPoint& out) const;
    void MoveBy(Draxon::IDocument* pDocument, const CDPoint& offset);
    static bool AddPendingLineEnd(CLineEndTracker& tracker, CTrackedPoint record);

protected:
    // The tracker of the project that owns the sheet; null without one.
    CLineEndTracker* LineEndTracker() const;
    // Whether this kind records its line ends (the apparatus view and the table point do not).
    virtual bool TracksLineEnds() const { return GetSymbolType() != kApparatusView; }

private:
    void SetBox(const CDPoint& low, const CDPoint& high);
    void RecordLineEnds(bool bKeep);
    void AddClampPoint(CPContainer& points, CLineBase* pLine, std::int32_t nClamp,
                       const CDPoint& at);

    CDPoint m_BasePoint;
    CDPoint m_BoxLow{kNotComputed, kNotComputed};
    CDPoint m_BoxHigh{kNotComputed, kNotComputed};
    std::vector<std::uint32_t> m_AuxObjects;
    CMarkerList m_Markers;
};

// Reads a value and throws CVXError naming the symbol when the record ends before it.
void ThrowIfShortSymbolRecord(const imemstream& in, std::uint32_t nID);
// Names the object in the load messages as dropped for its missing sheet.
void ReportDroppedSymbol(CProjectLoadStruct& ls, const CMacroObject& object);
