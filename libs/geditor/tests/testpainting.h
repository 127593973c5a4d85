#pragma once

// Canvases for the shape tests: raster images of 96 dpi on which the drawing manager's fonts
// are made, so that XOR drawing and pixel checks behave as on screen.

#include "libs/geditor/geometry.h"

#include <QColor>
#include <QImage>

#include <optional>

namespace VX_GEditor::Testing {

// Init and the fonts of the drawing manager, made from a 96 dpi canvas.
void InitDrawing();

QImage MakeCanvas(int width = 400, int height = 300, QColor fill = Qt::white);

QColor PixelAt(const QImage& image, int x, int y);

// The leftmost column holding a pixel that differs from the background, if any.
std::optional<int> LeftmostInk(const QImage& image, QColor background = Qt::white);

// The bounding box of pixels that differ from the background (empty when none).
CRect InkBounds(const QImage& image, QColor background = Qt::white);

QColor ToColor(COLORREF color);

} // namespace VX_GEditor::Testing
