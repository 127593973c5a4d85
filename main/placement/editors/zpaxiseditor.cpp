#include "main/placement/editors/zpaxiseditor.h"

#include "main/enclosures/ecomponents.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/zpaxis.h"

CMacroObject* CZPAxisEditor::GetEditedObject() const
{
    return m_pAxis;
}

HRESULT CZPAxisEditor::ReadFromHost(std::int32_t /*nReference*/)
{
    return ReadObjectFromHost(ActiveDocument(), kOwnReference);
}

HRESULT CZPAxisEditor::ReadPlacementFromHost(std::int32_t /*nReference*/)
{
    return ReadObjectPlacementFromHost(ActiveDocument(), kOwnReference);
}

HRESULT CZPAxisEditor::DeleteFromModel()
{
    CProject* pProject = m_pAxis->GetSheet() ? m_pAxis->GetSheet()->GetProject() : nullptr;
    if (pProject)
        pProject->GetEComponents().DeleteAxis(ActiveDocument(), m_pAxis->GetID(), false);
    return S_OK;
}
