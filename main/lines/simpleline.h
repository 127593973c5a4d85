#pragma once

// The ordinary connection line: one segment carrying one wire, drawn as one host macro object
// with its marking text and the numbers of the line in the group at the ends that join a group
// line.

#include "main/lines/linebase.h"

#include <array>

class CSimpleLine : public CLineBase
{
public:
    // Text attribute indexes inside the macro object.
    static constexpr std::uint32_t kLineTextIndex = 0;
    static constexpr std::uint32_t kStartGroupTextIndex = 1;
    static constexpr std::uint32_t kEndGroupTextIndex = 2;
    // Text styles of the document settings.
    static constexpr int kLineTextStyle = 11;
    static constexpr int kGroupTextStyle = 13;

    CSimpleLine(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& start,
                const CDPoint& end, CLContainer* pContainer);
    CSimpleLine& operator=(const CSimpleLine& other);

    std::int32_t GetLineKind() const override { return kSimple; }
    void MarkNodesChanged(bool bMark) override;
    bool Load(CProjectLoadStruct& ls) override;
    void Save(omemstream& out) const override;
    std::unique_ptr<CLineBase> Clone() const override;
    void CopyFrom(const CLineBase& other) override;
    void CopyFromKeepChanges(const CSimpleLine& other);
    void SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference) override;

    void UpdateTexts(Draxon::IDocument* pDocument, bool bPlaceText, bool bSheetCoordinates,
                     bool bAddToMacro) override;
    void DrawChangedTexts(Draxon::IDocument* pDocument) override;
    void SetLineText(Draxon::IDocument* pDocument, bool bAddToMacro) override;
    void DrawGeometry(Draxon::IDocument* pDocument, bool bSheetCoordinates) override;
    void DrawDragPreview(Draxon::IDocument* pDocument, const CDPoint& start, const CDPoint& end,
                         std::int32_t nMode, const CDPoint& third, bool bSetOnly,
                         bool bSingleSegment) override;

    void CalcMarkGroupPoint(bool bComputePositions, bool bSheetCoordinates);
    // The anchor of a group text at the end E of this line whose other end is O, where a group
    // line from G0 to G1 joins; also answers the other-line (h) and own (o) angles.
    static CDPoint CalcGroupAnchor(const CDPoint& E, const CDPoint& O, const CDPoint& G0,
                                   const CDPoint& G1, double dTextHeight, std::int32_t nTextAngle,
                                   double& h, double& o);
    void DrawGroupText(Draxon::IDocument* pDocument, std::uint32_t& nStartRef,
                       std::uint32_t& nEndRef);
    void ResetGroupText(int nWhich);
    // After an edit gave the line other ends: what it showed at its old ends goes; the editor
    // puts back what belongs to an end it kept.
    void init() { ResetGroupText(0); }
    void CalcDrawnSegment(bool bSheetCoordinates);
    // 1 start, 2 end, 0 when no group line joins either end.
    int FindGroupTextNear(const CDPoint& point, bool& bVisible, QString& sText, bool& bEntry,
                          CLineBase*& pGroupLine);
    void GetMatchedGroupMark(QString& sText) const;
    bool MatchedGroupMarkHasSuffix() const;
    void MoveStartGroupText(const CDPoint& point);
    void MoveEndGroupText(const CDPoint& point);

    // Also takes a group text of the other simple line to the end where a group line joins.
    std::int32_t CopyPropertiesFrom(const CLineBase& other) override;
    // The other line's group texts go to this line's ends where group lines join.
    void CopyEndTextsFrom(const CSimpleLine& other);
    // The number in the group text at the end where a group line joins; -1 at neither.
    int GetEndTextNumber() const;
    // By text: a group text is not empty; else a group line joins an end.
    bool HasEndMarking(bool bByText) const override;

    bool SameFields(const CSimpleLine& other) const;

    std::uint8_t m_nMarkingMode = 0;
    CDPoint m_DrawnStart;
    CDPoint m_DrawnEnd;
    std::int32_t m_bShowLineText = 1;
    std::int32_t m_bResetGroupVisibility = 0;
    std::int32_t m_bMarkingInsteadOfGroup = 0;
    CTextFieldValuePoint m_StartGroupText;
    std::int32_t m_bStartEntry = 1;
    CTextFieldValuePoint m_EndGroupText;
    std::int32_t m_bEndEntry = 1;
    std::int32_t m_nGroupTextAngle = 0;
    bool m_bStartMatched = false;
    bool m_bEndMatched = false;
    double m_dLineAngle = 0.0;
    double m_dStartOtherAngle = 0.0;
    double m_dStartOwnAngle = 0.0;
    double m_dEndOtherAngle = 0.0;
    double m_dEndOwnAngle = 0.0;

protected:
    void Refresh() override;

private:
    void CopySimpleFields(const CSimpleLine& other);
    CLineBase* FindGroupLineAt(const CDPoint& point, bool& bAnything) const;
    bool HasGroupLineAt(const CDPoint& point) const;
    // The group text at this line's start when a group line joins there, else at its end.
    void TakeGroupText(const CTextFieldValuePoint& text, std::int32_t bEntry);
    void MoveGroupText(CTextFieldValuePoint& text, std::uint32_t nIndex, const CDPoint& point);
    QString LineMarking() const;
};
