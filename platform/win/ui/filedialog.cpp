#include "platform/win/ui/filedialog.h"

#include "platform/win/batchmode.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/dialogservice.h"
#include "platform/win/windowmessages.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace VXWin {

namespace {

QString StartFolder(const QString& sFolder)
{
    if (sFolder.isEmpty())
        return QDir::currentPath();
    const QFileInfo info(sFolder);
    return info.isDir() ? sFolder : info.absolutePath();
}

bool MayReplace(const SFileDialog& request, const QString& sPath)
{
    if (!request.bConfirmOverwrite || !QFileInfo::exists(sPath))
        return true;
    return CMessageBoxService::Show(QStringLiteral("Файл «%1» уже существует. Заменить его?")
                                        .arg(QDir::toNativeSeparators(sPath)),
                                    request.sCaption, EMsgButtons::YesNo, EMsgIcon::Warning, 1,
                                    WindowHandle(request.pParent)) == EMsgResult::Yes;
}

} // namespace

QString AskFileName(const SFileDialog& request)
{
    QFileDialog dialog(request.pParent, request.sCaption);
    dialog.setObjectName(request.sObjectName);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(request.nameFilters);
    dialog.setDefaultSuffix(request.sDefaultSuffix);
    dialog.setDirectory(StartFolder(request.sFolder));
    if (request.eKind == EFileDialog::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The dialog's own question would be a box of the toolkit no script can answer.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        // A script types the name: a proposed file that exists would stay selected in the list
        // (the name field has no focus) and win over the typed name.
        if (!IsBatchMode())
            dialog.selectFile(request.sFileName);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // The dialog reports a missing file in a box of the toolkit no script can answer: in a
        // batch run the name goes through and opening it reports the missing file instead.
        dialog.setFileMode(IsBatchMode() ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    }
    if (CDialogService::Exec(dialog) != QDialog::Accepted)
        return QString();
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || !MayReplace(request, files.front()))
        return QString();
    return files.front();
}

} // namespace VXWin
