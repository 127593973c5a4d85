// draxon: the host program. Window mode shows the library's menu, toolbar and the active sheet;
// with --script it runs a batch script without a user.

#include "platform/core/printable.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/application.h"
#include "platform/draxon/program/mainwindow.h"
#include "platform/draxon/program/scriptrunner.h"
#include "platform/win/batchmode.h"
#include "platform/win/ui/messageboxdialog.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int kExitUsage = 2;

struct SOptions
{
    QCommandLineParser parser;
    QCommandLineOption library{QStringLiteral("library"),
                               QStringLiteral("The application library to load."),
                               QStringLiteral("path")};
    QCommandLineOption script{QStringLiteral("script"),
                              QStringLiteral("Run this batch script instead of a window."),
                              QStringLiteral("file")};
    QCommandLineOption out{QStringLiteral("out"),
                           QStringLiteral("Folder for the files the script writes."),
                           QStringLiteral("dir")};
    QCommandLineOption help = parser.addHelpOption();

    SOptions()
    {
        parser.setApplicationDescription(
            QStringLiteral("Draxon: the host of application libraries"));
        parser.addOptions({library, script, out});
    }
};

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
    // A script ends without a user to ask: the libraries hear of it, a refusal changes nothing.
    Draxon::CApplication::Instance().AnnounceQuit();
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

int Run(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    SOptions options;
    const bool bParsed = options.parser.parse(arguments);
    // Usage needs no window system: it is answered before the application is made.
    if (!bParsed || options.parser.isSet(options.help)) {
        const QCoreApplication application(argc, argv);
        QTextStream stream(bParsed ? stdout : stderr);
        if (!bParsed)
            stream << "draxon: " << VXText::Printable(options.parser.errorText()) << "\n\n";
        stream << options.parser.helpText();
        return bParsed ? 0 : kExitUsage;
    }
    QTextStream err(stderr);
    if (!options.parser.isSet(options.library)) {
        err << "draxon: --library PATH is required" << Qt::endl;
        return kExitUsage;
    }
    // A batch run needs no display.
    const bool bBatch = options.parser.isSet(options.script);
    if (bBatch && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("draxon"));
    VXWin::SetBatchMode(bBatch);
    try {
        const QString sLibrary = options.parser.value(options.library);
        return bBatch ? RunBatch(sLibrary, options.parser.value(options.script),
                                 options.parser.value(options.out))
                      : RunWindow(sLibrary);
    } catch (const CVXError& error) {
        err << "draxon: " << error.Message() << Qt::endl;
        return kExitUsage;
    }
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        // Out of memory and the like: a clear failure, never an abort.
        std::fprintf(stderr, "draxon: %s\n",
                     qUtf8Printable(VXText::Printable(QString::fromLocal8Bit(error.what()))));
        return 1;
    }
}
