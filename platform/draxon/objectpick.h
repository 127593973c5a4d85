#pragma once

// Picking objects as the user clicks them one after another.

#include "platform/draxon/idocument.h"

#include <functional>

namespace Draxon {

// Each point asked for with the prompt that hits a top-level object of the document the filter
// accepts (a line within 2 mm of the point, another object's bounding box) adds it to the
// document's selection, which starts empty; Escape ends the picking. Returns how many objects
// the selection holds then. Throws CVXError for a document without a drawing.
DRAXONCORE_EXPORT std::size_t PickObjects(IDocument& document, const QString& sPrompt,
                                          const std::function<bool(IDrawingObject&)>& fnAccepts);

} // namespace Draxon
