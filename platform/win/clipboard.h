#pragma once

// The clipboard with registered formats: each format name becomes a MIME type of its own, so
// programs that register the same name exchange the same bytes.

#include "vx_win_export.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>

namespace VXWin {

class VX_WIN_EXPORT CClipboard
{
public:
    // Number of a format registered by name (shared with registered window messages); 0 on failure.
    static std::uint32_t RegisterFormat(const QString& sName);
    // MIME type that carries a registered format; empty for an unknown number.
    static QString MimeType(std::uint32_t nFormat);
    // Replaces the clipboard's content with these formats; false for an unknown format.
    static bool SetData(const std::map<std::uint32_t, QByteArray>& formats);
    // Bytes of a format on the clipboard; nullopt when it holds none of that format.
    static std::optional<QByteArray> Data(std::uint32_t nFormat);
    // Whether the clipboard holds the format.
    static bool IsFormatAvailable(std::uint32_t nFormat);
    // Empties the clipboard.
    static void Clear();
};

} // namespace VXWin
