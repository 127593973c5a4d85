// The clamp container makes clamps in strips, hands them to nodes, swaps and releases them.

#include "main/terminals/clampcontainer.h"

#include "main/enclosures/esurface.h"
#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/terminallayouts.h"

#include <algorithm>
#include <set>

namespace {

// "Исключение клеммы из ПУ": 1 takes a released clamp out of the strip where the strip allows.
constexpr std::int32_t kExcludeClampSetting = 102;

// Forces the exclusion setting to 1 while a strip's clamps are released, and gives it back its
// value however the release ends.
class CExcludeClampGuard
{
public:
    explicit CExcludeClampGuard(CProject* pProject)
    {
        if (!pProject)
            return;
        m_pValues = &pProject->GetSettings().m_values;
        m_nSlot = m_pValues->FindIntSlot(kExcludeClampSetting);
        // Without a slot of its own the project reads the default, 1.
        if (m_nSlot >= 0) {
            m_nOld = m_pValues->GetIntValue(m_nSlot);
            if (m_nOld != 1)
                m_pValues->SetIntValue(m_nSlot, 1);
        }
    }
    ~CExcludeClampGuard()
    {
        if (m_nSlot >= 0 && m_nOld != 1)
            m_pValues->SetIntValue(m_nSlot, m_nOld);
    }
    CExcludeClampGuard(const CExcludeClampGuard&) = delete;
    CExcludeClampGuard& operator=(const CExcludeClampGuard&) = delete;

private:
    CPS::CSettings* m_pValues = nullptr;
    int m_nSlot = -1;
    std::int32_t m_nOld = 1;
};

void RemoveATAtClamp(CRCContainer& wires, const CClamp& clamp)
{
    for (std::uint8_t nSide : {CClamp::kInputSide, CClamp::kOutputSide})
        for (CRealConnectionAT* pWire : wires.GetATConnectionsAtClampSide(clamp, nSide))
            wires.RemoveWire(*pWire);
}

bool HasWires(CRCContainer& wires, const CClamp& clamp)
{
    for (std::uint8_t nSide : {CClamp::kInputSide, CClamp::kOutputSide})
        if (!wires.GetATConnectionsAtClampSide(clamp, nSide).empty() ||
            !wires.GetTTConnectionsAtClampSide(clamp, nSide).empty())
            return true;
    return false;
}

} // namespace

std::uint32_t CClampContainer::NewID()
{
    return m_pProject ? m_pProject->GetNewID(m_nIDKind) : 0;
}

CClamp CClampContainer::MakeClamp()
{
    return CClamp(this, NewID());
}

CTerminal* CClampContainer::FindStrip(std::uint32_t nStripID) const
{
    return m_pProject ? m_pProject->GetTerminalContainer().GetTerminalByID(nStripID) : nullptr;
}

CRCContainer* CClampContainer::Connections(CRCContainer* pConnections) const
{
    if (pConnections)
        return pConnections;
    return m_pProject ? &m_pProject->GetRCContainer() : nullptr;
}

void CClampContainer::AddToLayouts(CTerminal* pStrip, const CClamp& clamp) const
{
    if (!pStrip)
        return;
    for (const auto& pLayout : pStrip->GetGraphTerminals())
        if (pLayout->m_nKind == CTerminal::GraphTerminal::kSchemeWhole ||
            pLayout->m_nKind == CTerminal::GraphTerminal::kViewWhole)
            pLayout->AddClampEntry(clamp.GetID(), pLayout->m_format.m_header.m_dHeight);
}

void CClampContainer::ApplyStripJumper(CTerminal* pStrip, CClamp& clamp) const
{
    if (pStrip)
        clamp.SetJumperByGUID(pStrip->GetJumperGUID(), false);
}

void CClampContainer::ApplyStripJumperToGroup(CTerminal* pStrip, CClamp& clamp)
{
    ApplyStripJumper(pStrip, clamp);
    for (CClamp* pOther : GetClampsOfSameGroup(clamp))
        ApplyStripJumper(pStrip, *pOther);
}

std::unique_ptr<CClamp> CClampContainer::CloneClamp(const CClamp& clamp) const
{
    auto pClone = std::make_unique<CClamp>(const_cast<CClampContainer*>(this), clamp.GetID());
    pClone->Assign(clamp);
    pClone->SetDescription(clamp.GetDescription());
    return pClone;
}

CClamp* CClampContainer::CreateStripClampForPU(CTerminal* pStrip, CPU* pNode)
{
    if (!pStrip)
        return nullptr;
    const CClamp* pLast = GetLastClampOfOwner(pStrip->GetID());
    CClamp temp = MakeClamp();
    temp.SetNumber(GetNextClampNumber(pStrip));
    temp.SetName(pLast ? pStrip->NextFreeClampName(*pLast) : pStrip->GetStartMark());
    temp.SetKind(0);
    temp.SetTerminal(pStrip);
    // The group is taken before the clamp joins the node, so that it is the node's own.
    temp.SetGroup(GetGroupForPU(pNode));
    temp.SetPU(pNode);
    CClamp* pClamp = Append(temp);
    pClamp->ApplyNodeSettings(pNode);
    TrimStrip(pStrip);
    ApplyStripJumperToGroup(pStrip, *pClamp);
    AddToLayouts(pStrip, *pClamp);
    return pClamp;
}

CClamp* CClampContainer::AddClampToStrip(CClamp& clamp, CTerminal* pTarget, std::int32_t nPosition,
                                         bool bNoLimitCheck)
{
    CTerminal* pStrip = clamp.GetTerminal();
    if (!pStrip)
        return nullptr;
    if (!bNoLimitCheck &&
        std::int32_t(CountClampsOfOwner(pStrip->GetID())) >= pStrip->GetClampLimit()) {
        ClampList spare;
        if (CollectClampsOfOwnerKind(pStrip->GetID(), 1, spare) == 0)
            return nullptr;
        TrimStrip(pStrip);
    }
    if (clamp.GetJumperType() == 0)
        ApplyStripJumper(pStrip, clamp);
    CTerminal* pInto = pTarget ? pTarget : pStrip;
    if (clamp.GetGroup() == 0)
        clamp.SetGroup(GetGroupForPU(clamp.GetPU()));
    CClamp temp = MakeClamp();
    temp.SetTerminal(pInto);
    temp.SetNumber(GetNextClampNumber(pInto));
    temp.CopyAttributes(clamp);
    if (IsInnerPosition(pInto->GetID(), nPosition)) {
        temp.SetNumber(nPosition + 1);
        CClamp* pInserted = InsertClampsAt(pInto->GetID(), {&temp}, nPosition, 1);
        if (pInserted) {
            AddToLayouts(pStrip, *pInserted);
            return pInserted;
        }
    }
    ApplyStripJumperToGroup(pStrip, clamp);
    CClamp* pAdded = Append(temp);
    AddToLayouts(pStrip, *pAdded);
    return pAdded;
}

CClamp* CClampContainer::AddEmptyClamp(CTerminal* pStrip, std::int32_t nPosition, bool bTrim)
{
    if (!pStrip)
        return nullptr;
    if (bTrim)
        TrimStrip(pStrip);
    CClamp temp = MakeClamp();
    temp.SetKind(1);
    temp.SetTerminal(pStrip);
    if (nPosition != -1)
        if (CClamp* pInserted = InsertClampsAt(pStrip->GetID(), {&temp}, nPosition, 1)) {
            AddToLayouts(pStrip, *pInserted);
            return pInserted;
        }
    ApplyStripJumper(pStrip, temp);
    CClamp* pAdded = Append(temp);
    AddToLayouts(pStrip, *pAdded);
    return pAdded;
}

void CClampContainer::InsertUserClamps(CTerminal* pStrip, std::int32_t nAfter, std::int32_t nCount,
                                       const CClamp* pPrevious)
{
    if (!pStrip || nCount <= 0)
        return;
    std::list<CClamp> made;
    for (std::int32_t i = 1; i <= nCount; ++i) {
        CClamp& clamp = made.emplace_back(MakeClamp());
        clamp.SetKind(1);
        clamp.SetTerminal(pStrip);
        clamp.SetUserDefined(true);
        clamp.SetNumber(nAfter + i);
        clamp.SetName(pPrevious ? pStrip->NextFreeClampName(*pPrevious) : pStrip->GetStartMark());
        pPrevious = &clamp;
    }
    if (nAfter == std::int32_t(CountClampsOfOwner(pStrip->GetID()))) {
        for (const CClamp& clamp : made)
            Append(clamp);
        return;
    }
    ClampList list;
    for (CClamp& clamp : made)
        list.push_back(&clamp);
    InsertClampsAt(pStrip->GetID(), list, nAfter, nCount);
}

void CClampContainer::TrimStrip(CTerminal* pStrip)
{
    if (!pStrip)
        return;
    const std::int32_t nLimit = pStrip->GetClampLimit();
    if (nLimit == -1 || std::int64_t(CountClampsOfOwner(pStrip->GetID())) < nLimit)
        return;
    ClampList clamps = GetClampsOfOwner(pStrip->GetID(), true);
    const auto it =
        std::find_if(clamps.rbegin(), clamps.rend(), [](const CClamp* p) { return !p->GetPU(); });
    if (it != clamps.rend())
        Erase(*it);
}

void CClampContainer::DistributeClampsByFunctionalCircuit()
{
    if (!m_pProject)
        return;
    CTerminalContainer& strips = m_pProject->GetTerminalContainer();
    // By id, taken first: the clamps a move makes are not walked again.
    std::vector<std::uint32_t> ids;
    for (const CClamp* pClamp : GetAllClamps())
        ids.push_back(pClamp->GetID());
    for (const std::uint32_t nID : ids) {
        CClamp* pClamp = FindClamp(nID);
        CPU* pNode = pClamp ? pClamp->GetPU() : nullptr;
        CTerminal* pStrip = pClamp ? pClamp->GetTerminal() : nullptr;
        if (!pNode || !pStrip || pNode->GetFullMarking().isEmpty())
            continue;
        const QString sCircuit = pNode->GetFunctionalCircuit();
        if (sCircuit.isEmpty() || pStrip->HasFZ(sCircuit))
            continue;
        CESurface* pSurface = pStrip->GetSurface();
        CTerminal* pInto = FindStripForName(sCircuit, pSurface);
        if (!pInto && pSurface)
            pInto = strips.CreateTerminal(pSurface, strips.SelectNewBCOTerminal(false), true);
        if (!pInto)
            continue;
        if (CClamp* pNew = CreateStripClampForPU(pInto, pNode))
            MoveClamp(pClamp, pNew, true);
    }
}

void CClampContainer::RefreshStripsOfPU(CPU* pNode)
{
    std::set<std::uint32_t> done;
    for (CClamp* pClamp : GetClampsOfPU(pNode))
        if (CTerminal* pStrip = pClamp->GetTerminal();
            pStrip && done.insert(pStrip->GetID()).second)
            pStrip->RedistributeConnections(true);
    if (!m_pProject)
        return;
    CTerminalContainer& strips = m_pProject->GetTerminalContainer();
    std::vector<std::uint32_t> unused;
    for (const auto& pStrip : strips.GetTerminals())
        if (pStrip->IsAutoCreated() && !BucketOf(m_byStrip, pStrip->GetID()))
            unused.push_back(pStrip->GetID());
    for (std::uint32_t nID : unused)
        strips.DeleteTerminal(nID);
}

void CClampContainer::SwapClamps(std::uint32_t nID1, std::uint32_t nID2, bool bSwapDescription)
{
    CClamp* pA = FindClamp(nID1);
    CClamp* pB = FindClamp(nID2);
    CRCContainer* pWires = Connections(nullptr);
    if (!pA || !pB || pA == pB)
        return;
    const bool bBothWithNode = pA->GetPU() && pB->GetPU();
    std::vector<CRealConnectionBase*> atA;
    std::vector<CRealConnectionBase*> atB;
    if (bBothWithNode && pWires) {
        pWires->CollectConnectionsAtTerminalClamp(*pA, atA);
        pWires->CollectConnectionsAtTerminalClamp(*pB, atB);
    }
    const std::int32_t nNumber = pA->GetNumber();
    pA->SetNumber(pB->GetNumber());
    pB->SetNumber(nNumber);
    SwapClampAttributes(pA->GetTerminal(), pA, pB, bSwapDescription);
    if (!bBothWithNode)
        return;
    // Each wire follows the clamp it was at to the other place of the list.
    const auto repoint = [](const std::vector<CRealConnectionBase*>& wires, CClamp* pFrom,
                            CClamp* pTo) {
        const auto moved = [&](const CRealConnectionBase::CCOT& end) {
            return end.GetClamp() == pFrom ? CRealConnectionBase::CCOT(pTo, end.GetSide()) : end;
        };
        for (CRealConnectionBase* pWire : wires) {
            if (auto* pAT = dynamic_cast<CRealConnectionAT*>(pWire))
                pAT->SetEnds(pAT->GetEnd1(), moved(pAT->GetEnd2()));
            else if (auto* pTT = dynamic_cast<CRealConnectionTT*>(pWire))
                pTT->SetEnds(moved(pTT->GetEnd1()), moved(pTT->GetEnd2()));
        }
    };
    repoint(atA, pA, pB);
    repoint(atB, pB, pA);
}

CClamp* CClampContainer::GetGroupClampWithRoom(CClamp* pClamp, bool& bSide1)
{
    if (!pClamp)
        return nullptr;
    ClampList candidates{pClamp};
    for (CClamp* pOther : GetClampsOfSameGroup(*pClamp))
        candidates.push_back(pOther);
    for (CClamp* pCandidate : candidates)
        if (const int nFree = GetFreeSideStrict(*pCandidate)) {
            bSide1 = nFree == 2;
            return pCandidate;
        }
    bSide1 = true;
    return AddClampToStrip(*pClamp, nullptr, -1, false);
}

CClamp* CClampContainer::GetGroupClampWithRoom(CClamp* pClamp, bool bWanted, bool& bSide1)
{
    if (!pClamp || !pClamp->GetTerminal())
        return nullptr;
    const CTerminal* pStrip = pClamp->GetTerminal();
    CRCContainer* pWires = Connections(nullptr);
    ClampList candidates{pClamp};
    for (CClamp* pOther : GetClampsOfSameGroup(*pClamp))
        candidates.push_back(pOther);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        CClamp* pCandidate = candidates[i];
        bSide1 = pStrip->ChooseConnectionSide(pCandidate, bWanted);
        const std::uint8_t nChosen = bSide1 ? CClamp::kInputSide : CClamp::kOutputSide;
        if (pCandidate->GetFreeConnectionCount(nChosen, pWires) > 0)
            return pCandidate;
        // In a mixed strip another clamp of the group is also taken when its other side has room.
        const std::uint8_t nOther = bSide1 ? CClamp::kOutputSide : CClamp::kInputSide;
        if (i > 0 && pStrip->GetConnectionMode() == 2 &&
            pCandidate->GetFreeConnectionCount(nOther, pWires) > 0)
            return pCandidate;
    }
    return AddClampToStrip(*pClamp, nullptr, -1, false);
}

CESurface* CClampContainer::SetTTConnectionEnd(CRealConnectionTT& connection, bool bFirstEnd,
                                               CClamp* pClamp)
{
    if (!pClamp)
        return nullptr;
    const int nFree = GetFreeSideStrict(*pClamp);
    const CRealConnectionBase::CCOT end(pClamp,
                                        nFree == 2 ? CClamp::kInputSide : CClamp::kOutputSide);
    if (bFirstEnd)
        connection.SetEnds(end, connection.GetEnd2());
    else
        connection.SetEnds(connection.GetEnd1(), end);
    return nFree != 0 ? pClamp->GetTerminalSurface() : nullptr;
}

void CClampContainer::RelinkATConnections(const std::vector<std::uint32_t>& connectionIDs,
                                          CClamp* pClamp1, CClamp* pClamp2)
{
    CRCContainer* pWires = Connections(nullptr);
    if (!pWires || !pClamp1 || !pClamp2)
        return;
    CClamp* pTo = pClamp1->GetKind() == 0 || pClamp2->GetKind() != 0 ? pClamp1 : pClamp2;
    for (std::uint32_t nID : connectionIDs)
        if (CRealConnectionAT* pAT = pWires->FindAT(nID))
            pAT->SetEnds(pAT->GetEnd1(), CRealConnectionBase::CCOT(pTo, pAT->GetEnd2().GetSide()));
}

void CClampContainer::RelinkTTConnections(const std::vector<std::uint32_t>& connectionIDs,
                                          CClamp* pClamp1, CClamp* pClamp2)
{
    CRCContainer* pWires = Connections(nullptr);
    if (!pWires || !pClamp1 || !pClamp2)
        return;
    CClamp* pTo = pClamp1->GetKind() == 0 || pClamp2->GetKind() != 0 ? pClamp1 : pClamp2;
    CClamp* pFrom = pTo == pClamp1 ? pClamp2 : pClamp1;
    const auto moved = [&](const CRealConnectionBase::CCOT& end) {
        return end.GetClamp() == pFrom ? CRealConnectionBase::CCOT(pTo, end.GetSide()) : end;
    };
    for (std::uint32_t nID : connectionIDs)
        if (CRealConnectionTT* pTT = pWires->FindTT(nID))
            pTT->SetEnds(moved(pTT->GetEnd1()), moved(pTT->GetEnd2()));
}

void CClampContainer::DropOrFree(CClamp* pClamp, bool bDeleteInWholeStrip)
{
    const CTerminal* pStrip = pClamp->GetTerminal();
    const std::int32_t nSetting =
        m_pProject ? m_pProject->GetSettings().GetIntSetting(kExcludeClampSetting) : 1;
    bool bDelete = false;
    if (nSetting != 1) {
        bDelete = pClamp->IsTraceMark();
    } else if (!pStrip || pStrip->GetClampLimit() == kUnlimited) {
        bDelete = bDeleteInWholeStrip || !pStrip || pStrip->GetTierCount() == 1;
        if (!bDelete)
            pClamp->SetName(QString());
    }
    if (bDelete) {
        Erase(pClamp);
        return;
    }
    pClamp->SetKind(1);
    pClamp->SetPU(nullptr);
    pClamp->SetGroup(0);
}

int CClampContainer::ReleaseClamp(CClamp* pClamp, CRCContainer* pConnections, bool bRefreshStrip,
                                  bool /*bRefreshTables*/)
{
    if (!pClamp || FindClamp(pClamp->GetID()) != pClamp)
        return 0;
    CTerminal* pStrip = pClamp->GetTerminal();
    if (CRCContainer* pWires = Connections(pConnections))
        RemoveATAtClamp(*pWires, *pClamp);
    DropOrFree(pClamp, false);
    if (bRefreshStrip && pStrip)
        pStrip->ReCalcClampTerminal();
    // No clamp symbol of the clamp was deleted.
    return 0;
}

void CClampContainer::ReleaseClampsOfPU(CPU* pNode)
{
    const Bucket* pBucket = pNode ? BucketOf(m_byPU, pNode->GetID()) : nullptr;
    if (!pBucket)
        return;
    CRCContainer* pWires = Connections(nullptr);
    for (CClamp* pClamp : Bucket(*pBucket)) {
        if (pWires)
            RemoveATAtClamp(*pWires, *pClamp);
        DropOrFree(pClamp, true);
    }
}

void CClampContainer::ReleaseClampsOfStrip(std::uint32_t nStripID, bool bRefreshStrip)
{
    const ClampList clamps = GetClampsOfOwner(nStripID, false);
    CTerminal* pStrip = FindStrip(nStripID);
    if (clamps.empty())
        return;
    if (pStrip)
        pStrip->SetClampLimit(kUnlimited);
    const CExcludeClampGuard guard(m_pProject);
    for (CClamp* pClamp : clamps) {
        if (CPU* pNode = pClamp->GetPU())
            pNode->SetNeedsRefresh(true);
        ReleaseClamp(pClamp, nullptr, bRefreshStrip, false);
    }
}

bool CClampContainer::ReleaseClampIfUnused(CClamp* pClamp, CRCContainer* pConnections,
                                           std::vector<CTerminal*>* pStrips, int* pResult)
{
    if (!pClamp || !IsRemovableClamp(*pClamp, pConnections))
        return false;
    CTerminal* pStrip = pClamp->GetTerminal();
    const int nResult = ReleaseClamp(pClamp, nullptr, true, true);
    if (pResult)
        *pResult = nResult;
    if (pStrips && pStrip &&
        std::none_of(pStrips->begin(), pStrips->end(),
                     [&](const CTerminal* p) { return p->GetID() == pStrip->GetID(); }))
        pStrips->push_back(pStrip);
    return true;
}

void CClampContainer::ReleaseUnusedClamps(CRCContainer* pConnections,
                                          std::vector<CTerminal*>* pStrips, int* pResult)
{
    CRCContainer* pWires = Connections(pConnections);
    // A release deletes the clamp itself only; the others are found again by id.
    std::vector<std::uint32_t> ids;
    for (const CClamp* pClamp : GetAllClamps())
        ids.push_back(pClamp->GetID());
    for (std::uint32_t nID : ids)
        ReleaseClampIfUnused(FindClamp(nID), pWires, pStrips, pResult);
}

void CClampContainer::RemoveIdleClampsOfPU(CPU* pNode, CTerminal* pStrip)
{
    CRCContainer* pWires = Connections(nullptr);
    for (CClamp* pClamp : GetClampsOfPU(pNode, 0))
        if ((!pStrip || pClamp->GetTerminal() == pStrip) && pWires && !HasWires(*pWires, *pClamp))
            Erase(pClamp);
}
