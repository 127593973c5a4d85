#include "platform/draxon/program/filecommands.h"

#include "platform/core/vxerror.h"
#include "platform/draxon/application.h"
#include "platform/draxon/program/hostsession.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/filedialog.h"
#include "platform/win/windowmessages.h"

#include <QWidget>

namespace Draxon {

namespace {

const QString kCaption = QStringLiteral("Draxon");
const QStringList kDocumentFilters = {QStringLiteral("Документы Draxon (*.dxd)"),
                                      QStringLiteral("Все файлы (*)")};
const QStringList kPictureFilters = {QStringLiteral("Рисунок SVG (*.svg)"),
                                     QStringLiteral("Рисунок PNG (*.png)"),
                                     QStringLiteral("Документ PDF (*.pdf)")};

} // namespace

QString CFileCommands::AskFileName(VXWin::SFileDialog dialog) const
{
    dialog.pParent = qobject_cast<QWidget*>(VXWin::WindowObject(m_session.Windows().MainWindow()));
    return VXWin::AskFileName(dialog);
}

void CFileCommands::ShowFailure(const QString& sText) const
{
    VXWin::CMessageBoxService::Show(sText, kCaption, VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Error,
                                    0, m_session.Windows().MainWindow());
}

void CFileCommands::New(EDocKind eKind)
{
    try {
        m_session.Documents().New(eKind);
    } catch (const CVXError& error) {
        ShowFailure(error.Message());
    }
}

void CFileCommands::Open()
{
    const QString sPath = AskFileName({.eKind = VXWin::EFileDialog::Open,
                                       .sCaption = QStringLiteral("Открыть документ"),
                                       .sObjectName = QStringLiteral("OpenDocumentDialog"),
                                       .nameFilters = kDocumentFilters});
    if (sPath.isEmpty())
        return;
    try {
        m_session.Documents().Open(sPath);
    } catch (const CVXError& error) {
        ShowFailure(error.Message());
    }
}

bool CFileCommands::Save()
{
    IDocument* pDocument = m_session.Application().ActiveDocument();
    return pDocument && SaveDocument(*pDocument, pDocument->PathName().isEmpty());
}

bool CFileCommands::SaveAs()
{
    IDocument* pDocument = m_session.Application().ActiveDocument();
    return pDocument && SaveDocument(*pDocument, true);
}

bool CFileCommands::SaveDocument(IDocument& document, bool bAskName)
{
    QString sPath;
    if (bAskName) {
        sPath = AskFileName({.eKind = VXWin::EFileDialog::Save,
                             .sCaption = QStringLiteral("Сохранить документ как"),
                             .sObjectName = QStringLiteral("SaveDocumentDialog"),
                             .nameFilters = kDocumentFilters,
                             .sDefaultSuffix = QStringLiteral("dxd"),
                             .sFolder = document.PathName(),
                             .sFileName = document.Name(),
                             .bConfirmOverwrite = true});
        if (sPath.isEmpty())
            return false;
    }
    try {
        // The operation saves the active document: the one asked about becomes it.
        document.Activate();
        m_session.Documents().Save(sPath);
        return true;
    } catch (const CVXError& error) {
        ShowFailure(error.Message());
        return false;
    }
}

void CFileCommands::Export()
{
    if (!m_session.Application().ActiveDocument())
        return;
    // The format follows the file's suffix.
    const QString sPath = AskFileName({.eKind = VXWin::EFileDialog::Save,
                                       .sCaption = QStringLiteral("Экспорт документа"),
                                       .sObjectName = QStringLiteral("ExportDocumentDialog"),
                                       .nameFilters = kPictureFilters,
                                       .bConfirmOverwrite = true});
    if (sPath.isEmpty())
        return;
    try {
        m_session.Documents().Render(sPath);
    } catch (const CVXError& error) {
        ShowFailure(error.Message());
    }
}

bool CFileCommands::Close()
{
    IDocument* pDocument = m_session.Application().ActiveDocument();
    return !pDocument || CloseDocument(*pDocument);
}

bool CFileCommands::CloseAll()
{
    CApplication& application = m_session.Application();
    while (application.DocumentCount() > 0)
        if (!CloseDocument(*application.Document(application.DocumentCount() - 1)))
            return false;
    return true;
}

bool CFileCommands::CloseDocument(IDocument& document)
{
    if (document.IsModified()) {
        const VXWin::EMsgResult eAnswer = VXWin::CMessageBoxService::Show(
            QStringLiteral("Сохранить изменения в документе «%1»?").arg(document.Name()), kCaption,
            VXWin::EMsgButtons::YesNoCancel, VXWin::EMsgIcon::Question, 0,
            m_session.Windows().MainWindow());
        if (eAnswer == VXWin::EMsgResult::Cancel)
            return false;
        if (eAnswer == VXWin::EMsgResult::Yes &&
            !SaveDocument(document, document.PathName().isEmpty()))
            return false;
    }
    try {
        document.Activate();
        return m_session.Documents().Close();
    } catch (const CVXError& error) {
        ShowFailure(error.Message());
        return false;
    }
}

} // namespace Draxon
