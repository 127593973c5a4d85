#pragma once

// Small file operations that the project commands share.

#include <QString>

class CProject;

namespace PMFiles {

// Copies through a new file beside the target, then renames it over the target; on any failure
// says "Процесс копирования файла прерван." and leaves the old target as it was.
bool CopyFile(const QString& sSource, const QString& sTarget);
// False (with the message) when another open project uses the path, or when the file exists and
// the user does not want it replaced.
bool MayWriteProjectFile(const CProject* pProject, const QString& sPath);
// Creates the folders of a relative path ("\A\B\file") below the base; the last part is a file.
void CreateFolders(const QString& sRelativePath, const QString& sBase);
// "A\B\C" -> "A B C".
QString FlatName(const QString& sPath);

} // namespace PMFiles
