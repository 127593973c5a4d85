#pragma once

// One host point request of a placement command: the request of the 2D document with its
// process and phantom settings, the process sink and cursor callback while it runs, and each
// fixed point rounded to 0.01. The request (and its phantom) lives as long as this object.

#include "main/nets/geometry/dpoint.h"
#include "main/placement/events/process2devent.h"

#include <QString>

#include <memory>
#include <vector>

namespace Draxon {
struct CObjectData;
class IDocument;
class IDrawingObject;
class IPhantomSettings;
class IPointRequest;
class IProcess2D;
} // namespace Draxon

class CPlacementRequest
{
public:
    // Throws CVXError when the document is not a 2D drawing.
    explicit CPlacementRequest(Draxon::IDocument* pDocument);
    ~CPlacementRequest();
    CPlacementRequest(const CPlacementRequest&) = delete;
    CPlacementRequest& operator=(const CPlacementRequest&) = delete;

    Draxon::IProcess2D* Process() const;
    Draxon::IPhantomSettings* Settings() const;
    // The phantom settings' kind, scale 1.0 and object, then applied.
    void SetPhantom(std::int32_t nKind, Draxon::IDrawingObject* pPhantom);
    // The phantom of kind nKind: a new macro object "1" of the document with the drawing objects
    // (relative to the cursor) inside, then applied.
    void SetPhantomDrawing(std::int32_t nKind, const std::vector<Draxon::CObjectData>& drawing);
    // Run switch on, the state read, the process sink attached, the second switch where asked
    // and the cursor callback installed; false without a process.
    bool Start(const QString& sPrompt, bool bSecondSwitch, FnCursorCallback fnCursor);
    // One run: false when the user cancelled; the fixed point, rounded, otherwise.
    bool Run(CDPoint& point);
    // Detaches the process sink and empties the cursor-callback slot.
    void Finish();

private:
    Draxon::IDocument* m_pDocument;
    std::unique_ptr<Draxon::IPointRequest> m_pRequest;
    bool m_bAdvised = false;
};
