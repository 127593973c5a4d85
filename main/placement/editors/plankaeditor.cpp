#include "main/placement/editors/plankaeditor.h"

#include "main/lines/pcontainer.h"
#include "main/placement/editors/pointattach.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/planka.h"
#include "main/symbols/plankacontainer.h"

CMacroObject* CPlankaEditor::GetEditedObject() const
{
    return m_pSymbol;
}

HRESULT CPlankaEditor::ReadPlacementFromHost(std::int32_t nReference)
{
    return ReadObjectPlacementFromHost(ActiveDocument(), nReference);
}

HRESULT CPlankaEditor::CompleteEdit(std::int32_t /*nMode*/)
{
    if (!RebuildDrawing(*m_pSymbol))
        return S_OK;
    const std::unique_ptr<CUGOPointsBase> pCollector = m_pSymbol->CreatePointCollector();
    if (!pCollector)
        return S_OK;
    std::vector<CDPointID> points;
    pCollector->GetPoints(points, 3);
    for (const CDPointID& point : points)
        AttachSymbolPoint(ActiveDocument(), *m_pSymbol, std::int32_t(point.id), point.point, true);
    return S_OK;
}

HRESULT CPlankaEditor::DeleteFromModel()
{
    if (CProject* pProject = m_pSymbol->GetSheet() ? m_pSymbol->GetSheet()->GetProject() : nullptr;
        pProject && !pProject->GetPContainer().GetPointsOfSymbol(m_pSymbol).empty())
        pProject->GetPContainer().DetachPointsFromSymbol(m_pSymbol);
    if (CPlankaContainer* pOwner = m_pSymbol->GetOwner())
        pOwner->DeleteByID(m_pSymbol->GetID());
    return S_OK;
}
