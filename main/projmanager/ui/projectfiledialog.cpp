#include "main/projmanager/ui/projectfiledialog.h"

#include "platform/win/ui/dialogservice.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QString ShowProjectFileDialog(const PMProject::SFileRequest& request, bool& bFailed)
{
    bFailed = false;
    QFileDialog dialog(nullptr,
                       request.bSave ? QStringLiteral("Сохранить как") : QStringLiteral("Открыть"));
    dialog.setObjectName(request.bSave ? QStringLiteral("SaveProjectDialog")
                                       : QStringLiteral("OpenProjectDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(
        {QStringLiteral("Файлы проекта Voltrix (*.vxp)"), QStringLiteral("Все файлы (*.*)")});
    dialog.setDefaultSuffix(QStringLiteral("vxp"));
    // The remembered value is the last file chosen; its folder is where the dialog opens.
    const QFileInfo remembered(request.sFolder);
    const QString sFolder = request.sFolder.isEmpty() ? QDir::currentPath()
                            : remembered.isDir()      ? request.sFolder
                                                      : remembered.absolutePath();
    dialog.setDirectory(sFolder);
    if (request.bSave) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Replacing is asked by the project commands themselves.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.selectFile(request.sFileName);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (VXWin::CDialogService::Exec(dialog) != QDialog::Accepted)
        return QString();
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.front();
}
