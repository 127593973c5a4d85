#include "main/placement/editors/mctablepointeditor.h"

#include "main/lines/lcpugosimple.h"
#include "main/lines/mctablepoint.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"

CMacroObject* CMCTablePointEditor::GetEditedObject() const
{
    return m_pTable;
}

HRESULT CMCTablePointEditor::ReadFromHost(std::int32_t nReference)
{
    return ReadObjectFromHost(ActiveDocument(), nReference);
}

HRESULT CMCTablePointEditor::ReadPlacementFromHost(std::int32_t nReference)
{
    return ReadObjectPlacementFromHost(ActiveDocument(), nReference);
}

HRESULT CMCTablePointEditor::CompleteEdit(std::int32_t /*nMode*/)
{
    RedrawObject();
    return S_OK;
}

HRESULT CMCTablePointEditor::DeleteFromModel()
{
    const CLCPUGOSimple* pNode = m_pTable->GetNodeSymbol();
    CProject* pProject = m_pTable->GetSheet() ? m_pTable->GetSheet()->GetProject() : nullptr;
    if (!pNode || !pProject)
        return S_OK;
    CPContainer& points = pProject->GetPContainer();
    if (CConPoint* pPoint = ConnectionPointAt(points, pNode->GetSheet(), pNode->GetPosition()))
        points.DeleteTablePoint(ActiveDocument(), pPoint);
    return S_OK;
}
