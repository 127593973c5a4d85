#include "platform/draxon/program/pointinput.h"

#include <QEventLoop>

namespace Draxon {

std::optional<QPointF> CPointInput::Wait(const QString& sPrompt)
{
    QEventLoop loop;
    SRequest request{sPrompt, &loop, std::nullopt, false};
    m_requests.push_back(&request);
    Notify();
    loop.exec();
    std::erase(m_requests, &request);
    Notify();
    return request.answer;
}

CPointInput::SRequest* CPointInput::Innermost() const
{
    for (auto it = m_requests.rbegin(); it != m_requests.rend(); ++it)
        if (!(*it)->bDone)
            return *it;
    return nullptr;
}

QString CPointInput::Prompt() const
{
    const SRequest* pRequest = Innermost();
    return pRequest ? pRequest->sPrompt : QString();
}

bool CPointInput::Answer(const QPointF& point)
{
    return Finish(point);
}

bool CPointInput::Cancel()
{
    return Finish(std::nullopt);
}

bool CPointInput::Finish(std::optional<QPointF> answer)
{
    SRequest* pRequest = Innermost();
    if (!pRequest)
        return false;
    // The loop returns once the calls above it have unwound.
    pRequest->answer = answer;
    pRequest->bDone = true;
    pRequest->pLoop->quit();
    return true;
}

void CPointInput::Notify() const
{
    if (m_observer)
        m_observer();
}

} // namespace Draxon
