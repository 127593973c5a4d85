// What a strip answers about its clamps and its place among the enclosures. The clamps are the
// project's clamp container's; the strip finds them by its id.

#include "main/terminals/terminal.h"

#include "main/enclosures/esurface.h"
#include "main/entry/host/cda.h"
#include "main/items/apparatus.h"
#include "main/items/part.h"
#include "main/nets/pu.h"
#include "main/project/project.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "platform/win/messagebox.h"

#include <algorithm>

namespace {

bool SameSurface(const CESurface* pA, const CESurface* pB)
{
    return pA && pB && pA->GetID() == pB->GetID();
}

template <class Keep>
std::vector<CClamp*> Filtered(std::vector<CClamp*> clamps, Keep keep)
{
    std::erase_if(clamps, [&](const CClamp* pClamp) { return !keep(*pClamp); });
    return clamps;
}

// The strip's clamps that pass, in number order: only those are sorted.
template <class Keep>
std::vector<CClamp*> SortedFiltered(std::vector<CClamp*> clamps, Keep keep)
{
    clamps = Filtered(std::move(clamps), keep);
    SortClampsByNumber(clamps);
    return clamps;
}

} // namespace

bool CTerminal::IsApparatusOnSameSurface(const CRealConnectionBase::CCOA& end) const
{
    const CPart* pPart = end.GetPart();
    const CApparatus* pApparatus = pPart ? pPart->GetApparatus() : nullptr;
    const CApparatus* pRoot = pApparatus ? pApparatus->GetRootApparatus() : nullptr;
    return m_pSurface && pRoot && pRoot->GetSurface() &&
           pRoot->GetSurface()->GetID() == m_pSurface->GetID();
}

bool CTerminal::IsStripOnSameSurface(const CRealConnectionBase::CCOT& end) const
{
    const CClamp* pClamp = end.GetClamp();
    const CTerminal* pStrip = pClamp ? pClamp->GetTerminal() : nullptr;
    return pStrip && SameSurface(pStrip->GetSurface(), m_pSurface);
}

std::vector<CClamp*> CTerminal::GetClampsSorted(bool bSorted) const
{
    CProject* pProject = GetProject();
    return pProject ? pProject->GetClampContainer().GetClampsOfOwner(GetID(), bSorted)
                    : std::vector<CClamp*>();
}

std::vector<CClamp*> CTerminal::GetClampsOfPU(const CPU* pPU) const
{
    CProject* pProject = GetProject();
    if (!pPU || !pProject)
        return {};
    // The node's few clamps, not the whole strip.
    return Filtered(pProject->GetClampContainer().GetClampsOfPU(pPU),
                    [&](const CClamp& clamp) { return clamp.GetTerminal() == this; });
}

std::vector<CClamp*> CTerminal::GetFreeClamps() const
{
    CProject* pProject = GetProject();
    if (!pProject)
        return {};
    std::vector<CClamp*> free = pProject->GetClampContainer().GetFreeClampsOfOwner(GetID());
    SortClampsByNumber(free);
    return free;
}

std::vector<CClamp*> CTerminal::GetTypedClamps() const
{
    if (m_nTierCount == 1)
        return SortedFiltered(GetClampsSorted(false), [](const CClamp& clamp) {
            return clamp.GetDescription() != nullptr;
        });
    return Filtered(GetClampsSorted(false), [](const CClamp& clamp) {
        return clamp.GetDescription() != nullptr && clamp.GetTier() == 1;
    });
}

std::vector<CClamp*> CTerminal::GetClampsTerminal(const QString& sFZ) const
{
    // A clamp without a node, or on a node without a circuit, is on the blank circuit.
    return SortedFiltered(GetClampsSorted(false), [&](const CClamp& clamp) {
        const QString sCircuit = clamp.GetPU() ? clamp.GetPU()->GetFunctionalCircuit() : QString();
        return (sCircuit.isEmpty() ? ProjectSettings::kBlankCircuit : sCircuit) == sFZ;
    });
}

CClamp* CTerminal::FindClampWithRoom(const CPU* pPU, int nCount, int nSideChoice) const
{
    const auto room = [nSideChoice](const CClamp& clamp) {
        switch (nSideChoice) {
        case 0:
            return clamp.GetFreeConnectionCount(1);
        case 1:
            return clamp.GetFreeConnectionCount(0);
        case 2:
            return clamp.GetFreeConnectionCount(1) + clamp.GetFreeConnectionCount(0);
        default:
            return 0;
        }
    };
    for (CClamp* pClamp : GetClampsOfPU(pPU))
        if (room(*pClamp) >= nCount)
            return pClamp;
    return nullptr;
}

int CTerminal::CanInsertClamp(bool bMessage) const
{
    CProject* pProject = GetProject();
    const std::size_t nCount =
        pProject ? pProject->GetClampContainer().CountClampsOfOwner(GetID()) : 0;
    if (std::int64_t(nCount) < m_nClampLimit)
        return 1;
    if (bMessage)
        VXWin::CMessageBoxService::Show(
            QStringLiteral("Данный тип клеммника не содержит свободных клемм"),
            QStringLiteral("Предупреждение"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning, 0,
            GetDraxonMainWindow());
    return -1;
}
