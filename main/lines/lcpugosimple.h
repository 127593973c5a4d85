#pragma once

// The junction dot of a connection point: shown where lines branch, red at the free end of a
// single simple line.

#include "main/lines/lcpugobase.h"

#include <memory>

class CMCTablePoint;

class CLCPUGOSimple : public CLCPUGOBase
{
public:
    static constexpr std::int32_t kKindIndex = 3;
    // Fill colours of the dot (ARGB).
    static constexpr std::uint32_t kFreeEndColour = 0xFFFF0000;
    static constexpr std::uint32_t kJunctionColour = 0xFF0000FF;
    // The document setting that shows the dot where three group lines meet.
    static constexpr std::int32_t kGroupTJunctionSetting = 85;

    CLCPUGOSimple(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet);
    CLCPUGOSimple(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet,
                  const CDPoint& position);
    ~CLCPUGOSimple() override;

    std::uint32_t Draw(Draxon::IDocument* pDocument, bool bBind) override;
    void Refresh(Draxon::IDocument* pDocument) override;
    void CheckGroupTJunction() override;
    bool Load(CProjectLoadStruct& ls) override;
    void SetNewFlag(bool b) override { m_bNew = b; }
    bool GetNewFlag() const override { return m_bNew; }
    void UpdateDot() override;
    bool IsDotShown() const override { return m_bDotShown; }
    void SetDotShown(bool b) override { m_bDotShown = b; }

    void Save(omemstream& out) const;
    bool MayShowSymbol();
    bool IsBus() const { return m_bBus; }
    CMCTablePoint* GetTablePoint() const { return m_pTablePoint.get(); }
    void SetTablePoint(std::unique_ptr<CMCTablePoint> pTablePoint);
    std::unique_ptr<CMCTablePoint> TakeTablePoint();

private:
    bool m_bDotShown = false;
    bool m_bPrevDotShown = false;
    std::unique_ptr<CMCTablePoint> m_pTablePoint;
    bool m_bNew = false;
    bool m_bBus = false;
};
