#pragma once

// Little-endian storage of fixed-width values: the byte order of every stored format.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace VXBytes {

template <typename T>
concept Storable = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <Storable T>
inline void storeLE(T value, unsigned char* pOut)
{
    std::memcpy(pOut, &value, sizeof(T));
    if constexpr (std::endian::native == std::endian::big)
        for (std::size_t i = 0; i < sizeof(T) / 2; ++i)
            std::swap(pOut[i], pOut[sizeof(T) - 1 - i]);
}

template <Storable T>
inline T loadLE(const unsigned char* pIn)
{
    T value;
    if constexpr (std::endian::native == std::endian::big) {
        unsigned char tmp[sizeof(T)];
        for (std::size_t i = 0; i < sizeof(T); ++i)
            tmp[i] = pIn[sizeof(T) - 1 - i];
        std::memcpy(&value, tmp, sizeof(T));
    } else {
        std::memcpy(&value, pIn, sizeof(T));
    }
    return value;
}

} // namespace VXBytes
