#pragma once

// The file of a hive: an INI file that QSettings reads. It is read through QSettings and written
// whole by our own writer in the same form: a new file beside it, every write, the sync and the
// close checked, then renamed over it and the folder synced, so that a failed write never
// replaces the last good file.

#include "vx_win_export.h"

#include <QMap>
#include <QString>

#include <optional>

namespace VXWin {

// Full INI key ("HKEY_CURRENT_USER/Software/...") -> raw value text.
using RegEntries = QMap<QString, QString>;

class VX_WIN_EXPORT CRegFile
{
public:
    // Every entry of the file; nullopt with *pError when it exists but cannot be read.
    static std::optional<RegEntries> Read(const QString& sFile, QString* pError);
    // Replaces the file, in an existing folder, by one holding exactly the entries; false with
    // *pError when any step failed, in which case the file is as it was (or, when only the folder's
    // sync failed, already whole with the new entries).
    static bool Write(const QString& sFile, const RegEntries& entries, QString* pError);
    // The entries in the INI form, grouped by their first key segment.
    static QByteArray Format(const RegEntries& entries);
};

} // namespace VXWin
