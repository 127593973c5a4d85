#include "libs/geditor/logfont.h"

#include <QFontMetricsF>
#include <QPaintDevice>

#include <cmath>
#include <cstdlib>

namespace VX_GEditor {

namespace {

// Bounds that keep a long session's zooming from growing the caches without end.
constexpr qsizetype kMaxFonts = 256;
constexpr qsizetype kMaxAdvances = 1024;

struct GDrawFontKey
{
    int height;
    bool bold;
    bool italic;
    bool underline;
    bool strikeOut;
    QString faceName;
    int fontDpi;
    int dpi;

    bool operator==(const GDrawFontKey&) const = default;
};

size_t qHash(const GDrawFontKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.height, key.bold, key.italic, key.underline, key.strikeOut,
                      key.faceName, key.fontDpi, key.dpi);
}

int DpiOf(const QPaintDevice* device)
{
    return device ? device->logicalDpiY() : 0;
}

} // namespace

void CGFont::CreateFontIndirect(const GLogFont& logFont)
{
    m_logFont = logFont;
}

QFont CGFont::ToQFont(const QPaintDevice* device) const
{
    return GetDrawFont(GetLogFont(), device, device)->Font();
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

CDrawFont::CDrawFont(const QFont& font, const QPaintDevice* device)
    : m_font(font), m_metrics(font, device)
{
}

int CDrawFont::HorizontalAdvance(const QString& text) const
{
    if (const auto it = m_advances.constFind(text); it != m_advances.cend()) {
        return *it;
    }
    if (m_advances.size() >= kMaxAdvances) {
        m_advances.clear();
    }
    const int advance = m_metrics.horizontalAdvance(text);
    m_advances.insert(text, advance);
    return advance;
}

std::shared_ptr<const CDrawFont> GetDrawFont(const QFont& font, const QPaintDevice* device)
{
    thread_local QHash<std::pair<QFont, int>, std::shared_ptr<const CDrawFont>> cache;
    const std::pair<QFont, int> key(font, DpiOf(device));
    if (const auto it = cache.constFind(key); it != cache.cend()) {
        return *it;
    }
    if (cache.size() >= kMaxFonts) {
        cache.clear();
    }
    auto drawFont = std::make_shared<const CDrawFont>(font, device);
    cache.insert(key, drawFont);
    return drawFont;
}

std::shared_ptr<const CDrawFont>
GetDrawFont(const GLogFont& logFont, const QPaintDevice* fontDevice, const QPaintDevice* device)
{
    // Per thread, since Qt fonts may be used on any thread but are not shared between them.
    thread_local QHash<GDrawFontKey, std::shared_ptr<const CDrawFont>> cache;
    const GDrawFontKey key{logFont.lfHeight,         logFont.lfWeight >= 700,
                           logFont.lfItalic != 0,    logFont.lfUnderline != 0,
                           logFont.lfStrikeOut != 0, logFont.lfFaceName,
                           DpiOf(fontDevice),        DpiOf(device)};
    if (const auto it = cache.constFind(key); it != cache.cend()) {
        return *it;
    }
    if (cache.size() >= kMaxFonts) {
        cache.clear();
    }
    auto font = std::make_shared<const CDrawFont>(MakeQFont(logFont, fontDevice), device);
    cache.insert(key, font);
    return font;
}

} // namespace VX_GEditor
