#include "main/placement/editors/jumpereditor.h"

#include "main/symbols/jumper.h"
#include "main/symbols/jumpercontainer.h"

CUGOBase* CJumperEditor::GetUGO() const
{
    return m_pJumper;
}

// The jumper's end points and connection points are made from its placement, so reading the
// placement brings them along.
HRESULT CJumperEditor::ReadFromHost(std::int32_t nReference)
{
    return ReadObjectFromHost(Document(), nReference);
}

HRESULT CJumperEditor::ReadPlacementFromHost(std::int32_t nReference)
{
    m_pJumper->UpdatePlacement(Document(), HostReference(nReference));
    m_pJumper->UpdateGeometry();
    return S_OK;
}

HRESULT CJumperEditor::DeleteFromModel()
{
    ReleaseClampPoints(1, true);
    if (CJumperContainer* pOwner = m_pJumper->GetOwner(); pOwner && !pOwner->IsEmpty())
        if (const auto pos = pOwner->FindPos(m_pJumper->GetID()); pos != pOwner->end())
            pOwner->Erase(pos);
    return S_OK;
}
