#pragma once

// The point of a new screening, twist or cable grouping mark, asked with the mark's phantom.

#include "main/nets/geometry/dpoint.h"
#include "main/placement/creators/phantomrequest.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace Draxon {
class IDocument;
}

class CGraphSheet;

class CGroupCabelCreator
{
public:
    CGroupCabelCreator() = default;
    CGroupCabelCreator(const CGroupCabelCreator&) = delete;
    CGroupCabelCreator& operator=(const CGroupCabelCreator&) = delete;
    virtual ~CGroupCabelCreator() = default;

    // True with the point the user gave; false when cancelled or when no point can be asked.
    bool RequestPoint(Draxon::IDocument* pDocument, QString sPrompt, CGraphSheet* pSheet,
                      std::int32_t nKind, CDPoint& point);
    // The phantom's strokes, relative to the cursor.
    static std::vector<SPhantomStroke> Phantom(std::int32_t nKind);
};
