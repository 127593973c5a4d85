#include "platform/draxon/program/documentoperations.h"

#include "platform/core/vxerror.h"
#include "platform/draxon/application.h"
#include "platform/draxon/program/hostsession.h"
#include "platform/draxon/program/script.h"

#include <QFileInfo>

namespace Draxon {

IDocument& CDocumentOperations::Active() const
{
    IDocument* pDocument = m_session.Application().ActiveDocument();
    if (!pDocument)
        throw CVXError(errHostState, QStringLiteral("нет активного документа"));
    return *pDocument;
}

IDocument& CDocumentOperations::New(EDocKind eKind)
{
    IDocument& document = *m_session.Application().AddDocument(eKind);
    m_session.Changed();
    return document;
}

IDocument& CDocumentOperations::Open(const QString& sPath)
{
    IDocument& document = *m_session.Application().OpenDocument(sPath);
    m_session.Changed();
    return document;
}

IDocument& CDocumentOperations::Save(const QString& sPath)
{
    IDocument& document = Active();
    if (sPath.isEmpty() && !m_session.Application().IsCommandEnabled(kHostCommandSave))
        document.Save(); // a document without its file says why it cannot be saved
    else if (sPath.isEmpty())
        m_session.Application().RunHostCommand(kHostCommandSave);
    else
        document.SaveAs(sPath);
    m_session.Changed();
    return document;
}

bool CDocumentOperations::Close()
{
    Active();
    const bool bClosed = m_session.Application().RunHostCommand(kHostCommandClose);
    m_session.Changed();
    return bClosed;
}

CDocument& CDocumentOperations::ActiveDrawing() const
{
    auto* pDocument = dynamic_cast<CDocument*>(&Active());
    if (!pDocument || !pDocument->StampEvents())
        throw CVXError(errHostState, QStringLiteral("активный документ не чертёж"));
    return *pDocument;
}

void CDocumentOperations::Edit(const SStep& step)
{
    CDocument* pDocument = &ActiveDrawing();
    if (step.eKind == EStep::Stamp)
        pDocument->EditStampCell(step.nControl, step.sText);
    else if (step.eLayout == ELayoutChange::Add)
        pDocument->InsertLayoutSheet(step.format);
    else if (step.eLayout == ELayoutChange::Format)
        pDocument->ChangeLayoutFormat(step.nSheet, step.format);
    else
        pDocument->ChangeNumbering(step.numbering);
    m_session.Changed();
}

bool CDocumentOperations::IsPictureFile(const QString& sPath)
{
    const QString sSuffix = QFileInfo(sPath).suffix().toLower();
    return sSuffix == "svg" || sSuffix == "png" || sSuffix == "pdf";
}

void CDocumentOperations::Render(const QString& sPath)
{
    IDocument& document = Active();
    const QString sSuffix = QFileInfo(sPath).suffix().toLower();
    if (sSuffix == "svg")
        document.RenderSvg(sPath);
    else if (sSuffix == "png")
        document.RenderPng(sPath);
    else if (sSuffix == "pdf")
        document.RenderPdf(sPath);
    else
        throw CVXError(errHostArgument,
                       QStringLiteral("Рисунок бывает только SVG, PNG или PDF: %1").arg(sPath));
}

} // namespace Draxon
