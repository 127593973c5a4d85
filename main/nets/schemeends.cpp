// The ends of a node that still lack a wire of the node, gathered from its lines' points.

#include "main/enclosures/ecomponents.h"
#include "main/lines/lineconnection.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pluginconnection.h"
#include "main/nets/conpoint.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/symbols/ugoonsheet.h"
#include "main/terminals/clampcontainer.h"

using CCOT = CRealConnectionBase::CCOT;

namespace {

constexpr std::int32_t kReserveKind = 1;

} // namespace

int CRCContainer::CollectPUEndsFromScheme(const std::vector<CLineConnection*>& points,
                                          const CPU& node,
                                          std::vector<CSchemeApparatusEnd>& apparatus,
                                          std::vector<CCOT>& terminal,
                                          std::vector<CTerminalTableRef>* /*pTableRefs*/)
{
    if (!m_pProject)
        return 0;
    const std::size_t nOldApparatus = apparatus.size();
    const std::size_t nOldTerminal = terminal.size();
    CClampContainer& clamps = m_pProject->GetClampContainer();

    // The named clamps of a placed symbol's part that carry no wire of the node.
    const auto addSymbolClamps = [&](const CUGOBase* pBase, std::int32_t nClamp,
                                     const QStringList* pNames) {
        const auto* pSymbol = dynamic_cast<const CUGOOnSheet*>(pBase);
        CApparatus* pApparatus = pSymbol ? pSymbol->GetApparatus() : nullptr;
        if (!pApparatus || !m_pProject->GetEComponents().FindApparatusSurface(pApparatus))
            return;
        CPart* pPart = pSymbol->FindClampPart(nClamp);
        if (!pPart)
            return;
        const QStringList names = pNames ? *pNames : pSymbol->GetClampNames(nClamp);
        for (const QString& sName : names) {
            std::vector<CRealConnectionBase*> wires;
            CollectConnectionsAtApparatusClamp(*pPart, sName, wires);
            const bool bWired = std::any_of(wires.begin(), wires.end(), [&](const auto* p) {
                return p->GetPU() && p->GetPU()->GetID() == node.GetID();
            });
            if (!bWired)
                apparatus.push_back({pSymbol->IsSinglePotential() ? 1 : 0, CCOA(pPart, sName)});
        }
    };

    for (CLineConnection* pItem : points) {
        const auto* pPoint = dynamic_cast<const CConPoint*>(pItem);
        if (!pPoint)
            continue;
        const QStringList names = pPoint->GetClampNamesOfPU(node.GetID());
        addSymbolClamps(pPoint->GetSymbol(), pPoint->GetClampNumber(), &names);
        if (const CPlugInConnection* pPlugIn = pPoint->GetPlugInConnection())
            for (const CPlugInConnection::CClampRef& ref : pPlugIn->GetClampRefs())
                addSymbolClamps(ref.pSymbol, ref.nClamp, nullptr);
        if (const CUGOClamp* pClampSymbol = pPoint->GetClampObject()) {
            CPU* pSymbolNode = m_pProject->GetPContainer().GetPUOfUGOClamp(pClampSymbol);
            for (CClamp* pClamp : clamps.GetClampsOfPU(pSymbolNode, -1)) {
                std::vector<CRealConnectionBase*> wires;
                if (CollectConnectionsAtTerminalClamp(*pClamp, wires) > 0 ||
                    IsGroupConnected(*pClamp))
                    continue;
                const CCOT end(pClamp, clamps.GetFreeSide(*pClamp) == 2 ? 1 : 0);
                if (std::none_of(terminal.begin(), terminal.end(),
                                 [&](const CCOT& e) { return e.Equals(end); }))
                    terminal.push_back(end);
            }
        }
    }

    // Reserve clamps of the node join the group of its clamps.
    if (apparatus.empty() && terminal.empty()) {
        const CClampContainer::ClampList nodeClamps = clamps.GetClampsOfPU(&node, -1);
        const auto it = std::find_if(nodeClamps.begin(), nodeClamps.end(),
                                     [](const CClamp* p) { return p->GetKind() != kReserveKind; });
        if (it != nodeClamps.end()) {
            const std::uint32_t nGroup = (*it)->GetGroup();
            for (CClamp* pClamp : nodeClamps)
                if (pClamp->GetKind() == kReserveKind) {
                    pClamp->SetKind(0);
                    pClamp->SetGroup(nGroup);
                }
        }
    }
    return int(apparatus.size() - nOldApparatus + terminal.size() - nOldTerminal);
}
