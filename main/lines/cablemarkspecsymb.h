#pragma once

// A cable mark on a group line: an oval across the line at the anchor with the cable's number
// inside and its type beside it.

#include "main/lines/specsymbwithpoint.h"

class CCable;

class CCableMarkSpecSymb : public CSpecSymbWithPoint
{
public:
    static constexpr double kDefaultRadius = 6.0;

    CCableMarkSpecSymb(std::uint32_t nID, CGraphSheet* pSheet)
        : CSpecSymbWithPoint(nID, pSheet, kCableMark)
    {
    }
    CCableMarkSpecSymb(std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& anchor,
                       std::int32_t nOrientation, double dRadius, bool bTypeVisible);

    std::uint32_t Rebuild(Draxon::IDocument* pDocument) override;
    std::uint32_t Draw(Draxon::IDocument* pDocument, bool bBind) override;
    bool GetHotPoint(int nIndex, CDPoint& point, QString& sText, std::int32_t* pCursor) override;
    bool GetHotPointCaption(int nIndex, QString& sCaption) const override;
    bool MoveHotPoint(Draxon::IDocument* pDocument, int nIndex, const CDPoint& point) override;
    void Save(omemstream& out) const override;
    bool Load(CProjectLoadStruct& ls) override;
    void DrawOutline(Draxon::IDocument* pDocument, std::uint32_t nMacro) override;

    // The texts beside the harness leaving the anchor; nothing without a group line there.
    void PlaceTexts();
    // False, drawing nothing, without the assigned cable.
    bool DrawTexts(Draxon::IDocument* pDocument) override;
    // Takes the cable of the harness's wires, or asks which; nothing without a group line at
    // the anchor.
    void AssignCable(Draxon::IDocument* pDocument);
    void CollectClampCables(QStringList& names, const CConPoint* pPoint) const;
    void RebuildGroupLines(Draxon::IDocument* pDocument);
    // Half the oval's size along the sheet's y axis, or its x axis.
    double GetHalfExtent(bool bAlongY) const;

    std::int32_t GetCableID() const { return m_nCableID; }
    void SetCableID(std::int32_t nID) { m_nCableID = nID; }
    double GetMarkAngle() const { return m_dMarkAngle; }
    double GetRadius() const { return m_dRadius; }
    double GetStraightLength() const { return m_dStraight; }
    const CTextFieldValuePoint& GetDesignation() const { return m_Designation; }
    const CTextFieldValuePoint& GetTypeText() const { return m_TypeText; }
    double GetTypeAngle() const { return m_dTypeAngle; }
    std::int32_t GetTypeAlign() const { return m_nTypeAlign; }
    double GetTypeLength() const { return m_dTypeLength; }

private:
    void MarkTextsMoved() override;
    CCable* FindCable() const;

    CTextFieldValuePoint m_Designation;
    double m_dMarkAngle = 0.0;
    std::int32_t m_nReserved = 0;
    CTextFieldValuePoint m_TypeText;
    double m_dTypeAngle = 0.0;
    std::int32_t m_nTypeAlign = 0;
    std::int32_t m_nCableID = -1;
    double m_dRadius = kDefaultRadius;
    double m_dStraight = 0.0;
    double m_dTypeLength = 0.0;
    bool m_bTypeVisible = true;
};
