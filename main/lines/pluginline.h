#pragma once

// The line of a connector plugged straight onto symbol clamps: it has no drawn segment, only a
// marker at its start and the marking of its one node beside it.

#include "main/lines/linebase.h"

class CPlugInLine : public CLineBase
{
public:
    // The text style of the document settings the marking is drawn in.
    static constexpr int kLineTextStyle = 11;
    static constexpr std::uint32_t kLineTextIndex = 0;

    CPlugInLine(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& start,
                const CDPoint& end, CLContainer* pContainer);
    CPlugInLine& operator=(const CPlugInLine& other);

    std::int32_t GetLineKind() const override { return kPlugIn; }
    void SyncFromHost(Draxon::IDocument* /*pDocument*/, std::uint32_t /*nReference*/) override {}
    void MarkNodesChanged(bool bMark) override;
    bool Load(CProjectLoadStruct& ls) override;
    void Save(omemstream& out) const override;
    std::unique_ptr<CLineBase> Clone() const override;
    void CopyFrom(const CLineBase& other) override;

    void UpdateTexts(Draxon::IDocument* pDocument, bool bPlaceText, bool bSheetCoordinates,
                     bool bAddToMacro) override;
    void DrawChangedTexts(Draxon::IDocument* pDocument) override;
    void SetLineText(Draxon::IDocument* pDocument, bool bAddToMacro) override;
    void DrawGeometry(Draxon::IDocument* pDocument, bool bSheetCoordinates) override;
    // A plug-in line is never dragged: the ends it is given are ignored.
    void DrawDragPreview(Draxon::IDocument* /*pDocument*/, const CDPoint& /*start*/,
                         const CDPoint& /*end*/, std::int32_t /*nMode*/, const CDPoint& /*third*/,
                         bool /*bSetOnly*/, bool /*bSingleSegment*/) override
    {
    }
    void Redraw(Draxon::IDocument* /*pDocument*/) override {}

    // Draws the marker into the emptied macro object, shown or hidden by the project's switch.
    void DrawPlugInSymbols(Draxon::IDocument* pDocument);

    std::uint8_t m_nMarkingMode = 0;
    double m_dTextAngle = 0.0;
    std::int32_t m_bShowLineText = 1;

protected:
    void Refresh() override;
};
