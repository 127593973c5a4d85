#include "main/entry/host/hostpicture.h"

#include "main/entry/host/cda.h"
#include "platform/core/vxerror.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

int g_nLiving = 0;

std::function<void(bool)>& LifeHook()
{
    static std::function<void(bool)> fnHook;
    return fnHook;
}

void Arrive()
{
    if (g_nLiving++ == 0 && LifeHook())
        LifeHook()(true);
}

void Leave()
{
    if (--g_nLiving == 0 && LifeHook())
        LifeHook()(false);
}

} // namespace

CTemporaryHostDocument::CTemporaryHostDocument()
{
    Arrive();
    try {
        if (Draxon::IApplication* pApplication = CDA::GetDraxonApplication())
            m_pDocument = pApplication->AddDocument(Draxon::EDocKind::Fragment, false);
    } catch (...) {
        Leave();
        throw;
    }
}

CTemporaryHostDocument::~CTemporaryHostDocument()
{
    if (m_pDocument)
        m_pDocument->Close();
    Leave();
}

void CTemporaryHostDocument::SetLifeHook(std::function<void(bool)> fnHook)
{
    LifeHook() = std::move(fnHook);
    if (LifeHook())
        LifeHook()(g_nLiving > 0);
}

bool SaveHostDocumentPicture(Draxon::IDocument* pDocument, const QString& sPath,
                             Draxon::EPictureFormat eFormat)
{
    return SaveHostDocumentPicture(pDocument, sPath, Draxon::CPictureParams{eFormat});
}

bool SaveHostDocumentPicture(Draxon::IDocument* pDocument, const QString& sPath,
                             const Draxon::CPictureParams& params)
{
    if (!pDocument || sPath.isEmpty())
        return false;
    try {
        pDocument->SavePicture(sPath, params);
        return true;
    } catch (const CVXError&) {
        return false;
    }
}

std::optional<QByteArray> HostDocumentPicture(Draxon::IDocument* pDocument,
                                              Draxon::EPictureFormat eFormat)
{
    return HostDocumentPicture(pDocument, Draxon::CPictureParams{eFormat});
}

std::optional<QByteArray> HostDocumentPicture(Draxon::IDocument* pDocument,
                                              const Draxon::CPictureParams& params)
{
    const QTemporaryDir folder;
    if (!folder.isValid())
        return std::nullopt;
    const QString sPath = folder.filePath(params.eFormat == Draxon::EPictureFormat::Svg
                                              ? QStringLiteral("picture.svg")
                                              : QStringLiteral("picture.png"));
    if (!SaveHostDocumentPicture(pDocument, sPath, params))
        return std::nullopt;
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}
