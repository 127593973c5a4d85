#include "platform/draxon/program/hotpointscript.h"

#include "platform/core/printable.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/program/hostsession.h"

namespace Draxon::HotPointScript {

namespace {

QString Quoted(const QString& s)
{
    return QLatin1Char('"') + VXText::Printable(s) + QLatin1Char('"');
}

} // namespace

void Run(CHostSession& session, const SStep& step, QTextStream& out)
{
    CHotPointDrag& hotPoints = session.HotPoints();
    if (step.eKind == EStep::Release) {
        out << "release" << Qt::endl;
        hotPoints.Complete(true);
        session.Changed();
        return;
    }
    out << "drag " << step.nHandle << ' ' << step.point.x() << ' ' << step.point.y() << Qt::endl;
    if (session.Input().IsWaiting())
        throw CVXError(errHostState, QStringLiteral("библиотека ждёт точку"));
    if (!hotPoints.Drag(step.nHandle, step.point))
        out << "refused" << Qt::endl;
}

void CheckDuringDrag(const CHostSession& session, const SStep& step)
{
    switch (step.eKind) {
    case EStep::Drag:
    case EStep::Release:
    case EStep::Escape:
    case EStep::Answer:
    case EStep::Dialog:
        return;
    default:
        if (session.HotPoints().IsDragging())
            throw CVXError(
                errHostState,
                QStringLiteral("точка объекта перетаскивается: сначала release или escape"));
    }
}

void PrintHandles(const CHotPointDrag& hotPoints, QTextStream& out)
{
    out << "handles " << hotPoints.Handles().size() << Qt::endl;
    for (const SHandle& handle : hotPoints.Handles())
        out << "handle " << handle.nIndex << ' ' << handle.point.x() << ' ' << handle.point.y()
            << ' ' << Quoted(handle.sHint) << ' ' << Quoted(handle.sCaption) << Qt::endl;
}

} // namespace Draxon::HotPointScript
