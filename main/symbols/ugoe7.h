#pragma once

// The image of an apparatus, or of a terminal strip, on a placement sheet: one projection view of
// its layout view description placed at a point, turned or mirrored by an orientation code, with
// the view's text fields filled from the model. It remembers the surface view it was placed on,
// the drawing zone and sheet view of its anchor, and highlights what it overlaps while moved.

#include "main/items/container/commoncontaineritembase.h"
#include "main/nets/geometry/dpointid.h"
#include "main/symbols/holders/textfieldowner.h"
#include "main/symbols/holders/tfholdere7.h"
#include "main/symbols/ugobase.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class CAppE7Description;
class CApparatus;
class CESurfView;
class CObjectParserE7;
class CProject;
class CTerminal;
class CUGOE7Container;
struct CPointPairRecord;

namespace Draxon {
class IDrawingObject;
}

class CUGOE7 : public CUGOBase,
               public CCommonContainerItemBase<CUGOE7Container>,
               public ITextFieldOwner
{
public:
    static constexpr std::int32_t kKindIndex = 31;
    // A strip owner is saved as its identifier plus this.
    static constexpr std::uint32_t kStripOwnerBase = 5000;
    // Model-stream versions of the record's fields.
    static constexpr std::uint32_t kGuidVersion = 203;
    static constexpr std::uint32_t kMountingVersion = 134;
    static constexpr std::uint32_t kLastUnkeptSurfaceView = 140;
    static constexpr std::uint32_t kZoneVersion = 178;
    static constexpr std::uint32_t kIsApparatusVersion = 236;
    static constexpr std::uint32_t kSecondFlagVersion = 237;
    static constexpr std::uint32_t kStripSizeVersion = 238;
    static constexpr std::uint32_t kViewNameVersion = 243;
    static constexpr std::uint32_t kDuplicateVersion = 246;
    static constexpr std::uint32_t kRedrawVersion = 261;
    static constexpr std::uint32_t kShowDesignationVersion = 273;
    // The view and fastening-template indices a record may name.
    static constexpr std::uint32_t kLastViewIndex = 8;

    // The text fields the image fills.
    static const QString& DesignationField();
    static const QString& PartDesignationField();
    static const QString& LabelField();

    // Field key (index of the field in the view graphics) and point in the image's own frame.
    using TextPositions = std::vector<CDPointID>;

    CUGOE7(std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& point,
           CUGOE7Container* pContainer, std::int32_t nSurfaceView);
    CUGOE7(CApparatus* pApparatus, std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& point,
           CUGOE7Container* pContainer, std::int32_t nSurfaceView);
    // The copy is in no container; it has no strip size and a clear second flag.
    CUGOE7(const CUGOE7& other);
    CUGOE7& operator=(const CUGOE7&) = delete;
    ~CUGOE7() override = default;

    // The image's own values (not the placement, the identifier or the description).
    void Assign(const CUGOE7& other);
    // Same identifier, sheet, base point, container, view and description, then the rest.
    std::unique_ptr<CUGOE7> Clone() const;

    // A stored image has its container re-key it first.
    void SetID(std::uint32_t nID) override;
    std::uint32_t Draw(Draxon::IDocument* pDocument, bool bBind) override;
    // Empties the host macro object and draws into it; the redraw is no longer pending.
    std::uint32_t Rebuild(Draxon::IDocument* pDocument) override;
    // After the user moved the host object: placement, zone, view name and text positions.
    void SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    bool IsMarkingShown() const override { return false; }
    bool IsSinglePotential() const override { return false; }
    const std::vector<CDPointID>& GetClampPoints() const override;
    std::vector<CDPointID> GetMechanicalPoints() const override { return {}; }
    std::int32_t GetSymbolType() const override { return kApparatusView; }
    std::unique_ptr<CUGOPointsBase> CreatePointCollector() override { return nullptr; }
    CDPoint GetClampPoint(std::int32_t /*nClamp*/) const override { return CDPoint(); }
    std::vector<CPU*> CollectForClamp(std::int32_t /*nClamp*/) override { return {}; }

    // ITextFieldOwner
    CGraphSheet* GetTextFieldSheet() const override { return GetSheet(); }
    const CObjectParserDB* GetTextFieldParser() const override;
    void OnTextFieldChanged(const QString& /*sFieldName*/, const QString& /*sText*/,
                            bool /*bOnlyIfChanged*/) override
    {
    }
    // The document style of the value's field kind.
    void ApplyFieldStyle(CTextFieldValueDB& value, bool bOnlyIfChanged) override;
    std::uint32_t GetTextFieldOwnerID() const override { return GetID(); }
    std::uint32_t GetTextFieldReference() const override { return GetReference(); }
    CDPoint GetTextFieldBasePoint() const override { return ToLocal(GetBasePoint()); }

    // The view's own text positions, for orientation 0.
    void RecalcTextPositions();
    CDPoint GetViewAnchor() const;
    // The base point plus the view anchor (nothing turned).
    CDPoint GetAbsoluteAnchor() const { return GetBasePoint() + GetViewAnchor(); }
    CObjectParserE7* GetView() const;
    CApparatus* GetRootApparatus() const;
    // Whether the description has the fastening template of the mounting side.
    bool HasMounting() const;
    // Draws that template at the image's place and orientation; 1, or 0 without it.
    int DrawMounting(Draxon::IDocument* pDocument);

    void SetDescription(CAppE7Description* pDescription);
    // Both fill the designation fields from what they store (nothing for null).
    void SetApparatus(CApparatus* pApparatus);
    void SetTerminal(CTerminal* pTerminal);
    void SetDesignationField(const QString& sText);
    void SetPartDesignationField(const QString& sText, QStringList& usedNames);
    void SetLabelField(const QString& sText, bool bVisible, bool bKindFlag);
    void RefreshTextFields();
    void RefreshDesignation();
    void RefreshZone();
    void RefreshViewName();
    // The host object's size: a strip image measured after placing.
    void MeasureStripSize(Draxon::IDocument* pDocument);

    // The reference of the highlight outline, drawn when there is none.
    std::uint32_t ShowOverlap(Draxon::IDocument* pDocument);
    // Deletes the highlight outline; false when there was none.
    bool HideOverlap(Draxon::IDocument* pDocument);
    // A hot point moved: text points 0 to n - 1, the base point n, the rotation point n + 1.
    int DragHotPoint(Draxon::IDocument* pDocument, std::int32_t nIndex, const CDPoint& point);
    void EndDrag(Draxon::IDocument* pDocument);
    // The anchor of a generated view's outline; false for a circle outline.
    bool GetOutlineAnchor(CDPoint& anchor) const;

    CApparatus* GetApparatus() const { return m_pApparatus; }
    CTerminal* GetTerminal() const { return m_pTerminal; }
    CAppE7Description* GetDescription() const { return m_pDescription; }
    CUGOE7Container* GetContainer() const { return m_pContainer; }
    CProject* GetProject() const;
    std::uint32_t GetViewNumber() const { return m_nViewNumber; }
    void SetViewNumber(std::uint32_t nView) { m_nViewNumber = nView; }
    std::uint32_t GetMountingSide() const { return m_nMountingSide; }
    void SetMountingSide(std::uint32_t nSide) { m_nMountingSide = nSide; }
    std::int32_t GetOrientation() const { return m_nOrientation; }
    // The number of text fields of the view's entry in the apparatus description; 0 without one.
    std::size_t GetTextFieldCount() const;
    // The host text that shows the field of that index in the macro object, or null.
    Draxon::IDrawingObject* FindFieldText(std::uint32_t nMacro, std::size_t nField);
    void SetOrientation(std::int32_t nCode) { m_nOrientation = nCode; }
    std::int32_t GetSurfaceViewID() const { return m_nSurfaceView; }
    void SetSurfaceViewID(std::int32_t nID) { m_nSurfaceView = nID; }
    CTFHolderE7& GetHolder() { return m_Holder; }
    const CTFHolderE7& GetHolder() const { return m_Holder; }
    const TextPositions& GetTextPositions() const { return m_TextPositions; }
    TextPositions& TextPositionsRef() { return m_TextPositions; }
    const QString& GetZone() const { return m_sZone; }
    const QString& GetViewName() const { return m_sViewName; }
    void SetViewName(const QString& sName) { m_sViewName = sName; }
    bool IsApparatusImage() const { return m_bIsApparatus != 0; }
    void SetApparatusImage(bool bApparatus) { m_bIsApparatus = bApparatus ? 1 : 0; }
    std::uint8_t GetSecondFlag() const { return m_nSecondFlag; }
    double GetStripHeight() const { return m_dStripHeight; }
    double GetStripWidth() const { return m_dStripWidth; }
    bool IsDuplicate() const { return m_bDuplicate != 0; }
    void SetDuplicate(bool bDuplicate) { m_bDuplicate = bDuplicate ? 1 : 0; }
    bool IsTransientMarked() const { return m_bTransient != 0; }
    void SetTransientMark(bool bMark) { m_bTransient = bMark ? 1 : 0; }
    bool IsRedrawPending() const { return m_bRedrawPending != 0; }
    void SetRedrawPending(bool bPending) { m_bRedrawPending = bPending ? 1 : 0; }
    bool IsDesignationShown() const { return m_bShowDesignation != 0; }
    void SetDesignationShown(bool bShown) { m_bShowDesignation = bShown ? 1 : 0; }
    std::uint32_t GetOverlapHighlight() const { return m_nOverlap; }

    void Save(omemstream& out) const;
    // The whole record is read before the image decides: false when its sheet, description or
    // owner does not resolve (a load message names it). Throws CVXError on a short or
    // malformed record.
    bool Load(CProjectLoadStruct& ls);

private:
    void InitHolder();
    // The view's text positions for orientation 0, as (field key, point).
    TextPositions ViewTextPositions() const;
    // The request every drawing of the image starts from.
    void FillRequest(CPointPairRecord& request, CTextFieldValueMap& values);
    void DrawInto(Draxon::IDocument* pDocument, CPointPairRecord& request);
    // The surface views and images of the sheet, once per drag.
    void CacheSheetLists();
    // Highlights what the outline, turned by the image's orientation, overlaps at the base point.
    bool TestOverlaps(Draxon::IDocument* pDocument);

    CApparatus* m_pApparatus = nullptr;
    CTerminal* m_pTerminal = nullptr;
    std::uint32_t m_nViewNumber = 0;
    std::uint32_t m_nMountingSide = 0;
    std::int32_t m_nOrientation = 0;
    CUGOE7Container* m_pContainer;
    CTFHolderE7 m_Holder;
    std::int32_t m_nSurfaceView;
    std::uint8_t m_bIsApparatus = 1;
    std::uint8_t m_nSecondFlag = 0;
    double m_dStripHeight = 0.0;
    double m_dStripWidth = 0.0;
    CAppE7Description* m_pDescription = nullptr;
    TextPositions m_TextPositions;
    QString m_sZone;
    QString m_sViewName;
    std::uint8_t m_bDuplicate = 0;
    std::uint8_t m_bTransient = 0;
    std::uint8_t m_bRedrawPending = 0;
    std::uint8_t m_bShowDesignation = 1;
    std::uint32_t m_nOverlap = 0;
    std::vector<CESurfView*> m_SurfaceViews;
    std::vector<CUGOE7*> m_Images;
    std::uint32_t m_bListsCached = 0;
};
