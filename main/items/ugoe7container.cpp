#include "main/items/ugoe7container.h"

#include "main/compdb/ugodbsave.h"
#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/entry/host/cda.h"
#include "main/items/ae7dcontainer.h"
#include "main/items/apparatus.h"
#include "main/items/appcontainer.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/esurfview.h"
#include "main/terminals/clamp.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "platform/core/vxerror.h"

#include <algorithm>

namespace {

Draxon::IDocument* ActiveHostDocument()
{
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    return pHost ? pHost->ActiveDocument() : nullptr;
}

bool SameGUID(const CAppE7Description* pDescription, const QUuid& guid)
{
    return pDescription && pDescription->GetGUID() == guid;
}

} // namespace

CUGOE7* CUGOE7Container::AddCopy(const CUGOE7& image)
{
    return Add(image);
}

CUGOE7* CUGOE7Container::CreateImage(CApparatus* pApparatus, CTerminal* pTerminal,
                                     CGraphSheet* pSheet, CAppE7Description* pDescription,
                                     const CDPoint& point, std::uint32_t nView, std::uint32_t nSide,
                                     std::int32_t nSurfaceView)
{
    CProject* pProject = GetOwner();
    const std::uint32_t nID = pProject ? pProject->GetNewID(CUGOE7::kKindIndex) : 0;
    CUGOE7* pImage = Add(CUGOE7(nID, pSheet, point, this, nSurfaceView));
    pImage->SetViewNumber(nView);
    pImage->SetMountingSide(nSide);
    pImage->SetDescription(pDescription);
    pImage->SetApparatusImage(true);
    if (pApparatus || !pTerminal) {
        pImage->SetApparatus(pApparatus);
        pImage->SetTerminal(nullptr);
    } else {
        pImage->SetTerminal(pTerminal);
        pImage->SetApparatusImage(false);
        pImage->SetApparatus(nullptr);
    }
    return pImage;
}

bool CUGOE7Container::DeleteUGO(std::uint32_t nID, bool bDeleteDrawing)
{
    const iterator pos = FindPos(nID);
    if (pos == end())
        return false;
    CUGOE7& image = *pos;
    const CAppE7Description* pDescription = image.GetDescription();
    const QUuid guid = pDescription ? pDescription->GetGUID() : QUuid();
    CApparatus* pRoot = image.GetRootApparatus();

    if (bDeleteDrawing)
        if (CGraphSheet* pSheet = image.GetSheet()) {
            CSheetBase* pActive = CProjectContainer::Instance().GetActiveSheet();
            if (!pActive || !pActive->IsSameSheet(*pSheet))
                pSheet->RegisterObject(std::int32_t(nID), CUGOE7::kKindIndex, 0);
            else if (Draxon::IDocument* pDocument = ActiveHostDocument())
                image.DeleteFromSheet(pDocument, false);
        }

    int nShare = 0;
    if (pDescription) {
        for (const CUGOE7& other : *this)
            if (SameGUID(other.GetDescription(), guid) &&
                other.GetViewNumber() == image.GetViewNumber() && ++nShare == 2)
                break;
        // A generated view that no other image of the same owner shows goes with the last one.
        const CObjectParserE7* pView = image.GetView();
        if (pView && pView->IsGenerated() &&
            (std::uint32_t(pView->m_nFlags) & CObjectParserE7::kProtectedBit) == 0) {
            int nShowing = 0;
            for (const CUGOE7& other : *this) {
                const bool bSameOwner = image.GetApparatus()
                                            ? other.GetApparatus() == image.GetApparatus()
                                            : other.GetTerminal() == image.GetTerminal();
                const CObjectParserE7* pOtherView = other.GetView();
                if (bSameOwner && pOtherView && pOtherView->m_nView == pView->m_nView)
                    ++nShowing;
            }
            if (nShowing == 1 && nShare == 1)
                if (CAppE7Description* pHeld = image.GetDescription())
                    pHeld->RemoveView(pView->m_nView);
        }
    }

    Erase(pos);
    RemovePendingRedraw(nID);
    CProject* pProject = GetOwner();
    if (pRoot && pProject && pRoot->CanBeDeletedWithLastUGO())
        pProject->DeleteItem(std::int32_t(CAppContainer::kIDKind), pRoot->GetID());
    // Images of the description's other views keep it.
    if (nShare == 1 && pProject)
        pProject->GetAE7DContainer().RemoveIfUnused(guid);
    return true;
}

bool CUGOE7Container::LoadItem(CProjectLoadStruct& ls)
{
    CUGOE7* pImage = Add(CUGOE7(0, nullptr, CDPoint(), this, 0));
    if (!pImage->Load(ls)) {
        Erase(std::prev(end()));
        return false;
    }
    if (pImage->IsRedrawPending())
        AddPendingRedraw(pImage->GetID());
    return true;
}

bool CUGOE7Container::Load(CProjectLoadStruct& ls)
{
    const std::size_t nBefore = GetCount();
    const std::vector<std::uint32_t> pendingBefore = m_pending;
    bool bRead = false;
    try {
        bRead = CCommonContainer::Load(ls);
    } catch (...) {
        while (GetCount() > nBefore)
            Erase(std::prev(end()));
        m_pending = pendingBefore;
        throw;
    }
    if (!bRead) {
        m_pending = pendingBefore;
        throw CVXError(
            1,
            QStringLiteral("Данные проекта повреждены: раздел %1.").arg(QLatin1String(GetName())));
    }
    return true;
}

CUGOE7Container::List CUGOE7Container::GetUGOsOnSheet(const CSheetBase* pSheet)
{
    List images;
    if (!pSheet)
        return images;
    for (CUGOE7& image : *this)
        if (image.GetSheet() && image.GetSheet()->IsSameSheet(*pSheet))
            images.push_back(&image);
    return images;
}

CUGOE7Container::List CUGOE7Container::GetUGOsOfApparatusView(const CApparatus* pApparatus,
                                                              std::uint32_t nView)
{
    List images;
    if (!pApparatus)
        return images;
    for (CUGOE7& image : *this) {
        const CApparatus* pShown = image.GetApparatus();
        if (pShown && pShown->GetKind() == pApparatus->GetKind() &&
            pShown->GetID() == pApparatus->GetID() && image.GetViewNumber() == nView)
            images.push_back(&image);
    }
    return images;
}

CUGOE7Container::List CUGOE7Container::GetCopyUGOsOfApparatusView(const CApparatus* pApparatus,
                                                                  std::uint32_t nView)
{
    List images = GetUGOsOfApparatusView(pApparatus, nView);
    std::erase_if(images, [](const CUGOE7* p) { return !p->IsDuplicate(); });
    return images;
}

CUGOE7Container::List CUGOE7Container::GetCopyUGOsOfTerminalView(const CTerminal* pTerminal,
                                                                 std::uint32_t nView)
{
    List images;
    if (!pTerminal)
        return images;
    for (CUGOE7& image : *this)
        if (image.GetTerminal() && image.GetTerminal()->GetID() == pTerminal->GetID() &&
            image.GetViewNumber() == nView && image.IsDuplicate())
            images.push_back(&image);
    return images;
}

std::size_t CUGOE7Container::GetUGOsOfApparatus(std::uint32_t nApparatus, List& images)
{
    const std::size_t nBefore = images.size();
    for (CUGOE7& image : *this)
        if (image.IsApparatusImage() && image.GetApparatus() &&
            image.GetApparatus()->GetID() == nApparatus)
            images.push_back(&image);
    return images.size() - nBefore;
}

std::size_t CUGOE7Container::GetUGOsOfTerminal(std::uint32_t nTerminal, List& images)
{
    const std::size_t nBefore = images.size();
    for (CUGOE7& image : *this)
        if (!image.IsApparatusImage() && image.GetTerminal() &&
            image.GetTerminal()->GetID() == nTerminal)
            images.push_back(&image);
    return images.size() - nBefore;
}

CUGOE7Container::List CUGOE7Container::GetUGOsByViewDescription(const QUuid& guid,
                                                                std::uint32_t nView)
{
    List images;
    for (CUGOE7& image : *this)
        if (SameGUID(image.GetDescription(), guid) &&
            (nView == 0 || image.GetViewNumber() == nView))
            images.push_back(&image);
    return images;
}

std::vector<QUuid> CUGOE7Container::GetViewDescriptionsOfComponent(const QUuid& guid)
{
    std::vector<QUuid> found;
    for (CUGOE7& image : *this) {
        const CAppE7Description* pDescription = image.GetDescription();
        if (!pDescription)
            continue;
        const QUuid viewGUID = pDescription->GetGUID();
        const CApparatus* pApparatus = image.GetApparatus();
        if (pApparatus && pApparatus->GetDescription() &&
            pApparatus->GetDescription()->GetGUID() == guid) {
            found.push_back(viewGUID);
            continue;
        }
        const CTerminal* pTerminal = image.GetTerminal();
        if (pApparatus || !pTerminal)
            continue;
        if (pTerminal->GetDescription()) {
            if (pTerminal->GetDescription()->GetGUID() == guid)
                found.push_back(viewGUID);
            continue;
        }
        for (const CClamp* pClamp : pTerminal->GetClampsSorted(true))
            if (pClamp->GetDescription() && pClamp->GetDescription()->GetGUID() == guid) {
                if (std::find(found.begin(), found.end(), viewGUID) == found.end())
                    found.push_back(viewGUID);
                break;
            }
    }
    return found;
}

bool CUGOE7Container::HasUGOsOnSurface(const CESurface& surface)
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return false;
    for (const CUGOE7& image : *this) {
        if (const CApparatus* pApparatus = image.GetApparatus()) {
            const CESurface* pOn = pProject->GetEComponents().FindApparatusSurface(pApparatus);
            if (pOn && pOn->GetID() == surface.GetID())
                return true;
        } else if (const CTerminal* pTerminal = image.GetTerminal()) {
            // Only the image's own strip counts, not any strip the surface carries.
            const CESurface* pOn = pTerminal->GetSurface();
            if (pOn && pOn->GetID() == surface.GetID())
                return true;
        }
    }
    return false;
}

void CUGOE7Container::DetachFromSurfaceView(std::int32_t nSurfaceView)
{
    for (CUGOE7& image : *this)
        if (image.GetSurfaceViewID() == nSurfaceView)
            image.SetSurfaceViewID(0);
}

void CUGOE7Container::ClearViewReference(const CESurfView& view)
{
    DetachFromSurfaceView(std::int32_t(view.GetID()));
}

bool CUGOE7Container::HasViewOf(const CApparatus& apparatus) const
{
    return std::ranges::any_of(*this, [&](const CUGOE7& image) {
        return image.GetApparatus() && image.GetApparatus()->GetID() == apparatus.GetID();
    });
}

bool CUGOE7Container::HasTerminalViews() const
{
    return std::ranges::any_of(*this, [](const CUGOE7& image) { return image.GetTerminal(); });
}

void CUGOE7Container::UpdateViewDescriptions()
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return;
    std::vector<QUuid>& updated = pProject->UpdatedE7Descriptions();
    std::vector<QUuid>& refused = pProject->RefusedE7Descriptions();
    updated.clear();
    refused.clear();
    for (CAppE7Description& held : pProject->GetAE7DContainer()) {
        const QUuid guid = held.GetGUID();
        CAppE7Description fresh;
        if (CUGODBSave::Instance().LoadE7UGO(guid, fresh) != 0 || fresh.IsSame(held))
            continue;
        bool bRefused = false;
        for (std::uint32_t nView = 1; nView <= 6 && !bRefused; ++nView) {
            const CObjectParserE7* pHeldView = held.GetView(nView);
            if (!pHeldView || pHeldView->m_nFlags < 0 ||
                GetUGOsByViewDescription(guid, nView).empty())
                continue;
            const CObjectParserE7* pFreshView = fresh.GetView(nView);
            bRefused = !pFreshView || pFreshView->m_nFlags < 0;
        }
        if (bRefused) {
            refused.push_back(guid);
            continue;
        }
        updated.push_back(guid);
        held.Assign(fresh);
    }
}

void CUGOE7Container::ApplyViewDescriptionUpdates(Draxon::IDocument* pDocument, CGraphSheet* pSheet)
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return;
    for (const QUuid& guid : pProject->UpdatedE7Descriptions())
        for (CUGOE7* pImage : GetUGOsByViewDescription(guid, 0)) {
            pImage->SetDescription(pImage->GetDescription());
            pImage->SetRedrawPending(true);
            pImage->RefreshTextFields();
            if (pSheet && pDocument && pImage->GetSheet() &&
                pImage->GetSheet()->IsSameSheet(*pSheet) && pImage->GetReference() != 0)
                pImage->Rebuild(pDocument);
            else
                AddPendingRedraw(pImage->GetID());
        }
    pProject->UpdatedE7Descriptions().clear();
    pProject->RefusedE7Descriptions().clear();
}

void CUGOE7Container::AddPendingRedraw(std::uint32_t nID)
{
    if (std::find(m_pending.begin(), m_pending.end(), nID) == m_pending.end())
        m_pending.push_back(nID);
}
