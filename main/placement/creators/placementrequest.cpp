#include "main/placement/creators/placementrequest.h"

#include "platform/core/vxerror.h"
#include "platform/draxon/dapi2d5/dapi2d5.h"
#include "platform/draxon/idocument.h"

CPlacementRequest::CPlacementRequest(Draxon::IDocument* pDocument)
    : m_pDocument(pDocument), m_pRequest(dr2dNewPointRequest(pDocument, 1))
{
}

CPlacementRequest::~CPlacementRequest()
{
    Finish();
}

Draxon::IProcess2D* CPlacementRequest::Process() const
{
    return m_pRequest->Process();
}

Draxon::IPhantomSettings* CPlacementRequest::Settings() const
{
    return m_pRequest->PhantomSettings();
}

void CPlacementRequest::SetPhantom(std::int32_t nKind, Draxon::IDrawingObject* pPhantom)
{
    Draxon::IPhantomSettings* pSettings = Settings();
    if (!pSettings)
        return;
    pSettings->SetKind(nKind);
    pSettings->SetScale(1.0);
    pSettings->SetPhantom(pPhantom);
    pSettings->Apply();
}

void CPlacementRequest::SetPhantomDrawing(std::int32_t nKind,
                                          const std::vector<Draxon::CObjectData>& drawing)
{
    Draxon::CObjectData group;
    group.eType = Draxon::EObjType::Macro;
    group.points = {QPointF(0, 0)};
    group.sText = QStringLiteral("1");
    group.props[0] = 1;
    Draxon::IDrawingObject* pPhantom = m_pDocument->AddObject(group);
    if (pPhantom)
        for (const Draxon::CObjectData& object : drawing)
            m_pDocument->AddObject(object, pPhantom)->Update();
    SetPhantom(nKind, pPhantom);
}

bool CPlacementRequest::Start(const QString& sPrompt, bool bSecondSwitch, FnCursorCallback fnCursor)
{
    Draxon::IProcess2D* pProcess = Process();
    if (!pProcess)
        return false;
    if (!sPrompt.isEmpty())
        pProcess->SetPrompt(sPrompt);
    pProcess->SetRunSwitch(true);
    pProcess->ReadState();
    AdviseProcess2DEvent(pProcess, m_pDocument);
    m_bAdvised = true;
    if (bSecondSwitch)
        pProcess->SetSecondSwitch(true);
    if (fnCursor)
        SetCursorCallback(fnCursor);
    return true;
}

bool CPlacementRequest::Run(CDPoint& point)
{
    Draxon::IProcess2D* pProcess = Process();
    if (!pProcess)
        throw CVXError(Draxon::errHostPointer, QStringLiteral("Нет процесса запроса точки"));
    pProcess->SetRunSwitch(true);
    bool bFixed = false;
    pProcess->Run(true, 0, bFixed);
    point = CDPoint(m_pRequest->X(), m_pRequest->Y());
    point.Round(0);
    return !pProcess->IsCancelled();
}

void CPlacementRequest::Finish()
{
    if (!m_bAdvised)
        return;
    m_bAdvised = false;
    UnadviseProcess2DEvent(m_pDocument);
}
