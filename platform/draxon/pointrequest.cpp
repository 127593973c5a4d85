#include "platform/draxon/pointrequest.h"

#include "platform/core/vxerror.h"
#include "platform/draxon/application.h"
#include "platform/draxon/document.h"

namespace Draxon {

namespace {

constexpr std::int32_t kCarriedPhantom = 1;
constexpr std::int32_t kProcessEvent = 1;

} // namespace

CPointRequest::CPointRequest(CApplication& application, CDocument& document)
    : m_application(application), m_document(document), m_bInteractive(document.IsVisible())
{
}

CPointRequest::~CPointRequest()
{
    // The phantom was the request's own drawing.
    if (IDrawingObject* pPhantom = Phantom())
        pPhantom->Delete();
}

void CPointRequest::SetPhantom(IDrawingObject* pObject)
{
    if (pObject && (pObject->Document() != &m_document || !pObject->Exists()))
        throw CVXError(errHostArgument,
                       QStringLiteral("Фантом должен быть объектом документа запроса"));
    if (IDrawingObject* pOld = Phantom(); pOld && pOld != pObject)
        pOld->Delete();
    m_nPhantom = pObject ? pObject->Reference() : 0;
    if (pObject && !pObject->Data().points.empty())
        m_phantomOrigin = pObject->Data().points.front();
}

IDrawingObject* CPointRequest::Phantom()
{
    if (m_nPhantom == 0 || !m_document.IsOpen())
        return nullptr;
    IDrawingObject* pObject = m_document.Object(m_nPhantom);
    return pObject && pObject->Exists() ? pObject : nullptr;
}

bool CPointRequest::Apply()
{
    if (!Phantom())
        return false;
    if (m_nKind == kCarriedPhantom)
        PlacePhantom(m_cursor);
    return true;
}

void CPointRequest::PlacePhantom(const QPointF& at)
{
    IDrawingObject* pPhantom = Phantom();
    if (!pPhantom || pPhantom->Data().points.empty())
        return;
    CObjectData data = pPhantom->Data();
    data.points.front() = m_phantomOrigin + at;
    pPhantom->SetData(data);
    pPhantom->Update();
}

void CPointRequest::CursorMoved(const QPointF& point)
{
    m_cursor = point;
    if (m_nKind == kCarriedPhantom)
        PlacePhantom(point);
    Raise(point, true);
}

void CPointRequest::Raise(const QPointF& at, bool bMoving)
{
    m_sinks.Fire(kProcess2DEventIid, kProcessEvent, {at.x(), at.y(), 0.0, bMoving});
}

void CPointRequest::Run(bool /*bModal*/, std::int32_t /*nReserved*/, bool& bResult)
{
    if (!m_bRunSwitch)
        throw CVXError(errHostState, QStringLiteral("Процесс запроса точки не включён"));
    m_bEnded = false;
    const std::optional<QPointF> answer = m_application.WaitPoint(m_sPrompt, this);
    m_bCancelled = !answer;
    if (answer)
        m_point = *answer;
    bResult = answer.has_value();
    m_bEnded = true;
    Raise(answer.value_or(m_cursor), false);
}

} // namespace Draxon
