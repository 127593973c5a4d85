#pragma once

// The association of a file kind with the program that opens it, for the current user: a MIME
// type with the file name pattern and its icon, and a desktop entry that handles it, all in the
// user's data folder. The opened file reaches the command as one argument, whatever its name
// holds.

#include <QString>
#include <QStringList>

struct SFileAssociation
{
    QString sExtension;   // ".vxp"
    QString sProgId;      // names the desktop entry
    QString sDescription; // comment of the MIME type and name of the entry
    QString sMimeType;
    QString sProgram;      // the program that opens the file
    QStringList arguments; // its fixed arguments; the file is appended
    QString sIconFile;     // SVG picture of the file kind; empty: none
};

// Writes the MIME package, the icon and the desktop entry; false when one could not be written
// or the command cannot be written into a desktop entry.
bool RegisterFileAssociation(const SFileAssociation& association);
// Where the files go.
QString MimePackagePath(const SFileAssociation& association);
QString DesktopEntryPath(const SFileAssociation& association);
QString MimeIconPath(const SFileAssociation& association);
// The Exec value of a desktop entry that runs the program with the arguments and the opened
// file; empty when a word holds a line break or another control character.
QString DesktopExecValue(const QString& sProgram, const QStringList& arguments);
