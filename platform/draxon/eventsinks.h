#pragma once

// The connections of one host object that raises events: sinks by event interface, called in
// the order they connected.

#include "platform/draxon/ieventsink.h"

#include "draxoncore_export.h"

#include <vector>

namespace Draxon {

class DRAXONCORE_EXPORT CEventSinks final : public IConnectionPoints
{
public:
    // The event interfaces that the object raises.
    explicit CEventSinks(std::vector<QUuid> offered) : m_offered(std::move(offered)) {}

    std::uint32_t Advise(const QUuid& eventIid, IEventSink* pSink) override;
    bool Unadvise(std::uint32_t nCookie) override;

    // Calls every sink of the interface (a sink that unadvises meanwhile is skipped); true
    // unless a sink answered false.
    bool Fire(const QUuid& eventIid, std::int32_t nDispId, const QVariantList& arguments);
    std::size_t Count() const { return m_connections.size(); }

private:
    struct SConnection
    {
        std::uint32_t nCookie = 0;
        QUuid iid;
        IEventSink* pSink = nullptr;
    };
    std::vector<QUuid> m_offered;
    std::vector<SConnection> m_connections;
    std::uint32_t m_nNextCookie = 1;
};

} // namespace Draxon
