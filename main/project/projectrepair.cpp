// Repairs of a project just read: links of connection points at symbol clamps to lines, clamp
// symbols and line ends that lie elsewhere, lines that shrank to nothing, points left with
// nothing, and bus texts of nets without a bus line.

#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/lwire.h"
#include "main/lines/pcontainer.h"
#include "main/lines/specsymbwithpoint.h"
#include "main/nets/conpoint.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/ugobase.h"
#include "main/terminals/ugoclamp.h"

#include <unordered_set>

namespace {

constexpr std::int32_t kBusLineKind = 4;

} // namespace

void CProject::RepairAfterLoad()
{
    std::unordered_set<const CLineConnection*> repaired;
    for (const auto& pItem : m_P.GetItems()) {
        auto* pPoint = dynamic_cast<CConPoint*>(pItem.get());
        const CUGOBase* pSymbol = pPoint ? pPoint->GetSymbol() : nullptr;
        if (!pSymbol)
            continue;
        repaired.insert(pPoint);
        const CGraphSheet* pSymbolSheet = pSymbol->GetSheet();
        const auto elsewhere = [pSymbolSheet](const CGraphSheet* pSheet) {
            return !pSheet || !pSymbolSheet || !pSheet->IsSameSheet(*pSymbolSheet);
        };
        if (const CUGOClamp* pClamp = pPoint->GetClampObject();
            pClamp && elsewhere(pClamp->GetSheet()))
            pPoint->SetClampObject(nullptr);
        if (const CSpecSymbWithPoint* pEnd = pPoint->GetSpecialSymbol();
            pEnd && elsewhere(pEnd->GetSheet()))
            pPoint->SetSpecialSymbol(nullptr);
        const std::vector<CLineBase*> lines = pPoint->GetLines();
        for (CLineBase* pLine : lines) {
            const CGraphSheet* pSheet = pLine->GetSheet();
            if (elsewhere(pSheet)) {
                pPoint->RemoveLine(pLine);
                continue;
            }
            if (pLine->IsAwayFromAnEnd(pLine->GetPoint()))
                continue;
            // A line that shrank to its own point goes; its drawing with it.
            if (CGraphSheet* pLineSheet = pLine->GetSheet())
                pLineSheet->RegisterObject(std::int32_t(pLine->GetID()), pLine->GetKind(), 0);
            pPoint->RemoveLine(pLine);
            m_L.RemoveLine(pLine->GetID());
        }
    }
    m_P.EraseIf([&](const CLineConnection& end) {
        return repaired.contains(&end) && static_cast<const CConPoint&>(end).IsEmpty();
    });

    std::unordered_set<std::uint32_t> onBus;
    for (const auto& pLine : m_L.GetItems())
        if (pLine->GetLineKind() == kBusLineKind)
            for (const auto& pWire : pLine->GetWires())
                if (pWire->m_pPU)
                    onBus.insert(pWire->m_pPU->GetID());
    for (CPU* pNode : m_PU.GetAllPUs())
        if (!pNode->GetBusName().isEmpty() && !onBus.contains(pNode->GetID()))
            pNode->SetBusName(QString());
}
