#include "main/placement/events/baseevent.h"

#include "platform/core/vxerror.h"
#include "platform/draxon/draxontypes.h"

#include <algorithm>

namespace {

std::vector<std::unique_ptr<BaseEvent>>& Owned()
{
    static std::vector<std::unique_ptr<BaseEvent>> sinks;
    return sinks;
}

std::vector<BaseEvent*>& Live()
{
    static std::vector<BaseEvent*> sinks;
    return sinks;
}

// Takes the sink out of the list; its owner, if the list held it.
std::unique_ptr<BaseEvent> Release(BaseEvent* pSink)
{
    std::erase(Live(), pSink);
    auto& owned = Owned();
    const auto it = std::find_if(owned.begin(), owned.end(),
                                 [pSink](const auto& p) { return p.get() == pSink; });
    if (it == owned.end())
        return nullptr;
    std::unique_ptr<BaseEvent> pOwned = std::move(*it);
    owned.erase(it);
    return pOwned;
}

bool Matches(const BaseEvent& sink, const QUuid& eventIid, const Draxon::IHostObject* pOwner)
{
    return (eventIid.isNull() || eventIid == sink.EventIid()) &&
           (!pOwner || pOwner == sink.Owner());
}

} // namespace

BaseEvent::BaseEvent(const QUuid& eventIid, Draxon::IConnectionPoints* pSource,
                     const Draxon::IHostObject* pOwner, std::int32_t nKind)
    : m_EventIID(eventIid), m_pSource(pSource), m_pOwner(pOwner), m_nKind(nKind)
{
}

BaseEvent::~BaseEvent()
{
    std::erase(Live(), this);
    ReleaseConnection();
}

const std::vector<BaseEvent::SHandlerRow>& BaseEvent::Handlers() const
{
    static const std::vector<SHandlerRow> none;
    return none;
}

bool BaseEvent::Invoke(std::int32_t nDispId, const QVariantList& arguments)
{
    const auto& rows = Handlers();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [nDispId](const SHandlerRow& r) { return r.nDispId == nDispId; });
    if (row == rows.end())
        return true;
    if (arguments.size() < qsizetype(row->parameters.size()))
        throw CVXError(Draxon::errHostArgument,
                       QStringLiteral("Событию %1 не хватает аргументов").arg(nDispId));
    QVariantList converted;
    for (std::size_t i = 0; i < row->parameters.size(); ++i) {
        QVariant value = arguments[qsizetype(i)];
        if (!value.convert(QMetaType(row->parameters[i])))
            throw CVXError(
                Draxon::errHostArgument,
                QStringLiteral("Аргумент %1 события %2 неверного типа").arg(i + 1).arg(nDispId));
        converted.append(value);
    }
    return row->fnHandler(*this, converted);
}

std::uint32_t BaseEvent::Connect()
{
    if (m_pSource) {
        m_nCookie = m_pSource->Advise(m_EventIID, this);
        if (m_nCookie != 0)
            m_pConnectionPoint = m_pSource;
    }
    if (m_nCookie != 0)
        return m_nCookie;
    Release(this); // destroys the sink
    return 0;
}

void BaseEvent::ReleaseConnection()
{
    if (m_pConnectionPoint)
        m_pConnectionPoint->Unadvise(m_nCookie);
    m_pConnectionPoint = nullptr;
    m_nCookie = 0;
}

void BaseEvent::ReleaseSource()
{
    m_pSource = nullptr;
    m_pOwner = nullptr;
    m_EventIID = QUuid();
}

void BaseEvent::Detach()
{
    ReleaseConnection();
    ReleaseSource();
    Release(this);
}

BaseEvent* EventSinkList::Adopt(std::unique_ptr<BaseEvent> pSink)
{
    BaseEvent* pRaw = pSink.get();
    Owned().push_back(std::move(pSink));
    Live().push_back(pRaw);
    return pRaw;
}

const std::vector<BaseEvent*>& EventSinks()
{
    return Live();
}

bool FindEventSink(const QUuid& eventIid, const Draxon::IHostObject* pOwner, std::int32_t nKind)
{
    const auto& sinks = Live();
    return std::any_of(sinks.rbegin(), sinks.rend(), [&](const BaseEvent* pSink) {
        const bool bKind =
            nKind == -1 ? (pSink->Kind() == -1 || pSink->Kind() == 0) : pSink->Kind() == nKind;
        return bKind && Matches(*pSink, eventIid, pOwner);
    });
}

void DetachEventSinks(const QUuid& eventIid, const Draxon::IHostObject* pOwner, std::int32_t nKind)
{
    std::vector<BaseEvent*> matching;
    const auto& sinks = Live();
    for (auto it = sinks.rbegin(); it != sinks.rend(); ++it)
        if ((nKind == -1 || (*it)->Kind() == nKind) && Matches(**it, eventIid, pOwner))
            matching.push_back(*it);
    for (BaseEvent* pSink : matching)
        pSink->Detach();
}

void DetachAllEventSinks()
{
    for (std::size_t n = Live().size(); n > 0 && !Live().empty(); --n)
        Live().front()->Detach();
}
