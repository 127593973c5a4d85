#include "main/entry/host/hostlibraryinfo.h"

#include "platform/win/registry.h"

#include <QDir>
#include <QFileInfo>

QString CHostLibraryInfo::s_sLibraryPath;

void CHostLibraryInfo::SetLibraryPath(const QString& sPath)
{
    s_sLibraryPath = QFileInfo(sPath).absoluteFilePath();
}

QString CHostLibraryInfo::GetLibraryFileName()
{
    return s_sLibraryPath.isEmpty() ? QString() : QFileInfo(s_sLibraryPath).fileName();
}

QString CHostLibraryInfo::FileBesideLibrary(const QString& sName)
{
    if (s_sLibraryPath.isEmpty())
        return {};
    return QFileInfo(s_sLibraryPath).absoluteDir().filePath(sName);
}

QString CHostLibraryInfo::GetAttributeLibraryPath()
{
    return FileBesideLibrary(QStringLiteral("VX.nxq"));
}

QString CHostLibraryInfo::GetHelpFilePath()
{
    return FileBesideLibrary(QStringLiteral("VX.chm"));
}

QString CHostLibraryInfo::LibraryName()
{
    return QStringLiteral("Voltrix");
}

QString CHostLibraryInfo::AttributePassword()
{
    const auto key = VXWin::CRegKey::Open(VXWin::ERegHive::CurrentUser,
                                          QStringLiteral("Software\\Norvel\\Voltrix\\23.0"));
    const auto sPassword =
        key ? key->ReadString(QStringLiteral("AttributePassword")) : std::nullopt;
    return sPassword.value_or(QStringLiteral("X_Q_LOK"));
}
