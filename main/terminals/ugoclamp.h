#pragma once

// The clamp symbol (identifier kind 18): a figure on a connection line showing that the line's
// node passes through a terminal-strip clamp or a connector contact, with a label naming the
// strips and clamps of that node. It owns no clamps: its view works them out from the node.

#include "main/items/textfields/textfieldvaluepoint.h"
#include "main/lines/macroobject.h"

#include <QString>

#include <memory>
#include <vector>

class CLineBase;
class CUGOClampContainer;
class CUGOClampView;

class CUGOClamp : public CMacroObject
{
public:
    static constexpr std::int32_t kKindIndex = 18;
    // Figure kinds above this (the single chevrons) stand at a line end and split no line.
    static constexpr std::int32_t kLastLineEndType = 3;
    static constexpr std::int32_t kClampClass = 0;
    static constexpr std::int32_t kContactClass = 1;
    static constexpr std::int32_t kDefaultLabelTag = 3;
    // The document's text style of clamp labels ("Клеммник").
    static constexpr int kLabelStyle = 16;

    // An empty symbol that a record is read into.
    CUGOClamp(CUGOClampContainer* pContainer, std::uint32_t nID, CGraphSheet* pSheet,
              std::unique_ptr<CUGOClampView> pView);
    // A new symbol at the point, its label styled and placed by the sheet's document settings.
    CUGOClamp(CUGOClampContainer* pContainer, std::uint32_t nID, CGraphSheet* pSheet,
              const CDPoint& point, std::unique_ptr<CUGOClampView> pView, bool bUserPlaced);
    ~CUGOClamp() override;

    // A copy with a view of its own that the clamp-parameters dialog edits; the placement,
    // angles, zone, view name and width stay initial.
    std::unique_ptr<CUGOClamp> Clone() const;
    // Takes over what the dialog edits in a clone; the class stays this symbol's own.
    void Assign(const CUGOClamp& other);

    const CDPoint& GetConnectionPoint() const { return m_ptConnection; }
    // Rounded to 2 decimals.
    void SetConnectionPoint(const CDPoint& point);
    double GetDirection() const { return m_dDirection; }
    void SetDirection(double dAngle) { m_dDirection = dAngle; }
    // Points the figure towards the line end nearer the point.
    double SetDirectionFromLine(const CLineBase& line, const CDPoint& point);
    std::int32_t GetTypeCode() const { return m_nKind; }
    void SetTypeCode(std::int32_t nKind) { m_nKind = nKind; }
    std::int32_t GetSymbolClass() const { return m_nSymbolClass; }
    void SetSymbolClass(std::int32_t nClass) { m_nSymbolClass = nClass; }
    bool IsUserPlaced() const { return m_bUserPlaced != 0; }
    const QString& GetZone() const { return m_strZone; }
    const QString& GetViewName() const { return m_strViewName; }
    CTextFieldValuePoint& GetLabel() { return m_Label; }
    const CTextFieldValuePoint& GetLabel() const { return m_Label; }
    double GetLabelAngle() const { return m_dLabelAngle; }
    // Turns the label to the angle (degrees) and rebuilds the symbol when it changed.
    void TurnLabel(Draxon::IDocument* pDocument, double dDegrees);
    double GetLabelWidth() const { return m_dLabelWidth; }
    CUGOClampView& GetView() const { return *m_pView; }
    CUGOClampContainer* GetContainer() const { return m_pContainer; }

    // Host drawing.
    std::uint32_t Draw(Draxon::IDocument* pDocument, bool bBind) override;
    // Refills the existing host macro object; 0 when there is none.
    std::uint32_t Rebuild(Draxon::IDocument* pDocument) override;
    void SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    // Follows a host move of the macro object (0xFFFFFFFF: its own reference).
    void UpdatePlacement(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    void MoveTo(Draxon::IDocument* pDocument, const CDPoint& point);
    bool MoveLabel(Draxon::IDocument* pDocument, const CDPoint& point);
    void DrawLabel(Draxon::IDocument* pDocument);
    void MeasureLabel();
    void UpdateZone(Draxon::IDocument* pDocument);
    void UpdateViewName();
    void BuildLabelText();
    // Hot points 0 (origin), 1 (label) and 2 (label turn); 0 for other numbers.
    int GetHotPoint(int nNumber, double& x, double& y, std::int32_t* pCode);
    int SetHotPoint(Draxon::IDocument* pDocument, int nNumber, const CDPoint& point);

    // A host move of the macro object (its placement point read from the reference) is taken
    // while a line at the symbol's point is moved along, or where every line at the new point
    // takes a clamp symbol; the new point then waits for its strip clamp. False, the model
    // untouched, for a refused point or no move.
    bool FollowHostMove(std::uint32_t nReference);
    // After an accepted move: the placement is read again, an unmoved symbol at the same point
    // goes, and the symbol leaves its old point for a connection point at the new one.
    void CompleteEdit(Draxon::IDocument* pDocument);
    // Set by an accepted move until the node at the new point has its strip clamp.
    bool IsPendingAssignment() const { return m_bPendingAssignment; }
    void ClearPendingAssignment() { m_bPendingAssignment = false; }

    void Save(omemstream& out) const;
    // False when the sheet is gone or the record is cut short; the record is read whole.
    bool Load(CProjectLoadStruct& ls);

private:
    void DrawGraphics(Draxon::IDocument* pDocument, std::uint32_t nGroup) const;
    void FillGroup(Draxon::IDocument* pDocument, std::uint32_t nMacro) const;
    void TakeLabelStyle();

    std::uint8_t m_bUserPlaced = 0;
    CDPoint m_ptConnection;
    double m_dDirection = 0.0;
    QString m_strZone;
    QString m_strViewName;
    std::int32_t m_nLabelTag = kDefaultLabelTag;
    CTextFieldValuePoint m_Label;
    double m_dLabelAngle = 0.0;
    std::int32_t m_nExtra = 0;
    CUGOClampContainer* m_pContainer;
    std::int32_t m_nKind = 0;
    std::int32_t m_nSymbolClass = kClampClass;
    // Kept from older records and written back; nothing reads them.
    std::vector<std::vector<QString>> m_lstLegacyTexts;
    std::vector<std::vector<std::uint8_t>> m_lstLegacyFlags;
    std::unique_ptr<CUGOClampView> m_pView;
    double m_dLabelWidth = 0.0;
    // Not stored: a move in progress.
    bool m_bPendingAssignment = false;
};
