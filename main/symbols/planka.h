#pragma once

// The earthing bar on connection-diagram sheets: a horizontal bar from its start to its end with
// a connection point every 5 units, all of one potential. It draws itself from primitives and
// keeps the sheet points where conductors attach.

#include "main/items/container/commoncontaineritembase.h"
#include "main/symbols/ugobase.h"

class CPlankaContainer;

class CPlanka : public CUGOBase, public CCommonContainerItemBase<CPlankaContainer>
{
public:
    static constexpr std::int32_t kKindIndex = 38;
    // Connection points are numbered from here upward.
    static constexpr std::uint32_t kFirstPoint = 10001;
    // Spacing of the connection points and the bar's height.
    static constexpr double kPointStep = 5.0;
    static constexpr double kHeight = 10.0;

    // An empty bar (start and end at the origin, no points).
    CPlanka(std::uint32_t nID, CGraphSheet* pSheet, CPlankaContainer* pOwner);
    CPlanka(std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& start, const CDPoint& end,
            CPlankaContainer* pOwner);
    CPlanka(const CPlanka&) = default;

    // A stored bar has its container re-key it first.
    void SetID(std::uint32_t nID) override;
    // Draws into its host macro object (a new one when it has none) and joins the lines at its
    // connection points when they changed.
    std::uint32_t Draw(Draxon::IDocument* pDocument, bool bBind) override;
    using CUGOBase::Rebuild;
    // Nothing is read back from the host.
    void SyncFromHost(Draxon::IDocument* /*pDocument*/, std::uint32_t /*nReference*/) override {}
    void UpdatePlacement(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    bool IsMarkingShown() const override { return false; }
    // The connection points in the bar's frame, numbered from 10001.
    const std::vector<CDPointID>& GetClampPoints() const override;
    std::vector<CDPointID> GetMechanicalPoints() const override { return {}; }
    std::int32_t GetSymbolType() const override { return kEarthingBar; }
    std::unique_ptr<CUGOPointsBase> CreatePointCollector() override;
    bool IsSinglePotential() const override { return true; }
    // The sheet point of the connection point with the number; (0, 0) when none.
    CDPoint GetClampPoint(std::int32_t nClamp) const override;
    double SnapToClamp(double dMaximum, CDPoint& point) override;
    // The distinct nets of the first connection point attached to the bar that has any.
    std::vector<CPU*> CollectForClamp(std::int32_t nClamp) override;

    // Recomputes the connection points and draws the bar into the group; true when the points
    // changed.
    bool BuildGraphics(Draxon::IDocument* pDocument, std::uint32_t nGroup);
    // The new geometry drawn into the existing host macro object; without one the user is told
    // and nothing changes. The lines are not re-joined.
    void Rebuild(Draxon::IDocument* pDocument, const CDPoint& start, const CDPoint& end);
    // The local points (start x + 5, + 10, ... up to end x - 4.8) at the start's height; the
    // stored sheet points are replaced, changed telling whether they moved.
    std::vector<CDPoint> UpdateConnectionPoints(bool& bChanged);
    // Lets the line network join the lines through each connection point.
    void ConnectLinesAtPoints(Draxon::IDocument* pDocument);
    // The shortest end a stretch may leave: 5 beyond the highest connection point in use; 0
    // when none is.
    double GetMinimumEndX() const;

    const CDPoint& GetStartPoint() const { return m_Start; }
    const CDPoint& GetEndPoint() const { return m_End; }
    const std::vector<CDPoint>& GetConnectionPoints() const { return m_ConnectionPoints; }
    CPlankaContainer* GetOwner() const { return m_pOwner; }

    // Placement, geometry and connection points of the other bar.
    void CopyFrom(const CPlanka& other);
    // A working copy with this bar's identifier, sheet and owner.
    std::unique_ptr<CPlanka> Clone() const;

    // The macro-object record, start, end and the connection points.
    void Save(omemstream& out) const;
    // False, reported in the load messages, when the sheet is missing; the record is read to
    // its end all the same. Throws CVXError on a short or damaged record.
    bool Load(CProjectLoadStruct& ls);

private:
    CProject* GetProject() const;

    CDPoint m_Start;
    CDPoint m_End;
    mutable std::vector<CDPointID> m_ClampPoints;
    // Sheet points, as last computed.
    std::vector<CDPoint> m_ConnectionPoints;
    CPlankaContainer* m_pOwner;
};
