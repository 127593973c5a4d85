#include "main/projmanager/partfiles3d.h"

#include "platform/draxon/idocument.h"

#include <QFile>

namespace PM3D {

namespace {

qsizetype LastSeparator(const QString& sPath)
{
    return std::max(sPath.lastIndexOf(QLatin1Char('/')), sPath.lastIndexOf(QLatin1Char('\\')));
}

// Loads the part from a copy of its file, so that the file itself is only read by the copy; the
// part keeps its own path and the copy goes whatever happens.
void LoadThroughCopy(Draxon::IPart3D& part, const QString& sPath)
{
    const QString sCopy = LoadCopyPath(sPath);
    // A file of that name that is not ours is neither overwritten nor removed.
    if (!QFile::copy(sPath, sCopy)) {
        part.Load();
        return;
    }
    struct SCleanUp
    {
        Draxon::IPart3D& part;
        const QString& sPath;
        const QString& sCopy;
        ~SCleanUp()
        {
            part.SetFilePath(sPath);
            QFile::remove(sCopy);
        }
    } cleanUp{part, sPath, sCopy};
    part.SetFilePath(sCopy);
    part.Load();
}

} // namespace

QString LoadCopyPath(const QString& sPath)
{
    const qsizetype nDot = sPath.lastIndexOf(QLatin1Char('.'));
    const QString sStem = nDot > LastSeparator(sPath) ? sPath.left(nDot) : sPath;
    return sStem + QStringLiteral(" 3D-сборка.axq");
}

QString FileTitle(const QString& sPath)
{
    const QString sName = sPath.mid(LastSeparator(sPath) + 1);
    const qsizetype nDot = sName.lastIndexOf(QLatin1Char('.'));
    return nDot >= 0 ? sName.left(nDot) : sName;
}

void CollectPartFiles(Draxon::IDocument& assembly, QStringList& pending, QStringList& names)
{
    if (pending.isEmpty())
        pending.append(QString());
    for (int i = 0; i < assembly.PartCount(); ++i) {
        Draxon::IPart3D* pPart = assembly.Part(i);
        if (pPart->IsLibraryPart())
            continue;
        const QString sPath = pPart->FilePath();
        if (!pPart->IsLoaded())
            LoadThroughCopy(*pPart, sPath);
        const QString sTitle = FileTitle(sPath);
        if (!names.contains(sTitle)) {
            pending.append(sPath);
            names.append(sTitle);
        }
    }
}

} // namespace PM3D
