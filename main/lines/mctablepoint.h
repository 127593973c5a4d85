#pragma once

// The clamp and wire number table beside a node symbol where a line meets a symbol clamp: the
// clamps of the symbol with, for each, the full marking of its node, under a header row, and a
// leader from the node symbol to the table.

#include "main/settings/fontsettings.h"
#include "main/terminals/drawtable.h"

class CLCPUGOSimple;

class CMCTablePoint : public CDrawTable
{
public:
    static constexpr std::int32_t kKindIndex = 40;
    // 1: every clamp of a connection-diagram symbol; 0: only the clamp at the point.
    static constexpr std::int32_t kModeClampAtPoint = 0;
    static constexpr std::int32_t kModeAllClamps = 1;
    // The stream version from which the mode is stored.
    static constexpr std::uint32_t kModeVersion = 307;

    // The table a load fills.
    CMCTablePoint(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet,
                  CLCPUGOSimple* pNodeSymbol);
    CMCTablePoint(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet,
                  CLCPUGOSimple* pNodeSymbol, const CDPoint& origin, std::int32_t nMode);

    std::uint32_t Draw(Draxon::IDocument* pDocument, bool bBind) override;
    // Draws the table and its leader again into its macro object; 0 without a host object.
    std::uint32_t Rebuild(Draxon::IDocument* pDocument) override;
    void SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    void UpdatePlacement(Draxon::IDocument* pDocument, std::uint32_t nReference) override;

    bool IsMarkingShown() const override { return false; }
    const std::vector<CDPointID>& GetClampPoints() const override;
    std::vector<CDPointID> GetMechanicalPoints() const override { return {}; }
    std::unique_ptr<CUGOPointsBase> CreatePointCollector() override { return nullptr; }
    bool IsSinglePotential() const override { return false; }
    CDPoint GetClampPoint(std::int32_t /*nClamp*/) const override { return CDPoint(); }
    std::vector<CPU*> CollectForClamp(std::int32_t /*nClamp*/) override { return {}; }

    CDPoint GetOrigin() const override { return m_Origin; }
    CFontSettings GetTextStyle() const override { return m_TextStyle; }
    CDPoint TransformPoint(const CDPoint& point) const override { return point; }
    void DrawText(Draxon::IDocument* pDocument, std::uint32_t nGroup, double x, double y,
                  const QString& sText, std::int32_t nAlign) override;

    // Refills the rows from the clamps at the node symbol's point; true when they changed.
    bool FillRows();
    // The table origin goes to the sheet point; the table and its leader are drawn again.
    void MoveTableTo(Draxon::IDocument* pDocument, const CDPoint& point);

    // False when the sheet is gone; throws CVXError on a short record.
    bool Load(CProjectLoadStruct& ls);
    void Save(omemstream& out) const;

    std::int32_t Mode() const { return m_nMode; }
    CLCPUGOSimple* GetNodeSymbol() const { return m_pNodeSymbol; }

private:
    void DrawLeader(std::uint32_t nMacro);
    std::uint32_t DrawContent(Draxon::IDocument* pDocument, std::uint32_t nMacro);

    CLCPUGOSimple* m_pNodeSymbol;
    CDPoint m_Origin;
    CFontSettings m_TextStyle;
    std::int32_t m_nMode = kModeAllClamps;
};
