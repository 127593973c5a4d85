#include "platform/draxon/program/filecommands.h"

#include "platform/core/vxerror.h"
#include "platform/draxon/application.h"
#include "platform/draxon/program/filequestion.h"
#include "platform/draxon/program/hostsession.h"
#include "platform/win/messagebox.h"

namespace Draxon {

namespace {

const QString kCaption = QStringLiteral("Draxon");
const QString kDocumentFilter = QStringLiteral("Документы Draxon (*.dxd);;Все файлы (*)");
const QString kPictureFilter =
    QStringLiteral("Рисунок SVG (*.svg);;Рисунок PNG (*.png);;Документ PDF (*.pdf)");

} // namespace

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
    const QString sPath = CFileQuestion::Ask(EFileQuestion::Open,
                                             QStringLiteral("Открыть документ"), kDocumentFilter);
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
        sPath = CFileQuestion::Ask(EFileQuestion::Save, QStringLiteral("Сохранить документ как"),
                                   kDocumentFilter);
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
    const QString sPath = CFileQuestion::Ask(EFileQuestion::Save,
                                             QStringLiteral("Экспорт документа"), kPictureFilter);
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
        m_session.Documents().Close();
        return true;
    } catch (const CVXError& error) {
        ShowFailure(error.Message());
        return false;
    }
}

} // namespace Draxon
