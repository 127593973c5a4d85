#pragma once

// The library's listeners of host events: each sink hears one event interface of one host
// object, keyed by an owner (mostly the document) and a kind, and dispatches an event by its
// number through its class's table of handlers. Every live sink is in one process-wide list,
// which owns it; detaching a sink destroys it.

#include "platform/draxon/ieventsink.h"

#include <QMetaType>

#include <cstdint>
#include <memory>
#include <vector>

namespace Draxon {
class IHostObject;
class IProcess2D;
} // namespace Draxon

class BaseEvent : public Draxon::IEventSink
{
public:
    // A handler gets its arguments converted to the row's parameter types.
    using Handler = bool (*)(BaseEvent& sink, const QVariantList& arguments);
    struct SHandlerRow
    {
        std::int32_t nDispId = 0;
        std::vector<QMetaType::Type> parameters;
        Handler fnHandler = nullptr;
    };

    ~BaseEvent() override;
    BaseEvent(const BaseEvent&) = delete;
    BaseEvent& operator=(const BaseEvent&) = delete;

    // Throws CVXError when an argument cannot be converted to its handler's parameter type.
    bool Invoke(std::int32_t nDispId, const QVariantList& arguments) override;

    // The cookie; 0 when the source refused, and then the sink is gone.
    virtual std::uint32_t Connect();
    virtual void ReleaseConnection();
    virtual void ReleaseSource();
    // Disconnects the sink and destroys it.
    void Detach();

    const QUuid& EventIid() const { return m_EventIID; }
    const Draxon::IHostObject* Owner() const { return m_pOwner; }
    std::int32_t Kind() const { return m_nKind; }
    std::uint32_t Cookie() const { return m_nCookie; }

protected:
    BaseEvent(const QUuid& eventIid, Draxon::IConnectionPoints* pSource,
              const Draxon::IHostObject* pOwner, std::int32_t nKind);
    // The class's rows; the base has none.
    virtual const std::vector<SHandlerRow>& Handlers() const;

private:
    std::uint32_t m_nCookie = 0;
    QUuid m_EventIID;
    Draxon::IConnectionPoints* m_pConnectionPoint = nullptr;
    Draxon::IConnectionPoints* m_pSource = nullptr;
    const Draxon::IHostObject* m_pOwner = nullptr;
    std::int32_t m_nKind = -1;
};

// Creates a sink into the list; the list owns it.
template <typename T, typename... Args>
T* CreateEventSink(Args&&... args);

// The sink list, newest last.
const std::vector<BaseEvent*>& EventSinks();
// Whether a live sink matches: a null IID and a null owner match any; kind -1 matches a sink
// of kind -1 or 0, any other kind only itself.
bool FindEventSink(const QUuid& eventIid, const Draxon::IHostObject* pOwner, std::int32_t nKind);
// Detaches every matching sink (kind -1 matches every kind).
void DetachEventSinks(const QUuid& eventIid, const Draxon::IHostObject* pOwner, std::int32_t nKind);
void DetachAllEventSinks();
// The library's shut-down and the host's closing disconnect every sink by this name.
inline void DisconnectAllEventSinks()
{
    DetachAllEventSinks();
}

namespace EventSinkList {
// Takes a new sink into the list.
BaseEvent* Adopt(std::unique_ptr<BaseEvent> pSink);
} // namespace EventSinkList

template <typename T, typename... Args>
T* CreateEventSink(Args&&... args)
{
    return static_cast<T*>(
        EventSinkList::Adopt(std::unique_ptr<BaseEvent>(new T(std::forward<Args>(args)...))));
}
