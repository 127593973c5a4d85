#pragma once

// Events of host objects: a library hands a sink to an object's connection point for one event
// interface (by its identifier) and the host calls the sink by the event's number.

#include <QUuid>
#include <QVariantList>

#include <cstdint>

namespace Draxon {

class IEventSink
{
public:
    virtual ~IEventSink() = default;
    // The event's answer: false asks the host not to go on with what the event announced.
    virtual bool Invoke(std::int32_t nDispId, const QVariantList& arguments) = 0;
};

class IConnectionPoints
{
public:
    virtual ~IConnectionPoints() = default;
    // A cookie, or 0 when the object raises no events of that interface (nothing is kept).
    virtual std::uint32_t Advise(const QUuid& eventIid, IEventSink* pSink) = 0;
    // False when the cookie names no connection.
    virtual bool Unadvise(std::uint32_t nCookie) = 0;
};

// The event interface of the interactive 2D process: event 1 (x, y, a third value, flag) on
// every cursor move (flag true) and once when a run ends (flag false).
inline const QUuid kProcess2DEventIid{"{7278F9EC-AC53-4861-9E9E-199B59F82A9A}"};

} // namespace Draxon
