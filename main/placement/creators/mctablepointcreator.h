#pragma once

// Where the connection table of a node symbol goes: a 30 by 20 outline follows the cursor until
// the user fixes a point. It places nothing; the caller makes the table at the answered point.

#include "main/nets/geometry/dpoint.h"
#include "main/placement/creators/phantomrequest.h"

#include <QString>

#include <vector>

namespace Draxon {
class IDocument;
}

class CMCTablePointCreator
{
public:
    // Escape does not skip the table at once: it is asked again, and only more than this many
    // Escapes in a row give it up.
    static constexpr int kMaxCancels = 10;

    CMCTablePointCreator();
    CMCTablePointCreator(const CMCTablePointCreator&) = delete;
    CMCTablePointCreator& operator=(const CMCTablePointCreator&) = delete;
    virtual ~CMCTablePointCreator();

    // True with the fixed point, rounded to 0.01, in position; false when the user gave up, or
    // when the document offers no point request.
    bool GetTablePoint(Draxon::IDocument* pDocument, const QString& sPrompt,
                       const CDPoint& referencePoint, CDPoint& position);
    // The point the table is placed for.
    const CDPoint& GetReferencePoint() const { return m_ReferencePoint; }

    // The outline relative to the cursor: below and right of it.
    static std::vector<SPhantomStroke> PhantomShape();

private:
    CDPoint m_ReferencePoint;
};
