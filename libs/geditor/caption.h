#pragma once

#include "libs/geditor/gobject.h"
#include "libs/geditor/textparam.h"

namespace VX_GEditor {

// Draws a shape's name at its top left, one name indent in, measured and placed in model units
// and converted by the shape's scale.
void DrawShapeCaption(QPainter* pDC, const CGObject& shape, const QString& text,
                      const CGTextParam& param, double scale);

} // namespace VX_GEditor
