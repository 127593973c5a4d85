#include "platform/win/batchmode.h"
#include "platform/win/process.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

using namespace VXWin;

namespace {

QString Peer()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/vx_win_peer");
}

QStringList ReadLines(const QString& sPath)
{
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n');
}

} // namespace

TEST(ProcessTest, ArgumentsReachTheProgramUntouched)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sOut = dir.filePath(QStringLiteral("args.txt"));
    const QStringList args{QStringLiteral("a b"), QStringLiteral("; rm -rf x"),
                           QStringLiteral("$(id)"), QStringLiteral("\"кавычки\""),
                           QStringLiteral("*")};
    EXPECT_EQ(CProcess::Run(Peer(), QStringList{QStringLiteral("write-args"), sOut} + args, 20000),
              0);
    EXPECT_EQ(ReadLines(sOut), args);
}

TEST(ProcessTest, ExitCodesFailuresAndTimeouts)
{
    EXPECT_EQ(CProcess::Run(Peer(), {QStringLiteral("exit"), QStringLiteral("7")}, 20000), 7);
    EXPECT_EQ(CProcess::Run(Peer(), {}, 20000), 4);
    EXPECT_FALSE(CProcess::Run(QStringLiteral("/nonexistent/program"), {}));
    EXPECT_FALSE(CProcess::Run(Peer(), {QStringLiteral("sleep"), QStringLiteral("60000")}, 50));
    EXPECT_FALSE(CProcess::StartDetached(QStringLiteral("/nonexistent/program"), {}));
}

TEST(ProcessTest, DetachedProgramRunsOnItsOwn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sOut = dir.filePath(QStringLiteral("detached.txt"));
    std::int64_t nPid = 0;
    ASSERT_TRUE(CProcess::StartDetached(
        Peer(), {QStringLiteral("write-args"), sOut, QStringLiteral("готово")}, dir.path(), &nPid));
    EXPECT_GT(nPid, 0);
    QDeadlineTimer deadline(20000);
    while (ReadLines(sOut) != QStringList{QStringLiteral("готово")} && !deadline.hasExpired())
        QThread::msleep(10);
    EXPECT_EQ(ReadLines(sOut), QStringList{QStringLiteral("готово")});
}

TEST(ProcessTest, BatchModeRecordsDocumentsInsteadOfOpeningThem)
{
    ASSERT_TRUE(IsBatchMode());
    CProcess::ClearOpenedDocuments();
    QTemporaryDir dir;
    const QString sLog = dir.filePath(QStringLiteral("Журнал проверки.txt"));
    EXPECT_TRUE(CProcess::OpenDocument(sLog));
    EXPECT_TRUE(CProcess::OpenDocument(QStringLiteral("https://example.org/help/topic.html")));
    EXPECT_FALSE(CProcess::OpenDocument(QString()));
    const QStringList opened = CProcess::OpenedDocuments();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(QUrl(opened[0]).toLocalFile(), sLog);
    EXPECT_EQ(opened[1], QStringLiteral("https://example.org/help/topic.html"));
}
