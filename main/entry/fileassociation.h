#pragma once

// The association of a file kind with the program that opens it, for the current user: a MIME
// type with the file name pattern and a desktop entry that handles it, both in the user's data
// folder. The opened file reaches the command as one argument, whatever its name holds.

#include <QString>

struct SFileAssociation
{
    QString sExtension;   // ".vxp"
    QString sProgId;      // names the desktop entry
    QString sDescription; // comment of the MIME type and name of the entry
    QString sMimeType;
    QString sCommand; // program and its fixed arguments; the file is appended
};

// Writes the MIME package and the desktop entry; false when one could not be written.
bool RegisterFileAssociation(const SFileAssociation& association);
// Where the two files go.
QString MimePackagePath(const SFileAssociation& association);
QString DesktopEntryPath(const SFileAssociation& association);
