#include "main/placement/editors/lcpugoeditor.h"

#include "main/lines/lcpugosimple.h"
#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"

#include <algorithm>

namespace {

CPContainer* PointsOf(const CLCPUGOSimple& symbol)
{
    CProject* pProject = symbol.GetSheet() ? symbol.GetSheet()->GetProject() : nullptr;
    return pProject ? &pProject->GetPContainer() : nullptr;
}

} // namespace

CConPoint* CLCPUGOEditor::PointOfSymbol() const
{
    CPContainer* pPoints = PointsOf(*m_pSymbol);
    CConPoint* pPoint =
        pPoints ? ConnectionPointAt(*pPoints, m_pSymbol->GetSheet(), m_pSymbol->GetPosition())
                : nullptr;
    return pPoint && pPoint->GetGraphic() == m_pSymbol ? pPoint : nullptr;
}

CMacroObject* CLCPUGOEditor::GetEditedObject() const
{
    return m_pSymbol;
}

bool CLCPUGOEditor::EverythingAtPointInTransfer() const
{
    const CConPoint* pPoint = PointOfSymbol();
    if (!pPoint)
        return false;
    if (pPoint->GetSymbol() && !pPoint->GetSymbol()->m_bEditing)
        return false;
    const std::vector<CLineBase*>& lines = pPoint->GetLines();
    return std::all_of(lines.begin(), lines.end(),
                       [](const CLineBase* pLine) { return pLine->m_bEditing; });
}

HRESULT CLCPUGOEditor::FollowHost(bool bWhole, std::int32_t nReference)
{
    if (!EverythingAtPointInTransfer()) {
        PutBack(0.0);
        return S_OK;
    }
    return bWhole ? ReadObjectFromHost(ActiveDocument(), nReference)
                  : ReadObjectPlacementFromHost(ActiveDocument(), nReference);
}

HRESULT CLCPUGOEditor::DeleteFromModel()
{
    CPContainer* pPoints = PointsOf(*m_pSymbol);
    return pPoints && pPoints->DeletePointSymbol(ActiveDocument(), m_pSymbol->GetID()) ? S_OK
                                                                                       : E_FAIL;
}

HRESULT CLCPUGOEditor::Revert()
{
    PutBack(0.0);
    return S_OK;
}

HRESULT CLCPUGOEditor::SetTransferFlag(std::int32_t nFlag)
{
    m_pSymbol->m_bEditing = nFlag != 0;
    if (nFlag != 0)
        return S_OK;
    if (PointOfSymbol()) {
        if (CPContainer* pPoints = PointsOf(*m_pSymbol))
            pPoints->DeleteUnneededPoint(ActiveDocument(), m_pSymbol->GetID());
    } else {
        m_pSymbol->DeleteFromSheet(ActiveDocument(), false);
    }
    return S_OK;
}
