#pragma once

// A jumper: a short symbol on a circuit diagram joining two points, its connection points at the
// insertion point and 10 further along its direction. It records the mounting surface that the
// physical jumper lies on and the clamps stored with it.

#include "main/items/container/commoncontaineritembase.h"
#include "main/symbols/ugobase.h"

#include <memory>

class CClamp;
class CClampContainer;
class CESurface;
class CJumperContainer;

class CJumper : public CUGOBase, public CCommonContainerItemBase<CJumperContainer>
{
public:
    static constexpr std::int32_t kKindIndex = 7;
    static constexpr std::uint32_t kStartPointID = 10001;
    static constexpr std::uint32_t kEndPointID = 10002;
    static constexpr double kLength = 10.0;

    CJumper(CJumperContainer* pOwner, std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& point);
    CJumper(const CJumper&) = default;

    void SetID(std::uint32_t nID) override;
    std::uint32_t Draw(Draxon::IDocument* pDocument, bool bBind) override;
    // Reads the placement back (reference 0xFFFFFFFF: the jumper's own) and the points with it.
    void SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    bool IsMarkingShown() const override { return false; }
    const std::vector<CDPointID>& GetClampPoints() const override;
    std::vector<CDPointID> GetMechanicalPoints() const override { return {}; }
    std::int32_t GetSymbolType() const override { return kJumper; }
    std::unique_ptr<CUGOPointsBase> CreatePointCollector() override;
    bool IsSinglePotential() const override { return false; }
    CDPoint GetClampPoint(std::int32_t nClamp) const override;
    double SnapToClamp(double dMaximum, CDPoint& point) override;
    std::vector<CPU*> CollectForClamp(std::int32_t /*nClamp*/) override { return {}; }

    // Placement, base point and box, then angle, points and surface.
    void CopyFrom(const CJumper& other);
    std::unique_ptr<CJumper> Clone() const;
    // The start point from the base point, the end point 10 further in the jumper's direction.
    void UpdateGeometry();
    // Two rings joined by a line, into the drawing group of the host object.
    void DrawContents(Draxon::IDocument* pDocument, std::uint32_t nGroup);
    // Mode 1 turns the jumper towards the point in 45-degree steps and draws it again; other
    // modes answer false.
    bool RotateTowards(Draxon::IDocument* pDocument, std::int32_t nMode, const CDPoint& point);

    void Save(omemstream& out) const;
    // False when the jumper's sheet is missing (reported in the load messages); the record is
    // read to its end all the same. Throws CVXError on a short record. Clamps are looked up
    // later (ResolveClamps), as the project reads them after the jumpers.
    bool Load(CProjectLoadStruct& ls);
    // Takes the clamps read by identifier from the clamps; those not found are skipped.
    void ResolveClamps(const CClampContainer& clamps);

    // Degrees; the jumper runs from its start point in the direction angle + 270.
    std::int32_t GetJumperAngle() const { return m_nAngle; }
    void SetJumperAngle(std::int32_t nAngle) { m_nAngle = nAngle; }
    CESurface* GetSurface() const { return m_pSurface; }
    void SetSurface(CESurface* pSurface) { m_pSurface = pSurface; }
    const CDPoint& GetStart() const { return m_Start; }
    const CDPoint& GetEnd() const { return m_End; }
    const std::vector<CClamp*>& GetClamps() const { return m_Clamps; }
    CJumperContainer* GetOwner() const { return m_pOwner; }
    std::int32_t GetAuxiliary1() const { return m_nAuxiliary1; }
    std::int32_t GetAuxiliary2() const { return m_nAuxiliary2; }

private:
    // The point d along the jumper from its start point.
    CDPoint Along(double d) const;
    // A new host macro object at the placement point holding the drawing; its reference.
    std::uint32_t DrawAtPlacement(Draxon::IDocument* pDocument);

    mutable std::vector<CDPointID> m_ClampPoints;
    std::int32_t m_nAngle = 0;
    CESurface* m_pSurface = nullptr;
    CJumperContainer* m_pOwner;
    std::int32_t m_nAuxiliary1 = 0;
    std::int32_t m_nAuxiliary2 = 0;
    CDPoint m_Start;
    CDPoint m_End;
    std::vector<CClamp*> m_Clamps;
    // Identifiers read and not yet looked up.
    std::vector<std::uint32_t> m_ClampIDs;
};
