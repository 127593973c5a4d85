#pragma once

// The symbol of an apparatus, or of one part of it, on a circuit-diagram sheet: drawn from a
// schematic-symbol description, with a copy of the apparatus's reference designation and the
// settings of its cross-reference text.

#include "main/items/bco.h"
#include "main/items/container/commoncontaineritembase.h"
#include "main/symbols/ugoonsheet.h"

class CUGOE3Container;

class CUGOE3 : public CUGOOnSheet, public CCommonContainerItemBase<CUGOE3Container>
{
public:
    static constexpr std::int32_t kKindIndex = 5;

    // The cross-reference settings come from the sheet's document, or from the project without
    // a sheet.
    CUGOE3(std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& point, CUGOE3Container* pOwner);
    CUGOE3(const CUGOE3& other) = default;

    CUGOE3Description* FindDescription(const QUuid& guid) override;
    // Redrawn, the symbol leaves the owner's waiting list.
    std::uint32_t Rebuild(Draxon::IDocument* pDocument) override;
    std::unique_ptr<CUGOImplementation> Clone() const override;
    // Without a clamp binding no clamp has a name, key or part.
    bool HasClampName(std::int32_t nClamp, const QString& sName) const override;
    QStringList GetClampNames(std::int32_t nClamp) const override;
    std::vector<QUuid> GetClampKeys(std::int32_t nClamp) const override;
    CPart* FindClampPart(std::int32_t nClamp) const override;
    std::vector<CPU*> CollectForClamp(std::int32_t nClamp) override;

    // The values of the other symbol apart from its identity: placement, description use,
    // texts, points, designation and cross-reference settings.
    void CopyValues(const CUGOE3& other);

    // After the on-sheet record: designation, image GUID and the cross-reference settings.
    void Save(omemstream& out) const;
    // False when the sheet, description or apparatus is missing or the apparatus and image
    // disagree; the record is read to its end all the same. Throws CVXError on a damaged one.
    bool Load(CProjectLoadStruct& ls);

    CUGOE3Container* GetOwner() const { return m_pOwner; }
    // The image of the apparatus description this symbol shows; null without an apparatus.
    const QUuid& GetImageGUID() const { return m_ImageGUID; }
    void SetImageGUID(const QUuid& guid) { m_ImageGUID = guid; }
    const CBCO& GetDesignation() const { return m_Designation; }
    CBCO& Designation() { return m_Designation; }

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

    // Apparatus descriptions keep no images yet: the symbol keeps the GUID of its image so that
    // it is saved again as it was read.
    QUuid m_ImageGUID;
    CBCO m_Designation;
    CUGOE3Container* m_pOwner;
};
