#pragma once

// What a user does to the selection of a document with the mouse, shared by the window and the
// script steps `click` and `select`. The selection is the document's own, the one the
// libraries' selection calls see.

#include <QPointF>
#include <QRectF>

#include <cstddef>

namespace Draxon {

class IDocument;

class CSelectionTool
{
public:
    // Selects the object nearest to the point within the tolerance (millimetres); without
    // bAdd the selection holds only that object, or nothing when none is near enough.
    // Returns whether an object was found.
    static bool SelectNearest(IDocument& document, const QPointF& point, double dTolerance,
                              bool bAdd);
    // Selects every object lying wholly inside the area; without bAdd only those.
    // Returns how many were found.
    static std::size_t SelectInside(IDocument& document, const QRectF& area, bool bAdd);
};

} // namespace Draxon
