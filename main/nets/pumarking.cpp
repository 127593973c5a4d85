// A node's marking taken from the channel addresses of the symbol clamps its lines end at.

#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/linecontainer.h"
#include "main/lines/lwire.h"
#include "main/lines/pcontainer.h"
#include "main/nets/pu.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/ugoe3.h"

namespace {

constexpr std::int32_t kMarkingFromAddressSetting = 28;

} // namespace

QString CPU::GetMarkingFromSheet(const CSheetBase& sheet, bool& bFound, std::uint32_t* pSymbolID)
{
    bFound = false;
    CProject* pProject = GetProject();
    if (!pProject || pProject->GetSettings().GetIntSetting(kMarkingFromAddressSetting) == 0)
        return {};
    const CLineBaseContainer* pLines =
        pProject->GetLineContainers().Find(CLContainer::kContainerKind);
    if (!pLines)
        return {};
    std::vector<CLineBase*> own;
    for (const auto& pLine : pLines->GetItems())
        if (CarriesOnFirstWire(*pLine))
            own.push_back(pLine.get());
    return GetMarkingFromSheet(sheet, own, bFound, pSymbolID);
}

bool CPU::CarriesOnFirstWire(const CLineBase& line) const
{
    const auto& wires = line.GetWires();
    return !wires.empty() && wires.front()->m_pPU && wires.front()->m_pPU->GetID() == GetID();
}

QString CPU::GetMarkingFromSheet(const CSheetBase& sheet, const std::vector<CLineBase*>& lines,
                                 bool& bFound, std::uint32_t* pSymbolID)
{
    bFound = false;
    CProject* pProject = GetProject();
    if (!pProject || pProject->GetSettings().GetIntSetting(kMarkingFromAddressSetting) == 0)
        return {};
    const CPContainer& points = pProject->GetPContainer();
    QString sTaken;
    for (CLineBase* pLine : lines) {
        pLine->GetWires().front()->m_bChanged = true;
        const CGraphSheet* pSheet = pLine->GetSheet();
        if (!pSheet || !pSheet->IsSameSheet(sheet))
            continue;
        for (const CDPoint& end : {pLine->GetStart(), pLine->GetEnd()}) {
            const QString sAddress = points.GetClampChannelAddressAt(end, &sheet);
            if (sAddress.isEmpty())
                continue;
            if (!bFound) {
                sTaken = sAddress;
                bFound = true;
            } else if (sAddress != sTaken) {
                bFound = false;
                return {};
            }
            if (pSymbolID)
                if (const auto clamp = points.GetSymbolClampAt(&sheet, end))
                    *pSymbolID = clamp->pSymbol->GetID();
        }
    }
    return sTaken;
}
