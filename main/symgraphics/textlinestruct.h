#pragma once

// A snapshot of one text line of the host: the line's style and its items with their fonts.
// Items of type 0 without a string are not kept.

#include <QString>

#include <cstdint>
#include <vector>

struct CTextLineItem
{
    QString sText;
    std::uint32_t nType = 0;
    std::uint32_t nProperty = 0;
    QString sFont;
    double dHeight = 0.0;
    double dNarrowing = 1.0;
    std::uint32_t nColour = 0;
    std::uint16_t nStyle = 0; // STYLE_BOLD, STYLE_ITALIC, STYLE_UNDERLINE

    static constexpr std::uint16_t STYLE_BOLD = 0x100;
    static constexpr std::uint16_t STYLE_ITALIC = 0x40;
    static constexpr std::uint16_t STYLE_UNDERLINE = 0x400;

    bool IsBold() const { return nStyle & STYLE_BOLD; }
    bool IsItalic() const { return nStyle & STYLE_ITALIC; }
    bool IsUnderline() const { return nStyle & STYLE_UNDERLINE; }
};

struct CTextLineStruct
{
    std::uint32_t nStyle = 0;
    std::vector<CTextLineItem> items;

    // Keeps the item unless it is of type 0 and empty.
    void AddItem(CTextLineItem item)
    {
        if (item.nType != 0 || !item.sText.isEmpty())
            items.push_back(std::move(item));
    }
    QString Text() const
    {
        QString s;
        for (const CTextLineItem& item : items)
            s += item.sText;
        return s;
    }
};
