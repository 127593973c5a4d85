#pragma once

// The earthing boss on connection-diagram sheets: a round symbol with one connection point at its
// centre. It draws itself from primitives.

#include "main/items/container/commoncontaineritembase.h"
#include "main/symbols/ugobase.h"

class CBobushkaContainer;

class CBobushka : public CUGOBase, public CCommonContainerItemBase<CBobushkaContainer>
{
public:
    static constexpr std::int32_t kKindIndex = 37;
    static constexpr std::uint32_t kPointNumber = 10001;
    // The inner circle's radius; the boss container answers it as its kind value.
    static constexpr double kInnerRadius = 3.0;
    static constexpr double kOuterRadius = 5.0;

    // An empty boss.
    CBobushka(std::uint32_t nID, CGraphSheet* pSheet, CBobushkaContainer* pOwner);
    // The base point is the point rounded to two decimals, the centre the point itself.
    CBobushka(std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& point,
              CBobushkaContainer* pOwner);
    CBobushka(const CBobushka&) = default;

    // A stored boss has its container re-key it first.
    void SetID(std::uint32_t nID) override;
    // Draws into its host macro object (a new one when it has none).
    std::uint32_t Draw(Draxon::IDocument* pDocument, bool bBind) override;
    using CUGOBase::Rebuild;
    // Nothing is read back from the host.
    void SyncFromHost(Draxon::IDocument* /*pDocument*/, std::uint32_t /*nReference*/) override {}
    void UpdatePlacement(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    bool IsMarkingShown() const override { return false; }
    // One point, 10001, at the centre in the boss's frame.
    const std::vector<CDPointID>& GetClampPoints() const override;
    std::vector<CDPointID> GetMechanicalPoints() const override { return {}; }
    std::int32_t GetSymbolType() const override { return kEarthingBoss; }
    std::unique_ptr<CUGOPointsBase> CreatePointCollector() override;
    bool IsSinglePotential() const override { return false; }
    // The sheet point of its one connection point, whatever the number.
    CDPoint GetClampPoint(std::int32_t nClamp) const override;
    std::vector<CPU*> CollectForClamp(std::int32_t /*nClamp*/) override { return {}; }

    // Draws the boss into the group: two circles, two slanted strokes and a cross.
    void BuildGraphics(Draxon::IDocument* pDocument, std::uint32_t nGroup) const;
    // The new centre drawn into the existing host macro object; without one the user is told
    // and nothing changes.
    void Rebuild(Draxon::IDocument* pDocument, const CDPoint& centre);

    const CDPoint& GetCentre() const { return m_Centre; }
    CDPoint GetSheetCentre() const { return ToSheet(m_Centre); }
    CBobushkaContainer* GetOwner() const { return m_pOwner; }

    // Placement of the other boss, and its centre's sheet position as this boss's centre.
    void CopyFrom(const CBobushka& other);
    std::unique_ptr<CBobushka> Clone() const;

    // The symbol-base record, then the centre.
    void Save(omemstream& out) const;
    // Streams before 218 hold the macro-object record in place of the symbol-base record.
    // False, reported in the load messages, when the sheet is missing; the record is read to
    // its end all the same. Throws CVXError on a short record.
    bool Load(CProjectLoadStruct& ls);

private:
    CDPoint m_Centre;
    mutable std::vector<CDPointID> m_ClampPoints;
    CBobushkaContainer* m_pOwner;
};
