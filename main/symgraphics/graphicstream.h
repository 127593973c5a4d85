#pragma once

// Reading helpers of the symbol-graphics streams. Nothing read from a stream is trusted: a
// count is checked against the bytes left before anything is allocated, and a text must end
// with its NUL inside the data.

#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"
#include "main/nets/geometry/dpoint.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace VXSymGraphics {

// The parser stream version written; readers accept 1 to this one.
inline constexpr std::uint32_t kParserVersion = 5;
// The E7 flag word is stored from this version on.
inline constexpr std::uint32_t kE7FlagsVersion = 5;

// False when the stream failed or the count needs more than nItemSize bytes per item left.
bool ReadCount(imemstream& in, std::size_t nItemSize, std::uint32_t& nCount);
// False without a closing NUL before the end of the data.
bool ReadText(imemstream& in, QString& text);
bool ReadPoints(imemstream& in, std::vector<CDPoint>& points);
bool ReadDoubles(imemstream& in, std::vector<double>& values);

void WritePoints(omemstream& out, const std::vector<CDPoint>& points);
void WriteDoubles(omemstream& out, const std::vector<double>& values);

// Coordinates and sizes compare within the linear tolerance of the sheet.
bool NearlyEqual(const std::vector<CDPoint>& a, const std::vector<CDPoint>& b);
bool NearlyEqual(const std::vector<double>& a, const std::vector<double>& b);

} // namespace VXSymGraphics
