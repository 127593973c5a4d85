#include "libs/geditor/logfont.h"

#include <QFontMetricsF>
#include <QPaintDevice>

#include <cmath>
#include <cstdlib>

namespace VX_GEditor {

void CGFont::CreateFontIndirect(const GLogFont& logFont)
{
    m_logFont = logFont;
}

QFont CGFont::ToQFont(const QPaintDevice* device) const
{
    return MakeQFont(GetLogFont(), device);
}

QFont MakeQFont(const GLogFont& logFont, const QPaintDevice* device)
{
    QFont font(logFont.lfFaceName);
    font.setWeight(logFont.lfWeight >= 700 ? QFont::Bold : QFont::Normal);
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    font.setKerning(false);
    if (logFont.lfHeight < 0) {
        font.setPixelSize(-logFont.lfHeight);
    } else if (logFont.lfHeight > 0) {
        // A cell height: shrink the em so that ascent and descent together fill it.
        font.setPixelSize(logFont.lfHeight);
        const double cell = QFontMetricsF(font, device).height();
        if (cell > 0) {
            font.setPixelSize(std::max(
                1, static_cast<int>(std::lround(logFont.lfHeight * logFont.lfHeight / cell))));
        }
    }
    return font;
}

} // namespace VX_GEditor
