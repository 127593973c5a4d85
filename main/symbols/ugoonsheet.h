#pragma once

// A symbol drawn from a description that stands on a project sheet and shows an apparatus: its
// text-field values, clamp and mechanical points, and the sheet zone and view in which its base
// point lies. It takes one use of its description while it holds it.

#include "main/symbols/holders/textfieldowner.h"
#include "main/symbols/holders/tfholderonsheet.h"
#include "main/symbols/ugoimplementation.h"
#include "main/symgraphics/pointpairrecord.h"

#include <QStringList>
#include <QUuid>

#include <optional>
#include <utility>
#include <vector>

class CApparatus;
class CPart;
class CProject;

class CUGOOnSheet : public CUGOImplementation, public ITextFieldOwner
{
public:
    // The clamp-number texts of one clamp, split at ",".
    using ClampNumberTexts = std::vector<std::pair<std::int32_t, QStringList>>;

    CUGOOnSheet(std::int32_t nKind, std::uint32_t nID, CProject* pProject, CGraphSheet* pSheet,
                const CDPoint& basePoint);
    CUGOOnSheet(const CUGOOnSheet& other);
    ~CUGOOnSheet() override;

    std::uint32_t Draw(Draxon::IDocument* pDocument, bool bBind) override;
    // Redraws into the host macro object, then refreshes zone and view name and clears the
    // needs-redraw flag.
    std::uint32_t Rebuild(Draxon::IDocument* pDocument) override;
    void SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    // Always the symbol's own host object.
    void UpdatePlacement(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    bool IsMarkingShown() const override { return false; }
    const std::vector<CDPointID>& GetClampPoints() const override { return m_ClampPoints; }
    std::vector<CDPointID> GetMechanicalPoints() const override { return m_MechanicalPoints; }
    std::unique_ptr<CUGOPointsBase> CreatePointCollector() override;
    CDPoint GetClampPoint(std::int32_t nClamp) const override;
    // Shows the hot points of the symbol's clamps, or with 0 hides them with the hot-point
    // objects made for it (its auxiliary host objects).
    void ShowHotPoints(Draxon::IDocument* pDocument, bool bNotCircuit, std::int32_t nShow);
    const CTextPointRecords& SetDescription(CUGOE3Description* pDescription) override;
    void RebuildTextPoints() override;
    void FillDrawRequest(CPointPairRecord& request) override;

    // ITextFieldOwner
    CGraphSheet* GetTextFieldSheet() const override { return GetSheet(); }
    const CObjectParserDB* GetTextFieldParser() const override;
    void OnTextFieldChanged(const QString& /*sFieldName*/, const QString& /*sText*/,
                            bool /*bOnlyIfChanged*/) override
    {
    }
    void ApplyFieldStyle(CTextFieldValueDB& value, bool bOnlyIfChanged) override;
    // The document font that ApplyFieldStyle gives the field's values, or none.
    std::optional<CFontSettings> FieldStyle(const QString& sFieldName, bool bOnlyIfChanged) const;
    std::uint32_t GetTextFieldOwnerID() const override { return GetID(); }
    std::uint32_t GetTextFieldReference() const override { return GetReference(); }
    CDPoint GetTextFieldBasePoint() const override { return ToLocal(GetBasePoint()); }

    // The holder's redraws at the symbol's text points and orientation.
    void RedrawChangedTexts(Draxon::IDocument* pDocument)
    {
        m_Holder.RedrawChangedTexts(pDocument, NamedTextPoints(), GetOrientation());
    }
    void RedrawFixedTexts(Draxon::IDocument* pDocument)
    {
        m_Holder.RedrawFixedTexts(pDocument, NamedTextPoints(), GetOrientation());
    }

    const std::vector<CDPointID>& GetClampPointList() const { return m_ClampPoints; }
    // The symbol's clamp binding: the names, part keys and part of a clamp number.
    virtual bool HasClampName(std::int32_t nClamp, const QString& sName) const = 0;
    virtual QStringList GetClampNames(std::int32_t nClamp) const = 0;
    virtual std::vector<QUuid> GetClampKeys(std::int32_t nClamp) const = 0;
    virtual CPart* FindClampPart(std::int32_t nClamp) const = 0;

    void CopyOnSheetFrom(const CUGOOnSheet& other);
    // Replaces the clamp points, each rounded to two decimals.
    void SetClampPoints(const std::vector<CDPointID>& points);
    void SetMechanicalPoints(const std::vector<CDPointID>& points) { m_MechanicalPoints = points; }
    // Turns the clamp and mechanical points of the description by the orientation code.
    void RebuildPointsFromDescription();
    // The new host reference, or 0xFFFFFFFF without a host object (the model is updated).
    std::uint32_t SetOrientation(Draxon::IDocument* pDocument, std::int32_t nCode);
    QString GetLocationText() const;
    void UpdateZone();
    void UpdateViewName();
    ClampNumberTexts GetClampNumberTexts();
    void SetClampNumberTexts(const ClampNumberTexts& texts);

    CProject* GetProject() const { return m_pProject; }
    CApparatus* GetApparatus() const { return m_pApparatus; }
    void SetApparatusPointer(CApparatus* pApparatus)
    {
        m_pApparatus = pApparatus;
        OnApparatusChanged();
    }
    CTFHolderOnSheet& GetHolder() { return m_Holder; }
    const CTFHolderOnSheet& GetHolder() const { return m_Holder; }
    const QString& GetZone() const { return m_sZone; }
    void SetZone(const QString& sZone) { m_sZone = sZone; }
    const QString& GetViewName() const { return m_sViewName; }
    void SetViewName(const QString& sName) { m_sViewName = sName; }
    bool NeedsRedraw() const { return m_bNeedsRedraw != 0; }
    void SetNeedsRedraw(bool bNeeds) { m_bNeedsRedraw = bNeeds ? 1 : 0; }

    void Save(omemstream& out) const;
    // False when the sheet, the description or the apparatus is missing; the record is read to
    // its end all the same. Throws CVXError on a short record.
    bool Load(CProjectLoadStruct& ls);

protected:
    // Kinds whose container looks symbols up by apparatus follow here.
    virtual void OnApparatusChanged() {}

private:
    // The description's clamp-number fields of clamps that the binding holds, with the holder
    // value of each.
    template <class Fn>
    void ForEachBoundClampNumberField(Fn&& fn);
    void ReadPointsFromHost(std::uint32_t nReference, std::int32_t nKey,
                            std::vector<CDPointID>& points) const;
    void ReleaseDescription(CUGOE3Description* pDescription);

    CApparatus* m_pApparatus = nullptr;
    QString m_sZone;
    QString m_sViewName;
    std::uint8_t m_bNeedsRedraw = 0;
    CProject* m_pProject;
    CTFHolderOnSheet m_Holder;
    std::vector<CDPointID> m_ClampPoints;
    std::vector<CDPointID> m_MechanicalPoints;
    // The holder's values by name while a drawing request is served.
    CTextFieldValueMap m_DrawValues;
};
