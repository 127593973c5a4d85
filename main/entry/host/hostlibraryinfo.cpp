#include "main/entry/host/hostlibraryinfo.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

QString CHostLibraryInfo::s_sLibraryPath;

void CHostLibraryInfo::SetLibraryPath(const QString& sPath)
{
    s_sLibraryPath = QFileInfo(sPath).absoluteFilePath();
}

QString CHostLibraryInfo::GetLibraryFileName()
{
    return s_sLibraryPath.isEmpty() ? QString() : QFileInfo(s_sLibraryPath).fileName();
}

QString CHostLibraryInfo::GetAttributeLibraryPath()
{
    if (s_sLibraryPath.isEmpty())
        return {};
    return QFileInfo(s_sLibraryPath).absoluteDir().filePath(QStringLiteral("VX.nxq"));
}

QString CHostLibraryInfo::LibraryName()
{
    return QStringLiteral("Voltrix");
}

QString CHostLibraryInfo::AttributePassword()
{
    QSettings settings(QStringLiteral("Norvel"), QStringLiteral("Voltrix"));
    return settings.value(QStringLiteral("23.0/AttributePassword"), QStringLiteral("X_Q_LOK"))
        .toString();
}
