#pragma once

// The sink of the host's property manager: hands each event to the panel object it serves.

#include "main/placement/events/baseevent.h"

namespace Draxon {
class IPropertyManager;
}
class CPropertyManagerObject;

class CPropertyManagerEvent final : public BaseEvent
{
public:
    // Connects itself; pTarget is told when the sink goes.
    CPropertyManagerEvent(Draxon::IPropertyManager* pSource, CPropertyManagerObject* pTarget);
    ~CPropertyManagerEvent() override;

    // The panel object goes first: nothing is forwarded to it any more.
    void ForgetTarget() { m_pTarget = nullptr; }
    CPropertyManagerObject* Target() const { return m_pTarget; }

protected:
    const std::vector<SHandlerRow>& Handlers() const override;

private:
    CPropertyManagerObject* m_pTarget = nullptr;
};
