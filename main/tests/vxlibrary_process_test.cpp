// The main library loaded by the host program, run as a process in batch mode.

#include "examples/componentdb/democomponentdb.h"
#include "main/compdb/dbconnectionsettings.h"
#include "platform/win/registry.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QString BinaryPath(const QString& sName)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + sName;
}

struct SRun
{
    int nExitCode = -1;
    QString sOut;
};

class VXLibraryProcessTest : public ::testing::Test
{
protected:
    // The child runs as the same user: it sees the database chosen here.
    void ChooseDatabase(bool bChosen = true)
    {
        CDBConnectionSettings settings;
        settings.SetDBMSType(2);
        if (bChosen) {
            settings.m_strDatabase = m_dir.filePath(QStringLiteral("components.db"));
            QString sError;
            ASSERT_TRUE(DemoComponents::CreateFileDatabase(settings.m_strDatabase, sError))
                << sError.toStdString();
        }
        ASSERT_TRUE(settings.Save());
        auto key = VXWin::CRegKey::Open(VXWin::ERegHive::CurrentUser, settings.m_strRegKey);
        ASSERT_TRUE(key && key->Flush());
    }
    SRun Run(const QString& sLibrary, const QString& sScript)
    {
        const QString sScriptPath = m_dir.filePath(QStringLiteral("script.vxs"));
        QFile file(sScriptPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(sScript.toUtf8());
        file.close();
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LD_LIBRARY_PATH"), QCoreApplication::applicationDirPath());
        // Working copies and the recovery file of this run only.
        QDir().mkpath(m_dir.filePath(QStringLiteral("tmp")));
        env.insert(QStringLiteral("TMPDIR"), m_dir.filePath(QStringLiteral("tmp")));
        process.setProcessEnvironment(env);
        QDir().mkpath(OutPath());
        process.setWorkingDirectory(OutPath());
        process.setProcessChannelMode(QProcess::MergedChannels);
        // Files that a script's dialogs name go where the script's results go.
        QDir().mkpath(OutPath());
        process.setWorkingDirectory(OutPath());
        process.start(BinaryPath(QStringLiteral("draxon")),
                      {"--library", sLibrary, "--script", sScriptPath, "--out", OutPath()});
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAll())};
    }
    QString OutPath(const QString& sName = {}) const { return m_dir.filePath("out/" + sName); }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(VXLibraryProcessTest, DemoScriptRunsCommandsThroughTheGatesAndWritesTheSheet)
{
    // The demo chooses its database itself, through the login and "Выбор базы данных...".
    QString sError;
    QDir().mkpath(OutPath());
    ASSERT_TRUE(DemoComponents::CreateFileDatabase(OutPath("components.db"), sError))
        << sError.toStdString();
    QFile demo(QStringLiteral(VX_SOURCE_DIR "/examples/vx-demo.vxs"));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    const SRun run = Run(BinaryPath(QStringLiteral("libVX.so")), QString::fromUtf8(demo.readAll()));
    ASSERT_EQ(run.nExitCode, 0) << run.sOut.toStdString();
    EXPECT_TRUE(run.sOut.contains(
        "box \"Сообщение\" \"Функция использования перемычки недоступна.\" -> ok"))
        << run.sOut.toStdString();
    EXPECT_TRUE(run.sOut.contains("box \"Voltrix\" \"Текущий документ не принадлежит проекту "
                                  "Voltrix. Для продолжения работы откройте документ проекта.\""))
        << run.sOut.toStdString();
    EXPECT_TRUE(run.sOut.contains("dialog \"Выбор базы данных\"")) << run.sOut.toStdString();
    EXPECT_TRUE(QFile::exists(OutPath("demo.dxd")));
    EXPECT_FALSE(QImage(OutPath("demo.png")).isNull());
    QFile svg(OutPath("demo.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));
    EXPECT_GT(QFileInfo(OutPath("demo.pdf")).size(), 0);
    // The project made in the project manager, saved, reopened and its sheet rendered.
    for (const char* szStep : {"dialog \"Запрос\" -> ok", "dialog \"Новый документ\" -> ok",
                               "dialog \"Сохранить как\" -> ok", "dialog \"Открыть\" -> ok"})
        EXPECT_TRUE(run.sOut.contains(QString::fromUtf8(szStep))) << szStep;
    EXPECT_GT(QFileInfo(OutPath("Стенд.vxp")).size(), 0);
    EXPECT_FALSE(QImage(OutPath("stend.png")).isNull());
    EXPECT_GT(QFileInfo(OutPath("stend.pdf")).size(), 0);

    // The connection lines drawn on the project's sheet came back with the reopened project: the
    // first chain's segments snapped to the horizontal and onto the vertical, the third chain
    // split where it met the second one, and the second one where the last line ends on it.
    EXPECT_TRUE(run.sOut.contains("cursor 140 154\n")) << run.sOut.toStdString();
    QFile lines(OutPath("lines.svg"));
    ASSERT_TRUE(lines.open(QIODevice::ReadOnly));
    const QByteArray sLines = lines.readAll();
    const auto hasSegment = [&sLines](const QByteArray& a, const QByteArray& b) {
        return sLines.contains("points=\"" + a + ' ' + b) ||
               sLines.contains("points=\"" + b + ' ' + a);
    };
    for (const auto& [a, b] :
         std::initializer_list<std::pair<QByteArray, QByteArray>>{{"60,150", "140,150"},
                                                                  {"140,150", "140,100"},
                                                                  {"60,100", "100,100"},
                                                                  {"100,100", "140,100"},
                                                                  {"100,130", "100,100"},
                                                                  {"60,150", "60,100"},
                                                                  {"60,100", "60,50"},
                                                                  {"60,50", "140,50"},
                                                                  {"140,50", "140,100"}})
        EXPECT_TRUE(hasSegment(a, b)) << a.toStdString() << ' ' << b.toStdString();
    EXPECT_FALSE(hasSegment("60,100", "140,100")) << "the line ended on is split";
    EXPECT_FALSE(QImage(OutPath("lines.png")).isNull());
    EXPECT_GT(QFileInfo(OutPath("lines.pdf")).size(), 0);
}

TEST_F(VXLibraryProcessTest, ABatchRunEndsWellThoughTheRegistryCannotBeWritten)
{
    const QString sHive = VXWin::CRegKey::HiveFile(VXWin::ERegHive::CurrentUser);
    ChooseDatabase(false);
    const QByteArray good = [&] {
        QFile file(sHive);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_FALSE(good.isEmpty());
    // A read-only file, then a folder where the file belongs: neither can be written.
    ASSERT_TRUE(QFile::setPermissions(sHive, QFile::ReadOwner));
    SRun run = Run(BinaryPath(QStringLiteral("libVX.so")), "new sheet\nsave a.dxd\n");
    EXPECT_EQ(run.nExitCode, 0) << run.sOut.toStdString();
    EXPECT_TRUE(QFile::exists(OutPath("a.dxd")));
    QFile file(sHive);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), good);
    file.close();

    ASSERT_TRUE(QFile::setPermissions(sHive, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::remove(sHive));
    ASSERT_TRUE(QDir().mkdir(sHive));
    run = Run(BinaryPath(QStringLiteral("libVX.so")), "new sheet\nsave b.dxd\n");
    EXPECT_EQ(run.nExitCode, 0) << run.sOut.toStdString();
    EXPECT_TRUE(QFile::exists(OutPath("b.dxd")));
    EXPECT_TRUE(QFileInfo(sHive).isDir());
    ASSERT_TRUE(QDir().rmdir(sHive));
}

TEST_F(VXLibraryProcessTest, WithoutDatabaseTheLoginAsksAndCancelEndsTheCommand)
{
    ChooseDatabase(false);
    const SRun run = Run(BinaryPath(QStringLiteral("libVX.so")),
                         "new sheet\ndialog \"Voltrix\" cancel\ncommand 19\n");
    ASSERT_EQ(run.nExitCode, 0) << run.sOut.toStdString();
    EXPECT_TRUE(run.sOut.contains("dialog \"Voltrix\"")) << run.sOut.toStdString();
    EXPECT_FALSE(run.sOut.contains("box")) << run.sOut.toStdString();
}

TEST_F(VXLibraryProcessTest, ADatabaseOfAnotherVersionIsClosedAndNoCommandRuns)
{
    ChooseDatabase();
    {
        VX_DB::CDatabaseMng db(
            VX_DB::CDatabaseMng::GetAccessConnectionString(m_dir.filePath("components.db"), {}, {}),
            VX_DB::DB_ACCESS);
        ASSERT_TRUE(db.Open());
        ASSERT_TRUE(db.ExecuteSQL("UPDATE SETTINGS SET VERSION = 12"));
    }
    const SRun run =
        Run(BinaryPath(QStringLiteral("libVX.so")), "new sheet\nanswer ok\ncommand 19\n");
    ASSERT_EQ(run.nExitCode, 0) << run.sOut.toStdString();
    EXPECT_TRUE(run.sOut.contains("Версия базы данных комплектующих изделий не совпадает"))
        << run.sOut.toStdString();
    EXPECT_FALSE(run.sOut.contains("перемычки")) << run.sOut.toStdString();
}

TEST_F(VXLibraryProcessTest, LibraryWithoutAttributeLibraryRefusesToLoad)
{
    const QString sLink = m_dir.filePath(QStringLiteral("libVX.so"));
    ASSERT_TRUE(QFile::link(BinaryPath(QStringLiteral("libVX.so")), sLink));
    const SRun run = Run(sLink, "new sheet\n");
    EXPECT_EQ(run.nExitCode, 2);
    EXPECT_TRUE(run.sOut.contains(
        QStringLiteral("Невозможно найти файл VX.nxq\nПродолжение работы невозможно.")))
        << run.sOut.toStdString();
}
