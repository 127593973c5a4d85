#pragma once

// A font as the shapes describe it: a negative height asks for a character height in pixels, a
// positive one for a cell height; escapement in tenths of a degree, counter-clockwise.

#include "VX_GEditor_export.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>

class QPaintDevice;

namespace VX_GEditor {

struct GLogFont
{
    int lfHeight = 0;
    int lfWidth = 0;
    int lfEscapement = 0;
    int lfOrientation = 0;
    int lfWeight = 0;
    int lfItalic = 0;
    int lfUnderline = 0;
    int lfStrikeOut = 0;
    int lfCharSet = 0;
    int lfQuality = 0;
    QString lfFaceName;
};

// A font that exists once created, like a font handle; the Qt font is matched through
// fontconfig ("Arial" finds its metric-compatible substitute).
class VX_GEDITOR_EXPORT CGFont
{
public:
    bool HasHandle() const { return m_logFont.has_value(); }
    // The description, or all zeros when the font does not exist.
    GLogFont GetLogFont() const { return m_logFont.value_or(GLogFont()); }
    void CreateFontIndirect(const GLogFont& logFont);
    void DeleteObject() { m_logFont.reset(); }
    // The Qt font for drawing on device.
    QFont ToQFont(const QPaintDevice* device) const;

private:
    std::optional<GLogFont> m_logFont;
};

// The Qt font of a description; height 0 keeps the default size.
VX_GEDITOR_EXPORT QFont MakeQFont(const GLogFont& logFont, const QPaintDevice* device);

// A font made for drawing on one device, with its metrics and the widths it has measured: shapes
// draw the same few texts in the same few fonts on every paint.
class VX_GEDITOR_EXPORT CDrawFont
{
public:
    CDrawFont(const QFont& font, const QPaintDevice* device);
    const QFont& Font() const { return m_font; }
    const QFontMetrics& Metrics() const { return m_metrics; }
    int HorizontalAdvance(const QString& text) const;

private:
    QFont m_font;
    QFontMetrics m_metrics;
    mutable QHash<QString, int> m_advances;
};

// A painter's font measured on device, once per font and resolution.
VX_GEDITOR_EXPORT std::shared_ptr<const CDrawFont> GetDrawFont(const QFont& font,
                                                               const QPaintDevice* device);

// The font of a description made as for fontDevice, measured on device; made once per
// description and pair of resolutions.
VX_GEDITOR_EXPORT std::shared_ptr<const CDrawFont>
GetDrawFont(const GLogFont& logFont, const QPaintDevice* fontDevice, const QPaintDevice* device);

} // namespace VX_GEditor
