#include "main/symbols/ugoe7creator.h"

#include "main/enclosures/esurface.h"
#include "main/items/apparatus.h"
#include "main/items/appe7description.h"
#include "main/items/ugoe7container.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/esurfview.h"
#include "main/symbols/ugoe7.h"
#include "main/symgraphics/draw/symboldrawing.h"
#include "main/symgraphics/outline.h"
#include "main/terminals/terminal.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idrawingobject.h"

namespace {

std::int32_t g_nInsertionMode = CUGOE7Creator::kNoInsertion;
std::int32_t g_nViewFromSurface = -1;
CUGOE7Creator* g_pCurrent = nullptr;

constexpr int kSurfaceViewSlots = 6;

// Shifts the object and everything inside it.
void ShiftTree(Draxon::IDrawingObject* pObject, const CDPoint& offset)
{
    if (!pObject)
        return;
    Draxon::CObjectData data = pObject->Data();
    for (QPointF& p : data.points)
        p += QPointF(offset.x, offset.y);
    pObject->SetData(data);
    pObject->Update();
    for (Draxon::IDrawingObject* pChild : pObject->Children())
        ShiftTree(pChild, offset);
}

bool SameSheet(const CGraphSheet* a, const CGraphSheet* b)
{
    return a && b && a->IsSameSheet(*b);
}

} // namespace

std::int32_t CUGOE7Creator::GetInsertionMode()
{
    return g_nInsertionMode;
}

void CUGOE7Creator::SetInsertionMode(std::int32_t nMode)
{
    g_nInsertionMode = nMode;
}

std::int32_t CUGOE7Creator::GetViewFromSurface()
{
    return g_nViewFromSurface;
}

void CUGOE7Creator::SetViewFromSurface(std::int32_t nValue)
{
    g_nViewFromSurface = nValue;
}

CUGOE7Creator* CUGOE7Creator::GetCurrent()
{
    return g_pCurrent;
}

void CUGOE7Creator::SetCurrent(CUGOE7Creator* pCreator)
{
    g_pCurrent = pCreator;
}

CUGOE7Creator::CUGOE7Creator(Draxon::IDocument* pDocument) : m_pDocument(pDocument)
{
    InitPointPairRecord(m_PhantomRequest);
}

CUGOE7Creator::~CUGOE7Creator()
{
    if (g_pCurrent == this)
        g_pCurrent = nullptr;
    if (m_pDocument && m_nPhantom != 0)
        if (Draxon::IDrawingObject* pPhantom = m_pDocument->Object(m_nPhantom))
            pPhantom->Delete();
}

std::unique_ptr<CUGOE7> CUGOE7Creator::TakeDetached()
{
    return std::move(m_pDetached);
}

CDPoint CUGOE7Creator::ViewAnchor(std::uint32_t nView) const
{
    return m_pDescription ? m_pDescription->GetViewBasePoint(nView, int(m_nMountingSide))
                          : CDPoint();
}

std::uint32_t CUGOE7Creator::ChooseView(const CESurfView* pUnder) const
{
    if (m_nRequestedView != 0)
        return m_nRequestedView;
    if (!pUnder)
        return 1;
    const std::uint32_t nView = g_nViewFromSurface != 0 ? pUnder->GetViewNumber() : 1;
    return m_pDescription && m_pDescription->GetView(nView) ? nView : 1;
}

bool CUGOE7Creator::TestOverlaps(const CObjectParserE7& view, const CDPoint& at)
{
    if (!view.m_pZone || view.m_pZone->m_points.size() < 2)
        return false;
    bool bOverlap = false;
    for (CESurfView* pSurfaceView : m_SurfaceViews) {
        if (!pSurfaceView->FindContoursUnderOutline(view, at).empty()) {
            pSurfaceView->Highlight(m_pDocument);
            bOverlap = true;
        } else {
            pSurfaceView->Unhighlight(m_pDocument);
        }
    }
    COutline mine = view.m_pZone->m_points;
    for (CDPoint& p : mine)
        p = p + at;
    for (CUGOE7* pImage : m_Images) {
        const CObjectParserE7* pOther = pImage->GetView();
        if (!pOther || !pOther->m_pZone || pOther->m_pZone->m_points.size() < 2)
            continue;
        COutline theirs =
            TransformOutline(pOther->m_pZone->m_points, pImage->GetOrientation(), CDPoint());
        for (CDPoint& p : theirs)
            p = p + pImage->GetBasePoint();
        if (OutlinesIntersect(mine, theirs, 0.0)) {
            pImage->ShowOverlap(m_pDocument);
            bOverlap = true;
        } else {
            pImage->HideOverlap(m_pDocument);
        }
    }
    return bOverlap;
}

void CUGOE7Creator::DrawHighlight(const CDPoint& point)
{
    CObjectParserE7* pView = m_pDescription ? m_pDescription->GetView(m_nView) : nullptr;
    if (!pView)
        return;
    CPointPairRecord request = m_PhantomRequest;
    request.basePoint = point - ViewAnchor(m_nView);
    request.nOrientation = 0;
    request.nGroup = 0;
    request.bHighlight = true;
    m_nHighlight = DrawOutline(*pView, m_pDocument, request);
    if (Draxon::IDrawingObject* pOutline = m_pDocument->Object(m_nHighlight))
        m_pDocument->Select(pOutline, true);
}

void CUGOE7Creator::DeleteHighlight()
{
    if (m_nHighlight == 0)
        return;
    if (Draxon::IDrawingObject* pOutline = m_pDocument->Object(m_nHighlight))
        pOutline->Delete();
    m_nHighlight = 0;
}

void CUGOE7Creator::RedrawPhantom(const CDPoint& point, bool bOverlap)
{
    m_PhantomRequest.basePoint = point;
    m_PhantomRequest.nOrientation = 0;
    m_PhantomRequest.viewAnchor = CDPoint();
    m_PhantomRequest.bHighlight = false;
    if (Draxon::IDrawingObject* pPhantom = m_pDocument->Object(m_nPhantom)) {
        for (Draxon::IDrawingObject* pChild : pPhantom->Children())
            pChild->Delete();
        CE7DrawContext context;
        context.request = m_PhantomRequest;
        context.request.nGroup = m_nPhantom;
        context.request.bAddToGroup = true;
        m_pDescription->DrawView(m_pDocument, context, m_nView);
        pPhantom->Update();
    }
    DeleteHighlight();
    if (bOverlap)
        DrawHighlight(point);
}

void CUGOE7Creator::CursorStep(const CDPoint& point)
{
    if (!m_pDocument)
        throw CVXError(Draxon::errHostPointer, QStringLiteral("Нет документа"));
    if (m_pSourceImage && m_bInputRunning)
        m_sInputText = QStringLiteral("ДУБЛИКАТ");

    const CESurfView* pUnder = nullptr;
    if (m_pSurface)
        for (int nSlot = 0; nSlot < kSurfaceViewSlots && !pUnder; ++nSlot) {
            const CESurfView* pView = m_pSurface->GetView(nSlot);
            if (pView && pView->FindContourAt(point) && SameSheet(pView->GetSheet(), m_pSheet))
                pUnder = pView;
        }
    m_nSurfaceView = pUnder ? std::int32_t(pUnder->GetID()) : 0;
    m_nView = ChooseView(pUnder);

    // A description without the view shows nothing.
    const CObjectParserE7* pView = m_pDescription ? m_pDescription->GetView(m_nView) : nullptr;
    if (!pView)
        return;
    const bool bOverlap = TestOverlaps(*pView, point - ViewAnchor(m_nView));
    if (m_nView != m_nPhantomView) {
        RedrawPhantom(point, bOverlap);
    } else {
        const CDPoint offset = point - m_PhantomRequest.basePoint;
        ShiftTree(m_pDocument->Object(m_nPhantom), offset);
        if (!bOverlap)
            DeleteHighlight();
        else if (m_nHighlight != 0)
            ShiftTree(m_pDocument->Object(m_nHighlight), offset);
        else
            DrawHighlight(point);
    }
    m_PhantomRequest.basePoint = point;
    m_nPhantomView = m_nView;
}

bool CUGOE7Creator::ClearHighlights()
{
    bool bRemoved = false;
    for (CESurfView* pSurfaceView : m_SurfaceViews)
        bRemoved = pSurfaceView->Unhighlight(m_pDocument) || bRemoved;
    for (CUGOE7* pImage : m_Images)
        bRemoved = pImage->HideOverlap(m_pDocument) || bRemoved;
    if (m_nHighlight != 0) {
        DeleteHighlight();
        bRemoved = true;
    }
    return bRemoved;
}

CObjectParserE7* CUGOE7Creator::AddMissingDesignations(CAppE7Description* pDescription)
{
    if (!pDescription)
        return nullptr;
    for (std::uint32_t n = 1; n <= 6; ++n)
        if (CObjectParserE7* pView = pDescription->GetView(n); pView && pView->IsGenerated())
            pView->AddDesignationField(CUGOE7::DesignationField());
    return pDescription->GetView(6);
}

CUGOE7* CUGOE7Creator::CreateDetached(const CDPoint& at)
{
    CUGOE7Container* pContainer = m_pProject ? &m_pProject->GetUGOE7Container() : nullptr;
    const std::uint32_t nID = m_pProject ? m_pProject->GetNewID(CUGOE7::kKindIndex) : 0;
    if (g_nInsertionMode == kStripInsertion) {
        m_pDetached = std::make_unique<CUGOE7>(nID, m_pSheet, at, pContainer, m_nSurfaceView);
        m_pDetached->SetViewNumber(m_nView);
        m_pDetached->SetMountingSide(m_nMountingSide);
        AddMissingDesignations(m_pDescription);
        m_pDetached->SetDescription(m_pDescription);
        m_pDetached->SetTerminal(m_pTerminal);
        m_pDetached->SetApparatusImage(false);
        m_pDetached->RecalcTextPositions();
        m_pDetached->GetHolder().SetOwner(m_pDetached.get());
        m_pDetached->SetApparatus(nullptr);
    } else {
        m_pDetached =
            std::make_unique<CUGOE7>(m_pApparatus, nID, m_pSheet, at, pContainer, m_nSurfaceView);
        m_pDetached->SetViewNumber(m_nView);
        m_pDetached->SetMountingSide(m_nMountingSide);
        m_pDetached->SetDescription(m_pDescription);
        m_pDetached->SetApparatus(m_pApparatus);
        m_pDetached->SetApparatusImage(true);
        m_pDetached->SetTerminal(nullptr);
    }
    return m_pDetached.get();
}

void CUGOE7Creator::Complete(const CDPoint& picked)
{
    CDPoint point = picked;
    point.Round(0);
    ClearHighlights();
    CDPoint at = point - ViewAnchor(m_nView);
    at.Round(0);

    CUGOE7* pImage = nullptr;
    const bool bStrip = g_nInsertionMode == kStripInsertion;
    if (m_bDetached)
        pImage = CreateDetached(at);
    else if (m_pProject)
        pImage = m_pProject->GetUGOE7Container().CreateImage(
            bStrip ? nullptr : m_pApparatus, bStrip ? m_pTerminal : nullptr, m_pSheet,
            m_pDescription, at, m_nView, m_nMountingSide, m_nSurfaceView);
    if (!pImage)
        return;
    pImage->SetDesignationShown(m_bShowDesignation != 0);
    if (!bStrip && m_pApparatus)
        pImage->SetLabelField(m_pApparatus->m_strFrontInscription,
                              !m_pApparatus->m_strFrontInscription.isEmpty(), true);
    else if (bStrip && m_pTerminal)
        pImage->SetLabelField(m_pTerminal->GetFrontText(), m_pTerminal->IsTextVisible(), true);
    pImage->Draw(m_pDocument, true);
    if (bStrip) {
        pImage->MeasureStripSize(m_pDocument);
        pImage->GetHolder().SetOwner(pImage);
    }
    m_pResult = pImage;
}

void UGOE7_CALLBACKPROCCURSOR(std::int32_t nX, std::int32_t nY)
{
    if (CUGOE7Creator* pCreator = CUGOE7Creator::GetCurrent())
        pCreator->CursorStep(CDPoint(double(nX), double(nY)));
}
