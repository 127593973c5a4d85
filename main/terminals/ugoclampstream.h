#pragma once

// Checks shared by the clamp-symbol and label-view readers.

#include "main/entry/streams/streamvalues.h"
#include "platform/core/vxerror.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace UGOClampStream {

[[noreturn]] inline void ThrowDamaged()
{
    throw CVXError(1, QStringLiteral("Данные проекта повреждены: запись символа клеммы "
                                     "обрывается."));
}

// A count of records of at least nMinSize bytes each that the stream can still hold.
inline std::uint32_t ReadCount(imemstream& in, std::size_t nMinSize)
{
    std::uint32_t n = 0;
    ReadValue(in, n);
    if (in.fail() || n > in.remaining() / nMinSize)
        ThrowDamaged();
    return n;
}

} // namespace UGOClampStream
