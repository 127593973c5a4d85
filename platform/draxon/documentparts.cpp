// The part collection of a 3D assembly document.

#include "platform/core/vxerror.h"
#include "platform/draxon/document.h"

namespace Draxon {

IPart3D* CDocument::Part(int nIndex)
{
    if (nIndex < 0 || nIndex >= PartCount())
        throw CVXError(errHostArgument, QStringLiteral("Нет детали с номером %1").arg(nIndex));
    return m_parts[std::size_t(nIndex)].get();
}

IPart3D* CDocument::AddPart(const QString& sPath, bool bLibraryPart)
{
    if (m_eKind != EDocKind::Assembly3D)
        throw CVXError(errHostArgument, QStringLiteral("Детали есть только у 3D-сборки"));
    m_parts.push_back(std::make_unique<CPart3D>(this, sPath, bLibraryPart));
    SetModified(true);
    return m_parts.back().get();
}

} // namespace Draxon
