#pragma once

// A table layout of a terminal strip: the table format, the strip's clamps that the table shows
// in display order with a row height each, the clamp range of a table part, its part number and
// the ids of the tables drawn with it.

#include "main/nets/geometry/dpoint.h"
#include "main/terminals/graphterminalformat.h"
#include "main/terminals/terminal.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class imemstream;
class omemstream;

struct CTerminal::GraphTerminal
{
    // Valid row heights, millimetres.
    static constexpr double kMinRowHeight = 5.0;
    static constexpr double kMaxRowHeight = 1000.0;

    enum Kind : std::uint8_t
    {
        // The whole strip on circuit-diagram sheets, and a part of such a table.
        kSchemeWhole = 0,
        kSchemePart = 1,
        // The whole strip on other sheets, and a part of such a table.
        kViewWhole = 2,
        kViewPart = 3,
    };

    struct ClampEntry
    {
        std::uint32_t m_nClampID = 0;
        // -1.0 read from old streams: not set.
        double m_dHeight = -1.0;
    };

    bool IsPart() const noexcept { return m_nKind == kSchemePart || m_nKind == kViewPart; }

    // Appends the entry unless the id is present.
    void AddClampEntry(std::uint32_t nClampID, double dHeight);
    bool FindClampEntry(std::uint32_t nClampID) const;
    // Removes the first entry with the id; true when one was removed.
    bool RemoveClampEntry(std::uint32_t nClampID);
    // 0 past the end.
    std::uint32_t GetClampIdAt(std::size_t nIndex) const;
    // The entry's height, else the header height of the format.
    double GetRowHeight(std::uint32_t nClampID) const;
    void SetRowHeight(std::uint32_t nClampID, double dHeight);
    void SetAllRowHeights(double dHeight);
    // A height outside 5 to 1000 mm becomes the header height of the format.
    void FixRowHeights();
    // Kind, range, number, clamp entries and format; not the name and not the table ids.
    void Copy(const GraphTerminal& other);

    // "Часть схемы " or "Часть вида " and a number for parts; empty for whole-strip layouts.
    QString m_strName;
    std::uint8_t m_nKind = kSchemeWhole;
    std::vector<std::uint32_t> m_lstTables;
    // 1-based positions of the first and last clamp of a part; 0 for whole-strip layouts.
    std::int32_t m_nFirst = 0;
    std::int32_t m_nLast = 0;
    std::vector<ClampEntry> m_lstClamps;
    // -1 none; 0 the single numbered layout.
    std::int32_t m_nNumber = -1;
    CGraphTerminalFormat m_format;
};

struct CTerminal::PartTableRequest
{
    const GraphTerminal* m_pTemplate = nullptr;
    CSheetBase* m_pSheet = nullptr;
    CDPoint m_point;
    // Passed to the table container as the table's four placement flags.
    std::array<bool, 4> m_flags{};
};
