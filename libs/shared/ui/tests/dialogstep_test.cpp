// The host program answers a dialog of this library through the script step "dialog".

#include "platform/draxon/application.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace Draxon;

namespace {

struct SRun
{
    int nExitCode = -1;
    QString sOut;
};

SRun RunHost(const QTemporaryDir& dir, const QString& sScript)
{
    const QString sBin = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    QFile file(dir.filePath("script.vxs"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(sScript.toUtf8());
    file.close();
    QProcess process;
    process.start(sBin + "draxon", {"--library", sBin + "libvx_sharedui_hostlib.so", "--script",
                                    file.fileName(), "--out", dir.path()});
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())};
}

} // namespace

TEST(DialogStepTest, TheScriptAnswersTheDialogAndTheCommandUsesTheValues)
{
    QTemporaryDir dir;
    const SRun run = RunHost(dir, R"(new sheet
dialog "Надпись" "Текст"="Шкаф управления" #8019=7 ok
command 1
save caption.dxd
)");
    ASSERT_EQ(run.nExitCode, 0) << run.sOut.toStdString();
    EXPECT_TRUE(run.sOut.contains("dialog \"Надпись\" -> ok")) << run.sOut.toStdString();
    IDocument* pSheet = CApplication::Instance().OpenDocument(dir.filePath("caption.dxd"));
    ASSERT_TRUE(pSheet);
    const auto texts = pSheet->Objects(-1, false, EObjType::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->Data().sText, QStringLiteral("Шкаф управления"));
    EXPECT_EQ(texts[0]->Data().dHeight, 7);
    CApplication::Instance().CloseAllDocuments();
}

TEST(DialogStepTest, AWrongOrMissingAnswerFailsTheRunNamingTheDialog)
{
    const struct
    {
        const char* szCase;
        QString sScript;
        QString sExpected;
    } cases[] = {
        {"no answer", "new sheet\ncommand 1", "error 2: диалог «Надпись» без ответа в сценарии"},
        {"unknown widget", "new sheet\ndialog Надпись color=red ok\ncommand 1",
         "диалог «Надпись»: нет элемента «color»"},
        {"refused value", "new sheet\ndialog Надпись height=99 ok\ncommand 1",
         "диалог «Надпись»: элемент «height» не принимает значение «99»"},
        {"validation keeps it open", "new sheet\nanswer ok\ndialog Надпись ok\ncommand 1",
         "диалог «Надпись»: кнопка «ok» не закрыла диалог"},
        {"answer left over", "new sheet\ndialog Другой ok",
         "не понадобилось ответов на диалоги: 1"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const SRun run = RunHost(dir, c.sScript);
        EXPECT_EQ(run.nExitCode, 1) << c.szCase;
        EXPECT_TRUE(run.sOut.contains(c.sExpected)) << c.szCase << "\n" << run.sOut.toStdString();
    }
}
