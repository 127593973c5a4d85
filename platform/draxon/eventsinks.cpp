#include "platform/draxon/eventsinks.h"

#include <algorithm>

namespace Draxon {

std::uint32_t CEventSinks::Advise(const QUuid& eventIid, IEventSink* pSink)
{
    if (!pSink || std::find(m_offered.begin(), m_offered.end(), eventIid) == m_offered.end())
        return 0;
    const std::uint32_t nCookie = m_nNextCookie++;
    m_connections.push_back({nCookie, eventIid, pSink});
    return nCookie;
}

bool CEventSinks::Unadvise(std::uint32_t nCookie)
{
    return std::erase_if(m_connections, [nCookie](const SConnection& connection) {
               return connection.nCookie == nCookie;
           }) > 0;
}

bool CEventSinks::Fire(const QUuid& eventIid, std::int32_t nDispId, const QVariantList& arguments)
{
    // A sink may unadvise itself or another one while it is called.
    std::vector<std::uint32_t> cookies;
    for (const SConnection& connection : m_connections)
        if (connection.iid == eventIid)
            cookies.push_back(connection.nCookie);
    bool bGoOn = true;
    for (const std::uint32_t nCookie : cookies) {
        const auto it =
            std::find_if(m_connections.begin(), m_connections.end(),
                         [nCookie](const SConnection& c) { return c.nCookie == nCookie; });
        if (it != m_connections.end() && !it->pSink->Invoke(nDispId, arguments))
            bGoOn = false;
    }
    return bGoOn;
}

} // namespace Draxon
