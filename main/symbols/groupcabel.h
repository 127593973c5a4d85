#pragma once

// A mark drawn across a group of lines to say that they are screened (an oval with a tab where
// the screen's own wire joins), twisted together (a Z of three segments) or joined into one cable
// (an oval). The mark does not know its lines: its container answers which marks a box crosses.

#include "main/items/container/commoncontaineritembase.h"
#include "main/symbols/ugobase.h"

#include <memory>

class CGCContainer;

class CGroupCabel : public CUGOBase, public CCommonContainerItemBase<CGCContainer>
{
public:
    static constexpr std::int32_t kKindIndex = 39;
    // Kinds of mark.
    enum : std::int32_t
    {
        kScreen = 1,
        kTwist = 2,
        kCable = 3,
    };
    static constexpr std::uint32_t kTabPointID = 10001;

    // A mark to be loaded or cloned: every point at (0, 0), span and angle 0.
    CGroupCabel(std::uint32_t nID, CGraphSheet* pSheet, CGCContainer* pOwner, std::int32_t nKind);
    // A pasted mark: its axis from start to end, slanted by the angle.
    CGroupCabel(std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& start, const CDPoint& end,
                std::int32_t nAngle, CGCContainer* pOwner, std::int32_t nKind);
    // A placed mark anchored at the point; a twist is slanted by -15 degrees and 5 long.
    CGroupCabel(std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& point, CGCContainer* pOwner,
                std::int32_t nKind);
    CGroupCabel(const CGroupCabel&) = default;

    void SetID(std::uint32_t nID) override;
    // Empties the host object and draws into it again; 0 when the mark has none.
    std::uint32_t Rebuild(Draxon::IDocument* pDocument) override;
    std::uint32_t Draw(Draxon::IDocument* pDocument, bool bBind) override;
    // The mark keeps no values of its own in the host object.
    void SyncFromHost(Draxon::IDocument* /*pDocument*/, std::uint32_t /*nReference*/) override {}
    void UpdatePlacement(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    bool IsMarkingShown() const override { return false; }
    // A screen's tab point, in the own frame; nothing for the other kinds.
    const std::vector<CDPointID>& GetClampPoints() const override;
    std::vector<CDPointID> GetMechanicalPoints() const override { return {}; }
    std::int32_t GetSymbolType() const override { return kGroupCable; }
    std::unique_ptr<CUGOPointsBase> CreatePointCollector() override;
    bool IsSinglePotential() const override { return true; }
    CDPoint GetClampPoint(std::int32_t nClamp) const override;
    std::vector<CPU*> CollectForClamp(std::int32_t /*nClamp*/) override { return {}; }

    void Save(omemstream& out) const;
    // False when the mark's sheet is missing (reported in the load messages); the record is read
    // to its end all the same. Throws CVXError on a short record.
    bool Load(CProjectLoadStruct& ls);
    // Draws the mark into the drawing group of its host object and sets its end and handle
    // points, unturned.
    void DrawContents(Draxon::IDocument* pDocument, std::uint32_t nGroup);

    // Sheet coordinates of the mark's points.
    CDPoint GetStartPoint() const { return ToSheet(m_Start); }
    CDPoint GetEndPoint() const { return ToSheet(m_End); }
    CDPoint GetHandlePoint() const { return ToSheet(m_Handle); }
    // Where a screen's wire joins, two below the start point (two above for the other kinds),
    // turned with the mark, rounded.
    CDPoint GetTabPoint() const;

    void CopyGeometryFrom(const CGroupCabel& other);
    std::unique_ptr<CGroupCabel> Clone() const;

    std::int32_t GetMarkKind() const { return m_nKind; }
    std::int32_t GetMarkAngle() const { return m_nAngle; }
    double GetSpan() const { return m_dSpan; }
    CGCContainer* GetOwner() const { return m_pOwner; }

private:
    // Turns the point about the start point by the mark's angle, rounded.
    CDPoint Turned(double x, double y) const;
    void SetHandleFromEnd();

    double m_dSpan = 0.0;
    CDPoint m_Start;
    CDPoint m_End;
    CDPoint m_Handle;
    mutable std::vector<CDPointID> m_ClampPoints;
    std::int32_t m_nKind;
    CGCContainer* m_pOwner;
    std::int32_t m_nAngle = 0;
};
