#pragma once

// The time-stamped copies of a project file that crash recovery makes beside it, and their
// pruning: "<name><YYYYMMDDhhmmss>.vx_" and ".bak", at most eight per project and folder.

#include <QDateTime>
#include <QString>

// Deletes the oldest time-stamped copies of the project name in the folder until eight remain.
void PruneBackupCopies(const QString& sFolder, const QString& sName);
// Copies base + ".vx_" and base + ".bak" (base: the project path without its extension) to
// base + stamp + the same extension; an existing target or a missing source is skipped.
void MakeTimeStampedCopies(const QString& sProjectPath, const QDateTime& now);
