// The clamp container's queries: clamps by node, strip, group and surface, free sides, group and
// clamp numbers, reserve clamps, and the edits of numbers and marks.

#include "main/terminals/clampcontainer.h"

#include "main/enclosures/esurface.h"
#include "main/items/appdescription.h"
#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"

#include <algorithm>
#include <set>

namespace {

const QString kReserveMark = QStringLiteral("Рез.");

std::uint32_t StripID(const CClamp& clamp)
{
    return clamp.GetTerminal() ? clamp.GetTerminal()->GetID() : 0;
}

bool OnSurface(const CClamp& clamp, const CESurface* pSurface)
{
    const CTerminal* pStrip = clamp.GetTerminal();
    return pSurface && pStrip && pStrip->GetSurface() &&
           pStrip->GetSurface()->GetID() == pSurface->GetID();
}

CClampContainer::ClampList OnSurfaceOnly(CClampContainer::ClampList list, const CESurface* pSurface)
{
    std::erase_if(list, [&](const CClamp* p) { return !OnSurface(*p, pSurface); });
    return list;
}

int SideCount(CRCContainer& wires, const CClamp& clamp, std::uint8_t nSide)
{
    return int(wires.GetATConnectionsAtClampSide(clamp, nSide).size() +
               wires.GetTTConnectionsAtClampSide(clamp, nSide).size());
}

// The index n of a reserve mark "Рез.n", 0 for another mark.
int ReserveIndex(const QString& sMark)
{
    if (!sMark.contains(kReserveMark))
        return 0;
    const qsizetype nDot = sMark.indexOf(u'.');
    qsizetype nEnd = nDot + 1;
    while (nEnd < sMark.size() && sMark[nEnd].isDigit())
        ++nEnd;
    return sMark.mid(nDot + 1, nEnd - nDot - 1).toInt();
}

} // namespace

void SortClampsByNumber(CClampContainer::ClampList& list)
{
    const auto byNumber = [](const CClamp* a, const CClamp* b) {
        return a->GetNumber() < b->GetNumber();
    };
    // Nodes and groups hold a few clamps: an insertion sort spares stable_sort's buffer.
    constexpr std::size_t kSmall = 16;
    if (list.size() > kSmall) {
        std::stable_sort(list.begin(), list.end(), byNumber);
        return;
    }
    for (auto it = list.begin(); it != list.end(); ++it)
        std::rotate(std::upper_bound(list.begin(), it, *it, byNumber), it, std::next(it));
}

CClampContainer::ClampList CClampContainer::GetAllClamps() const
{
    ClampList list;
    list.reserve(m_Clamps.size());
    for (const CClamp& clamp : m_Clamps)
        list.push_back(const_cast<CClamp*>(&clamp));
    return list;
}

CClampContainer::ClampList CClampContainer::GetClampsOfPU(const CPU* pNode,
                                                          std::int32_t nKind) const
{
    ClampList list;
    const Bucket* pBucket = pNode ? BucketOf(m_byPU, pNode->GetID()) : nullptr;
    if (!pBucket)
        return list;
    list.reserve(pBucket->size());
    for (CClamp* pClamp : *pBucket)
        if (nKind == -1 || pClamp->GetKind() == nKind)
            list.push_back(pClamp);
    SortClampsByNumber(list);
    return list;
}

CClampContainer::ClampList CClampContainer::GetPUClampsOnSurface(const CESurface* pSurface,
                                                                 const CPU* pNode) const
{
    return OnSurfaceOnly(GetClampsOfPU(pNode), pSurface);
}

CClampContainer::ClampList CClampContainer::GetClampsOnSurface(const CESurface* pSurface) const
{
    ClampList list;
    for (const CClamp& clamp : m_Clamps)
        if (OnSurface(clamp, pSurface))
            list.push_back(const_cast<CClamp*>(&clamp));
    return list;
}

CClampContainer::ClampList CClampContainer::GetClampsOfOwner(std::uint32_t nStripID,
                                                             bool bSorted) const
{
    const Bucket* pBucket = BucketOf(m_byStrip, nStripID);
    ClampList list = pBucket ? *pBucket : ClampList();
    if (bSorted)
        SortClampsByNumber(list);
    return list;
}

std::size_t CClampContainer::CountClampsOfOwner(std::uint32_t nStripID) const
{
    const Bucket* pBucket = BucketOf(m_byStrip, nStripID);
    return pBucket ? pBucket->size() : 0;
}

CClampContainer::ClampList CClampContainer::GetClampsOfOwnerInGroup(std::uint32_t nGroup,
                                                                    std::uint32_t nStripID) const
{
    ClampList list;
    // A group other than 0 has its own few clamps.
    if (const Bucket* pBucket =
            nGroup != 0 ? BucketOf(m_byGroup, nGroup) : BucketOf(m_byStrip, nStripID))
        for (CClamp* pClamp : *pBucket)
            if (pClamp->GetGroup() == nGroup && StripID(*pClamp) == nStripID)
                list.push_back(pClamp);
    SortClampsByNumber(list);
    return list;
}

bool CClampContainer::IsGroupShared(std::uint32_t nGroup, std::uint32_t nStripID) const
{
    const Bucket* pBucket = BucketOf(m_byStrip, nStripID);
    if (!pBucket)
        return false;
    int nFound = 0;
    for (const CClamp* pClamp : *pBucket)
        if (pClamp->GetGroup() == nGroup && ++nFound > 1)
            return true;
    return false;
}

CClampContainer::ClampList CClampContainer::GetClampsOfSameGroup(const CClamp& clamp) const
{
    if (clamp.GetGroup() == 0 || !clamp.GetTerminal())
        return {};
    ClampList list = GetClampsOfOwnerInGroup(clamp.GetGroup(), clamp.GetTerminal()->GetID());
    std::erase_if(list, [&](const CClamp* p) { return p->GetID() == clamp.GetID(); });
    return list;
}

int CClampContainer::CollectClampsOfOwnerKind(std::uint32_t nStripID, std::int32_t nKind,
                                              ClampList& list) const
{
    int nAdded = 0;
    for (CClamp* pClamp : GetClampsOfOwner(nStripID, false))
        if (pClamp->GetKind() == nKind) {
            list.push_back(pClamp);
            ++nAdded;
        }
    return nAdded;
}

CClampContainer::ClampList CClampContainer::GetClampsOfPUName(const CPU* pNode) const
{
    return pNode ? GetClampsOfPUNameText(pNode->GetFunctionalCircuit()) : ClampList();
}

CClampContainer::ClampList CClampContainer::GetClampsOfPUNameText(const QString& sCircuit) const
{
    ClampList list;
    for (const CClamp& clamp : m_Clamps)
        if (clamp.GetPU() && clamp.GetPU()->GetFunctionalCircuit() == sCircuit)
            list.push_back(const_cast<CClamp*>(&clamp));
    SortClampsByNumber(list);
    return list;
}

CClampContainer::ClampList CClampContainer::GetClampsOfPUNameOnSurface(const CESurface* pSurface,
                                                                       const CPU* pNode) const
{
    return OnSurfaceOnly(GetClampsOfPUName(pNode), pSurface);
}

CClampContainer::ClampList
CClampContainer::GetClampsOfPUNameTextOnSurface(const CESurface* pSurface,
                                                const QString& sCircuit) const
{
    return OnSurfaceOnly(GetClampsOfPUNameText(sCircuit), pSurface);
}

CClampContainer::ClampList CClampContainer::GetClampsOfDescription(const QUuid& guid) const
{
    ClampList list;
    for (const CClamp& clamp : m_Clamps)
        if (clamp.GetDescription() && clamp.GetDescription()->GetGUID() == guid)
            list.push_back(const_cast<CClamp*>(&clamp));
    return list;
}

void CClampContainer::MapClampsOfOwner(std::uint32_t nStripID,
                                       std::map<std::int32_t, CClamp*>& byNumber,
                                       std::map<QString, CClamp*>& byName) const
{
    for (CClamp* pClamp : GetClampsOfOwner(nStripID, false)) {
        byNumber.emplace(pClamp->GetNumber(), pClamp);
        byName.emplace(pClamp->GetName(), pClamp);
    }
}

void CClampContainer::MapClampsOfTierBlock(std::int32_t nTierBlock, const CTerminal* pStrip,
                                           std::map<std::uint32_t, CClamp*>& byID) const
{
    if (!pStrip)
        return;
    for (CClamp* pClamp : GetClampsOfOwner(pStrip->GetID(), false))
        if (pClamp->GetTierBlock() == nTierBlock)
            byID.emplace(pClamp->GetID(), pClamp);
}

bool CClampContainer::StripHasClampsWithPU(std::uint32_t nStripID) const
{
    const ClampList list = GetClampsOfOwner(nStripID, false);
    return std::any_of(list.begin(), list.end(), [](const CClamp* p) { return p->GetPU(); });
}

std::vector<std::pair<CClamp*, CClamp*>> CClampContainer::GetJumperPairs(const CPU* pNode) const
{
    std::vector<std::pair<CClamp*, CClamp*>> pairs;
    std::set<std::pair<std::uint32_t, std::uint32_t>> seen;
    for (const CClamp& clamp : m_Clamps) {
        if (!clamp.GetTerminalSurface())
            continue;
        if (pNode && clamp.GetPU() && clamp.GetPU()->GetID() != pNode->GetID())
            continue;
        if (clamp.GetGroup() == 0 ||
            !seen.emplace(clamp.GetTerminal()->GetID(), clamp.GetGroup()).second)
            continue;
        ClampList group = GetClampsOfSameGroup(clamp);
        group.push_back(const_cast<CClamp*>(&clamp));
        SortClampsByNumber(group);
        for (std::size_t i = 1; i < group.size(); ++i)
            pairs.emplace_back(group[i - 1], group[i]);
    }
    return pairs;
}

bool CClampContainer::IsPUOnOtherStripOfSurface(const CClamp& clamp) const
{
    const CESurface* pSurface = clamp.GetTerminalSurface();
    if (!pSurface || !clamp.GetPU())
        return false;
    for (const CClamp* pOther : GetClampsOfPU(clamp.GetPU()))
        if (pOther->GetTerminal() != clamp.GetTerminal() && OnSurface(*pOther, pSurface))
            return true;
    return false;
}

CTerminal* CClampContainer::FindStripForName(const QString& sCircuit, const CESurface* pSurface)
{
    if (!m_pProject || !pSurface)
        return nullptr;
    const QString sKey = sCircuit.isEmpty() ? QStringLiteral(" ") : sCircuit;
    for (const auto& pStrip : m_pProject->GetTerminalContainer().GetTerminals())
        if (pStrip->HasFZ(sKey) && pStrip->GetSurface() &&
            pStrip->GetSurface()->GetID() == pSurface->GetID() && HasFreeClamp(pStrip.get()))
            return pStrip.get();
    return nullptr;
}

int CClampContainer::GetFreeSide(const CClamp& clamp, CRCContainer* pConnections) const
{
    CRCContainer* pWires = Connections(pConnections);
    if (!pWires || !clamp.GetTerminal())
        return 0;
    const auto nLimit = std::uint32_t(clamp.GetTerminal()->GetConnections());
    if (std::uint32_t(SideCount(*pWires, clamp, CClamp::kInputSide)) < nLimit)
        return 2;
    return std::uint32_t(SideCount(*pWires, clamp, CClamp::kOutputSide)) < nLimit ? 1 : 0;
}

int CClampContainer::GetFreeSideStrict(const CClamp& clamp, CRCContainer* pConnections) const
{
    CRCContainer* pWires = Connections(pConnections);
    if (!pWires || !clamp.GetTerminal())
        return 0;
    const auto nLimit = std::uint32_t(clamp.GetTerminal()->GetConnections());
    const auto nInput = std::uint32_t(SideCount(*pWires, clamp, CClamp::kInputSide));
    if (nInput != nLimit)
        return nInput < nLimit ? 2 : 0;
    return std::uint32_t(SideCount(*pWires, clamp, CClamp::kOutputSide)) < nLimit ? 1 : 0;
}

std::uint32_t CClampContainer::GetGroupForPU(const CPU* pNode) const
{
    const Bucket* pBucket = pNode ? BucketOf(m_byPU, pNode->GetID()) : nullptr;
    const std::uint32_t nGroup = pBucket ? pBucket->front()->GetGroup() : 0;
    const std::uint32_t nMax = m_groupCounts.empty() ? 0 : m_groupCounts.rbegin()->first;
    bool bShared = false;
    if (const Bucket* pGroup = nGroup != 0 ? BucketOf(m_byGroup, nGroup) : nullptr)
        bShared = std::any_of(pGroup->begin(), pGroup->end(), [&](const CClamp* p) {
            return p->GetPU() && p->GetPU()->GetID() != pNode->GetID();
        });
    return nGroup != 0 && !bShared ? nGroup : nMax + 1;
}

std::int32_t CClampContainer::GetNextClampNumber(const CTerminal* pStrip) const
{
    if (!pStrip)
        return 0;
    const CStripKeys* pKeys = StripKeysOf(pStrip->GetID());
    const std::int32_t nMax = pKeys ? pKeys->byNumber.rbegin()->first : 0;
    return nMax > 0 ? nMax + 1 : pStrip->GetStartNumber();
}

CClamp* CClampContainer::GetLastClampOfOwner(std::uint32_t nStripID) const
{
    const CStripKeys* pKeys = StripKeysOf(nStripID);
    return pKeys ? pKeys->byNumber.rbegin()->second.back() : nullptr;
}

bool CClampContainer::IsClampNameTaken(std::uint32_t nStripID, const QString& sName) const
{
    const CStripKeys* pKeys = StripKeysOf(nStripID);
    return pKeys && pKeys->names.count(sName) != 0;
}

CClampContainer::ClampList CClampContainer::GetFreeClampsOfOwner(std::uint32_t nStripID) const
{
    const CStripKeys* pKeys = StripKeysOf(nStripID);
    return pKeys ? pKeys->free : ClampList();
}

int CClampContainer::GetMaxReserveIndex(std::uint32_t nStripID) const
{
    int nMax = 0;
    for (const CClamp* pClamp : GetClampsOfOwner(nStripID, false))
        nMax = std::max(nMax, ReserveIndex(pClamp->GetMark()));
    return nMax;
}

bool CClampContainer::HasFreeClamp(CTerminal* pStrip)
{
    if (!pStrip)
        return false;
    const ClampList clamps = GetClampsOfOwner(pStrip->GetID(), true);
    const auto nCount = std::int32_t(clamps.size());
    const std::int32_t nLimit = pStrip->GetClampLimit();
    if (std::any_of(clamps.begin(), clamps.end(),
                    [](const CClamp* p) { return p->IsInTransfer(); }))
        return nCount < nLimit;
    if (nLimit == kUnlimited)
        return true;
    if (nLimit > nCount) {
        const bool bMarked = pStrip->IsMarkByWire();
        const int nBase = bMarked ? GetMaxReserveIndex(pStrip->GetID()) : 0;
        const std::int32_t nFirst = pStrip->GetStartNumber() + 2 * nCount;
        for (std::int32_t i = 0; i < nLimit - nCount; ++i) {
            CClamp* pReserve = AddEmptyClamp(pStrip, nCount + i, false);
            pReserve->SetUserDefined(true);
            pReserve->SetNumber(nFirst + i);
            // Such clamps have no wire to take a marking from.
            if (bMarked)
                pReserve->SetMark(kReserveMark +
                                  QString::number(nBase + pReserve->GetNumber() + 1));
        }
    }
    const ClampList now = GetClampsOfOwner(pStrip->GetID(), false);
    return std::any_of(now.begin(), now.end(), [](const CClamp* p) { return !p->GetPU(); });
}

void CClampContainer::CollectOverloadedClamps(QStringList& texts) const
{
    CRCContainer* pWires = Connections(nullptr);
    if (!pWires)
        return;
    for (const CClamp& clamp : m_Clamps) {
        const CTerminal* pStrip = clamp.GetTerminal();
        if (!pStrip)
            continue;
        const int nTotal = SideCount(*pWires, clamp, CClamp::kInputSide) +
                           SideCount(*pWires, clamp, CClamp::kOutputSide);
        if (nTotal > 2 * pStrip->GetConnections())
            texts.append(pStrip->GetDesignation() + u':' + QString::number(clamp.GetNumber()));
    }
}

void CClampContainer::RenumberStripClamps(const CTerminal* pStrip)
{
    if (!pStrip)
        return;
    std::int32_t nNumber = pStrip->GetStartNumber();
    for (CClamp* pClamp : GetClampsOfOwner(pStrip->GetID(), true))
        pClamp->SetNumber(nNumber++);
}

void CClampContainer::RenumberStripClampsInOrder(const CTerminal* pStrip)
{
    if (!pStrip)
        return;
    std::int32_t nNumber = pStrip->GetStartNumber();
    for (CClamp* pClamp : GetClampsOfOwner(pStrip->GetID(), false))
        pClamp->SetNumber(nNumber++);
}

void CClampContainer::ShiftStripClamps(const CTerminal* pStrip, std::int32_t nOldFirst)
{
    if (!pStrip)
        return;
    const std::int32_t nShift = pStrip->GetStartNumber() - nOldFirst;
    QString sName = pStrip->GetStartMark();
    bool bFirst = true;
    for (CClamp* pClamp : GetClampsOfOwner(pStrip->GetID(), true)) {
        pClamp->SetNumber(pClamp->GetNumber() + nShift);
        if (!bFirst)
            sName = CTerminal::StepTrailingNumber(sName, true);
        pClamp->SetName(sName);
        bFirst = false;
    }
}

void CClampContainer::MarkReserveClamps(std::uint32_t nStripID)
{
    int nIndex = GetMaxReserveIndex(nStripID);
    for (CClamp* pClamp : GetClampsOfOwner(nStripID, false))
        if (pClamp->GetMark().isEmpty() && !pClamp->GetPU())
            pClamp->SetMark(kReserveMark + QString::number(++nIndex));
}

void CClampContainer::SetInTransfer(std::uint32_t nID, bool bInTransfer)
{
    if (CClamp* pClamp = FindClamp(nID))
        pClamp->SetInTransfer(bInTransfer);
}

void CClampContainer::SetLastClampNumber(std::int32_t nNumber)
{
    if (m_Clamps.empty())
        return;
    m_Clamps.back().SetNumber(nNumber);
    m_Clamps.back().SetUserDefined(true);
}

void CClampContainer::SetDescriptionForPU(const CPU* pNode, CCommonItemDescription* pDescription)
{
    auto* pType = static_cast<CAppDescription*>(pDescription);
    for (CClamp* pClamp : GetClampsOfPU(pNode))
        if (pClamp->GetDescription() || pClamp->GetTier() <= 1)
            pClamp->SetDescription(pType);
}

void CClampContainer::ReorderStripClamps(const ClampList& order, CTerminal* pStrip)
{
    if (!pStrip)
        return;
    // The swaps move identities between the stored clamps, so the wanted order is kept by id.
    std::vector<std::uint32_t> ids;
    for (const CClamp* pClamp : order)
        ids.push_back(CloneClamp(*pClamp)->GetID());
    for (std::size_t k = 0; k < ids.size(); ++k) {
        const ClampList clamps = GetClampsOfOwner(pStrip->GetID(), false);
        if (k >= clamps.size())
            break;
        if (clamps[k]->GetID() != ids[k])
            SwapClamps(ids[k], clamps[k]->GetID(), true);
    }
}

CClamp* CClampContainer::InsertClampAfter(const CClamp& clamp, std::uint32_t nStripID,
                                          std::int32_t nPosition)
{
    const ClampList clamps = GetClampsOfOwner(nStripID, false);
    if (nPosition == std::int32_t(clamps.size()) || nPosition < 1 ||
        nPosition > std::int32_t(clamps.size()))
        return nullptr;
    const CClamp* pAt = clamps[std::size_t(nPosition - 1)];
    CClamp copy(clamp);
    copy.SetNumber(pAt->GetNumber() + 1);
    const ClampList sorted = GetClampsOfOwner(nStripID, true);
    if (const CTerminal* pStrip = FindStrip(nStripID))
        copy.SetName(pStrip->NextFreeClampName(*sorted.back()));
    return InsertAfter(pAt, copy);
}

CClamp* CClampContainer::InsertClampsAt(std::uint32_t nStripID, const ClampList& clamps,
                                        std::int32_t nPosition, std::int32_t nCount)
{
    const CTerminal* pStrip = FindStrip(nStripID);
    if (!pStrip)
        return nullptr;
    const ClampList stripClamps = GetClampsOfOwner(nStripID, false);
    const CClamp* pAt = nullptr;
    if (pStrip->GetTierCount() == 1) {
        const auto position = [&](const CClamp* p) {
            return p->GetNumber() - pStrip->GetStartNumber() + 1;
        };
        for (const CClamp* pClamp : stripClamps)
            if (position(pClamp) == nPosition) {
                pAt = pClamp;
                break;
            }
        if (!pAt)
            return nullptr;
        for (CClamp* pClamp : stripClamps)
            if (position(pClamp) > nPosition)
                pClamp->SetNumber(pClamp->GetNumber() + nCount);
    } else {
        if (nPosition < 1 || nPosition > std::int32_t(stripClamps.size()))
            return nullptr;
        pAt = stripClamps[std::size_t(nPosition - 1)];
    }
    CClamp* pInserted = nullptr;
    const CClamp* pAfter = pAt;
    for (const CClamp* pClamp : clamps)
        pAfter = pInserted = InsertAfter(pAfter, *pClamp);
    return nCount == 1 ? pInserted : nullptr;
}

bool CClampContainer::IsInnerPosition(std::uint32_t nStripID, std::int32_t nPosition) const
{
    const Bucket* pBucket = BucketOf(m_byStrip, nStripID);
    return pBucket && nPosition >= 1 && nPosition < std::int32_t(pBucket->size());
}
