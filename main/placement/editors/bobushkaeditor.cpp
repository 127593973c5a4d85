#include "main/placement/editors/bobushkaeditor.h"

#include "main/items/bobushkacontainer.h"
#include "main/lines/pcontainer.h"
#include "main/placement/editors/pointattach.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/bobushka.h"

CMacroObject* CBobushkaEditor::GetEditedObject() const
{
    return m_pSymbol;
}

HRESULT CBobushkaEditor::ReadPlacementFromHost(std::int32_t nReference)
{
    return ReadObjectPlacementFromHost(ActiveDocument(), nReference);
}

HRESULT CBobushkaEditor::CompleteEdit(std::int32_t /*nMode*/)
{
    if (!RebuildDrawing(*m_pSymbol) || m_pSymbol->GetClampPoints().empty())
        return S_OK;
    AttachSymbolPoint(ActiveDocument(), *m_pSymbol,
                      std::int32_t(m_pSymbol->GetClampPoints().back().id),
                      m_pSymbol->GetSheetCentre(), false);
    return S_OK;
}

HRESULT CBobushkaEditor::DeleteFromModel()
{
    CProject* pProject = m_pSymbol->GetSheet() ? m_pSymbol->GetSheet()->GetProject() : nullptr;
    if (pProject && !m_pSymbol->GetClampPoints().empty() &&
        pProject->GetPContainer().FindConPointOfObject(
            m_pSymbol, std::int32_t(m_pSymbol->GetClampPoints().back().id)))
        pProject->GetPContainer().DetachPointsFromSymbol(m_pSymbol);
    if (CBobushkaContainer* pOwner = m_pSymbol->GetOwner())
        if (const auto pos = pOwner->FindPos(m_pSymbol->GetID()); pos != pOwner->end())
            pOwner->Erase(pos);
    return S_OK;
}
