#pragma once

// The fonts of a strip table's format taken from the text styles of settings: style 21 for the
// column captions, 22 for the rows and 27 for the row cells.

#include "main/settings/fontsettings.h"
#include "main/terminals/graphterminalformat.h"

#include <map>

inline constexpr int kTableColumnsStyle = 21;
inline constexpr int kTableRowsStyle = 22;
inline constexpr int kTableCellStyle = 27;

inline CGraphTerminalFormat::CFontFormat TableFontOf(const CFontSettings& style)
{
    CGraphTerminalFormat::CFontFormat font;
    font.m_strFaceName = style.m_sFontName;
    font.m_bBold = style.m_bBold;
    font.m_bItalic = style.m_bItalic;
    font.m_bUnderline = style.m_bUnderline;
    font.m_dHeight = style.m_dHeight;
    font.m_dNarrowing = style.m_dNarrowing;
    font.m_nColor = style.m_nColor;
    return font;
}

// The styles of the map (by number) that are marked changed replace the format's fonts.
inline void ApplyTableTextStyles(CGraphTerminalFormat& format,
                                 const std::map<int, CFontSettings>& styles)
{
    const auto changed = [&](int nStyle) {
        const auto it = styles.find(nStyle);
        return it != styles.end() && it->second.m_bApplyToExisting ? &it->second : nullptr;
    };
    if (const CFontSettings* p = changed(kTableColumnsStyle))
        format.m_header.m_font = TableFontOf(*p);
    if (const CFontSettings* p = changed(kTableRowsStyle))
        format.m_rows.m_font = TableFontOf(*p);
    if (const CFontSettings* p = changed(kTableCellStyle))
        format.m_rows.m_cell.m_font = TableFontOf(*p);
}
