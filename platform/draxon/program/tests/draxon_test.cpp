// The host program run as a process on scripts against the test library.

#include "platform/draxon/application.h"
#include "platform/draxon/program/tests/testpaths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>

using namespace Draxon;

namespace {

struct SRun
{
    int nExitCode = -1;
    QString sOut;
    QString sErr;
};

class DraxonTest : public ::testing::Test
{
protected:
    void SetUp() override { CApplication::Instance().CloseAllDocuments(); }
    void TearDown() override { CApplication::Instance().CloseAllDocuments(); }

    SRun Run(const QString& sScript, const QString& sLibrary = TestLibraryPath())
    {
        QFile file(m_dir.filePath("script.vxs"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(sScript.toUtf8());
        file.close();
        QProcess process;
        process.start(BinaryPath("draxon"),
                      {"--library", sLibrary, "--script", file.fileName(), "--out", OutPath()});
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    QString OutPath(const QString& sName = {}) const { return m_dir.filePath("out/" + sName); }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(DraxonTest, BatchScriptRunsCommandsPointsEscapeAnswersAndWritesFiles)
{
    const SRun run = Run(R"(
new sheet
command "Отрезок"
point 10 20
point 110 20
# the command runs again until Escape
point 10 50
point 110 50
point 0 0
escape
answer yes
command 2
point 40 80
answer no
command "Метка"
# choosing another command while one waits for a point cancels it
command 1
point 1 1
command 3
save "sheets/demo.dxd"
render sheet.svg
render sheet.png
)");
    ASSERT_EQ(run.nExitCode, 0) << run.sOut.toStdString() << run.sErr.toStdString();
    EXPECT_TRUE(run.sOut.contains("prompt \"Первая точка отрезка\"\npoint 10 20\n"
                                  "prompt \"Вторая точка отрезка\"\npoint 110 20\n"))
        << run.sOut.toStdString();
    EXPECT_TRUE(run.sOut.contains("box \"Метка\" \"Поставить метку?\" -> yes\n"
                                  "prompt \"Точка метки\"\npoint 40 80\n"));
    EXPECT_TRUE(run.sOut.contains("box \"Метка\" \"Поставить метку?\" -> no\n"));

    // Two segments and the mark; the cancelled commands left nothing, and command 3 never ran
    // (it would have made an empty sheet the active one).
    IDocument* pSheet = CApplication::Instance().OpenDocument(OutPath("sheets/demo.dxd"));
    const auto segments = pSheet->Objects(-1, false, EObjType::Segment);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0]->Data().points, (std::vector<QPointF>{{10, 20}, {110, 20}}));
    EXPECT_EQ(segments[1]->Data().points, (std::vector<QPointF>{{10, 50}, {110, 50}}));
    const auto texts = pSheet->Objects(-1, false, EObjType::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->Data().sText, "Метка");
    EXPECT_EQ(texts[0]->Data().points, (std::vector<QPointF>{{40, 80}}));
    EXPECT_EQ(pSheet->ObjectCount(), 3u);

    QFile svg(OutPath("sheet.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));
    const QImage png(OutPath("sheet.png"));
    ASSERT_FALSE(png.isNull());
    EXPECT_GT(png.width(), png.height()); // the landscape sheet
}

TEST_F(DraxonTest, CursorStepsReachTheWaitingRequest)
{
    const SRun run = Run(R"(
new sheet
command 7
point 10 20
cursor 30 25
cursor 40.5 22
point 50 20
save moves.dxd
)");
    ASSERT_EQ(run.nExitCode, 0) << run.sOut.toStdString() << run.sErr.toStdString();
    EXPECT_TRUE(run.sOut.contains("cursor 30 25\ncursor 40.5 22\n")) << run.sOut.toStdString();
    IDocument* pSheet = CApplication::Instance().OpenDocument(OutPath("moves.dxd"));
    const auto texts = pSheet->Objects(-1, false, EObjType::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->Data().sText, "курсор 2");
    const auto segments = pSheet->Objects(-1, false, EObjType::Segment);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0]->Data().points, (std::vector<QPointF>{{10, 20}, {50, 20}}));

    // Without a waiting request the step fails the run.
    EXPECT_NE(Run("new sheet\ncursor 1 1\n").nExitCode, 0);
}

TEST_F(DraxonTest, FailuresEndWithAClearErrorAndNonZeroStatus)
{
    const struct
    {
        const char* szName;
        QString sScript;
        QString sLibrary;
        QString sExpected; // in stdout or stderr
    } cases[] = {
        {"wrong library path", "new sheet", "/nonexistent/libVX.so",
         "Файл библиотеки не найден: /nonexistent/libVX.so"},
        {"not an application library", "new sheet", BinaryPath("libdraxoncore.so"),
         "нет функции LIBRARYNAME"},
        {"unknown step", "new sheet\njump 3", TestLibraryPath(),
         "script.vxs:2: неизвестный шаг «jump»"},
        {"box without an answer", "new sheet\ncommand 2", TestLibraryPath(),
         "error 2: сообщение без ответа в сценарии"},
        {"answer that is no button", "new sheet\nanswer retry\ncommand 2", TestLibraryPath(),
         "ответ retry не кнопка этого сообщения"},
        {"point nobody asked for", "new sheet\npoint 1 2", TestLibraryPath(),
         "error 2: библиотека не ждёт точку"},
        {"script ends while a point is asked", "new sheet\ncommand 1", TestLibraryPath(),
         "сценарий кончился, а библиотека ждёт точку"},
        {"command not in the menu", "command \"Нет такой\"", TestLibraryPath(),
         "в меню библиотеки нет команды \"Нет такой\""},
        {"save without a document", "save a.dxd", TestLibraryPath(), "нет активного документа"},
        {"library command that throws", "new sheet\ncommand 5", TestLibraryPath(),
         "box \"Draxon\" \"Сбой команды 5 библиотеки DraxonTest: сбой команды\" -> ok"},
        {"pipe opened as a document", "open " + m_dir.filePath("pipe.dxd"), TestLibraryPath(),
         "pipe.dxd: это не обычный файл"},
        {"command text with escape sequences", "command \"\x1b]0;x\x07\x1b[2J\"", TestLibraryPath(),
         "нет команды \"\\x1b]0;x\\x07\\x1b[2J\""},
    };
    ASSERT_EQ(::mkfifo(QFile::encodeName(m_dir.filePath("pipe.dxd")).constData(), 0600), 0);
    for (const auto& c : cases) {
        const SRun run = Run(c.sScript, c.sLibrary);
        EXPECT_FALSE((run.sOut + run.sErr).contains(QChar(0x1b))) << c.szName;
        EXPECT_GT(run.nExitCode, 0) << c.szName;
        EXPECT_TRUE((run.sOut + run.sErr).contains(c.sExpected))
            << c.szName << "\n"
            << run.sOut.toStdString() << run.sErr.toStdString();
    }
}

TEST_F(DraxonTest, WindowModeRefusesAMissingLibraryBeforeShowingAWindow)
{
    const struct
    {
        QStringList arguments;
        QString sExpected;
    } cases[] = {
        {{"--library", "/nonexistent/libVX.so"},
         "Файл библиотеки не найден: /nonexistent/libVX.so"},
        {{}, "--library PATH is required"},
    };
    for (const auto& c : cases) {
        QProcess process;
        process.start(BinaryPath("draxon"), c.arguments);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_GT(process.exitCode(), 0);
        EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).contains(c.sExpected))
            << c.sExpected.toStdString();
    }
}

TEST_F(DraxonTest, UsageNeedsNoDisplay)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* szName : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(szName);
    const struct
    {
        QStringList arguments;
        int nExitCode;
        bool bOnStdout;
    } cases[] = {
        {{"--help"}, 0, true},
        {{"--no-such-option"}, 2, false},
        {{"--library"}, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(BinaryPath("draxon"), c.arguments);
        ASSERT_TRUE(process.waitForFinished(60000));
        ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), c.nExitCode);
        const QString sUsage = QString::fromUtf8(c.bOnStdout ? process.readAllStandardOutput()
                                                             : process.readAllStandardError());
        EXPECT_TRUE(sUsage.contains("--script <file>")) << sUsage.toStdString();
    }
}

TEST_F(DraxonTest, BatchRunNeedsNoDisplay)
{
    QFile file(m_dir.filePath("script.vxs"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("new sheet\nsave a.dxd\n");
    file.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* szName : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(szName);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(BinaryPath("draxon"), {"--library", TestLibraryPath(), "--script",
                                         file.fileName(), "--out", OutPath()});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(OutPath("a.dxd")));
}

TEST_F(DraxonTest, ClickSelectAndKeyStepsGoThroughTheWindowsCode)
{
    const SRun run = Run(R"(
new sheet
command 1
point 10 10
point 30 10
point 10 50
point 30 50
escape
click 20 11
click 100 100
select 40 60 0 0
key Delete
select 0 0 40 60
key Ctrl+Shift+Z
save out.dxd
)");
    ASSERT_EQ(run.nExitCode, 0) << run.sOut.toStdString() << run.sErr.toStdString();
    EXPECT_TRUE(run.sOut.contains("click 20 11\nselected 1\nclick 100 100\nselected 0\n"
                                  "select 40 60 0 0\nselected 2\nkey Del\n"
                                  "select 0 0 40 60\nselected 0\nkey Ctrl+Shift+Z\n"))
        << run.sOut.toStdString();
    CApplication& application = CApplication::Instance();
    EXPECT_EQ(application.OpenDocument(OutPath("out.dxd"))->ObjectCount(), 0u);
}

TEST_F(DraxonTest, StampLayoutAndCloseStepsEditTheDrawingAsTheUserDoes)
{
    const SRun run = Run(R"(
new sheet
stamp 2 "Схема соединений"
layout add 3
layout format 0 2 vertical
layout numbering off
save sheet.dxd
close
)");
    ASSERT_EQ(run.nExitCode, 0) << run.sOut.toStdString() << run.sErr.toStdString();
    EXPECT_TRUE(run.sOut.contains("closed\n")) << run.sOut.toStdString();
    IDocument* pSheet = CApplication::Instance().OpenDocument(OutPath("sheet.dxd"));
    EXPECT_EQ(pSheet->StampCell(2), "Схема соединений");
    ASSERT_EQ(pSheet->LayoutSheetCount(), 2);
    EXPECT_EQ(pSheet->LayoutFormat(0).nFormat, 2);
    EXPECT_TRUE(pSheet->LayoutFormat(0).bVertical);
    EXPECT_EQ(pSheet->LayoutFormat(1).nFormat, 3);
    EXPECT_FALSE(pSheet->Numbering().bAutomatic);
}

TEST_F(DraxonTest, MoveMirrorCopyCutAndPasteStepsEditTheSelection)
{
    const SRun run = Run(R"(
new sheet
command 1
point 10 10
point 30 10
escape
select 0 0 40 20
move 5 5
mirror 50 0 50 10
copy
paste 0 20
cut
paste 0 -10
save out.dxd
)");
    ASSERT_EQ(run.nExitCode, 0) << run.sOut.toStdString() << run.sErr.toStdString();
    EXPECT_TRUE(run.sOut.contains("moved 1\nmirrored 1\ncopied\npasted\ncut\npasted\n"))
        << run.sOut.toStdString();
    IDocument* pSheet = CApplication::Instance().OpenDocument(OutPath("out.dxd"));
    std::vector<std::vector<QPointF>> segments;
    for (IDrawingObject* pObject : pSheet->Objects())
        segments.push_back(pObject->Data().points);
    std::sort(segments.begin(), segments.end(),
              [](const auto& a, const auto& b) { return a[0].y() > b[0].y(); });
    // Moved to (15 15)-(35 15) and mirrored about x = 50; its copy pasted 20 up was cut, and
    // what the cut took was pasted 10 below where it had been.
    const std::vector<std::vector<QPointF>> expected{{{85, 25}, {65, 25}}, {{85, 15}, {65, 15}}};
    EXPECT_EQ(segments, expected);
}

TEST_F(DraxonTest, PickedTextsAreEditedThroughTheTextEditorDialog)
{
    const SRun run = Run(R"(
new sheet
answer yes
command 2
point 40 80
answer yes
command 2
point 40 60
dialog "Редактирование текста" text="Новая метка" ok
dialog "Редактирование текста" text="Не та" cancel
command 6
# nothing there: the request goes on
point 100 100
point 41 81
point 41 61
escape
save out.dxd
)");
    ASSERT_EQ(run.nExitCode, 0) << run.sOut.toStdString() << run.sErr.toStdString();
    EXPECT_TRUE(run.sOut.contains("prompt \"Выберите текст\"\npoint 41 81\n"
                                  "dialog \"Редактирование текста\" -> ok\n"))
        << run.sOut.toStdString();
    EXPECT_TRUE(run.sOut.contains("dialog \"Редактирование текста\" -> cancel\n"));
    IDocument* pSheet = CApplication::Instance().OpenDocument(OutPath("out.dxd"));
    const auto texts = pSheet->Objects(-1, false, EObjType::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->Data().sText, "Новая метка");
    EXPECT_EQ(texts[1]->Data().sText, "Метка");
}

TEST_F(DraxonTest, AKeyWithoutACodeForTheLibrariesEndsTheScript)
{
    const SRun run = Run("new sheet\nkey Ctrl+.\n");
    EXPECT_EQ(run.nExitCode, 1);
    EXPECT_TRUE(run.sOut.contains("error 2: клавиши Ctrl+. нет у библиотек"))
        << run.sOut.toStdString();
}
