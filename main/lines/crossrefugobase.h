#pragma once

// Base of the symbols that stand on lines (line-break, ground, chassis symbols, cable and cord
// marks): a macro object of kind 13 attached to one line at its attach point.

#include "main/items/textfields/textfieldvaluepoint.h"
#include "main/lines/macroobject.h"

#include <QString>

#include <array>
#include <vector>

class CLCCrossRef;
class CLineBase;
class CLineConnection;
class CProject;

class CCrossRefUGOBase : public CMacroObject
{
public:
    static constexpr std::int32_t kKindIndex = 13;
    // The cursor the host shows over a rotation hot point.
    static constexpr std::int32_t kRotateCursor = 8037;

    CCrossRefUGOBase(std::uint32_t nID, CGraphSheet* pSheet, std::int32_t nSymbolKind)
        : CMacroObject(kKindIndex, nID, pSheet), m_nSymbolKind(nSymbolKind)
    {
    }

    std::int32_t GetSymbolKind() const { return m_nSymbolKind; }
    void SetSymbolKind(std::int32_t nKind) { m_nSymbolKind = nKind; }
    // With a line, the line's start or end by the line-end flag; without, the point set last.
    virtual const CDPoint* GetAttachPoint() const;
    void SetAttachPoint(const CDPoint& point) { m_AttachPoint = point; }
    // 1: the symbol sits at its line's start, 0: at its end.
    std::uint32_t GetLineEnd() const { return m_nLineEnd; }
    void SetLineEnd(std::uint32_t nLineEnd) { m_nLineEnd = nLineEnd; }
    virtual CLineBase* GetLine() const { return m_pLine; }
    void SetLine(CLineBase* pLine) { m_pLine = pLine; }
    virtual bool HasLine() const { return m_pLine != nullptr; }
    // Whether the line has the identifier of the symbol's line.
    virtual bool IsOnLine(const CLineBase* pLine) const;
    CLineConnection* GetConnection() const { return m_pConnection; }
    void SetConnection(CLineConnection* p) { m_pConnection = p; }
    // Takes over the other symbol's line-end flag and the line of its line's id in this
    // symbol's project.
    void CopyLineFrom(const CCrossRefUGOBase& other);
    // Set when the symbol is to be drawn whole at the next refresh of its sheet's cross
    // references.
    bool m_bRedrawMark = false;

    std::uint32_t Draw(Draxon::IDocument*, bool) override { return 0; }
    void SyncFromHost(Draxon::IDocument*, std::uint32_t) override {}
    void UpdatePlacement(Draxon::IDocument*, std::uint32_t) override {}

    // Hot points the user drags, in the symbol's own coordinates; false for an index the symbol
    // has none of. The cursor is written only for a rotation hot point.
    virtual bool GetHotPoint(int /*nIndex*/, CDPoint& /*point*/, QString& /*sText*/,
                             std::int32_t* /*pCursor*/)
    {
        return false;
    }
    virtual bool GetHotPointCaption(int /*nIndex*/, QString& /*sCaption*/) const { return false; }
    virtual bool MoveHotPoint(Draxon::IDocument* /*pDocument*/, int /*nIndex*/,
                              const CDPoint& /*point*/)
    {
        return false;
    }

    // The macro-object record, the line-end flag and the line's id (0 without a line).
    virtual void Save(omemstream& out) const;
    // False on a short record or a record without its sheet.
    virtual bool Load(CProjectLoadStruct& ls);

    // Moves the host object by the offset, unless it is being edited, and reads its placement.
    void MoveBy(Draxon::IDocument* pDocument, const CDPoint& offset);

protected:
    CProject* GetProject() const;

    CDPoint m_AttachPoint;

private:
    std::int32_t m_nSymbolKind;
    std::uint32_t m_nLineEnd = 1;
    CLineBase* m_pLine = nullptr;
    CLineConnection* m_pConnection = nullptr;
};

// A line-break symbol (kinds 3 and 4), one of a pair: a stem that continues its line, an arrow
// head when the partner stands in the same view, and a text telling where the partner is.
class CCrossRefUGO : public CCrossRefUGOBase
{
public:
    // The pair stands in one view of one sheet (drawn with an arrow head), or not.
    static constexpr std::int32_t kSameView = 3;
    static constexpr std::int32_t kOtherView = 4;
    // The text's library attribute key.
    static constexpr std::int32_t kTextKey = 17;

    // Which parts of the partner's place the text names.
    struct TextFlags
    {
        bool bNetMarking = true;
        bool bSheet = true;
        bool bZone = true;
        bool bDocument = true;
    };

    CCrossRefUGO(std::uint32_t nID, CGraphSheet* pSheet, std::int32_t nPairKind);

    std::uint32_t Draw(Draxon::IDocument* pDocument, bool bBind) override;
    std::uint32_t Rebuild(Draxon::IDocument* pDocument) override;
    void SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    void UpdatePlacement(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    bool GetHotPoint(int nIndex, CDPoint& point, QString& sText, std::int32_t* pCursor) override;
    bool GetHotPointCaption(int nIndex, QString& sCaption) const override;
    bool MoveHotPoint(Draxon::IDocument* pDocument, int nIndex, const CDPoint& point) override;
    void Save(omemstream& out) const override;
    bool Load(CProjectLoadStruct& ls) override;

    // The outward direction of the line at the symbol, degrees in [0, 360).
    double GetLineAngle() const;
    double GetDirection() const { return m_dDirection; }
    // The partner of the pair; null without a partner link.
    CCrossRefUGO* GetPartner() const;

    // The text the shown symbol displays about this symbol.
    QString GetText(const CCrossRefUGO* pShown) const;
    QString BuildText(const CCrossRefUGO* pShown, const TextFlags* pFlags,
                      const QString& sDesignation, const QString& sShownDesignation) const;
    TextFlags GetTextFlags() const;
    QString GetNetMarkings(const CCrossRefUGO* pShown) const;
    QString GetSheetText() const;
    QString GetDocumentDesignation() const;

    const CDPoint& ComputeTextPoint();
    void SetTextOffsetFromPoint(const CDPoint& point);
    void ResetTextOffset();
    const CDPoint& GetTextOffset() const { return m_TextOffset; }
    const CTextFieldValuePoint& GetTextValue() const { return m_Text; }
    const QString& GetViewName() const { return m_sViewName; }
    const QString& GetZoneText() const { return m_sZoneText; }
    void UpdateViewName();
    void UpdateZoneText(Draxon::IDocument* pDocument);

    void SetTextFromPartner(Draxon::IDocument* pDocument, std::uint32_t nReference);
    // Refreshes zone, view, text and, when the text changed, its drawing; bStyle takes over a
    // changed text style of the document.
    void UpdateText(Draxon::IDocument* pDocument, bool bStyle);
    void DrawText(Draxon::IDocument* pDocument, std::uint32_t nReference);
    // Opens the sheet of the partner (or of this symbol) and shows the symbol's point there.
    void OpenPartnerSheet(bool bPartner);

private:
    void DrawContent(Draxon::IDocument* pDocument, std::uint32_t nMacro);

    QString m_sViewName;
    QString m_sZoneText;
    CDPoint m_TextPosition;
    CTextFieldValuePoint m_Text;
    std::array<double, 3> m_ArrowX{};
    std::array<double, 3> m_ArrowY{};
    CDPoint m_TextOffset;
    double m_dDirection = 0.0;
};

// A ground or chassis symbol (kinds 1 and 2) at a line end; the base of the marks.
class CCrossRefUGOSpecSymb : public CCrossRefUGOBase
{
public:
    static constexpr std::int32_t kGround = 1;
    static constexpr std::int32_t kChassis = 2;

    using CCrossRefUGOBase::CCrossRefUGOBase;

    std::uint32_t Draw(Draxon::IDocument* pDocument, bool bBind) override;
    // 0 without a host object.
    std::uint32_t Rebuild(Draxon::IDocument* pDocument) override;
    void SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    void UpdatePlacement(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    bool GetHotPoint(int nIndex, CDPoint& point, QString& sText, std::int32_t* pCursor) override;
    bool GetHotPointCaption(int nIndex, QString& sCaption) const override;
    bool MoveHotPoint(Draxon::IDocument* pDocument, int nIndex, const CDPoint& point) override;
    // The base record, the orientation and the kind.
    void Save(omemstream& out) const override;
    bool Load(CProjectLoadStruct& ls) override;

    // 0..3: the stem points to +x, +y, -x, -y.
    std::int32_t GetOrientation() const { return m_nOrientation; }
    void SetOrientation(std::int32_t n) { m_nOrientation = n; }
    // The strokes of the symbol into a drawing group of the macro object.
    void DrawContent(Draxon::IDocument* pDocument, std::uint32_t nMacro);

protected:
    // The ids of the simple lines a mark's harness was aligned with; not stored.
    std::vector<std::uint32_t> m_LineIDs;

private:
    std::int32_t m_nOrientation = 3;
};
