#include "platform/win/process.h"

#include "platform/win/batchmode.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <mutex>

namespace VXWin {

namespace {

struct SOpened
{
    std::mutex mutex;
    QStringList documents;
};

SOpened& Opened()
{
    static SOpened opened;
    return opened;
}

QUrl UrlOf(const QString& sPathOrUrl)
{
    const QUrl url(sPathOrUrl, QUrl::StrictMode);
    // A path (also "C:..." with its one-letter scheme) is a local file.
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(QFileInfo(sPathOrUrl).absoluteFilePath());
}

} // namespace

bool CProcess::StartDetached(const QString& sProgram, const QStringList& args,
                             const QString& sWorkingDir, std::int64_t* pnPid)
{
    qint64 nPid = 0;
    const bool bStarted = QProcess::startDetached(sProgram, args, sWorkingDir, &nPid);
    if (bStarted && pnPid)
        *pnPid = nPid;
    return bStarted;
}

std::optional<int> CProcess::Run(const QString& sProgram, const QStringList& args, int nTimeoutMs,
                                 const QString& sWorkingDir)
{
    QProcess process;
    process.setProgram(sProgram);
    process.setArguments(args);
    process.setWorkingDirectory(sWorkingDir);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted())
        return std::nullopt;
    if (!process.waitForFinished(nTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return process.exitCode();
}

bool CProcess::OpenDocument(const QString& sPathOrUrl)
{
    if (sPathOrUrl.isEmpty())
        return false;
    const QUrl url = UrlOf(sPathOrUrl);
    {
        SOpened& opened = Opened();
        std::lock_guard lock(opened.mutex);
        opened.documents << url.toString();
    }
    if (IsBatchMode())
        return true;
    return QDesktopServices::openUrl(url);
}

QStringList CProcess::OpenedDocuments()
{
    SOpened& opened = Opened();
    std::lock_guard lock(opened.mutex);
    return opened.documents;
}

void CProcess::ClearOpenedDocuments()
{
    SOpened& opened = Opened();
    std::lock_guard lock(opened.mutex);
    opened.documents.clear();
}

} // namespace VXWin
