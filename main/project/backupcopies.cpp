#include "main/project/backupcopies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace {

constexpr int kKept = 8;
constexpr int kStampedExtra = 18; // 14 digits and a four-character extension

} // namespace

void PruneBackupCopies(const QString& sFolder, const QString& sName)
{
    std::vector<QByteArray> names;
    const QDir folder(sFolder);
    for (const QString& sFile : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if ((sFile.contains(QStringLiteral(".vx_")) || sFile.contains(QStringLiteral(".bak"))) &&
            sFile.startsWith(sName) && sFile.size() == sName.size() + kStampedExtra)
            names.push_back(sFile.toUtf8());
    }
    if (names.size() <= std::size_t(kKept))
        return;
    // Byte order: the stamps sort by time, and ".bak" before ".vx_".
    std::sort(names.begin(), names.end());
    for (std::size_t i = 0; i + kKept < names.size(); ++i)
        QFile::remove(folder.filePath(QString::fromUtf8(names[i])));
}

void MakeTimeStampedCopies(const QString& sProjectPath, const QDateTime& now)
{
    const QString sBase = sProjectPath.chopped(std::min<qsizetype>(4, sProjectPath.size()));
    const QString sStamp = now.toString(QStringLiteral("yyyyMMddHHmmss"));
    for (const char* szExtension : {".vx_", ".bak"}) {
        const QString sTarget = sBase + sStamp + QLatin1String(szExtension);
        if (!QFileInfo::exists(sTarget))
            QFile::copy(sBase + QLatin1String(szExtension), sTarget);
    }
}
