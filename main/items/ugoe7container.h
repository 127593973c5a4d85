#pragma once

// Apparatus and terminal-strip images on placement sheets (identifier kind 31), keyed by their
// identifier: creating and deleting them with the rules that free their view descriptions and
// orphaned apparatus, saving and loading them with the project, the model's lookups among them,
// and the refresh of their view descriptions from the component database.

#include "main/items/container/commoncontainer.h"
#include "main/symbols/ugoe7.h"

#include <QUuid>

#include <cstdint>
#include <vector>

class CApparatus;
class CESurface;
class CESurfView;
class CGraphSheet;
class CMacroObject;
class CSheetBase;
class CTerminal;
namespace Draxon {
class IDocument;
}

class CUGOE7Container : public CCommonContainer<std::uint32_t, CUGOE7>
{
public:
    using List = std::vector<CUGOE7*>;

    CUGOE7Container() = default;
    // Images hand their uses back while they are destroyed: they go first.
    ~CUGOE7Container() override { ClearItems(); }

    // A stored copy of the image.
    CUGOE7* AddCopy(const CUGOE7& image);
    // A new stored image of kind 31 for an apparatus (insertion kind 1) or a strip (kind 2).
    CUGOE7* CreateImage(CApparatus* pApparatus, CTerminal* pTerminal, CGraphSheet* pSheet,
                        CAppE7Description* pDescription, const CDPoint& point, std::uint32_t nView,
                        std::uint32_t nSide, std::int32_t nSurfaceView);
    // Removes the image (and with bDeleteDrawing its drawing, now on the active sheet, else
    // when its sheet is next opened), the generated view and the description nothing else
    // uses, and its apparatus when that became an orphan; false when there is none.
    bool DeleteUGO(std::uint32_t nID, bool bDeleteDrawing);

    // Reads one image. One whose sheet, description or owner does not resolve has been read to
    // its end and named in the load messages: it is dropped. Throws CVXError on a damaged record.
    bool LoadItem(CProjectLoadStruct& ls) override;
    // A damaged section refuses the load: CVXError, with nothing of it kept.
    bool Load(CProjectLoadStruct& ls) override;

    // Only builds the lazy index, so the project may ask from its const lookup.
    CMacroObject* FindMacroObject(std::int32_t nID) const
    {
        return const_cast<CUGOE7Container*>(this)->Find(std::uint32_t(nID));
    }
    const char* GetName() const noexcept { return "CUGOE7Container"; }

    // Lookups; lists keep the container's order.
    List GetUGOsOnSheet(const CSheetBase* pSheet);
    List GetUGOsOfApparatusView(const CApparatus* pApparatus, std::uint32_t nView);
    List GetCopyUGOsOfApparatusView(const CApparatus* pApparatus, std::uint32_t nView);
    List GetCopyUGOsOfTerminalView(const CTerminal* pTerminal, std::uint32_t nView);
    // Both append to the list and answer how many they appended.
    std::size_t GetUGOsOfApparatus(std::uint32_t nApparatus, List& images);
    std::size_t GetUGOsOfTerminal(std::uint32_t nTerminal, List& images);
    // View number 0: any view.
    List GetUGOsByViewDescription(const QUuid& guid, std::uint32_t nView);
    std::vector<QUuid> GetViewDescriptionsOfComponent(const QUuid& guid);
    // Whether an image shows an apparatus standing on the surface, or a strip of its own that
    // stands on it.
    bool HasUGOsOnSurface(const CESurface& surface);
    void DetachFromSurfaceView(std::int32_t nSurfaceView);

    // The enclosure model's questions.
    void ClearViewReference(const CESurfView& view);
    bool HasViewOf(const CApparatus& apparatus) const;
    bool HasTerminalViews() const;

    // Re-reads the view descriptions from the component database, refusing those whose shown
    // views would go; fills the project's two lists.
    void UpdateViewDescriptions();
    // Lets the images of the updated descriptions take them: redrawn now when they lie on the
    // given sheet, else put on the pending list.
    void ApplyViewDescriptionUpdates(Draxon::IDocument* pDocument, CGraphSheet* pSheet);

    // Images whose drawing is out of date until their sheet is next opened.
    const std::vector<std::uint32_t>& GetPendingRedraws() const { return m_pending; }
    void AddPendingRedraw(std::uint32_t nID);
    void RemovePendingRedraw(std::uint32_t nID) { std::erase(m_pending, nID); }

private:
    std::vector<std::uint32_t> m_pending;
};
