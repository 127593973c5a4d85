// The views of surfaces on layout sheets, with their zone partitions and axes.

#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/entry/host/cda.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/symbols/esurfview.h"
#include "main/symbols/zonepartition.h"
#include "main/symbols/zpaxis.h"
#include "platform/draxon/iapplication.h"

#include <algorithm>

namespace {

bool IsSlot(int nSlot)
{
    return unsigned(nSlot) < CESurface::kSlotCount;
}

// The drawing of an object on the sheet open in the host is deleted; one on another sheet is
// registered with that sheet, which deletes it when it is opened.
void DeleteDrawing(Draxon::IDocument* pDocument, CMacroObject& object)
{
    CGraphSheet* pSheet = object.GetSheet();
    if (!pSheet)
        return;
    if (pSheet == CProjectContainer::Instance().GetActiveSheet()) {
        if (!object.m_bNoHost && pDocument)
            object.DeleteFromSheet(pDocument, false);
    } else {
        pSheet->RegisterObject(std::int32_t(object.GetID()), object.GetKind(), 0);
    }
}

template <class Fn>
void ForEachView(const std::list<CEBox>& boxes, Fn&& fn)
{
    for (const CEBox& box : boxes)
        for (const CESurface& surface : box.GetSurfaceList())
            for (const auto& pView : surface.GetViews())
                if (fn(*pView))
                    return;
}

} // namespace

Draxon::IDocument* HostDocumentOfViews()
{
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    return pHost ? pHost->ActiveDocument() : nullptr;
}

CESurfView* CESurface::GetView(int nSlot) const
{
    return IsSlot(nSlot) ? m_slots[std::size_t(nSlot)] : nullptr;
}

bool CESurface::AddView(Draxon::IDocument* pDocument, std::unique_ptr<CESurfView>&& pView,
                        int nSlot)
{
    if (!pView || !IsSlot(nSlot) || m_slots[std::size_t(nSlot)])
        return false;
    if (pView->GetViewNumber() == 0)
        pView->SetViewNumber(std::uint32_t(nSlot + 1));
    pView->SetSurface(this);
    CESurfView* pAdded = m_views.emplace_back(std::move(pView)).get();
    m_slots[std::size_t(nSlot)] = pAdded;
    if (pDocument)
        pAdded->Draw(pDocument, true);
    return true;
}

bool CESurface::RemoveView(Draxon::IDocument* pDocument, int nSlot, bool bDeleteDrawing)
{
    CESurfView* pView = GetView(nSlot);
    if (!pView)
        return false;
    CEComponents* pComponents = GetComponents();
    const CZonePartition* pPartition = pView->GetZonePartition();
    if (pPartition && !pPartition->m_bNoHost && pComponents)
        pComponents->DeletePartition(pDocument, pPartition->GetID(), true);
    if (bDeleteDrawing)
        DeleteDrawing(pDocument, *pView);
    if (CProject* pProject = GetProject())
        pProject->GetUGOE7Container().ClearViewReference(*pView);
    std::erase_if(m_views, [pView](const auto& p) { return p.get() == pView; });
    m_slots[std::size_t(nSlot)] = nullptr;
    return true;
}

void CESurface::DropView(const CESurfView* pView)
{
    for (CESurfView*& pSlot : m_slots)
        if (pSlot == pView)
            pSlot = nullptr;
    std::erase_if(m_views, [pView](const auto& p) { return p.get() == pView; });
}

CESurfView* CESurface::FindViewAtPoint(const CDPoint& point, const CSheetBase* pSheet) const
{
    for (CESurfView* pView : m_slots)
        if (pView && pSheet && pView->GetSheet() && pView->GetSheet()->IsSameSheet(*pSheet) &&
            pView->FindContourAt(point))
            return pView;
    return nullptr;
}

std::vector<CESurfView*> CEComponents::GetViewsOnSheet(const CSheetBase* pSheet) const
{
    std::vector<CESurfView*> views;
    ForEachView(m_boxes, [&](CESurfView& view) {
        if (pSheet && view.GetSheet() == pSheet)
            views.push_back(&view);
        return false;
    });
    return views;
}

void CEComponents::RemoveViewsOfSheet(const CSheetBase* pSheet)
{
    for (CESurfView* pView : GetViewsOnSheet(pSheet))
        pView->GetSurface()->DropView(pView);
}

CESurfView* CEComponents::GetViewByID(std::uint32_t nID) const
{
    CESurfView* pFound = nullptr;
    ForEachView(m_boxes, [&](CESurfView& view) {
        if (view.GetID() == nID)
            pFound = &view;
        return pFound != nullptr;
    });
    return pFound;
}

CZonePartition* CEComponents::GetPartitionByID(std::uint32_t nID) const
{
    CZonePartition* pFound = nullptr;
    ForEachView(m_boxes, [&](CESurfView& view) {
        CZonePartition* pPartition = view.GetZonePartition();
        if (pPartition && pPartition->GetID() == nID)
            pFound = pPartition;
        return pFound != nullptr;
    });
    return pFound;
}

CZPAxis* CEComponents::GetAxisByID(std::uint32_t nID) const
{
    CZPAxis* pFound = nullptr;
    ForEachView(m_boxes, [&](CESurfView& view) {
        const CZonePartition* pPartition = view.GetZonePartition();
        CZPAxis* pAxis = pPartition ? pPartition->GetAxis() : nullptr;
        if (pAxis && pAxis->GetID() == nID)
            pFound = pAxis;
        return pFound != nullptr;
    });
    return pFound;
}

void CEComponents::DeletePartition(Draxon::IDocument* pDocument, std::uint32_t nID,
                                   bool bDeleteDrawing)
{
    CZonePartition* pPartition = GetPartitionByID(nID);
    if (!pPartition)
        return;
    CESurfView* pView = nullptr;
    ForEachView(m_boxes, [&](CESurfView& view) {
        if (view.GetZonePartition() == pPartition)
            pView = &view;
        return pView != nullptr;
    });
    if (CZPAxis* pAxis = pPartition->GetAxis(); pAxis && !pAxis->m_bNoHost) {
        DeleteDrawing(pDocument, *pAxis);
        pPartition->TakeAxis();
    }
    if (bDeleteDrawing)
        DeleteDrawing(pDocument, *pPartition);
    pView->TakeZonePartition();
}

void CEComponents::DeleteAxis(Draxon::IDocument* pDocument, std::uint32_t nID, bool bDeleteDrawing)
{
    CZonePartition* pHolder = nullptr;
    ForEachView(m_boxes, [&](CESurfView& view) {
        CZonePartition* pPartition = view.GetZonePartition();
        if (pPartition && pPartition->GetAxis() && pPartition->GetAxis()->GetID() == nID)
            pHolder = pPartition;
        return pHolder != nullptr;
    });
    if (!pHolder)
        return;
    if (bDeleteDrawing)
        DeleteDrawing(pDocument, *pHolder->GetAxis());
    pHolder->TakeAxis();
}
