#pragma once

// The symbol of an apparatus, or of one part of it, on a circuit-diagram sheet: drawn from a
// schematic-symbol description, with a copy of the apparatus's reference designation and the
// settings of its cross-reference text.

#include "main/items/bco.h"
#include "main/items/container/commoncontaineritembase.h"
#include "main/symbols/clampends.h"
#include "main/symbols/ugoonsheet.h"

class CConPoint;
class CLineBase;
class CUGOE3Container;
class CUGOInAppDescription;

class CUGOE3 : public CUGOOnSheet, public CCommonContainerItemBase<CUGOE3Container>
{
public:
    static constexpr std::int32_t kKindIndex = 5;

    // The cross-reference settings come from the sheet's document, or from the project without
    // a sheet.
    CUGOE3(std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& point, CUGOE3Container* pOwner);
    CUGOE3(const CUGOE3& other) = default;

    // A stored symbol has its container re-key it first.
    void SetID(std::uint32_t nID) override;
    CUGOE3Description* FindDescription(const QUuid& guid) override;
    // The owner's lookups by description follow.
    const CTextPointRecords& SetDescription(CUGOE3Description* pDescription) override;
    // Redrawn, the symbol leaves the owner's waiting list.
    std::uint32_t Rebuild(Draxon::IDocument* pDocument) override;
    std::unique_ptr<CUGOImplementation> Clone() const override;
    // Without a clamp binding no clamp has a name, key or part.
    bool HasClampName(std::int32_t nClamp, const QString& sName) const override;
    QStringList GetClampNames(std::int32_t nClamp) const override;
    std::vector<QUuid> GetClampKeys(std::int32_t nClamp) const override;
    CPart* FindClampPart(std::int32_t nClamp) const override;
    // The symbol clamp numbers of the image's clamp references, in their order.
    std::vector<std::int32_t> GetDescriptionClamps() const override;
    void OnTextFieldChanged(const QString& sFieldName, const QString& sText,
                            bool bOnlyIfChanged) override;

    // Clamps and nets. A clamp is connected when a connection point at its place on the sheet
    // holds a line.
    // The nearest clamp point closer than the tolerance replaces the point; its distance, or -1.
    double SnapToClamp(double dTolerance, CDPoint& point) override;
    // The distinct nets at the clamp, reached through the other symbols of the designation.
    std::vector<CPU*> CollectForClamp(std::int32_t nClamp) override;
    // The lines reached through every appearance of the clamp; the visited lists stop a walk
    // from entering an appearance twice.
    std::vector<CLineBase*> CollectForPoint(const CDPointID& clampPoint, CVisitedClamps& visited,
                                            CVisitedClamps& diagramVisited,
                                            CVisitedClamps& tableVisited);
    // The net of the named apparatus clamp at the symbol clamp, or null.
    virtual CPU* GetClampPU(std::int32_t nClamp, const QString& sName);
    bool IsClampAttached(std::int32_t nClamp) const;
    bool IsClampSharedWithOtherUGO(std::int32_t nClamp);
    bool AreAllClampsRepeated();
    // Names, in the clamp's address-reference field, another end of the clamp's net.
    void RefreshAddressReference(const std::vector<CClampEnd>& ends, std::int32_t nClamp);
    static CUGOE3* FindSinglePotentialUGO(const std::vector<CClampEnd>& ends);

    // The designation and its display text in the field of the apparatus's designation; the
    // pointer form keeps the symbol's own number setting.
    void SetNamedFieldValue(const CBCO* pDesignation);
    void SetNamedFieldValue(const CBCO& designation);
    // The clamp as address references and connection lists name it: its owner's designation,
    // then ":" and the clamp's name; empty without an apparatus.
    QString GetClampFullName(std::int32_t nClamp, bool bFull) const;
    // Who owns the clamp: the apparatus and part name of a part that is not the main one,
    // otherwise the symbol's designation.
    QString GetClampOwnerText(std::int32_t nClamp, bool bFull) const;

    // The values of the other symbol apart from its identity: placement, description use,
    // texts, points, designation and cross-reference settings.
    void CopyValues(const CUGOE3& other);
    // As CopyValues, but the designation goes through the owner, which renames the symbols
    // drawn with this one.
    void Assign(const CUGOE3& other);

    // After the on-sheet record: designation, image GUID and the cross-reference settings.
    void Save(omemstream& out) const;
    // False when the sheet, description or apparatus is missing or the apparatus and image
    // disagree; the record is read to its end all the same. Throws CVXError on a damaged one.
    bool Load(CProjectLoadStruct& ls);

    CUGOE3Container* GetOwner() const { return m_pOwner; }
    // The image of the apparatus description this symbol shows; null without an apparatus.
    CUGOInAppDescription* GetImage() const { return m_pImage; }
    void SetImage(CUGOInAppDescription* pImage) { m_pImage = pImage; }
    QUuid GetImageGUID() const;
    // Binds the apparatus and the image of its description that the symbol shows (either may
    // be null) and fills the texts that come from them. With keepClampNames a clamp-number
    // field whose clamp has no single name keeps its text.
    void SetApparatus(CApparatus* pApparatus, CUGOInAppDescription* pImage, bool bKeepClampNames);
    const CBCO& GetDesignation() const { return m_Designation; }

    bool m_bShowCrossReference = false;
    std::int32_t m_nReferencesPerLine = 0;
    bool m_bShowSheetNumber = true;
    bool m_bShowZoneNumber = true;
    bool m_bShowDocumentDesignation = true;
    // 0 base, 1 dependent, 2 mixed.
    std::int32_t m_nReferenceType = 2;

private:
    void LoadDesignation(CProjectLoadStruct& ls);
    // bReport: the base was read whole, so a disagreement of apparatus and image is the record's.
    bool LoadOwnRecord(CProjectLoadStruct& ls, bool bReport);
    bool LoadOldRecord(CProjectLoadStruct& ls);
    QUuid ReadImageGUID(CProjectLoadStruct& ls, bool bNumber);
    // The image of the bound apparatus's description; false (reported) when it has none such.
    bool BindImage(CProjectLoadStruct& ls, const QUuid& guid);
    // Every designation change passes here, so the owner's lookup by designation follows.
    void StoreDesignation(const CBCO& designation);
    // The container that stores the symbol moves it in its lookups.
    void NotifyContainer();
    void PlaceChanged() override;
    void OnApparatusChanged() override { NotifyContainer(); }
    void WriteDesignationField();
    // The clamp points in sheet coordinates, and the connection point holding a line at one.
    std::vector<CDPointID> SheetClampPoints() const;
    CConPoint* ConnectedPointAt(const CDPoint& at) const;
    // The other symbols of the designation, by its indexed text.
    std::vector<CUGOE3*> SymbolsOfDesignation() const;

    CUGOInAppDescription* m_pImage = nullptr;
    CBCO m_Designation;
    CUGOE3Container* m_pOwner;
};
