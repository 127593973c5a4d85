#pragma once

// An apparatus of the project: its reference designation, the catalogue description it was made
// from with one part per part of that description, the texts the reports print, and the part of
// another apparatus it may be attached to as a related element (it then takes its designation
// from there).

#include "main/items/appdescription.h"
#include "main/items/bco.h"
#include "main/items/container/commonitem.h"
#include "main/items/part.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <cstdint>
#include <list>
#include <vector>

class CAppContainer;
class CDocumentBase;
class CESurface;
class CPU;
class CUGOBase;
class CUGOE3;

class CApparatus : public CCommonItem<CAppDescription, CAppContainer>
{
public:
    // The parts are made from the description.
    CApparatus(std::uint32_t nID, CAppDescription* pDescription, CAppContainer* pContainer);
    // The copy has its own parts; it keeps the other's attachment.
    CApparatus(const CApparatus& other);
    CApparatus& operator=(const CApparatus&) = delete;
    ~CApparatus() override;

    void SetID(std::uint32_t nID) override;
    // A counter that changes whenever an apparatus is made, copied, renumbered, given other parts
    // or attached anew, or goes: what is built over the attachments holds while it stays.
    static std::uint64_t GetStructureStamp();

    // Everything but identity, description and parts.
    void CopyValues(const CApparatus& other);
    void Assign(const CApparatus& other) { CopyValues(other); }

    // Drops the parts and makes them anew from the description. Apparatus attached to a part
    // move to the new part of the same description part, or lose their attachment.
    void SetDescription(CAppDescription* pDescription) override;

    const CBCO& GetBCO() const noexcept { return m_BCO; }
    // An attached apparatus takes its designation from where it is attached and ignores this.
    void SetBCO(const CBCO& bco);
    // The designation that counts: the own one, or the one it takes from where it is attached.
    CBCO GetFullBCO() const;
    QString GetDisplayBCOText() const;
    // The full designation with every field; a part with a designation of its own adds its name.
    QString GetFullBCOText(const CPartDescription* pPart) const;

    CPart* GetAttachment() const noexcept { return m_pAttachment; }
    // False, and nothing changes, when the part belongs to this apparatus or to one attached to
    // it: the chain of attachments would close on itself.
    bool SetAttachment(CPart* pPart);
    // Whether attaching to the part would close a chain of attachments.
    bool ClosesCycle(const CPart* pPart) const;
    // The outermost apparatus of the chain of attachments.
    const CApparatus* GetRootApparatus() const;
    CApparatus* GetRootApparatus()
    {
        return const_cast<CApparatus*>(std::as_const(*this).GetRootApparatus());
    }
    // Apparatus attached to a part of this one, directly or through others, depth first.
    void AppendNestedApparatus(std::vector<CApparatus*>& list) const;
    std::vector<CApparatus*> GetDirectlyNestedApparatus() const;

    // The symbols that show the apparatus: nKind 0 all, 1 schematic, 2 connection-diagram,
    // 3 layout; apparatus by apparatus, schematic symbols first.
    std::vector<CUGOBase*> GetUGOs(int nKind, bool bWithAttached, bool bWithSchematic) const;
    // The schematic symbols of the apparatus and of those attached to it.
    std::vector<CUGOE3*> GetSchematicUGOs() const;
    bool HasUGOInDocument(const CDocumentBase* pDocument) const;
    bool HasNoUGOs() const;
    bool CanBeDeletedWithLastUGO() const;
    // Names the documents and sheets where the apparatus is still drawn (nKinds: 1 schematic,
    // 2 connection-diagram, 4 layout); false when it is drawn nowhere.
    bool WarnIfHasUGOs(const QString& sHead, int nKinds, bool bWithAttached) const;

    std::list<CPart>& GetParts() noexcept { return m_parts; }
    const std::list<CPart>& GetParts() const noexcept { return m_parts; }
    CPart* FindPartByGUID(const QUuid& guid);
    // The part whose description has the clamp.
    CPart* FindPartByItemGUID(const QUuid& clamp);
    CPart* GetFirstPlainPart();
    // The description's clamps, then those of the attached apparatus.
    QStringList GetAllClampNames() const;
    // Whether the project holds the layout view description the description names with a view
    // (any view; view 1).
    bool HasLayoutViews() const;
    bool HasFirstLayoutView() const;
    // Appends, once each, the nets at the apparatus's clamps: for a clamp wired to other
    // apparatus clamps the nets at those, else its own.
    void CollectClampNets(std::vector<CPU*>& nets);

    // The mounting surface the apparatus is placed on, or null.
    CESurface* GetSurface() const noexcept { return m_pSurface; }
    void SetSurface(CESurface* pSurface) noexcept { m_pSurface = pSurface; }

    // The whole record is read before the apparatus decides: false when the stream is short,
    // the description is not in the project or the parts do not match it (a message then says
    // which). An attachment that cannot be made is reported, and the apparatus stays.
    bool Load(CProjectLoadStruct& ls);
    void Save(omemstream& out) const;

    std::uint8_t m_nExcluded = 0;
    QString m_strNotes;
    std::uint8_t m_nRelated = 0;
    std::uint8_t m_nRemovalAllowed = 1;
    QString m_strMountingUnit;
    QString m_strDeviceDesignation;
    // Only streams before the marking moved to the symbols carry it.
    std::uint8_t m_nOldMarking = 1;
    QString m_strFrontInscription;
    QString m_strBackInscription;
    std::uint8_t m_nLast = 0;

private:
    void MakeParts();
    // The attachments from this apparatus outwards, each apparatus once.
    std::vector<const CPart*> AttachmentChain() const;
    void ResolveAttachment(CProjectLoadStruct& ls, std::uint32_t nApparatus, const QUuid& part);

    CBCO m_BCO;
    std::list<CPart> m_parts;
    CPart* m_pAttachment = nullptr;
    CESurface* m_pSurface = nullptr;
};

// Complete wherever an apparatus gives its description back.
#include "main/items/appcontainer.h"
