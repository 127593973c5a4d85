#pragma once

// A cord (harness) mark on a group line: a leader from the anchor to a shelf with the name of
// the harness's hop on it.

#include "main/lines/specsymbwithpoint.h"

class CCordMarkSpecSymb : public CSpecSymbWithPoint
{
public:
    CCordMarkSpecSymb(std::uint32_t nID, CGraphSheet* pSheet)
        : CSpecSymbWithPoint(nID, pSheet, kCordMark)
    {
    }
    CCordMarkSpecSymb(std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& anchor,
                      std::int32_t nOrientation);

    std::uint32_t Rebuild(Draxon::IDocument* pDocument) override;
    std::uint32_t Draw(Draxon::IDocument* pDocument, bool bBind) override;
    bool GetHotPoint(int nIndex, CDPoint& point, QString& sText, std::int32_t* pCursor) override;
    bool GetHotPointCaption(int nIndex, QString& sCaption) const override;
    bool MoveHotPoint(Draxon::IDocument* pDocument, int nIndex, const CDPoint& point) override;
    void Save(omemstream& out) const override;
    bool Load(CProjectLoadStruct& ls) override;
    void DrawOutline(Draxon::IDocument* pDocument, std::uint32_t nMacro) override;

    // The shelf up and right of the anchor, the text on it.
    void ResetShelf();
    // False, drawing nothing, without the assigned hop.
    bool DrawTexts(Draxon::IDocument* pDocument) override;
    // Takes the hop of the harness's nodes, or asks which; nothing without a group line at the
    // anchor.
    void AssignHop(Draxon::IDocument* pDocument);
    void CollectClampHops(QStringList& names, const CConPoint* pPoint) const;

    // The trace surface whose name the mark shows.
    std::int32_t GetHopID() const { return m_nHopID; }
    void SetHopID(std::int32_t nID) { m_nHopID = nID; }
    std::uint32_t GetTraceSurfaceID() const { return std::uint32_t(m_nHopID); }
    void SetTraceSurfaceID(std::uint32_t nID) { m_nHopID = std::int32_t(nID); }
    const CTextFieldValuePoint& GetText() const { return m_Text; }
    double GetTextAngle() const { return m_dTextAngle; }
    std::int32_t GetTextAlign() const { return m_nTextAlign; }
    const CDPoint& GetShelf() const { return m_Shelf; }
    double GetTextLength() const { return m_dTextLength; }

private:
    void MarkTextsMoved() override;
    CTextFieldValuePoint m_Text;
    double m_dTextAngle = 0.0;
    std::int32_t m_nTextAlign = 0;
    CDPoint m_Shelf;
    std::int32_t m_nHopID = -1;
    double m_dTextLength = 0.0;
};
