#include "main/placement/hotpoints/ugoe7hpobject.h"

#include "main/entry/host/documentrefresh.h"
#include "main/entry/host/hostobjects.h"
#include "main/items/apparatusmarking.h"
#include "main/placement/collectors/textpointsugoe7.h"
#include "main/placement/hotpoints/hotpointsupport.h"
#include "main/placement/hotpoints/ugohpobject.h"
#include "main/project/undorecorder.h"
#include "main/symbols/ugodesign.h"
#include "main/symbols/ugoe7.h"
#include "platform/draxon/idrawingobject.h"

namespace {

const char* const kTextCaption = "Переместить текст";
const char* const kInsertionCaption = "Точка вставки";
// Where the rotation handle stands from the view's centre at orientation 0.
const CDPoint kViewHandle{20.0, 0.0};

CDPoint HostPlacement(const CMacroObject& object)
{
    Draxon::IDrawingObject* pObject = HostDrawingObject(object.GetReference());
    if (!pObject || pObject->Data().points.empty())
        return object.GetPoint();
    const QPointF at = pObject->Data().points.front();
    return CDPoint(at.x(), at.y());
}

} // namespace

CUGOE7HPObject::CUGOE7HPObject(CUGOE7* pView)
    : m_pView(pView), m_pTexts(std::make_unique<CTextPointsUGOE7>(pView)), m_Caption("Поворот")
{
}

CUGOE7HPObject::~CUGOE7HPObject() = default;

std::size_t CUGOE7HPObject::TextCount() const
{
    return m_pTexts->GetTextPointCount();
}

CDPoint CUGOE7HPObject::Centre() const
{
    return m_pView->ToLocal(m_pView->GetBasePoint()) + m_pView->GetViewAnchor();
}

bool CUGOE7HPObject::TextsOnly() const
{
    return m_pView->GetKind() == CUGODesign::kKindIndex;
}

std::int32_t CUGOE7HPObject::BeginHotPoint(std::int32_t /*nIndex*/)
{
    m_bBegun = true;
    m_pSnapshot = m_pView->Clone();
    m_HostPlacementAtStart = HostPlacement(*m_pView);
    return 0;
}

std::int32_t CUGOE7HPObject::GetHotPoint(Draxon::SHotPoint* pPoint, std::int32_t nIndex)
{
    if (!pPoint)
        return 1;
    if (nIndex < 0)
        return 0;
    const auto n = std::size_t(nIndex);
    if (n < TextCount()) {
        const CDPoint offset = CDPoint::TransformByOrientation(
            m_pTexts->GetTextPoint(n).point, m_pView->GetOrientation(), CDPoint(), false, 0);
        HotPointSupport::Fill(*pPoint, m_pView->ToLocal(m_pView->GetBasePoint() + offset));
        return 1;
    }
    if (TextsOnly())
        return 0;
    if (n == TextCount()) {
        HotPointSupport::Fill(*pPoint, Centre());
        pPoint->szHint = "0";
        return 1;
    }
    if (n == TextCount() + 1) {
        const CDPoint c = Centre();
        const CDPoint handle = CDPoint::TransformByOrientation(c + kViewHandle,
                                                               m_pView->GetOrientation(), c, true,
                                                               0);
        HotPointSupport::Fill(*pPoint, handle, HotPointSupport::kRotateCursor);
        m_AngleHint = OrientationHint(m_pView->GetOrientation());
        pPoint->szHint = m_AngleHint.constData();
        return 1;
    }
    return 0;
}

std::int32_t CUGOE7HPObject::GetHotPointHint(std::int32_t nIndex, const char** pszHint)
{
    const auto n = std::size_t(std::max(nIndex, 0));
    if (n < TextCount())
        *pszHint = kTextCaption;
    else if (n == TextCount())
        *pszHint = kInsertionCaption;
    else
        *pszHint = m_Caption.constData();
    return 1;
}

std::int32_t CUGOE7HPObject::LibHotPnt_Set(double* pXY, std::int32_t nIndex)
{
    const CDPoint p(pXY[0], pXY[1]);
    Draxon::IDocument* pDocument = HotPointSupport::ActiveDocument();
    if (nIndex >= 0 && std::size_t(nIndex) < TextCount())
        m_pTexts->MoveTextPoint(pDocument, m_pView->GetReference(), std::size_t(nIndex), p);
    // The view takes its drag points on the sheet.
    m_pView->DragHotPoint(pDocument, nIndex, m_pView->ToSheet(p));
    return 1;
}

std::int32_t CUGOE7HPObject::LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept)
{
    if (m_bBegun)
        m_bBegun = false;
    else
        BeginHotPoint(nIndex);
    if (!m_pSnapshot)
        return 0;
    Draxon::IDocument* pDocument = HotPointSupport::ActiveDocument();
    m_pView->EndDrag(pDocument);
    if (!nAccept) {
        m_pView->CopyPlacementFrom(*m_pSnapshot);
        m_pView->Assign(*m_pSnapshot);
        if (Draxon::IDrawingObject* pHost = HostDrawingObject(m_pView->GetReference())) {
            Draxon::CObjectData data = pHost->Data();
            if (!data.points.empty()) {
                data.points.front() = QPointF(m_HostPlacementAtStart.x, m_HostPlacementAtStart.y);
                pHost->SetData(data);
                pHost->Update();
            }
            m_pView->Rebuild(pDocument);
        }
    } else if (nIndex >= 0 && std::size_t(nIndex) >= TextCount()) {
        CUndoRecorder::Instance().PostUndoSave();
    }
    m_pSnapshot.reset();
    RequestDocumentRefresh();
    FlushDocumentRefresh();
    ResetMacroObjectUpdateGuard();
    return 0;
}
