// The specification descriptions of a 2D drawing.

#include "platform/core/vxerror.h"
#include "platform/draxon/document.h"

namespace Draxon {

CSpecDescription CDocument::SpecDescription(int nIndex) const
{
    if (nIndex < 0 || nIndex >= SpecDescriptionCount())
        throw CVXError(errHostArgument,
                       QStringLiteral("Нет описания спецификации с номером %1").arg(nIndex));
    return m_specDescriptions[std::size_t(nIndex)];
}

int CDocument::AddSpecDescription(const CSpecDescription& description)
{
    RequireGraphic();
    m_specDescriptions.push_back(description);
    m_nActiveSpecDescription = SpecDescriptionCount() - 1;
    m_bModified = true;
    return m_nActiveSpecDescription;
}

void CDocument::SetSpecLinkedDocument(int nIndex, const QString& sPath)
{
    RequireOpen();
    SpecDescription(nIndex);
    m_specDescriptions[std::size_t(nIndex)].sLinkedDocument = sPath;
    m_bModified = true;
}

void CDocument::ReplaceSpecDescriptions(std::vector<CSpecDescription> descriptions, int nActive)
{
    m_specDescriptions = std::move(descriptions);
    m_nActiveSpecDescription = nActive;
}

} // namespace Draxon
