#pragma once

// "VXInsertingUGOEvent" is signalled while a placement's point request runs, so that other
// programs can tell a symbol is being inserted.

#include "platform/win/namedevent.h"

#include <QString>

#include <memory>

class CInsertingSignal
{
public:
    CInsertingSignal() : m_pEvent(VXWin::CNamedEvent::Open(QStringLiteral("VXInsertingUGOEvent")))
    {
        if (m_pEvent)
            m_pEvent->Set();
    }
    ~CInsertingSignal()
    {
        if (m_pEvent)
            m_pEvent->Reset();
    }
    CInsertingSignal(const CInsertingSignal&) = delete;
    CInsertingSignal& operator=(const CInsertingSignal&) = delete;

private:
    std::unique_ptr<VXWin::CNamedEvent> m_pEvent;
};
