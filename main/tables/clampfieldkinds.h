#pragma once

// The text fields that belong to a clamp of a symbol rather than to the symbol as a whole: the
// clamp number, channel address, address reference, the designations of the apparatus and of
// its part, a label and a cross reference. Each kind has the full name under which its field is
// stored and listed, and the short code by which it is tagged on symbol graphics.

#include <QString>

#include <array>
#include <cstdint>

struct CClampFieldKind
{
    QString sName;
    QString sCode;
};

// Index 0 stands for no clamp kind (both texts empty); 1 to 7 are the kinds.
inline constexpr std::size_t kClampFieldKindCount = 8;
const std::array<CClampFieldKind, kClampFieldKindCount>& ClampFieldKinds();

// The kind 1 to 7 whose full name is exactly the text; 0 for any other text.
std::uint32_t GetClampFieldType(const QString& sName);

// The kind of a field tag (upper case): an exact short code, or a tag that begins with a
// shorter code; a longer tag beginning with "БЦО" is the part's designation. Entry 0 when the
// tag is no clamp kind.
const CClampFieldKind& FindClampFieldKindByCode(const QString& sTag);
