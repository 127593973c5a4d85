#include "main/terminals/clampcontainer.h"

#include "main/entry/streams/omemstream.h"
#include "main/entry/streams/streamvalues.h"
#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "platform/core/vxerror.h"

#include <algorithm>
#include <iterator>

namespace {

// Room between the order keys of neighbouring clamps, so that an insertion rarely renumbers.
constexpr std::uint64_t kOrderStep = std::uint64_t(1) << 32;

// Streams up to this version hold clamps of a form that is read and then dropped.
constexpr std::uint32_t kLastDroppedVersion = 180;
constexpr std::uint32_t kUserFlagVersion = 145;
constexpr std::uint32_t kGroupVersion = 258;
constexpr std::uint32_t kStartMarkVersion = 312;

std::uint32_t StripKey(const CClamp& clamp)
{
    return clamp.GetTerminal() ? clamp.GetTerminal()->GetID() : 0;
}

std::uint32_t NodeKey(const CClamp& clamp)
{
    return clamp.GetPU() ? clamp.GetPU()->GetID() : 0;
}

[[noreturn]] void ThrowDamaged(const QString& sWhat)
{
    throw CVXError(1,
                   QStringLiteral("Данные проекта повреждены: %1 (CClampContainer).").arg(sWhat));
}

} // namespace

CClampContainer::CClampContainer(std::int32_t nIDKind) : m_nIDKind(nIDKind) {}

CClampContainer::~CClampContainer()
{
    m_FCStripChoices.clear();
    RemoveAll();
}

bool CClampContainer::IsHeld(const CClamp& clamp) const
{
    return m_slots.count(&clamp) != 0;
}

CClamp* CClampContainer::Append(const CClamp& clamp)
{
    return InsertBefore(m_Clamps.end(), clamp);
}

CClamp* CClampContainer::InsertAfter(const CClamp* pAfter, const CClamp& clamp)
{
    return InsertBefore(std::next(m_slots.at(pAfter).it), clamp);
}

CClamp* CClampContainer::InsertBefore(Iterator pos, const CClamp& clamp)
{
    const std::uint64_t nBefore = pos == m_Clamps.begin() ? 0 : OrderOf(&*std::prev(pos));
    const std::uint64_t nAfter = pos == m_Clamps.end() ? nBefore + 2 * kOrderStep : OrderOf(&*pos);
    if (nAfter - nBefore < 2) {
        Renumber();
        return InsertBefore(pos, clamp);
    }
    const Iterator it = m_Clamps.insert(pos, clamp);
    it->SetContainer(this);
    CSlot& slot = m_slots[&*it];
    slot.it = it;
    slot.nOrder = nBefore + (nAfter - nBefore) / 2;
    Reindex(*it);
    return &*it;
}

void CClampContainer::Adopt(Iterator first, Iterator last)
{
    std::uint64_t nOrder = first == m_Clamps.begin() ? 0 : OrderOf(&*std::prev(first));
    // A loaded section arrives whole: size the indexes once instead of rehashing as they grow.
    const auto nAdded = std::size_t(std::distance(first, last));
    m_slots.reserve(m_slots.size() + nAdded);
    m_byID.reserve(m_byID.size() + nAdded);
    for (Iterator it = first; it != last; ++it) {
        CSlot& slot = m_slots[&*it];
        slot.it = it;
        slot.nOrder = (nOrder += kOrderStep);
    }
    for (Iterator it = first; it != last; ++it)
        Reindex(*it);
}

void CClampContainer::Renumber()
{
    std::uint64_t nOrder = 0;
    for (CClamp& clamp : m_Clamps)
        m_slots[&clamp].nOrder = (nOrder += kOrderStep);
}

std::uint64_t CClampContainer::OrderOf(const CClamp* pClamp) const
{
    return m_slots.at(pClamp).nOrder;
}

void CClampContainer::Reindex(CClamp& clamp)
{
    const auto found = m_slots.find(&clamp);
    if (found == m_slots.end())
        return;
    CSlot& slot = found->second;
    // Only the keys that changed move: a strip's bucket may hold thousands of clamps.
    const bool bFresh = !slot.bIndexed;
    slot.bIndexed = true;
    if (const std::uint32_t nID = clamp.GetID(); bFresh || nID != slot.nID) {
        if (!bFresh)
            RemoveFromBucket(m_byID, slot.nID, &clamp);
        slot.nID = nID;
        AddToBucket(m_byID, slot.nID, &clamp);
    }
    if (const std::uint32_t nStripID = StripKey(clamp); bFresh || nStripID != slot.nStripID) {
        if (slot.nStripID != 0)
            RemoveFromBucket(m_byStrip, slot.nStripID, &clamp);
        slot.nStripID = nStripID;
        if (slot.nStripID != 0)
            AddToBucket(m_byStrip, slot.nStripID, &clamp);
    }
    if (const std::uint32_t nPUID = NodeKey(clamp); bFresh || nPUID != slot.nPUID) {
        if (slot.nPUID != 0)
            RemoveFromBucket(m_byPU, slot.nPUID, &clamp);
        slot.nPUID = nPUID;
        if (slot.nPUID != 0)
            AddToBucket(m_byPU, slot.nPUID, &clamp);
    }
    ReindexGroup(clamp, slot);
    ReindexStripKeys(clamp, slot);
}

void CClampContainer::ReindexStripKeys(CClamp& clamp, CSlot& slot)
{
    const std::uint32_t nStripID = StripKey(clamp);
    const bool bFree = clamp.GetPU() == nullptr;
    if (nStripID != slot.nKeyStrip) {
        DropStripKeys(clamp, slot);
        slot.nNumber = clamp.GetNumber();
        slot.sName = clamp.GetName();
        slot.bFree = bFree;
        if (nStripID == 0)
            return;
        slot.nKeyStrip = nStripID;
        CStripKeys& keys = m_stripKeys[nStripID];
        InsertInOrder(keys.byNumber[slot.nNumber], &clamp);
        ++keys.names[slot.sName];
        if (bFree)
            InsertInOrder(keys.free, &clamp);
        return;
    }
    if (nStripID == 0)
        return;
    // Only what changed moves: renumbering a strip touches its numbers, not its free clamps.
    CStripKeys& keys = m_stripKeys[nStripID];
    if (clamp.GetNumber() != slot.nNumber) {
        if (const auto old = keys.byNumber.find(slot.nNumber); old != keys.byNumber.end()) {
            std::erase(old->second, &clamp);
            if (old->second.empty())
                keys.byNumber.erase(old);
        }
        slot.nNumber = clamp.GetNumber();
        InsertInOrder(keys.byNumber[slot.nNumber], &clamp);
    }
    if (clamp.GetName() != slot.sName) {
        if (const auto old = keys.names.find(slot.sName); old != keys.names.end() && --old->second == 0)
            keys.names.erase(old);
        slot.sName = clamp.GetName();
        ++keys.names[slot.sName];
    }
    if (bFree != slot.bFree) {
        if (slot.bFree)
            std::erase(keys.free, &clamp);
        else
            InsertInOrder(keys.free, &clamp);
        slot.bFree = bFree;
    }
}

void CClampContainer::DropStripKeys(const CClamp& clamp, CSlot& slot)
{
    const auto found = m_stripKeys.find(slot.nKeyStrip);
    slot.nKeyStrip = 0;
    if (found == m_stripKeys.end())
        return;
    CStripKeys& keys = found->second;
    if (const auto number = keys.byNumber.find(slot.nNumber); number != keys.byNumber.end()) {
        std::erase(number->second, &clamp);
        if (number->second.empty())
            keys.byNumber.erase(number);
    }
    if (const auto name = keys.names.find(slot.sName); name != keys.names.end() && --name->second == 0)
        keys.names.erase(name);
    if (slot.bFree)
        std::erase(keys.free, &clamp);
    if (keys.byNumber.empty())
        m_stripKeys.erase(found);
}

const CClampContainer::CStripKeys* CClampContainer::StripKeysOf(std::uint32_t nStripID) const
{
    const auto found = m_stripKeys.find(nStripID);
    return found == m_stripKeys.end() ? nullptr : &found->second;
}

void CClampContainer::OnClampKeysChanged(CClamp& clamp)
{
    if (const auto found = m_slots.find(&clamp); found != m_slots.end())
        ReindexStripKeys(clamp, found->second);
}

void CClampContainer::ReindexGroup(CClamp& clamp, CSlot& slot)
{
    if (slot.nGroup == clamp.GetGroup())
        return;
    DropGroup(clamp, slot.nGroup);
    slot.nGroup = clamp.GetGroup();
    if (slot.nGroup != 0) {
        AddToBucket(m_byGroup, slot.nGroup, &clamp);
        ++m_groupCounts[slot.nGroup];
    }
}

void CClampContainer::DropGroup(const CClamp& clamp, std::uint32_t nGroup)
{
    if (nGroup == 0)
        return;
    RemoveFromBucket(m_byGroup, nGroup, &clamp);
    if (const auto it = m_groupCounts.find(nGroup); it != m_groupCounts.end() && --it->second == 0)
        m_groupCounts.erase(it);
}

void CClampContainer::AddToBucket(Index& index, std::uint32_t nKey, CClamp* pClamp)
{
    InsertInOrder(index[nKey], pClamp);
}

void CClampContainer::InsertInOrder(Bucket& bucket, CClamp* pClamp) const
{
    const std::uint64_t nOrder = OrderOf(pClamp);
    // New clamps mostly go to the end of the list, so the search starts from the back.
    auto it = bucket.end();
    while (it != bucket.begin() && OrderOf(*std::prev(it)) > nOrder)
        --it;
    bucket.insert(it, pClamp);
}

void CClampContainer::RemoveFromBucket(Index& index, std::uint32_t nKey, const CClamp* pClamp)
{
    const auto found = index.find(nKey);
    if (found == index.end())
        return;
    Bucket& bucket = found->second;
    const auto it = std::find(bucket.begin(), bucket.end(), pClamp);
    if (it != bucket.end())
        bucket.erase(it);
    if (bucket.empty())
        index.erase(found);
}

const CClampContainer::Bucket* CClampContainer::BucketOf(const Index& index,
                                                         std::uint32_t nKey) const
{
    const auto found = index.find(nKey);
    return found == index.end() ? nullptr : &found->second;
}

void CClampContainer::Erase(CClamp* pClamp)
{
    const auto found = m_slots.find(pClamp);
    if (found == m_slots.end())
        return;
    const CSlot slot = found->second;
    RemoveFromBucket(m_byID, slot.nID, pClamp);
    if (slot.nStripID != 0)
        RemoveFromBucket(m_byStrip, slot.nStripID, pClamp);
    if (slot.nPUID != 0)
        RemoveFromBucket(m_byPU, slot.nPUID, pClamp);
    DropGroup(*pClamp, slot.nGroup);
    DropStripKeys(*pClamp, found->second);
    m_slots.erase(found);
    m_Clamps.erase(slot.it);
}

void CClampContainer::OnClampNodeChanged(CClamp& clamp, CPU* /*pOldPU*/)
{
    if (!IsHeld(clamp))
        return;
    Reindex(clamp);
    // Wires that take their node from the clamp are filed under the new node.
    if (m_pProject)
        m_pProject->GetRCContainer().ReindexClampWires(clamp.GetID());
}

void CClampContainer::OnClampStripChanged(CClamp& clamp, CTerminal* /*pOldTerminal*/)
{
    Reindex(clamp);
}

void CClampContainer::OnClampGroupChanged(CClamp& clamp)
{
    if (const auto found = m_slots.find(&clamp); found != m_slots.end())
        ReindexGroup(clamp, found->second);
}

void CClampContainer::RemoveAll()
{
    m_byID.clear();
    m_byStrip.clear();
    m_byPU.clear();
    m_byGroup.clear();
    m_groupCounts.clear();
    m_stripKeys.clear();
    m_slots.clear();
    m_Clamps.clear();
}

void CClampContainer::DeleteClamp(std::uint32_t nID)
{
    if (CClamp* pClamp = FindClamp(nID))
        Erase(pClamp);
}

CClamp* CClampContainer::FindClamp(std::uint32_t nID) const
{
    const Bucket* pBucket = BucketOf(m_byID, nID);
    return pBucket ? pBucket->front() : nullptr;
}

void CClampContainer::Save(omemstream& out) const
{
    WriteValue(out, std::uint32_t(m_Clamps.size()));
    for (const CClamp& clamp : m_Clamps) {
        WriteValue(out, std::uint8_t(clamp.IsUserDefined() ? 1 : 0));
        clamp.Save(out);
    }
}

bool CClampContainer::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    // Every record takes at least its identifier.
    if (in.fail() || nCount > in.remaining() / sizeof(std::uint32_t))
        ThrowDamaged(QStringLiteral("неверное число клемм (%1)").arg(nCount));
    // The clamps are read aside and join the list only when all of them were read.
    std::list<CClamp> loaded;
    for (std::uint32_t i = 0; i < nCount; ++i) {
        std::uint8_t nUser = 0;
        if (v >= kUserFlagVersion)
            ReadValue(in, nUser);
        CClamp& clamp = loaded.emplace_back(this);
        clamp.SetUserDefined(nUser != 0);
        if (!clamp.Load(ls) || in.fail())
            ThrowDamaged(QStringLiteral("запись клеммы %1 из %2").arg(i + 1).arg(nCount));
    }
    if (v > kLastDroppedVersion && !loaded.empty()) {
        const Iterator first = loaded.begin();
        m_Clamps.splice(m_Clamps.end(), loaded);
        Adopt(first, m_Clamps.end());
    }
    RepairStripsAfterLoad(v);
    if (v < kGroupVersion)
        AssignGroupsPerNode();
    return true;
}

void CClampContainer::RepairStripsAfterLoad(std::uint32_t nVersion)
{
    if (!m_pProject)
        return;
    CTerminalContainer& strips = m_pProject->GetTerminalContainer();
    strips.RebuildFZFromClamps(nVersion);
    if (nVersion < kStartMarkVersion)
        strips.ResetClampNumbering();
}

void CClampContainer::AssignGroupsPerNode()
{
    // With every group cleared, each node in the order of its first clamp takes the next group.
    std::unordered_map<std::uint32_t, std::uint32_t> groups;
    for (CClamp& clamp : m_Clamps) {
        clamp.SetGroup(0);
        if (const CPU* pNode = clamp.GetPU())
            clamp.SetGroup(
                groups.try_emplace(pNode->GetID(), std::uint32_t(groups.size() + 1)).first->second);
    }
}
