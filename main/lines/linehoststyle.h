#pragma once

// A host line style kept with a line: the host's 147-byte style record and, for styles made of
// elements, the 161-byte element records with their polylines. Only kinds 0, 1 and 2 occur.

#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"
#include "main/nets/geometry/dpoint.h"

#include <array>
#include <cstdint>
#include <vector>

struct CLineStyleElement
{
    std::array<std::uint8_t, 161> record{};
    // The two polyline lists of an element of kind 0 in a style of kind 2.
    std::array<std::vector<std::vector<CDPoint>>, 2> polylines;
    bool operator==(const CLineStyleElement&) const = default;
};

class CLineHostStyle
{
public:
    static constexpr std::size_t kRecordSize = 147;
    std::uint8_t Kind() const { return m_record[141] & 0x0F; }
    void SetKind(std::uint8_t nKind) { m_record[141] = nKind; }

    void Save(omemstream& out) const;
    // Throws CVXError on a kind other than 0 to 2 or counts beyond the bytes left.
    void Load(imemstream& in);

    std::array<std::uint8_t, kRecordSize> m_record{};
    std::vector<CLineStyleElement> m_elements;
    bool operator==(const CLineHostStyle&) const = default;
};
