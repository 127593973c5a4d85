// Drawing an apparatus view into the host, its overlap highlights and its hot-point moves.

#include "main/symbols/ugoe7.h"

#include "main/enclosures/ecomponents.h"
#include "main/entry/host/cda.h"
#include "main/entry/host/hostobjects.h"
#include "main/entry/host/hostviews.h"
#include "main/items/appe7description.h"
#include "main/items/ugoe7container.h"
#include "main/lines/documentsetting.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/esurfview.h"
#include "main/symbols/holders/fieldstyle.h"
#include "main/symgraphics/draw/symboldrawing.h"
#include "main/symgraphics/outline.h"
#include "main/symgraphics/primitives.h"
#include "main/terminals/terminal.h"
#include "platform/core/vxerror.h"

#include <cmath>
#include <numbers>

namespace {

// The view's outline turned by the orientation and placed at the point, in sheet coordinates.
COutline PlacedOutline(const CObjectParserE7& view, std::int32_t nOrientation, const CDPoint& point)
{
    COutline outline = TransformOutline(view.m_pZone->m_points, nOrientation, CDPoint());
    for (CDPoint& p : outline)
        p = p + point;
    return outline;
}

bool HasOutline(const CObjectParserE7* pView)
{
    return pView && pView->m_pZone && pView->m_pZone->m_points.size() >= 2;
}

} // namespace

void CUGOE7::FillRequest(CPointPairRecord& request, CTextFieldValueMap& values)
{
    InitPointPairRecord(request);
    request.nObjectId = GetID();
    request.basePoint = ToLocal(GetBasePoint());
    request.nOrientation = m_nOrientation;
    request.viewAnchor = GetViewAnchor();
    if (const CFontSettings* pFont = DocumentFont(GetSheet(), kSymbolFontRecord))
        request.font = *pFont;
    if (const CObjectParserE7* pView = GetView()) {
        const auto& fields = pView->TextFields();
        for (const CDPointID& position : m_TextPositions)
            if (position.id < fields.size())
                request.textPoints.emplace_back(fields[position.id].sName, position.point);
    }
    m_Holder.FillValueMap(values);
    request.pValues = &values;
    request.nMacroType = std::int16_t(GetHostType());
}

void CUGOE7::DrawInto(Draxon::IDocument* pDocument, CPointPairRecord& request)
{
    CE7DrawContext context;
    context.request = request;
    m_pDescription->DrawView(pDocument, context, m_nViewNumber);
    request = context.request;
}

std::uint32_t CUGOE7::Draw(Draxon::IDocument* pDocument, bool bBind)
{
    if (!GetView())
        return 0;
    RefreshDesignation();
    CTextFieldValueMap values;
    CPointPairRecord request;
    FillRequest(request, values);
    // The new macro object stands at the origin: the graphics go in at sheet coordinates.
    request.basePoint = GetBasePoint();
    request.bMakeMacro = true;
    request.bMakeGroup = true;
    request.bAddToGroup = true;
    DrawInto(pDocument, request);
    UpdateHostObject(pDocument, request.nMacro, bBind);
    RefreshZone();
    RefreshViewName();
    return request.nMacro;
}

std::uint32_t CUGOE7::Rebuild(Draxon::IDocument* pDocument)
{
    const std::uint32_t nReference = GetReference();
    if (nReference == 0 || !GetView())
        return 0;
    RefreshDesignation();
    CTextFieldValueMap values;
    CPointPairRecord request;
    FillRequest(request, values);
    ClearMacroSubObjects(nReference);
    request.nGroup = AddDrawingGroup(pDocument, nReference);
    request.bAddToGroup = true;
    DrawInto(pDocument, request);
    RefreshZone();
    RefreshViewName();
    m_bRedrawPending = 0;
    return nReference;
}

std::size_t CUGOE7::GetTextFieldCount() const
{
    const CObjectParserE7* pView = GetView();
    return pView ? pView->TextFields().size() : 0;
}

Draxon::IDrawingObject* CUGOE7::FindFieldText(std::uint32_t nMacro, std::size_t nField)
{
    const CObjectParserE7* pView = GetView();
    Draxon::IDrawingObject* pMacro = nMacro ? HostDrawingObject(nMacro) : nullptr;
    if (!pView || !pMacro)
        return nullptr;
    CTextFieldValueMap values;
    CPointPairRecord request;
    FillRequest(request, values);
    const std::vector<Draxon::IDrawingObject*> texts = FindFieldTexts(pMacro, *pView, request);
    return nField < texts.size() ? texts[nField] : nullptr;
}

void CUGOE7::SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference)
{
    if (nReference == 0xFFFFFFFFu || nReference == 0)
        nReference = GetReference();
    UpdatePlacement(pDocument, nReference);
    RefreshZone();
    RefreshViewName();
    const CObjectParserE7* pView = GetView();
    if (!pView)
        return;
    Draxon::IDrawingObject* pMacro = HostDrawingObject(nReference);
    if (!pMacro)
        throw CVXError(Draxon::errHostPointer,
                       QStringLiteral("Нет объекта изображения %1").arg(GetID()));
    CTextFieldValueMap values;
    CPointPairRecord request;
    FillRequest(request, values);
    const std::vector<Draxon::IDrawingObject*> texts = FindFieldTexts(pMacro, *pView, request);
    // Text positions are kept unturned: the drawing turns them by the orientation.
    const std::int32_t nInverse = m_nOrientation < 8 ? (8 - m_nOrientation) % 8 : m_nOrientation;
    for (CDPointID& position : m_TextPositions) {
        const std::uint32_t nKey = position.id;
        if (nKey >= texts.size() || !texts[nKey] || texts[nKey]->Data().points.empty())
            continue;
        const QPointF at = texts[nKey]->Data().points.front();
        position.point = CDPoint::TransformByOrientation(
            CDPoint(at.x(), at.y()) - request.basePoint, nInverse, CDPoint(), true, 0);
    }
}

void CUGOE7::RefreshZone()
{
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    Draxon::IDocument* pDocument = pHost ? pHost->ActiveDocument() : nullptr;
    if (!pDocument)
        return;
    CDPoint anchor = GetAbsoluteAnchor();
    if (anchor.x == 0.0)
        anchor.x = 1.0;
    if (anchor.y == 0.0)
        anchor.y = 1.0;
    std::int32_t nStatus = 0;
    const QString sZone = HostZoneText(pDocument, anchor.x, anchor.y, nStatus);
    m_sZone = nStatus == 0 || nStatus == -1 ? QString() : sZone;
}

void CUGOE7::MeasureStripSize(Draxon::IDocument* pDocument)
{
    Draxon::CHostRect rect;
    if (HostObjectRectangle(pDocument, GetReference(), rect) == 0)
        return;
    m_dStripHeight = rect.upperRight.y() - rect.lowerLeft.y();
    m_dStripWidth = rect.upperRight.x() - rect.lowerLeft.x();
}

int CUGOE7::DrawMounting(Draxon::IDocument* pDocument)
{
    if (!HasMounting())
        return 0;
    const std::uint32_t nItem = m_nMountingSide != 0 ? CAppE7Description::kRearFastening
                                                     : CAppE7Description::kFrontFastening;
    const CDPoint itemAnchor = m_pDescription->GetViewBasePoint(nItem, 1);
    const CDPoint d = itemAnchor - GetViewAnchor();
    CE7DrawContext context;
    InitPointPairRecord(context.request);
    context.request.nObjectId = GetID();
    context.request.nOrientation = m_nOrientation;
    context.request.basePoint = GetBasePoint() - d;
    context.request.viewAnchor = itemAnchor;
    m_pDescription->DrawView(pDocument, context, nItem);
    return 1;
}

std::uint32_t CUGOE7::ShowOverlap(Draxon::IDocument* pDocument)
{
    CObjectParserE7* pView = GetView();
    if (m_nOverlap != 0 || !HasOutline(pView))
        return m_nOverlap;
    if (!pDocument)
        throw CVXError(Draxon::errHostPointer, QStringLiteral("Нет документа"));
    CPointPairRecord request;
    InitPointPairRecord(request);
    request.nObjectId = GetID();
    request.nOrientation = m_nOrientation;
    request.basePoint = GetBasePoint();
    request.viewAnchor = GetViewAnchor();
    request.bHighlight = true;
    m_nOverlap = DrawOutline(*pView, pDocument, request);
    if (Draxon::IDrawingObject* pOutline = pDocument->Object(m_nOverlap))
        pDocument->Select(pOutline, true);
    return m_nOverlap;
}

bool CUGOE7::HideOverlap(Draxon::IDocument* /*pDocument*/)
{
    if (m_nOverlap == 0)
        return false;
    Draxon::IDrawingObject* pOutline = HostDrawingObject(m_nOverlap);
    m_nOverlap = 0;
    return pOutline && pOutline->Delete();
}

void CUGOE7::CacheSheetLists()
{
    if (m_bListsCached)
        return;
    m_SurfaceViews.clear();
    m_Images.clear();
    if (CProject* pProject = GetProject()) {
        m_SurfaceViews = pProject->GetEComponents().GetViewsOnSheet(GetSheet());
        m_Images = pProject->GetUGOE7Container().GetUGOsOnSheet(GetSheet());
    }
    m_bListsCached = 1;
}

bool CUGOE7::TestOverlaps(Draxon::IDocument* pDocument)
{
    const CObjectParserE7* pView = GetView();
    if (!HasOutline(pView))
        return false;
    bool bOverlap = false;
    // Turned about the image's own origin, as the drawing turns it.
    const COutline turned = TransformOutline(pView->m_pZone->m_points, m_nOrientation, CDPoint());
    for (CESurfView* pSurfaceView : m_SurfaceViews) {
        if (!pSurfaceView->FindOverlappedContours(turned, GetBasePoint()).empty()) {
            pSurfaceView->Highlight(pDocument);
            bOverlap = true;
        } else {
            pSurfaceView->Unhighlight(pDocument);
        }
    }
    const COutline mine = PlacedOutline(*pView, m_nOrientation, GetBasePoint());
    for (CUGOE7* pOther : m_Images) {
        const CObjectParserE7* pOtherView = pOther->GetView();
        if (pOther == this || !HasOutline(pOtherView))
            continue;
        const COutline theirs =
            PlacedOutline(*pOtherView, pOther->GetOrientation(), pOther->GetBasePoint());
        if (OutlinesIntersect(mine, theirs, 0.0)) {
            pOther->ShowOverlap(pDocument);
            bOverlap = true;
        } else {
            pOther->HideOverlap(pDocument);
        }
    }
    return bOverlap;
}

int CUGOE7::DragHotPoint(Draxon::IDocument* pDocument, std::int32_t nIndex, const CDPoint& point)
{
    CacheSheetLists();
    const auto nTexts = std::int32_t(m_TextPositions.size());
    if (nIndex == nTexts) {
        // The absolute anchor follows the cursor.
        const CDPoint q = ToLocal(GetBasePoint()) + GetViewAnchor();
        if (Draxon::IDrawingObject* pMacro = HostDrawingObject(GetReference())) {
            Draxon::CObjectData data = pMacro->Data();
            const CDPoint at = point - q;
            data.points = {QPointF(at.x, at.y)};
            data.dAngle = 0;
            pMacro->SetData(data);
            pMacro->Update();
        }
        SyncFromHost(pDocument, GetReference());
    } else if (nIndex == nTexts + 1) {
        const CDPoint anchor = GetAbsoluteAnchor();
        double dAngle = std::atan2(point.y - anchor.y, point.x - anchor.x);
        if (dAngle < 0)
            dAngle += 2 * std::numbers::pi;
        const auto nCode = std::int32_t(std::lround(dAngle / (std::numbers::pi / 4))) % 8;
        if (nCode != m_nOrientation) {
            m_nOrientation = nCode;
            RecalcTextPositions();
            Rebuild(pDocument);
        }
    }
    if (TestOverlaps(pDocument)) {
        // A text point moves nothing the outline shows.
        if (m_nOverlap == 0 || nIndex >= nTexts) {
            HideOverlap(pDocument);
            ShowOverlap(pDocument);
        }
    } else {
        HideOverlap(pDocument);
    }
    return 1;
}

void CUGOE7::EndDrag(Draxon::IDocument* pDocument)
{
    for (CESurfView* pSurfaceView : m_SurfaceViews)
        pSurfaceView->Unhighlight(pDocument);
    for (CUGOE7* pOther : m_Images)
        if (pOther != this)
            pOther->HideOverlap(pDocument);
    m_SurfaceViews.clear();
    m_Images.clear();
    m_bListsCached = 0;
    HideOverlap(pDocument);
}

bool CUGOE7::GetOutlineAnchor(CDPoint& anchor) const
{
    anchor = CDPoint();
    const CObjectParserE7* pView = GetView();
    if (!pView)
        return true;
    const auto& objects = pView->Objects();
    // A generated view: one outline (rectangle or circle) and one text.
    const bool bGenerated =
        pView->IsGenerated() && objects.size() == 2 && pView->Texts().size() == 1 &&
        (objects.front()->GetType() == GO_RECTANGLE || objects.front()->GetType() == GO_CIRCLE);
    if (bGenerated) {
        if (objects.front()->GetType() == GO_CIRCLE)
            return false;
        const auto& rect = static_cast<const CRectangleObject&>(*objects.front());
        const double h = rect.GetHeight();
        const double w = rect.GetWidth();
        const bool bSide = m_nMountingSide != 0;
        switch (pView->GetViewKind()) {
        case 2:
            anchor = CDPoint(bSide ? w : 0.0, -h / 2);
            break;
        case 3:
            anchor = CDPoint(bSide ? 0.0 : w, -h / 2);
            break;
        case 4:
            anchor = CDPoint(w / 2, bSide ? -h : 0.0);
            break;
        case 5:
            anchor = CDPoint(w / 2, bSide ? 0.0 : -h);
            break;
        case 1:
        case 6:
            anchor = CDPoint(w / 2, -h / 2);
            break;
        default:
            break;
        }
        return true;
    }
    if (m_pTerminal && m_pTerminal->IsViewOfClamps() && pView->GetViewKind() == 1) {
        const QRectF box = pView->GetGraphicsBox();
        anchor = CDPoint(box.right(), box.bottom());
    }
    return true;
}
