#include "libs/geditor/tests/testpainting.h"

#include "libs/geditor/drawmng.h"

#include <QPainter>

namespace VX_GEditor::Testing {

void InitDrawing()
{
    CGDrawMng::Init();
    QImage canvas = MakeCanvas(10, 10);
    QPainter painter(&canvas);
    CGDrawMng::SetFont(&painter);
}

QImage MakeCanvas(int width, int height, QColor fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

QColor PixelAt(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

std::optional<int> LeftmostInk(const QImage& image, QColor background)
{
    const CRect bounds = InkBounds(image, background);
    if (bounds.IsRectEmpty()) {
        return std::nullopt;
    }
    return bounds.left;
}

CRect InkBounds(const QImage& image, QColor background)
{
    const QRgb bg = background.rgb();
    CRect bounds(image.width(), image.height(), -1, -1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != bg) {
                bounds.left = std::min(bounds.left, x);
                bounds.top = std::min(bounds.top, y);
                bounds.right = std::max(bounds.right, x + 1);
                bounds.bottom = std::max(bounds.bottom, y + 1);
            }
        }
    }
    return bounds.right < 0 ? CRect() : bounds;
}

QColor ToColor(COLORREF color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

} // namespace VX_GEditor::Testing
