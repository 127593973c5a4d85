#include "libs/dataexch/pdmrequestcheck.h"

#include "libs/dataexch/exchdatamodel.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace VX_DataExch {
namespace {

bool fail(QString* pError, const QString& sError)
{
    if (pError)
        *pError = sError;
    return false;
}

bool hasControlCharacter(const QString& sText)
{
    return std::any_of(sText.begin(), sText.end(), [](QChar ch) { return ch.unicode() < 0x20; });
}

// Absolute and already in its clean form: no ".", "..", doubled or trailing separators.
bool isNormalisedAbsolute(const QString& sPath)
{
    return !sPath.isEmpty() && QDir::isAbsolutePath(sPath) && QDir::cleanPath(sPath) == sPath &&
           !hasControlCharacter(sPath);
}

// The nearest folder on the path that exists must be one the process may write into.
bool isBelowWritableFolder(const QString& sPath)
{
    QFileInfo ancestor(QFileInfo(sPath).absolutePath());
    while (!ancestor.exists()) {
        const QString sParent = ancestor.absolutePath();
        if (sParent == ancestor.absoluteFilePath())
            return false;
        ancestor.setFile(sParent);
    }
    return ancestor.isDir() && ancestor.isWritable();
}

} // namespace

bool CPdmRequestCheck::IsPlainName(const QString& sName)
{
    return !sName.isEmpty() && sName != QLatin1String(".") && sName != QLatin1String("..") &&
           !sName.contains(QLatin1Char('/')) && !sName.contains(QLatin1Char('\\')) &&
           !hasControlCharacter(sName);
}

bool CPdmRequestCheck::IsWritableProjectPath(const QString& sPath, QString* pError)
{
    if (!isNormalisedAbsolute(sPath))
        return fail(
            pError,
            QStringLiteral("project path \"%1\" is not an absolute, normalised path").arg(sPath));
    const QFileInfo info(sPath);
    if (info.suffix().compare(QLatin1String("vxp"), Qt::CaseInsensitive) != 0 ||
        info.completeBaseName().isEmpty())
        return fail(pError, QStringLiteral("\"%1\" is no project file").arg(sPath));
    if (info.exists() ? !(info.isFile() && info.isWritable()) : !isBelowWritableFolder(sPath))
        return fail(pError, QStringLiteral("project file \"%1\" may not be written").arg(sPath));
    return true;
}

bool CPdmRequestCheck::IsWritableFolder(const QString& sPath, QString* pError)
{
    if (!isNormalisedAbsolute(sPath))
        return fail(pError,
                    QStringLiteral("folder \"%1\" is not an absolute, normalised path").arg(sPath));
    const QFileInfo info(sPath);
    if (info.exists() ? !(info.isDir() && info.isWritable()) : !isBelowWritableFolder(sPath))
        return fail(pError, QStringLiteral("folder \"%1\" may not be written").arg(sPath));
    return true;
}

bool CPdmRequestCheck::CheckProject(const CExchDataProject& request, QString* pError)
{
    return IsWritableProjectPath(request.sPath, pError);
}

bool CPdmRequestCheck::CheckExport(const CExchDataModel& request, QString* pError)
{
    if (!IsWritableFolder(request.Project.sExportFolder, pError))
        return false;
    for (const auto& pDoc : request.lstDocs)
        if (!IsPlainName(pDoc->sName))
            return fail(pError,
                        QStringLiteral("document name \"%1\" is no folder name").arg(pDoc->sName));
    return true;
}

} // namespace VX_DataExch
