#include "platform/draxon/program/selectiontool.h"

#include "platform/draxon/idocument.h"

namespace Draxon {

bool CSelectionTool::SelectNearest(IDocument& document, const QPointF& point, double dTolerance,
                                   bool bAdd)
{
    IDrawingObject* pObject = document.NearestObject(point, dTolerance);
    if (!bAdd)
        document.ClearSelection();
    if (pObject)
        document.Select(pObject, true);
    return pObject != nullptr;
}

std::size_t CSelectionTool::SelectInside(IDocument& document, const QRectF& area, bool bAdd)
{
    if (!bAdd)
        document.ClearSelection();
    std::size_t nFound = 0;
    for (IDrawingObject* pObject : document.Objects()) {
        const QRectF box = pObject->BoundingBox();
        // Boxes of lines have no width or height: compare the edges, not the areas.
        if (box.left() >= area.left() && box.right() <= area.right() && box.top() >= area.top() &&
            box.bottom() <= area.bottom()) {
            document.Select(pObject, true);
            ++nFound;
        }
    }
    return nFound;
}

} // namespace Draxon
