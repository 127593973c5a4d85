#pragma once

// Field helpers shared by the records' Serialize.

#include "libs/base/vg2archive.h"

#include <cstdint>
#include <type_traits>

// An enumeration travels as its 32-bit integer.
template <class E>
requires std::is_enum_v<E>
bool SerializeEnum(Cvg2Archive& ar, E& value)
{
    auto nValue = static_cast<std::int32_t>(value);
    if (!ar.Serialize(nValue))
        return false;
    value = static_cast<E>(nValue);
    return true;
}

// A field added by format version nVersion is always written and read only from archives of at
// least that version.
inline bool IsFieldInArchive(const Cvg2Archive& ar, std::uint32_t nVersion)
{
    return !ar.IsLoading() || ar.GetVersion() >= nVersion;
}
