#pragma once

// The point of a new earthing boss, asked with the boss's phantom.

#include "main/nets/geometry/dpoint.h"
#include "main/placement/creators/phantomrequest.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace Draxon {
class IDocument;
}

class CBobushkaCreator
{
public:
    CBobushkaCreator() = default;
    CBobushkaCreator(const CBobushkaCreator&) = delete;
    CBobushkaCreator& operator=(const CBobushkaCreator&) = delete;
    virtual ~CBobushkaCreator() = default;

    // True with the point the user gave; false when cancelled or when no point can be asked.
    bool RequestPoint(Draxon::IDocument* pDocument, QString sPrompt, CDPoint& point);
    // The phantom's strokes, relative to the cursor.
    static std::vector<SPhantomStroke> Phantom();
};
