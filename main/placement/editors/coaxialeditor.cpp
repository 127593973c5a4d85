#include "main/placement/editors/coaxialeditor.h"

#include "main/items/coaxial.h"
#include "main/items/coaxialcontainer.h"

CMacroObject* CCoaxialEditor::GetEditedObject() const
{
    return m_pSymbol;
}

HRESULT CCoaxialEditor::ReadFromHost(std::int32_t nReference)
{
    return ReadObjectFromHost(ActiveDocument(), nReference);
}

HRESULT CCoaxialEditor::ReadPlacementFromHost(std::int32_t nReference)
{
    return ReadObjectPlacementFromHost(ActiveDocument(), nReference);
}

HRESULT CCoaxialEditor::DeleteFromModel()
{
    CCoaxialContainer* pOwner = m_pSymbol->GetOwner();
    return pOwner && pOwner->Remove(m_pSymbol->GetID()) ? S_OK : E_FAIL;
}
