#pragma once

// Drawing closed outlines as the user does: a polyline through given points or a rectangle by
// two corners, added to the active view of a drawing on its current layer. The script steps
// `polyline` and `rectangle` give the points; the window's "Черчение" menu asks for them.

#include <QPointF>

#include <vector>

class QMenu;

namespace Draxon {

class CHostSession;
class IDocument;
class IDrawingObject;

class CPolylineTool
{
public:
    // Throws CVXError for fewer than two points, a closed one of fewer than three, or a
    // repeated point following itself.
    static IDrawingObject& Draw(IDocument& document, const std::vector<QPointF>& points,
                                bool bClosed);
    // The four corners from the first one round; throws CVXError for a rectangle without area.
    static std::vector<QPointF> Rectangle(const QPointF& corner, const QPointF& opposite);

    // Asks for the points: each point asked adds a vertex, Escape closes the polyline (nothing
    // is drawn below three vertices). Null when nothing was drawn.
    static IDrawingObject* AskClosedPolyline(IDocument& document);
    // Asks for two corners; null when either is cancelled.
    static IDrawingObject* AskRectangle(IDocument& document);

    // The window's menu entries of the two.
    static void AddActions(QMenu& menu, CHostSession& session);
};

} // namespace Draxon
