// draxon: the host program. Window mode shows the library's menu, toolbar and the active sheet;
// with --script it runs a batch script without a user.

#include "platform/core/vxerror.h"
#include "platform/draxon/application.h"
#include "platform/draxon/program/mainwindow.h"
#include "platform/draxon/program/scriptrunner.h"
#include "platform/win/batchmode.h"
#include "platform/win/ui/messageboxdialog.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

#include <cstring>

namespace {

constexpr int kExitUsage = 2;

bool HasOption(int argc, char** argv, const char* szOption)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], szOption) == 0 ||
            (std::strncmp(argv[i], szOption, std::strlen(szOption)) == 0 &&
             argv[i][std::strlen(szOption)] == '='))
            return true;
    return false;
}

int RunBatch(const QString& sLibrary, const QString& sScript, const QString& sOut)
{
    QTextStream out(stdout);
    const std::vector<Draxon::SStep> steps = Draxon::CScript::Load(sScript);
    QObject mainWindow;
    Draxon::CHostSession session(sLibrary, &mainWindow);
    QDir outDir(sOut.isEmpty() ? QDir::currentPath() : sOut);
    if (!outDir.mkpath(QStringLiteral(".")))
        throw CVXError(Draxon::errHostFile,
                       QStringLiteral("Невозможно создать папку %1").arg(outDir.path()));
    const int nStatus = Draxon::CScriptRunner(session, steps, outDir, out).Run();
    Draxon::CApplication::Instance().CloseAllDocuments();
    return nStatus;
}

int RunWindow(const QString& sLibrary)
{
    VXWin::InstallMessageBoxDialog();
    Draxon::CMainWindow window(sLibrary);
    window.show();
    const int nStatus = QApplication::exec();
    Draxon::CApplication::Instance().CloseAllDocuments();
    return nStatus;
}

} // namespace

int main(int argc, char** argv)
{
    // A batch run needs no display.
    const bool bBatch = HasOption(argc, argv, "--script");
    if (bBatch && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("draxon"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draxon: the host of application libraries"));
    parser.addHelpOption();
    const QCommandLineOption library(QStringLiteral("library"),
                                     QStringLiteral("The application library to load."),
                                     QStringLiteral("path"));
    const QCommandLineOption script(QStringLiteral("script"),
                                    QStringLiteral("Run this batch script instead of a window."),
                                    QStringLiteral("file"));
    const QCommandLineOption out(QStringLiteral("out"),
                                 QStringLiteral("Folder for the files the script writes."),
                                 QStringLiteral("dir"));
    parser.addOptions({library, script, out});
    parser.process(application);
    QTextStream err(stderr);
    if (!parser.isSet(library)) {
        err << "draxon: --library PATH is required" << Qt::endl;
        return kExitUsage;
    }
    VXWin::SetBatchMode(bBatch);
    try {
        return bBatch ? RunBatch(parser.value(library), parser.value(script), parser.value(out))
                      : RunWindow(parser.value(library));
    } catch (const CVXError& error) {
        err << "draxon: " << error.Message() << Qt::endl;
        return kExitUsage;
    }
}
