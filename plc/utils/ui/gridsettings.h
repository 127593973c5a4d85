#pragma once

// The view state of a grid that its owner keeps between runs: the width of each column. Written
// and read by the same code; a record that is short, malformed or made for another number of
// columns is refused whole.

#include "vg2UtilsUI_export.h"

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <vector>

class VG2UTILSUI_EXPORT CGridSettings
{
public:
    std::vector<std::int32_t> m_widths;

    // Appends the record: the column count, then each width (32-bit words, little-endian).
    void Save(QByteArray& out) const;
    // Reads a record at nPos and moves nPos past it; nullopt when the bytes left do not hold
    // one (nothing is allocated before the count is checked against them).
    static std::optional<CGridSettings> Load(const QByteArray& data, qsizetype& nPos);
};

// Bounds-checked 32-bit reads and writes of the stored grid values.
namespace Vg2GridBytes {
VG2UTILSUI_EXPORT void AppendInt32(QByteArray& out, std::int32_t nValue);
VG2UTILSUI_EXPORT std::optional<std::int32_t> ReadInt32(const QByteArray& data, qsizetype& nPos);
} // namespace Vg2GridBytes
