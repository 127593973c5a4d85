// The user's edits of the selection, for the script steps and the window alike.

#include "platform/core/vxerror.h"
#include "platform/draxon/application.h"
#include "platform/draxon/program/documentoperations.h"
#include "platform/draxon/program/hostsession.h"

namespace Draxon {

namespace {

// A library command that waits for a point owns the drawing until it is answered.
void RequireIdle(CHostSession& session)
{
    if (session.Input().IsWaiting())
        throw CVXError(errHostState, QStringLiteral("библиотека ждёт точку"));
}

} // namespace

std::size_t CDocumentOperations::Move(const QPointF& offset)
{
    RequireIdle(m_session);
    const std::size_t nMoved = ActiveDrawing().MoveSelected(offset);
    m_session.Changed();
    return nMoved;
}

std::size_t CDocumentOperations::Mirror(const QPointF& from, const QPointF& to)
{
    RequireIdle(m_session);
    const std::size_t nMirrored = ActiveDrawing().MirrorSelected(from, to);
    m_session.Changed();
    return nMirrored;
}

bool CDocumentOperations::Copy()
{
    RequireIdle(m_session);
    ActiveDrawing();
    return m_session.Application().RunHostCommand(kHostCommandCopy);
}

bool CDocumentOperations::Cut()
{
    RequireIdle(m_session);
    ActiveDrawing();
    const bool bCut = m_session.Application().RunHostCommand(kHostCommandCut);
    m_session.Changed();
    return bCut;
}

bool CDocumentOperations::Paste(const QPointF& offset)
{
    RequireIdle(m_session);
    ActiveDrawing();
    const bool bPasted = m_session.Application().Paste(offset);
    m_session.Changed();
    return bPasted;
}

} // namespace Draxon
