#include "main/projmanager/ui/projectfiledialog.h"

#include "platform/win/ui/filedialog.h"

QString ShowProjectFileDialog(const PMProject::SFileRequest& request, bool& bFailed)
{
    bFailed = false;
    VXWin::SFileDialog dialog;
    dialog.eKind = request.bSave ? VXWin::EFileDialog::Save : VXWin::EFileDialog::Open;
    dialog.sCaption = request.bSave ? QStringLiteral("Сохранить как") : QStringLiteral("Открыть");
    dialog.sObjectName =
        request.bSave ? QStringLiteral("SaveProjectDialog") : QStringLiteral("OpenProjectDialog");
    dialog.nameFilters = {QStringLiteral("Файлы проекта Voltrix (*.vxp)"),
                          QStringLiteral("Все файлы (*.*)")};
    dialog.sDefaultSuffix = QStringLiteral("vxp");
    // The remembered value is the last file chosen; its folder is where the dialog opens.
    dialog.sFolder = request.sFolder;
    dialog.sFileName = request.sFileName;
    // Replacing is asked by the project commands themselves.
    dialog.bConfirmOverwrite = false;
    return VXWin::AskFileName(dialog);
}
