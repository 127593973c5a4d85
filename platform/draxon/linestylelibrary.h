#pragma once

// The host's library of line styles: records registered by the libraries under numbers from 26
// on. A record named like a registered one (same 128-byte block) replaces it and keeps its number.

#include "platform/draxon/draxontypes.h"

#include "draxoncore_export.h"

#include <map>

namespace Draxon {

class DRAXONCORE_EXPORT CLineStyleLibrary
{
public:
    // The style's number; 0 when the record type does not fit the style's kind (see
    // draxontypes.h), the kind is above 2, a style of kind 0 has elements, or the library is full.
    std::int32_t Add(std::int32_t nRecordType, const CLineStyleRecord& style);
    // False, and the style untouched, when there is no such style or it is not of the type.
    bool Get(std::int32_t nStyle, std::int32_t nRecordType, CLineStyleRecord& style) const;
    // The name of a style of the record type: the host's own styles by their names, the
    // library's by their records; empty when there is no such style.
    QString Name(std::int32_t nStyle, std::int32_t nRecordType) const;

private:
    static bool Fits(std::int32_t nRecordType, std::uint8_t nKind);

    std::map<std::int32_t, CLineStyleRecord> m_styles;
    std::map<std::array<std::uint8_t, 128>, std::int32_t> m_numbers;
};

} // namespace Draxon
