#pragma once

// The look of one terminal-strip table: a header part with its font, height and 23 column
// formats, and a rows part with its font, height and text-fitting settings.

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

class imemstream;
class omemstream;

class CGraphTerminalFormat
{
public:
    static constexpr int kColumnCount = 23;

    class CFontFormat
    {
    public:
        CFontFormat() = default;
        CFontFormat(const CFontFormat&) = default;
        CFontFormat& operator=(const CFontFormat&) = default;
        virtual ~CFontFormat() = default;

        void Save(omemstream& out) const;
        void Load(imemstream& in);

        std::int32_t m_bBold = 0;
        std::int32_t m_bItalic = 0;
        std::int32_t m_bUnderline = 0;
        double m_dHeight = 5.0;
        double m_dNarrowing = 1.0;
        std::int32_t m_nColor = 0;
        QString m_strFaceName = QStringLiteral("GOST type A");
    };

    class CCellFormat
    {
    public:
        CCellFormat() = default;
        CCellFormat(const CCellFormat&) = default;
        CCellFormat& operator=(const CCellFormat&) = default;
        virtual ~CCellFormat() = default;

        void Save(omemstream& out) const;
        void Load(imemstream& in, std::uint32_t nVersion);

        // 0/1: "Однострочный текст".
        std::int32_t m_bSingleLine = 0;
        // 0 move the bottom border, 1 change the line step.
        std::int32_t m_nVertical = 0;
        // 0 move the right border, 1 change the text narrowing, 2 format the lines.
        std::int32_t m_nHorizontal = 0;
        CFontFormat m_font;
    };

    class CColumnFormat : public CCellFormat
    {
    public:
        CColumnFormat() = default;
        CColumnFormat(const CColumnFormat&) = default;
        CColumnFormat& operator=(const CColumnFormat&) = default;
        ~CColumnFormat() override = default;

        // A column's own font is not stored.
        void Save(omemstream& out) const;
        void Load(imemstream& in);

        std::int32_t m_bVisible = 0;
        // Millimetres; 0: the column takes its width from its text.
        double m_dWidth = 0.0;
        std::int32_t m_nKind = 0;
        QString m_strCaption;
    };

    class CColumnsFormat
    {
    public:
        CColumnsFormat();
        CColumnsFormat(const CColumnsFormat&) = default;
        CColumnsFormat& operator=(const CColumnsFormat&) = default;
        virtual ~CColumnsFormat() = default;

        void Save(omemstream& out) const;
        void Load(imemstream& in, std::uint32_t nVersion);

        CFontFormat m_font;
        double m_dHeight = 5.0;
        std::int32_t m_bShowHeader = 1;
        std::vector<CColumnFormat> m_columns;
    };

    class CRowsFormat
    {
    public:
        CRowsFormat() = default;
        CRowsFormat(const CRowsFormat&) = default;
        CRowsFormat& operator=(const CRowsFormat&) = default;
        virtual ~CRowsFormat() = default;

        void Save(omemstream& out) const;
        void Load(imemstream& in, std::uint32_t nVersion);

        CFontFormat m_font;
        // Fitting of the rows; its font is the font of the tier-number column.
        CCellFormat m_cell;
        // The default row height of new clamps.
        double m_dHeight = 5.0;
    };

    CGraphTerminalFormat() = default;
    CGraphTerminalFormat(const CGraphTerminalFormat&) = default;
    CGraphTerminalFormat& operator=(const CGraphTerminalFormat&) = default;
    virtual ~CGraphTerminalFormat() = default;

    // The caption a new format gives the column kind; "Unknown" for any other value.
    static QString KindName(std::int32_t nKind);

    // Null at kColumnCount or more (and below 0).
    CColumnFormat* GetColumn(int nPosition);
    const CColumnFormat* GetColumn(int nPosition) const;
    // 0 when the positions are equal or either is out of range, else 1.
    int SwapColumns(int i, int j);
    void BuildDefaultColumnMap();
    // The project's terminal-table settings: the three row-fitting values (single-line,
    // vertical, horizontal) and one column text per position.
    void ApplyProjectColumnDefaults(const std::array<std::int32_t, 3>& rowFitting,
                                    const std::array<QString, kColumnCount>& columnTexts);

    void Save(omemstream& out) const;
    // Throws CVXError when the stream ends early or holds more columns than a format has.
    void Load(imemstream& in, std::uint32_t nVersion);

    CColumnsFormat m_header;
    CRowsFormat m_rows;
    // Working data of BuildDefaultColumnMap, copied with the format, never stored.
    std::multimap<int, CColumnFormat> m_columnOrder;
    std::map<std::int32_t, int> m_kindPositions;
};
