#pragma once

// The bus: a straight run drawn as a band of the project's bus width, two sides at half the
// width either side of the axis, capped only where the bus ends freely. Where buses meet at a
// connection point the sides are lengthened or shortened by half the width, so that corners,
// T and cross junctions join without overlapping.

#include "main/lines/linebase.h"

#include <array>

class CBusLine : public CLineBase
{
public:
    // The text beside the band.
    static constexpr std::int32_t kNoText = 0;
    static constexpr std::int32_t kNodeMarking = 1;
    static constexpr std::int32_t kBusName = 2;
    // Text styles of the document settings, and the text's attribute index in the macro object.
    static constexpr int kMarkingTextStyle = 11;
    static constexpr int kBusNameTextStyle = 12;
    static constexpr std::uint32_t kLineTextIndex = 0;

    CBusLine(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& start,
             const CDPoint& end, CLContainer* pContainer);
    CBusLine& operator=(const CBusLine& other);

    std::int32_t GetLineKind() const override { return kBus; }
    void MarkNodesChanged(bool bMark) override;
    bool Load(CProjectLoadStruct& ls) override;
    void Save(omemstream& out) const override;
    std::unique_ptr<CLineBase> Clone() const override;
    void CopyFrom(const CLineBase& other) override;
    void DrawGeometry(Draxon::IDocument* pDocument, bool bSheetCoordinates) override;
    void SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    void UpdateTexts(Draxon::IDocument* pDocument, bool bPlaceText, bool bSheetCoordinates,
                     bool bAddToMacro) override;
    void DrawChangedTexts(Draxon::IDocument* pDocument) override;
    void SetLineText(Draxon::IDocument* pDocument, bool bAddToMacro) override;
    // Mode and third point are not used: a bus is always one straight run.
    void DrawDragPreview(Draxon::IDocument* pDocument, const CDPoint& start, const CDPoint& end,
                         std::int32_t nMode, const CDPoint& third, bool bSetOnly,
                         bool bSingleSegment) override;

    // The band's corners 0 to 3 (side, end, side, start); the caps where an end is free. A bus
    // neither horizontal nor vertical is its axis twice, uncapped.
    void ComputeOutline(bool& bClosedStart, bool& bClosedEnd, std::array<CDPoint, 4>& corners);
    // How other buses meet this one at its end P, through a connection point there: for a
    // horizontal bus 1 a bus leaving upwards, 4 downwards, 2 a horizontal continuation; for a
    // vertical one 1 to the right, 4 to the left, 2 a vertical continuation.
    std::int32_t GetJunctionCode(const CDPoint& point, bool bHorizontal,
                                 const CLineBase* pExcluded) const;
    // Half the project's bus width; 0 when the setting is no number.
    double ReadHalfWidth() const;

    std::int32_t GetTextMode() const { return m_nTextMode; }
    void SetTextMode(std::int32_t nMode) { m_nTextMode = nMode; }
    std::int32_t GetStartCode() const { return m_nStartCode; }
    std::int32_t GetEndCode() const { return m_nEndCode; }
    double GetLineAngle() const { return m_dLineAngle; }
    double GetHalfWidth() const { return m_dHalfWidth; }
    // Host references of the four segments; 0 for a cap not drawn.
    const std::array<std::uint32_t, 4>& GetSegmentReferences() const { return m_segments; }

private:
    void CopyBusFields(const CBusLine& other);

    // First side, end cap, second side, start cap.
    std::array<std::uint32_t, 4> m_segments{};
    double m_dOutlineAngle = 0.0;
    std::int32_t m_nStartCode = 0;
    std::int32_t m_nEndCode = 0;
    double m_dLineAngle = 0.0;
    double m_dHalfWidth = 0.0;
    std::int32_t m_nTextMode = kNoText;
};
