#pragma once

// What the host layer needs to know about the main library itself: its file name, its name in
// the host, the attribute library beside it and the password of its attributes. The
// application sets the paths at start-up.

#include <QString>

class CHostLibraryInfo
{
public:
    // The library's own file (full path); sets the file name and the attribute library path.
    static void SetLibraryPath(const QString& sPath);
    static QString GetLibraryPath() { return s_sLibraryPath; }
    // The library's file name without folder.
    static QString GetLibraryFileName();
    // Full path of "VX.nxq" in the library's folder.
    static QString GetAttributeLibraryPath();
    // Full path of the help file "VX.chm" in the library's folder; help topics are addresses in it.
    static QString GetHelpFilePath();
    // The library's name in the host ("Voltrix").
    static QString LibraryName();
    // The password of the library's attributes: the string value "AttributePassword" of the
    // library's registry key "Software\Norvel\Voltrix\23.0", "X_Q_LOK" when it is not set.
    static QString AttributePassword();

private:
    static QString FileBesideLibrary(const QString& sName);

    static QString s_sLibraryPath;
};
