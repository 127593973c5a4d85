#pragma once

// The symbol of an apparatus, or of one part of it, on a connection, wiring or general diagram:
// drawn from a connection-diagram description, with the designation, the apparatus marking
// beside it, the clamp names and, per clamp, the address link naming the far ends of its wires.

#include "main/items/apparatusmarking.h"
#include "main/items/container/commoncontaineritembase.h"
#include "main/symbols/clampwirecache.h"
#include "main/symbols/ugoonsheet.h"

#include <QUuid>

class CRealConnectionBase;
class CUGOE4Container;
class CUGOE4RefreshScope;
class CUGOInAppDescription;

class CUGOE4 : public CUGOOnSheet, public CCommonContainerItemBase<CUGOE4Container>
{
public:
    static constexpr std::int32_t kKindIndex = 32;
    // Model-stream versions of the symbol's own fields.
    static constexpr std::uint32_t kMarkingVersion = 151;
    static constexpr std::uint32_t kMarkingShownVersion = 265;
    static constexpr std::uint32_t kDesignationShownVersion = 273;
    static constexpr std::uint32_t kPartKeyVersion = 276;

    CUGOE4(std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& point, CUGOE4Container* pOwner,
           const QUuid& partKey = QUuid());
    // The copy is in no container; the marking is drawn for the copy.
    CUGOE4(const CUGOE4& other);
    CUGOE4& operator=(const CUGOE4&) = delete;

    // Everything but the identity and the owner.
    void CopyFrom(const CUGOE4& other);

    // A stored symbol has its container re-key it first.
    void SetID(std::uint32_t nID) override;
    CUGOE3Description* FindDescription(const QUuid& guid) override;
    // The owner's lookups by description follow.
    const CTextPointRecords& SetDescription(CUGOE3Description* pDescription) override;
    // Both place the marking at its anchor and draw it when shown.
    std::uint32_t Draw(Draxon::IDocument* pDocument, bool bBind) override;
    // Redrawn, the symbol leaves the owner's list of symbols waiting for a redraw.
    std::uint32_t Rebuild(Draxon::IDocument* pDocument) override;
    // Both move the marking's texts with the anchor.
    void SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    void UpdatePlacement(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    bool IsMarkingShown() const override { return m_bMarkingShown; }
    std::int32_t GetSymbolType() const override { return kConnectionDiagramSymbol; }
    double SnapToClamp(double dMaximum, CDPoint& point) override;
    std::vector<CPU*> CollectForClamp(std::int32_t nClamp) override;
    std::unique_ptr<CUGOImplementation> Clone() const override;
    bool HasClampName(std::int32_t nClamp, const QString& sName) const override;
    QStringList GetClampNames(std::int32_t nClamp) const override;
    std::vector<QUuid> GetClampKeys(std::int32_t nClamp) const override;
    CPart* FindClampPart(std::int32_t nClamp) const override;
    std::vector<std::int32_t> GetDescriptionClamps() const override;
    // During a sheet's refresh the fonts come from the refresh's record of them.
    void ApplyFieldStyle(CTextFieldValueDB& value, bool bOnlyIfChanged) override;

    // Binds the apparatus and fills the texts that come from it.
    void SetApparatus(CApparatus* pApparatus);
    const QUuid& GetPartKey() const { return m_PartKey; }
    void SetPartKey(const QUuid& key) { m_PartKey = key; }
    // The element of the apparatus description's image list that the symbol shows: by the part
    // key when asked and one is set, otherwise the first image of the symbol's description.
    CUGOInAppDescription* FindDescriptionPart(bool bByKey) const;
    // The part of the first clamp entry of the name and number with a key.
    CPart* FindClampPartByName(const QString& sName, std::int32_t nClamp) const;

    const QString& GetBCOText() const { return m_sDesignation; }
    void SetBCOText(const QString& sText);
    bool IsDesignationShown() const { return m_bDesignationShown; }
    void SetDesignationShown(bool bShown) { m_bDesignationShown = bShown; }
    void SetMarkingShown(bool bShown) { m_bMarkingShown = bShown; }
    CApparatusMarking& GetMarking() { return m_Marking; }
    const CApparatusMarking& GetMarking() const { return m_Marking; }
    CUGOE4Container* GetOwner() const { return m_pOwner; }

    // Designation, clamp names, part names and the other fields from the apparatus, then the
    // address links.
    void RefreshTexts();
    // The address links of every clamp from the wires at it and the document's settings.
    void RefreshClampTexts();
    // True when one of its clamps has an address-link field that the refresh fills.
    bool HasAddressTexts() const;
    // Before the symbol is deleted: takes its counted wire types off its sheet's entries; true
    // when an entry went.
    bool ReleaseSheetWireTypes();
    // The address links again, then the changed texts redrawn into the document.
    void Refresh(Draxon::IDocument* pDocument);
    // Where the marking stands: beside the designation field, in the symbol's own frame.
    CDPoint GetMarkingAnchor() const;

    // After the on-sheet record: designation, marking shown, designation shown, part key,
    // marking.
    void Save(omemstream& out) const;
    // False when the sheet, the description or the apparatus is missing; the record is read to
    // its end all the same. Throws CVXError on a short record.
    bool Load(CProjectLoadStruct& ls);

private:
    // The clamp entries of the shown part of that number.
    template <class Fn>
    void ForEachClampEntry(std::int32_t nClamp, Fn&& fn) const;
    // What the wire-type texts of a wire are made of: its net's circuit entry (E: wire type,
    // F: core text) and its core name G and cable text H.
    struct CWireTypeParts
    {
        bool bCircuit = false;
        QString e, f, g, h;
        bool IsCounted() const { return bCircuit && !e.isEmpty() && !g.isEmpty() && f == g; }
        QString Key() const { return e + QStringLiteral(" - ") + h; }
    };
    CWireTypeParts WireTypeParts(const CRealConnectionBase& wire) const;
    // Appends to the text the wire type or core name of the wire.
    void AppendWireType(QString& sText, const CRealConnectionBase& wire) const;
    // Appends the address link of a clamp with these wires.
    void AppendAddressLink(QString& sText, const CClampWireCache::CWires& wires,
                           CUGOE4RefreshScope& scope, bool bWireTypes) const;
    void PlaceMarking(Draxon::IDocument* pDocument, std::uint32_t nReference, bool bBind);
    void NotifyContainer();
    void OnApparatusChanged() override { NotifyContainer(); }

    QString m_sDesignation;
    bool m_bDesignationShown = true;
    QUuid m_PartKey;
    // Shown only once the user asks for it.
    bool m_bMarkingShown = false;
    CUGOE4Container* m_pOwner;
    CApparatusMarking m_Marking;
    CClampWireCache m_clampWires;
};
