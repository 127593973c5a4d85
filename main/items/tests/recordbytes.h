#pragma once

// Pieces of model-stream records as the tests spell out their expected bytes.

#include "main/entry/streams/streamvalues.h"

#include <QByteArray>
#include <QUuid>
#include <QtEndian>

#include <cstdint>

inline QByteArray Le32(std::uint32_t n)
{
    const std::uint32_t le = qToLittleEndian(n);
    return QByteArray(reinterpret_cast<const char*>(&le), 4);
}

inline QByteArray GuidBytes(const QUuid& guid)
{
    omemstream out;
    WriteValue(out, guid);
    return out.bytes();
}
