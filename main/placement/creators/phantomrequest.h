#pragma once

// The point request of the small symbol creators: a phantom group of segments, circles and
// outlines drawn by the creator follows the cursor, and each fixed point comes back rounded to
// 0.01. The request and its phantom live as long as this object.

#include "main/nets/geometry/dpoint.h"
#include "main/placement/creators/placementrequest.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace Draxon {
class IDocument;
}

// One stroke of a phantom, relative to the cursor: a segment from a to b, a circle about a, or
// a closed outline through the points.
struct SPhantomStroke
{
    enum class EKind
    {
        Segment,
        Circle,
        Outline,
    };
    EKind eKind = EKind::Segment;
    std::vector<CDPoint> points;
    double dRadius = 0.0;
    std::int32_t nStyle = 1;

    static SPhantomStroke Segment(const CDPoint& a, const CDPoint& b, std::int32_t nStyle);
    static SPhantomStroke Circle(const CDPoint& centre, double dRadius, std::int32_t nStyle);
    static SPhantomStroke Outline(std::vector<CDPoint> points, std::int32_t nStyle);
};

class CPhantomPointRequest
{
public:
    // Throws CVXError when the document is not a 2D drawing.
    CPhantomPointRequest(Draxon::IDocument* pDocument, const std::vector<SPhantomStroke>& phantom);
    CPhantomPointRequest(const CPhantomPointRequest&) = delete;
    CPhantomPointRequest& operator=(const CPhantomPointRequest&) = delete;

    // Prompt, run switch, state and the process sink; false when the host offers no process,
    // where no point can be asked.
    bool Start(const QString& sPrompt);
    // One run: false when cancelled, else the fixed point, rounded.
    bool Next(CDPoint& point);
    // One request of one point: false when cancelled or without a process.
    static bool AskOnce(Draxon::IDocument* pDocument, const std::vector<SPhantomStroke>& phantom,
                        const QString& sPrompt, CDPoint& point);

private:
    CPlacementRequest m_request;
    bool m_bStarted = false;
};
