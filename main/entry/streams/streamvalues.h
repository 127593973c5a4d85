#pragma once

// Value encodings of the model streams: little-endian, no tags, no padding. A record is exactly
// the chain of values its writer emits. Stored values use fixed-width types only (`long` differs
// between platforms, so it never appears in a record).

#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"
#include "platform/core/littleendian.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <type_traits>

template <VXBytes::Storable T>
inline omemstream& WriteValue(omemstream& s, T value)
{
    unsigned char buf[sizeof(T)];
    if constexpr (std::is_same_v<T, bool>)
        buf[0] = value ? 1 : 0;
    else
        VXBytes::storeLE(value, buf);
    s.write(buf, sizeof(T));
    return s;
}

// Only the delivered bytes change the target: a short read replaces its low-order bytes.
template <VXBytes::Storable T>
inline imemstream& ReadValue(imemstream& s, T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        unsigned char b = value ? 1 : 0;
        if (s.read(&b, 1) == 1)
            value = b != 0;
    } else {
        unsigned char buf[sizeof(T)];
        if (s.remaining() >= sizeof(T) && !s.fail()) {
            s.read(buf, sizeof(T));
            value = VXBytes::loadLE<T>(buf);
            return s;
        }
        VXBytes::storeLE(value, buf);
        if (s.read(buf, sizeof(T)) > 0)
            value = VXBytes::loadLE<T>(buf);
    }
    return s;
}

// Time stamps: signed 64-bit seconds since 1970-01-01 UTC.
omemstream& WriteValue(omemstream& s, const QDateTime& value);
imemstream& ReadValue(imemstream& s, QDateTime& value);

// GUIDs: Data1 (4), Data2 (2), Data3 (2) little-endian, then the eight bytes of Data4.
omemstream& WriteValue(omemstream& s, const QUuid& value);
imemstream& ReadValue(imemstream& s, QUuid& value);

// Texts: Windows-1251 bytes up to the first NUL, then one 0 byte.
omemstream& WriteString(omemstream& s, const QString& text);
// Reads up to a 0 byte or the end of the data; what was read before the end stays.
imemstream& ReadString(imemstream& s, QString& text);
