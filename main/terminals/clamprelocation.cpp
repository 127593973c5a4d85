// Exchanging clamps within a strip, the clean-up test of a clamp, and the clamp types that a
// node's functional circuit calls for.

#include "main/terminals/clampcontainer.h"

#include "main/items/adcontainer.h"
#include "main/items/appdescription.h"
#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/project/projectsettings.h"
#include "main/terminals/clampjoins.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/ugoclamp.h"
#include "main/terminals/ugoclampcontainer.h"
#include "main/terminals/ugoclampview.h"

#include <algorithm>

namespace {

bool HasWiresAt(CRCContainer& wires, const CClamp& clamp)
{
    for (std::uint8_t nSide : {CClamp::kInputSide, CClamp::kOutputSide})
        if (!wires.GetATConnectionsAtClampSide(clamp, nSide).empty() ||
            !wires.GetTTConnectionsAtClampSide(clamp, nSide).empty())
            return true;
    return false;
}

// Whether the node's trace, walked from the end, closes a loop.
bool LoopsFrom(CRCContainer& wires, const CPU& node, const CRealConnectionBase::CCOT& end)
{
    CTracePath path;
    QString sClamp;
    return wires.GetTracePath(node, nullptr, path, 0, nullptr, sClamp, end.GetClamp(),
                              end.GetSide());
}

bool LoopsFrom(CRCContainer& wires, const CPU& node, const CRealConnectionBase::CCOA& end)
{
    CTracePath path;
    QString sClamp = end.GetClampName();
    return wires.GetTracePath(node, nullptr, path, 1, end.GetPart(), sClamp, nullptr, 0);
}

bool TraceComplete(CRCContainer& wires, const CPU& node)
{
    CTracePath path;
    QString sClamp;
    return wires.CheckTraceComplete(node, nullptr, path, -1, nullptr, sClamp, nullptr, 0, nullptr,
                                    true) == 1;
}

// A wire at the target that closes a loop goes; it comes back when the trace is then broken.
// A wire already gone is not tested again, and what went for good is never added back.
template <class T, class Test>
void PruneWire(CRCContainer& wires, const CPU& node, std::uint32_t nID, Test loops)
{
    const T* pWire = nullptr;
    if constexpr (std::is_same_v<T, CRealConnectionAT>)
        pWire = wires.FindAT(nID);
    else
        pWire = wires.FindTT(nID);
    if (!pWire || !loops())
        return;
    const T copy = *pWire;
    wires.RemoveWire(*pWire, false);
    if (!TraceComplete(wires, node)) {
        // Back as it was: marked manual while added, so that it keeps its cable and core.
        T back = copy;
        back.SetManual(true);
        CRealConnectionBase* pBack = nullptr;
        if constexpr (std::is_same_v<T, CRealConnectionAT>)
            pBack = wires.AddAT(back);
        else
            pBack = wires.AddTT(back);
        if (pBack) {
            pBack->SetManual(copy.IsManual());
            pBack->SetID(copy.GetID());
        }
        return;
    }
    T released = copy;
    wires.ReleaseCableCore(released);
}

void PruneLoopsAt(CRCContainer& wires, const CPU& node, const CClamp& target)
{
    std::vector<std::pair<std::uint32_t, CRealConnectionBase::CCOA>> at;
    for (std::uint8_t nSide : {CClamp::kInputSide, CClamp::kOutputSide})
        for (const CRealConnectionAT* p : wires.GetATConnectionsAtClampSide(target, nSide))
            at.emplace_back(p->GetID(), p->GetEnd1());
    if (!at.empty()) {
        for (const auto& [nID, end] : at)
            PruneWire<CRealConnectionAT>(wires, node, nID,
                                         [&] { return LoopsFrom(wires, node, end); });
        return;
    }
    struct CTT
    {
        std::uint32_t nID;
        CRealConnectionBase::CCOT end1;
        CRealConnectionBase::CCOT end2;
    };
    std::vector<CTT> tt;
    for (std::uint8_t nSide : {CClamp::kInputSide, CClamp::kOutputSide})
        for (const CRealConnectionTT* p : wires.GetTTConnectionsAtClampSide(target, nSide))
            tt.push_back({p->GetID(), p->GetEnd1(), p->GetEnd2()});
    for (const CTT& w : tt) {
        PruneWire<CRealConnectionTT>(wires, node, w.nID,
                                     [&] { return LoopsFrom(wires, node, w.end1); });
        PruneWire<CRealConnectionTT>(wires, node, w.nID,
                                     [&] { return LoopsFrom(wires, node, w.end2); });
    }
}

// A symbol whose label shows the moved clamp alone in one item shows the target instead.
void RepointSymbols(CProject& project, const CPU& node, std::uint32_t nOld, std::uint32_t nNew)
{
    for (CUGOClamp* pSymbol : project.GetUGOClampContainer().GetUGOClampsOfPU(&node)) {
        if (pSymbol->m_bSuppressed)
            continue;
        const CUGOClampView::Items& items = pSymbol->GetView().GetItems();
        if (items.size() != 1 || !items.front()->HoldsClamp(nOld))
            continue;
        std::vector<std::uint32_t>& ids = items.front()->m_lstClampIDs;
        std::replace(ids.begin(), ids.end(), nOld, nNew);
    }
}

// The target's clamp type: none on a strip of a catalogue type (whose type makes the clamps);
// else as the settings of the net's circuit have it: none without a setting, the loaded type of
// the setting, or the copied one while that type is not loaded.
void ApplyCircuitClampType(CProject& project, const CPU* pNode, CClamp& target)
{
    const CTerminal* pStrip = target.GetTerminal();
    if (pStrip && pStrip->GetDescription() && pStrip->GetDescription()->m_nKind != -1) {
        target.SetDescription(nullptr);
        return;
    }
    const QString sCircuit = pNode ? pNode->GetFunctionalCircuit() : QString();
    if (sCircuit.isEmpty() || sCircuit == QStringLiteral(" "))
        return;
    const CFunctionalCircuit* pCircuit = project.GetSettings().FindPotentialNodeSettings(sCircuit);
    if (!pCircuit || pCircuit->m_terminalGUID.isNull()) {
        target.SetDescription(nullptr);
        return;
    }
    if (CAppDescription* pType = project.GetADContainer().Find(pCircuit->m_terminalGUID))
        target.SetDescription(pType);
}

bool IsFreeClamp(const CClamp& clamp)
{
    return clamp.GetKind() == 1 && !clamp.GetPU();
}

} // namespace

CClampContainer::ClampList CClampContainer::SwapClampAttributes(CTerminal* pStrip, CClamp* pA,
                                                                CClamp* pB, bool bSwapDescription)
{
    if (!pA || !pB || pA == pB)
        return pStrip ? GetClampsOfOwner(pStrip->GetID(), true) : ClampList();
    CRCContainer* pWires = Connections(nullptr);
    // A node's clamp that changes places with a free one takes its wires along.
    std::vector<std::uint32_t> atIDs;
    std::vector<std::uint32_t> ttIDs;
    const bool bRelink =
        ((IsFreeClamp(*pA) && pB->GetKind() == 0) || (IsFreeClamp(*pB) && pA->GetKind() == 0)) &&
        pWires;
    if (bRelink) {
        const CClamp& used = pA->GetKind() == 0 ? *pA : *pB;
        for (std::uint8_t nSide : {CClamp::kInputSide, CClamp::kOutputSide}) {
            for (const CRealConnectionAT* pAT : pWires->GetATConnectionsAtClampSide(used, nSide))
                atIDs.push_back(pAT->GetID());
            for (const CRealConnectionTT* pTT : pWires->GetTTConnectionsAtClampSide(used, nSide))
                ttIDs.push_back(pTT->GetID());
        }
    }
    {
        const CClamp copyA(*pA);
        pA->Assign(*pB);
        pB->Assign(copyA);
    }
    if (bSwapDescription)
        pA->SwapDescription(*pB);
    // The clamps exchanged their identifiers too.
    Reindex(*pA);
    Reindex(*pB);
    if (bRelink) {
        RelinkATConnections(atIDs, pA, pB);
        RelinkTTConnections(ttIDs, pA, pB);
    }
    return pStrip ? GetClampsOfOwner(pStrip->GetID(), true) : ClampList();
}

bool CClampContainer::IsRemovableClamp(const CClamp& clamp, CRCContainer* pConnections)
{
    CRCContainer* pWires = Connections(pConnections);
    if (!pWires)
        return false;
    for (const CClamp* pOther : GetClampsOfSameGroup(clamp))
        if (HasWiresAt(*pWires, *pOther))
            return false;
    // A clamp the user made stays while it has no node or its node shows clamp symbols.
    if (clamp.IsUserDefined() &&
        (!clamp.GetPU() ||
         (m_pProject &&
          !m_pProject->GetUGOClampContainer().GetUGOClampsOfPU(clamp.GetPU()).empty())))
        return false;
    return clamp.GetKind() == 0 && !HasWiresAt(*pWires, clamp);
}

CClamp* CClampContainer::MoveClamp(CClamp* pClamp, CClamp* pTarget, bool bJoin)
{
    CRCContainer* pWires = Connections(nullptr);
    if (!pClamp || !pWires || !pClamp->GetTerminal())
        return nullptr;
    CTerminal* pOldStrip = pClamp->GetTerminal();
    CPU* pNode = pClamp->GetPU();
    const std::uint32_t nOldID = pClamp->GetID();
    // The strip's drawn tables are drawn anew from what it keeps.
    pOldStrip->SetAllTablesModified();
    pOldStrip->RefreshTablesOnActiveSheet();
    int nChoice = -1;
    std::uint32_t nGroup = 0;
    if (!pTarget) {
        pTarget = ::FindOrCreateClampOnSurface(*this, pOldStrip->GetSurface(), pNode, true, nullptr,
                                               &nChoice);
        if (!pTarget)
            return nullptr;
        nGroup = pTarget->GetGroup();
    } else {
        nGroup = GetGroupForPU(pTarget->GetPU());
    }
    CTerminal* pNewStrip = pTarget->GetTerminal();

    pTarget->SetName(pClamp->GetName());
    pTarget->CopyAttributes(*pClamp);
    pTarget->SetUserDefined(pClamp->IsUserDefined());
    pTarget->SetGroup(nGroup);
    if (pNewStrip)
        for (const CClamp* pOther : GetClampsOfOwner(pNewStrip->GetID(), false))
            if (pOther != pTarget && pOther->GetPU() && pOther->GetPU() == pTarget->GetPU()) {
                pTarget->SetGroup(pOther->GetGroup());
                break;
            }
    if (m_pProject)
        ApplyCircuitClampType(*m_pProject, pNode, *pTarget);
    if (pNode && m_pProject) {
        RepointSymbols(*m_pProject, *pNode, pClamp->GetID(), pTarget->GetID());
    }

    if (pNode) {
        for (std::uint8_t nSide : {CClamp::kInputSide, CClamp::kOutputSide})
            for (CRealConnectionAT* pAT : pWires->GetATConnectionsAtClampSide(*pClamp, nSide)) {
                const CRealConnectionBase::CCOA a = pAT->GetEnd1();
                pWires->SetATEnds(pAT->GetID(), a.GetPart(), a.GetClampName(), pTarget, nSide);
            }
        for (std::uint8_t nSide : {CClamp::kInputSide, CClamp::kOutputSide})
            for (CRealConnectionTT* pTT : pWires->GetTTConnectionsAtClampSide(*pClamp, nSide)) {
                const bool bFirst = pTT->GetEnd1().GetClampID() == pClamp->GetID();
                const CRealConnectionBase::CCOT far = bFirst ? pTT->GetEnd2() : pTT->GetEnd1();
                const std::uint32_t nID = pTT->GetID();
                if (far.GetClamp() && far.GetClamp()->GetTerminal() == pNewStrip) {
                    pWires->DeleteConnection(nID);
                    continue;
                }
                if (bFirst)
                    pWires->SetTTEnds(nID, pTarget, nSide, far.GetClamp(), far.GetSide());
                else
                    pWires->SetTTEnds(nID, far.GetClamp(), far.GetSide(), pTarget, nSide);
                if (LoopsFrom(*pWires, *pNode, far))
                    pWires->DeleteConnection(nID);
            }
    }
    // Whatever is still wired at the old clamp is wired anew without it.
    if (pNode && HasWiresAt(*pWires, *pClamp))
        ::RerouteClampAcrossBoxes(*this, *pClamp, pWires);
    // The moved clamp, unless the re-route let it go, is on its way out: nothing that follows
    // joins the clamps that replace it to it.
    CClamp* pLeaving = FindClamp(nOldID);
    const bool bInTransfer = pLeaving && pLeaving->IsInTransfer();
    if (pLeaving)
        pLeaving->SetInTransfer(true);
    if (bJoin)
        ::ConnectClampWithSiblings(*this, *pTarget);
    if (pNode)
        PruneLoopsAt(*pWires, *pNode, *pTarget);

    if (nChoice == 2 && pNewStrip && m_pProject) {
        std::vector<CClamp*> others;
        for (CClamp* pOther : GetClampsOfPUNameOnSurface(pNewStrip->GetSurface(), pNode))
            if (pOther != pTarget && pOther->GetID() != nOldID &&
                pOther->GetTerminal() != pNewStrip)
                others.push_back(pOther);
        if (!others.empty())
            m_pProject->GetTerminalContainer().MoveClamps(others, pNewStrip);
    }
    if (CClamp* pLeft = FindClamp(nOldID))
        pLeft->SetInTransfer(bInTransfer);

    ClampList old = GetClampsOfOwner(pOldStrip->GetID(), true);
    for (CClamp* pOld : old)
        if (!pOld->IsUserDefined() && !HasWiresAt(*pWires, *pOld))
            ReleaseClamp(pOld, nullptr, true, false);
    return pTarget;
}

void CClampContainer::SetPUClampType(CPU* pNode, CCommonItemDescription* pDescription)
{
    SetDescriptionForPU(pNode, pDescription);
}
