#include "platform/draxon/part3d.h"

#include "platform/core/vxerror.h"
#include "platform/draxon/document.h"
#include "platform/draxon/draxontypes.h"

#include <QCryptographicHash>
#include <QFile>

namespace Draxon {

CPart3D::CPart3D(CDocument* pAssembly, const QString& sPath, bool bLibraryPart)
    : m_pAssembly(pAssembly), m_sPath(sPath), m_bLibraryPart(bLibraryPart)
{
}

void CPart3D::SetFilePath(const QString& sPath)
{
    m_sPath = sPath;
    m_pAssembly->SetModified(true);
}

void CPart3D::Load()
{
    QFile file(m_sPath);
    if (!file.open(QIODevice::ReadOnly))
        throw CVXError(
            errHostFile,
            QStringLiteral("Не удалось прочитать деталь %1: %2").arg(m_sPath, file.errorString()));
    QCryptographicHash digest(QCryptographicHash::Sha1);
    if (!digest.addData(&file))
        throw CVXError(errHostFile, QStringLiteral("Не удалось прочитать деталь %1").arg(m_sPath));
    m_content = digest.result();
    m_pAssembly->SetModified(true);
}

} // namespace Draxon
