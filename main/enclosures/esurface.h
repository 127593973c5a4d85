#pragma once

// A mounting surface of an enclosure: the top-level apparatus placed on it, its projection views
// on layout sheets, its flags, texts and catalogue product.

#include "main/entry/streams/omemstream.h"
#include "main/nets/geometry/dpoint.h"

#include <QString>
#include <QUuid>

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

namespace Draxon {
class IDocument;
}

class CApparatus;
class CEBox;
class CEComponents;
class CProject;
class CESurfView;
class CSheetBase;
class CTerminal;
struct CProjectLoadStruct;
struct CSurfaceConnection;

// A text record of the link lists: seven texts, of which the first five are stored.
struct CELinkRecord
{
    static constexpr std::size_t kStoredTexts = 5;
    std::array<QString, 7> m_texts;
};

class CESurface
{
public:
    static constexpr int kIDKind = 28;
    static constexpr std::size_t kSlotCount = 6;

    explicit CESurface(CEBox* pBox);
    CESurface(const CESurface&) = delete;
    CESurface& operator=(const CESurface&) = delete;
    virtual ~CESurface();

    std::uint32_t GetID() const noexcept { return m_nID; }
    // The enclosures' index of surfaces by id follows.
    void SetID(std::uint32_t nID);
    CEBox* GetBox() const noexcept { return m_pBox; }
    CEComponents* GetComponents() const;
    CProject* GetProject() const;

    // "<enclosure> - <surface>" and "<enclosure>-<surface>".
    QString GetFullName() const;
    QString GetShortName() const;

    // Binding of top-level apparatus; a nested one is ignored, one already listed is kept once.
    void AddApparatus(CApparatus* pApparatus);
    // Unbinds the apparatus and deletes the wires at its clamps and those of its nested ones.
    void RemoveApparatus(CApparatus* pApparatus);
    bool HasApparatus(const CApparatus* pApparatus) const;
    // Removes the list entry only.
    void DropApparatusEntry(CApparatus& apparatus);
    CApparatus* GetApparatusByID(std::uint32_t nID) const;
    const std::vector<CApparatus*>& GetApparatus() const noexcept { return m_apparatus; }
    // Drops the entries whose apparatus the project no longer holds.
    void PurgeMissingApparatus();
    // Marks the nets at the apparatus's symbol clamps changed for the next net refresh.
    void RefreshApparatusNets(const CApparatus& apparatus);
    // The nets on the surface and the surfaces they continue to.
    std::vector<CSurfaceConnection> CollectConnections() const;

    std::vector<CTerminal*> GetTerminals() const;
    std::vector<CTerminal*> GetTerminalsByMark(const QString& sMark, std::int32_t nKind) const;
    bool HasTerminal(const CTerminal* pTerminal) const;

    // Erases the product item and its accessories from the project's other items.
    void DeleteProductItem();
    // Repair of product items on project open.
    void CheckProductItem();
    void CreateProductItem();
    void DropMissingProductItem();

    // Views: slot index 0 to 5 holds the view of projection index + 1. The view is taken over
    // only when it is added.
    bool AddView(Draxon::IDocument* pDocument, std::unique_ptr<CESurfView>&& pView, int nSlot);
    bool RemoveView(Draxon::IDocument* pDocument, int nSlot, bool bDeleteDrawing);
    CESurfView* FindViewAtPoint(const CDPoint& point, const CSheetBase* pSheet) const;
    CESurfView* GetView(int nSlot) const;
    const std::list<std::unique_ptr<CESurfView>>& GetViews() const noexcept { return m_views; }
    // Destroys the view without touching its drawing and clears its slot.
    void DropView(const CESurfView* pView);

    bool Load(CProjectLoadStruct& ls);
    void Save(omemstream& out) const;

    bool m_bTerminals = true;
    // Set on the surface through which a net enters its enclosure; never stored.
    std::uint8_t m_nEntryMark = 0;
    bool m_bExternalLink = true;
    QString m_sName;
    QString m_sPLMDesignation;
    QString m_sDesignation;
    QString m_sSpecName;
    QString m_sFormat;
    QString m_sNotes;
    std::int32_t m_nProductKind = -1;
    QUuid m_catalogueRecord;
    QString m_sCatalogueText;
    std::uint32_t m_nProductItemID = 0;
    std::vector<CELinkRecord> m_linksA;
    std::vector<CELinkRecord> m_linksB;

private:
    // Binds the apparatus of the stored ids; an id the project lacks is dropped and reported.
    void ResolveApparatus(CProjectLoadStruct& ls, const std::vector<std::uint32_t>& ids);
    bool LoadViews(CProjectLoadStruct& ls);
    // Deletes the drawing of a view, or registers it with its sheet when that is not open.
    void DeleteViewDrawing(Draxon::IDocument* pDocument, CESurfView& view) const;

    std::vector<CApparatus*> m_apparatus;
    std::list<std::unique_ptr<CESurfView>> m_views;
    std::array<CESurfView*, kSlotCount> m_slots{};
    std::uint32_t m_nID = 0;
    CEBox* m_pBox;
};

// The document open in the host, where the drawings of views on the active sheet are.
Draxon::IDocument* HostDocumentOfViews();

// Whether the list holds that very surface.
bool IsSurfaceInList(const CESurface* pSurface, std::vector<CESurface*> surfaces);
