#pragma once

// The start of a new earthing bar, asked with the bar's phantom.

#include "main/nets/geometry/dpoint.h"
#include "main/placement/creators/phantomrequest.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace Draxon {
class IDocument;
}

class CPlankaCreator
{
public:
    CPlankaCreator() = default;
    CPlankaCreator(const CPlankaCreator&) = delete;
    CPlankaCreator& operator=(const CPlankaCreator&) = delete;
    virtual ~CPlankaCreator() = default;

    // True with the point the user gave; false when cancelled or when no point can be asked.
    bool RequestPoint(Draxon::IDocument* pDocument, QString sPrompt, CDPoint& point);
    // The phantom's strokes, relative to the cursor.
    static std::vector<SPhantomStroke> Phantom();
};
