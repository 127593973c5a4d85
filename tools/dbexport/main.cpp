// dbexport: copies the component database into a new, empty database. With arguments it runs
// without a window and ends with an exit code; without, it shows its dialog.

#include "platform/core/vxerror.h"
#include "platform/win/batchmode.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/dialogservice.h"
#include "platform/win/ui/messageboxdialog.h"
#include "tools/dbexport/cmdcopying.h"
#include "tools/dbexport/copyingdlg.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace {

// Boxes of a batch run were answered by default; the user reads them here.
void WriteMessages()
{
    for (const VXWin::SMessageBox& box : VXWin::CMessageBoxService::Shown())
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(box.sCaption), qUtf8Printable(box.sText));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("dbexport"));
        VXWin::SetBatchMode(true);
        int nExit = CCmd_Copying::EXIT_COPY_FAILED;
        try {
            CCmd_Copying command(QCoreApplication::arguments().mid(1));
            nExit = command.Run();
        } catch (const CVXError& error) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(error.Message()));
        }
        WriteMessages();
        return nExit;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dbexport"));
    VXWin::SetBatchMode(false);
    VXWin::InstallMessageBoxDialog();
    CMTR_CopyingDlg dialog;
    VXWin::CDialogService::Exec(dialog);
    return 0;
}
