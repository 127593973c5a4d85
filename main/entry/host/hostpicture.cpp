#include "main/entry/host/hostpicture.h"

#include "main/entry/host/cda.h"
#include "platform/core/vxerror.h"

#include <QFile>
#include <QTemporaryDir>

CTemporaryHostDocument::CTemporaryHostDocument()
{
    if (Draxon::IApplication* pApplication = CDA::GetDraxonApplication())
        m_pDocument = pApplication->AddDocument(Draxon::EDocKind::Fragment, false);
}

CTemporaryHostDocument::~CTemporaryHostDocument()
{
    if (m_pDocument)
        m_pDocument->Close();
}

bool SaveHostDocumentPicture(Draxon::IDocument* pDocument, const QString& sPath,
                             Draxon::EPictureFormat eFormat)
{
    if (!pDocument || sPath.isEmpty())
        return false;
    try {
        pDocument->SavePicture(sPath, Draxon::CPictureParams{eFormat});
        return true;
    } catch (const CVXError&) {
        return false;
    }
}

std::optional<QByteArray> HostDocumentPicture(Draxon::IDocument* pDocument,
                                              Draxon::EPictureFormat eFormat)
{
    const QTemporaryDir folder;
    if (!folder.isValid())
        return std::nullopt;
    const QString sPath =
        folder.filePath(eFormat == Draxon::EPictureFormat::Svg ? QStringLiteral("picture.svg")
                                                               : QStringLiteral("picture.png"));
    if (!SaveHostDocumentPicture(pDocument, sPath, eFormat))
        return std::nullopt;
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}
