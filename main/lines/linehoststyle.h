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
    // Points compare by their coordinates exactly.
    bool operator==(const CLineStyleElement& other) const;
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

    // Registers the style with the host's line styles (record type 1 for a style of kind 1,
    // else 5): the host's number of it, 0 when the host refuses it.
    std::int32_t RegisterWithHost() const;
    // Takes the host's record of a line style (record type 5); false, and the style unchanged,
    // when the host has no style of that number.
    bool ReadFromHost(std::int32_t nStyle);

    std::array<std::uint8_t, kRecordSize> m_record{};
    std::vector<CLineStyleElement> m_elements;
    bool operator==(const CLineHostStyle&) const = default;
};
