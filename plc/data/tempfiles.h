#pragma once

// Text files that the PLC data write for diagnosis into the user's own temporary folder.

#include "vg2data_export.h"

#include <QString>

namespace Vg2TempFiles {

// The folder "vg2-<uid>" under the system's temporary folder, made with mode 0700; empty when it
// cannot be made or is not a directory that only this user can reach.
VG2DATA_EXPORT QString UserFolder();
// Writes the text in the code page to a new file that then takes the name (a plain file name)
// in that folder, so a link standing there is replaced, never followed. A failure shows
// "Ошибка открытия файла " with the full name and returns false.
VG2DATA_EXPORT bool WriteTextFile(const QString& sFileName, const QString& sText);

} // namespace Vg2TempFiles
