#include "platform/draxon/program/polylinetool.h"

#include "platform/core/vxerror.h"
#include "platform/draxon/application.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/program/hostsession.h"

#include <QMenu>

namespace Draxon {

IDrawingObject& CPolylineTool::Draw(IDocument& document, const std::vector<QPointF>& points,
                                    bool bClosed)
{
    if (points.size() < (bClosed ? 3u : 2u))
        throw CVXError(errHostArgument, bClosed
                                            ? QStringLiteral("Замкнутой ломаной нужны три точки")
                                            : QStringLiteral("Ломаной нужны две точки"));
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i] == points[i - 1])
            throw CVXError(errHostArgument, QStringLiteral("Точка ломаной повторяет предыдущую"));
    CObjectData data;
    data.eType = EObjType::Polyline;
    data.points = points;
    data.bClosed = bClosed;
    data.style.nLayer = document.CurrentLayer();
    IDrawingObject* pObject = document.AddObject(data);
    if (!pObject)
        throw CVXError(errHostState, QStringLiteral("Ломаная не добавлена в документ"));
    return *pObject;
}

std::vector<QPointF> CPolylineTool::Rectangle(const QPointF& corner, const QPointF& opposite)
{
    if (corner.x() == opposite.x() || corner.y() == opposite.y())
        throw CVXError(errHostArgument, QStringLiteral("У прямоугольника нет площади"));
    return {corner, QPointF(opposite.x(), corner.y()), opposite, QPointF(corner.x(), opposite.y())};
}

IDrawingObject* CPolylineTool::AskClosedPolyline(IDocument& document)
{
    std::vector<QPointF> points;
    QPointF point;
    while (document.RequestPoint(
        points.empty() ? QStringLiteral("Первая точка ломаной")
                       : QStringLiteral("Следующая точка ломаной. Для завершения нажмите Esc."),
        point)) {
        // A second click on the same place is no new vertex.
        if (points.empty() || points.back() != point)
            points.push_back(point);
    }
    return points.size() < 3 ? nullptr : &Draw(document, points, true);
}

IDrawingObject* CPolylineTool::AskRectangle(IDocument& document)
{
    QPointF corner, opposite;
    if (!document.RequestPoint(QStringLiteral("Первый угол прямоугольника"), corner))
        return nullptr;
    while (document.RequestPoint(QStringLiteral("Второй угол прямоугольника"), opposite)) {
        // A corner in line with the first one makes no rectangle: it is asked for again.
        if (corner.x() != opposite.x() && corner.y() != opposite.y())
            return &Draw(document, Rectangle(corner, opposite), true);
    }
    return nullptr;
}

void CPolylineTool::AddActions(QMenu& menu, CHostSession& session)
{
    const auto add = [&](const QString& sText, const QString& sName,
                         IDrawingObject* (*fnAsk)(IDocument&)) {
        QAction* pAction = menu.addAction(sText);
        pAction->setObjectName(sName);
        QObject::connect(pAction, &QAction::triggered, &menu, [&session, fnAsk] {
            IDocument* pDocument = session.Application().ActiveDocument();
            if (!pDocument || !pDocument->SelectionManager())
                return;
            try {
                if (fnAsk(*pDocument))
                    session.Changed();
            } catch (const CVXError& error) {
                session.Application().MessageBox(error.Message(), QStringLiteral("Ошибка"),
                                                 VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Error);
            }
        });
    };
    add(QStringLiteral("Замкнутая ломаная"), QStringLiteral("drawClosedPolyline"),
        &CPolylineTool::AskClosedPolyline);
    add(QStringLiteral("Прямоугольник"), QStringLiteral("drawRectangle"),
        &CPolylineTool::AskRectangle);
}

} // namespace Draxon
