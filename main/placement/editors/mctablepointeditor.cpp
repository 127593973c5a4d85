#include "main/placement/editors/mctablepointeditor.h"

#include "main/entry/host/cda.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/mctablepoint.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "platform/draxon/iapplication.h"

namespace {

Draxon::IDocument* ActiveDocument()
{
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    return pApp ? pApp->ActiveDocument() : nullptr;
}

} // namespace

CMacroObject* CMCTablePointEditor::GetEditedObject() const
{
    return m_pTable;
}

HRESULT CMCTablePointEditor::ReadFromHost(std::int32_t nReference)
{
    m_pTable->SyncFromHost(ActiveDocument(), HostReference(nReference));
    return S_OK;
}

HRESULT CMCTablePointEditor::ReadPlacementFromHost(std::int32_t nReference)
{
    m_pTable->UpdatePlacement(ActiveDocument(), HostReference(nReference));
    return S_OK;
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
    CDPoint at = pNode->GetPosition();
    CPointQuery query;
    InitPointQuery(query, pNode->GetSheet(), &at, false, nullptr, false, false, false, false,
                   false);
    points.FindAtPoint(query);
    CConPoint* pPoint = query.pFoundPoint;
    FreePointQuery(query);
    if (pPoint)
        points.DeleteTablePoint(ActiveDocument(), pPoint);
    return S_OK;
}
