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

// The application's events: 1 a new document (document, type), 3 a document opened from its
// file (document, type), 6 before every document closes at once (their count), 7 before the
// host program ends.
inline const QUuid kApplicationEventIid{"{C7CB743A-C59D-4C27-8CB6-971C2A393F2F}"};
// The library manager's events, each with the library: 2 attached, 3 before it is detached (a
// false answer keeps it), 4 detached.
inline const QUuid kLibraryManagerEventIid{"{9B9CC387-E217-4EED-BCE9-9E1D645B49EE}"};
// The selection manager's events of a 2D document: 1 an object selected (its reference), 2 an
// object deselected (its reference), 3 the selection emptied.
inline const QUuid kSelectMngEventIid{"{A421368A-34B6-4DDF-9A52-73B3488EE83F}"};
// The property manager's events, by the control they concern: 1 the panel shown (its page
// count), 2 a control's value changed (the control), 3 a page activated (page, index), 5 the
// panel's OK, 6 its Cancel, 7 its help, 8 a control got the focus (control, 1), 9 it lost the
// focus (control, 0).
inline const QUuid kPropertyManagerEventIid{"{5A89C538-E0DD-4C21-B3D1-3BF65EEB8C3E}"};

// A document's events: 1 the user asks to close it (a false answer keeps it open), 2 it closes
// (listeners let go of it), 9 a host command starts in it (the command's number), 10 the
// command ended (its number).
inline const QUuid kDocumentEventIid{"{324C1A45-67AD-41FB-BE57-624F930646F1}"};
// The events of a document's frame: 3 a mouse button went down (button, shift state, x, y in
// window pixels), 5 a click (the same), 8 the layout sheets were laid out anew (the document,
// which answers their extents).
inline const QUuid kDocumentFrameEventIid{"{6ECBB531-5609-4364-AC92-7A6A21D23313}"};
// A document's 2D objects, heard per object type (0: every type), each event with the object's
// reference: 2 the host is about to delete it (a false answer keeps it), 3 it goes now, 16 a host
// operation on the objects starts, 17 it ended, 18 the document changed, 20 the host is about
// to change the object (a false answer refuses).
inline const QUuid kObject2DEventIid{"{2E29C343-C521-4B0F-B37D-587D0347B7BA}"};
// A document's layout sheets, each event with the sheet's index: 1 a sheet added, 2 a sheet's
// format changed, 3 the numbering of the sheets changed (index -1).
inline const QUuid kLayoutSheetsEventIid{"{58E30500-6073-4337-BFC1-32A74EA17DE8}"};
// A document's stamp: 2 the user ended editing a stamp cell (true when its text changed).
inline const QUuid kStampEventIid{"{404E7D5A-A13F-4CFF-8214-FEA7012110CB}"};

} // namespace Draxon
