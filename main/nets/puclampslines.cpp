// What a net holds beyond its wires: its clamps and its lines on a sheet.

#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/linebasecontainer.h"
#include "main/lines/linecontainer.h"
#include "main/lines/lwire.h"
#include "main/nets/pu.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/terminals/clampcontainer.h"

std::vector<CClamp*> CPU::GetClamps() const
{
    std::vector<CClamp*> clamps;
    CProject* pProject = GetProject();
    if (!pProject)
        return clamps;
    for (CClamp* pClamp : pProject->GetClampContainer().GetAllClamps())
        if (!pClamp->IsInTransfer() && pClamp->GetPU() && pClamp->GetPU()->GetID() == GetID())
            clamps.push_back(pClamp);
    return clamps;
}

int CPU::CountLinesOnSheet(const CSheetBase& sheet) const
{
    CProject* pProject = GetProject();
    const CLineBaseContainer* pLines =
        pProject ? pProject->GetLineContainers().Find(CLContainer::kContainerKind) : nullptr;
    if (!pLines)
        return 0;
    int nCount = 0;
    for (const auto& pLine : pLines->GetItems()) {
        const auto& wires = pLine->GetWires();
        const CGraphSheet* pSheet = pLine->GetSheet();
        if (!wires.empty() && wires.front()->m_pPU && wires.front()->m_pPU->GetID() == GetID() &&
            pSheet && pSheet->GetID() == sheet.GetID())
            ++nCount;
    }
    return nCount;
}
