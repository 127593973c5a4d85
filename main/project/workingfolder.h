#pragma once

// The one guard through which a project's working folder is ever deleted: only a folder that
// the library made, directly under the working-folder base, and only file by file, so that a
// damaged recovery record or path never takes anything else with it.

#include <QString>

// True for a clean path of a folder directly under the working-folder base.
bool IsOwnWorkingFolder(const QString& sFolder);
// Deletes the files of an own working folder, then the folder; false when the guard refused or
// the folder is still there.
bool RemoveWorkingFolder(const QString& sFolder);
