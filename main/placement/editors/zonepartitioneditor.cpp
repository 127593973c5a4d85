#include "main/placement/editors/zonepartitioneditor.h"

#include "main/enclosures/ecomponents.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/zonepartition.h"

CMacroObject* CZonePartitionEditor::GetEditedObject() const
{
    return m_pPartition;
}

HRESULT CZonePartitionEditor::ReadFromHost(std::int32_t /*nReference*/)
{
    return ReadObjectFromHost(ActiveDocument(), kOwnReference);
}

HRESULT CZonePartitionEditor::ReadPlacementFromHost(std::int32_t /*nReference*/)
{
    return ReadObjectPlacementFromHost(ActiveDocument(), kOwnReference);
}

HRESULT CZonePartitionEditor::DeleteFromModel()
{
    CProject* pProject =
        m_pPartition->GetSheet() ? m_pPartition->GetSheet()->GetProject() : nullptr;
    if (pProject)
        pProject->GetEComponents().DeletePartition(ActiveDocument(), m_pPartition->GetID(), false);
    return S_OK;
}
