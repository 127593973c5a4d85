#pragma once

// Point requests of the libraries: each waits in an event loop of its own until the user (or the
// script) answers it or cancels it, so that posted messages, timers and re-entrant library calls
// keep running meanwhile. Requests nest; answers and cancels go to the innermost one.

#include <QPointF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QEventLoop;

namespace Draxon {

class CPointInput
{
public:
    // Waits for the point; std::nullopt when the request was cancelled.
    std::optional<QPointF> Wait(const QString& sPrompt);
    bool IsWaiting() const { return Innermost() != nullptr; }
    // The prompt of the innermost waiting request, empty when none waits.
    QString Prompt() const;
    // Answer or cancel the innermost waiting request; false when none waits.
    bool Answer(const QPointF& point);
    bool Cancel();
    // Called when a request starts or ends.
    void SetObserver(std::function<void()> observer) { m_observer = std::move(observer); }

private:
    struct SRequest
    {
        QString sPrompt;
        QEventLoop* pLoop = nullptr;
        std::optional<QPointF> answer;
        bool bDone = false;
    };
    SRequest* Innermost() const;
    bool Finish(std::optional<QPointF> answer);
    void Notify() const;

    std::vector<SRequest*> m_requests;
    std::function<void()> m_observer;
};

} // namespace Draxon
