// Clamps a net is routed through on a mounting surface: found with room, or made on a strip of
// the net's circuit there.

#include "main/enclosures/esurface.h"
#include "main/nets/pu.h"
#include "main/project/project.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/clampjoins.h"
#include "main/terminals/stripcreation.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"

namespace {

bool StandsOn(const CClamp& clamp, const CESurface* pSurface)
{
    const CTerminal* pStrip = clamp.GetTerminal();
    return pSurface && pStrip && pStrip->GetSurface() &&
           pStrip->GetSurface()->GetID() == pSurface->GetID();
}

} // namespace

CClamp* CClampContainer::FindClampWithFreeSide(const CESurface* pSurface, const CPU* pNode) const
{
    if (!pNode)
        return nullptr;
    ClampList list = GetPUClampsOnSurface(pSurface, pNode);
    SortClampsByNumber(list);
    for (CClamp* pClamp : list)
        if (GetFreeSide(*pClamp) != 0)
            return pClamp;
    return nullptr;
}

CClamp* CClampContainer::FindOrCreateClampOnSurface(const CESurface* pSurface, CPU* pNode,
                                                    bool bNoSearch, bool* pCreated)
{
    return ::FindOrCreateClampOnSurface(*this, pSurface, pNode, bNoSearch, pCreated, nullptr);
}

CClamp* CClampContainer::GetStripClampForPUOnSurface(CPU* pNode, const CESurface* pSurface,
                                                     std::int32_t nKind, ClampList* pCandidates)
{
    if (!pNode || !pSurface || !pSurface->GetBox() || !pSurface->m_bTerminals)
        return nullptr;
    const auto giveToNode = [&](CClamp* pClamp) {
        pClamp->SetKind(0);
        pClamp->SetGroup(GetGroupForPU(pNode));
        pClamp->SetPU(pNode);
        return pClamp;
    };

    if (pCandidates)
        for (auto it = pCandidates->begin(); it != pCandidates->end(); ++it) {
            CClamp* pClamp = *it;
            if (!pClamp || !StandsOn(*pClamp, pSurface))
                continue;
            const bool bOwn = pClamp->GetPU() && pClamp->GetPU()->GetID() == pNode->GetID();
            if (bOwn ? GetFreeSide(*pClamp) >= 1 : pClamp->GetPU() == nullptr) {
                pCandidates->erase(it);
                return bOwn ? pClamp : giveToNode(pClamp);
            }
        }

    for (CTerminal* pStrip : pSurface->GetTerminalsByMark(pNode->GetFunctionalCircuit(), nKind)) {
        if (CClamp* pClamp = pStrip->FindClampWithRoom(pNode, 0, 2)) {
            if (GetFreeSide(*pClamp) != 0)
                return pClamp;
            if (CanExtendStrip(*pStrip))
                if (CClamp* pAdded = AddClampToStrip(*pClamp, nullptr, -1, false))
                    return pAdded;
        }
        const std::vector<CClamp*> free = pStrip->GetFreeClamps();
        if (!free.empty())
            return giveToNode(free.front());
        if (pStrip->CanInsertClamp(false) > 0)
            return CreateStripClampForPU(pStrip, pNode);
    }
    // No strip can serve: a new one, of the terminal or the connector kind.
    if (!m_pProject)
        return nullptr;
    CTerminalContainer& strips = m_pProject->GetTerminalContainer();
    CTerminal* pStrip = CreateStrip(
        strips, const_cast<CESurface*>(pSurface),
        GenerateStripMark(strips, nKind == 1 ? QStringLiteral("X%d") : QStringLiteral("XT%d")),
        true);
    if (!pStrip)
        return nullptr;
    pStrip->SetConnector(nKind);
    return CreateStripClampForPU(pStrip, pNode);
}
