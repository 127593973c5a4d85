// A clamp symbol dragged in the host: whether it may stand where it was dropped, and its move
// from the old connection point to a new one.

#include "main/terminals/ugoclamp.h"

#include "main/entry/host/hostobjects.h"
#include "main/lines/linebase.h"
#include "main/lines/linecontainer.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/geometry.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/terminals/ugoclampcansetat.h"
#include "main/terminals/ugoclampcontainer.h"
#include "platform/draxon/idrawingobject.h"

#include <algorithm>
#include <vector>

namespace {

bool Coincide(const CDPoint& a, const CDPoint& b)
{
    const CDPoint d = a - b;
    return d.x * d.x + d.y * d.y <= VXGeometry::COINCIDENCE_SQUARED;
}

} // namespace

bool CUGOClamp::FollowHostMove(std::uint32_t nReference)
{
    Draxon::IDrawingObject* pHost = HostDrawingObject(nReference);
    CProject* pProject = m_pSheet ? m_pSheet->GetProject() : nullptr;
    if (!pHost || pHost->Data().points.empty() || !pProject)
        return false;
    CDPoint point(pHost->Data().points.front().x(), pHost->Data().points.front().y());
    const auto accept = [this, &point] {
        SetConnectionPoint(point);
        m_bMoved = true;
        m_bPendingAssignment = true;
        return true;
    };
    // A line moved together with the symbol carries it along.
    if (const CConPoint* pOwn = pProject->GetPContainer().FindPointOfClampSymbol(this)) {
        const std::vector<CLineBase*>& lines = pOwn->GetLines();
        if (std::any_of(lines.begin(), lines.end(),
                        [](const CLineBase* pLine) { return pLine->m_bEditing; }))
            return accept();
    }
    pProject->GetLineContainers().HasObjectAt(m_pSheet, point, std::uint32_t(kKindIndex));
    if (Coincide(point, m_ptConnection))
        return false;
    if (!m_pContainer ||
        !CanSetClampSymbolAt(*m_pContainer, m_pSheet, point, std::int32_t(GetID())))
        return false;
    return accept();
}

void CUGOClamp::CompleteEdit(Draxon::IDocument* pDocument)
{
    ReadHostPlacement(GetReference());
    CProject* pProject = m_pSheet ? m_pSheet->GetProject() : nullptr;
    if (!pProject || !m_pContainer)
        return;
    // An unmoved symbol at the very point gives way to the one moved there.
    std::vector<std::uint32_t> displaced;
    for (const auto& pOther : m_pContainer->GetItems())
        if (pOther.get() != this && !pOther->m_bMoved && pOther->GetSheet() &&
            pOther->GetSheet()->IsSameSheet(*m_pSheet) &&
            pOther->GetConnectionPoint().x == m_ptConnection.x &&
            pOther->GetConnectionPoint().y == m_ptConnection.y)
            displaced.push_back(pOther->GetID());
    for (const std::uint32_t nID : displaced)
        m_pContainer->DeleteUGOClamp(pDocument, nID, false, true, false);

    CPContainer& points = pProject->GetPContainer();
    const std::vector<CConPoint*> held = points.GetPointsOfClampSymbol(this);
    if (held.empty())
        return;
    for (CConPoint* pPoint : held)
        if (pPoint->GetClampObject() == this)
            points.ReleaseClampSymbolPoint(pDocument, pPoint);
    m_pContainer->AttachAtPoint(pDocument, this);
    Rebuild(pDocument);
}
