#pragma once

// Interactive input of a connection point on a circuit diagram: a small circle follows the
// cursor; a point where lines meet is accepted, a point on a single line is passed over, and a
// point that would join a ground symbol and a frame-connection symbol is refused. The command
// adds the accepted point to the point container.

#include "main/nets/geometry/dpoint.h"

#include <QString>

namespace Draxon {
class IDocument;
}

class CPointCreator
{
public:
    CPointCreator() = default;
    CPointCreator(const CPointCreator&) = delete;
    CPointCreator& operator=(const CPointCreator&) = delete;
    virtual ~CPointCreator() = default;

    // False when the user cancelled (also without a host process, so that no command asks
    // forever); true after one point was examined, with point rounded to 0.01 and Accepted()
    // telling whether it may be added.
    bool GetPoint(Draxon::IDocument* pDocument, const QString& sPrompt, CDPoint& point);
    bool Accepted() const { return m_bAccepted; }

private:
    bool m_bAccepted = false;
};
