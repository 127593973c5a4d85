#include "main/placement/editors/groupcabeleditor.h"

#include "main/lines/pcontainer.h"
#include "main/placement/editors/pointattach.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/gccontainer.h"
#include "main/symbols/groupcabel.h"

CMacroObject* CGroupCabelEditor::GetEditedObject() const
{
    return m_pSymbol;
}

HRESULT CGroupCabelEditor::ReadPlacementFromHost(std::int32_t nReference)
{
    return ReadObjectPlacementFromHost(ActiveDocument(), nReference);
}

HRESULT CGroupCabelEditor::CompleteEdit(std::int32_t /*nMode*/)
{
    if (!RebuildDrawing(*m_pSymbol) || m_pSymbol->GetMarkKind() != CGroupCabel::kScreen ||
        m_pSymbol->GetClampPoints().empty())
        return S_OK;
    const CDPointID& point = m_pSymbol->GetClampPoints().back();
    AttachSymbolPoint(ActiveDocument(), *m_pSymbol, std::int32_t(point.id),
                      m_pSymbol->ToSheet(point.point), false);
    return S_OK;
}

HRESULT CGroupCabelEditor::DeleteFromModel()
{
    CProject* pProject = m_pSymbol->GetSheet() ? m_pSymbol->GetSheet()->GetProject() : nullptr;
    if (pProject && m_pSymbol->GetMarkKind() == CGroupCabel::kScreen &&
        !m_pSymbol->GetClampPoints().empty() &&
        pProject->GetPContainer().FindConPointOfObject(
            m_pSymbol, std::int32_t(m_pSymbol->GetClampPoints().back().id)))
        pProject->GetPContainer().DetachPointsFromSymbol(m_pSymbol);
    m_pSymbol->UpdateSubObjects();
    if (CGCContainer* pOwner = m_pSymbol->GetOwner())
        pOwner->RemoveByID(m_pSymbol->GetID());
    return S_OK;
}
