#include "main/terminals/clampcontainer.h"

#include "main/entry/streams/streamvalues.h"
#include "main/items/memoryonly.h"
#include "main/nets/pu.h"
#include "main/project/projectloadstruct.h"
#include "main/terminals/terminal.h"
#include "platform/core/vxerror.h"

#include <algorithm>

namespace {

// Room between the order keys of neighbouring clamps, so that an insertion rarely renumbers.
constexpr std::uint64_t kOrderStep = std::uint64_t(1) << 32;

std::uint32_t StripKey(const CClamp& clamp)
{
    return clamp.GetTerminal() ? clamp.GetTerminal()->GetID() : 0;
}

std::uint32_t NodeKey(const CClamp& clamp)
{
    return clamp.GetPU() ? clamp.GetPU()->GetID() : 0;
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

CClamp* CClampContainer::InsertBefore(Iterator pos, const CClamp& clamp)
{
    const std::uint64_t nBefore = pos == m_Clamps.begin() ? 0 : OrderOf(&*std::prev(pos));
    std::uint64_t nAfter = pos == m_Clamps.end() ? nBefore + 2 * kOrderStep : OrderOf(&*pos);
    if (nAfter - nBefore < 2) {
        Renumber();
        return InsertBefore(pos, clamp);
    }
    const Iterator it = m_Clamps.insert(pos, clamp);
    CSlot& slot = m_slots[&*it];
    slot.it = it;
    slot.nOrder = nBefore + (nAfter - nBefore) / 2;
    IndexClamp(*it, slot);
    return &*it;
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

void CClampContainer::IndexClamp(CClamp& clamp, CSlot& slot)
{
    slot.nStripID = StripKey(clamp);
    slot.nPUID = NodeKey(clamp);
    AddToBucket(m_byID, clamp.GetID(), &clamp);
    if (slot.nStripID != 0)
        AddToBucket(m_byStrip, slot.nStripID, &clamp);
    if (slot.nPUID != 0)
        AddToBucket(m_byPU, slot.nPUID, &clamp);
}

void CClampContainer::UnindexClamp(const CClamp& clamp, const CSlot& slot)
{
    RemoveFromBucket(m_byID, clamp.GetID(), &clamp);
    if (slot.nStripID != 0)
        RemoveFromBucket(m_byStrip, slot.nStripID, &clamp);
    if (slot.nPUID != 0)
        RemoveFromBucket(m_byPU, slot.nPUID, &clamp);
}

void CClampContainer::AddToBucket(Index& index, std::uint32_t nKey, CClamp* pClamp)
{
    Bucket& bucket = index[nKey];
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
    UnindexClamp(*pClamp, slot);
    m_slots.erase(found);
    m_Clamps.erase(slot.it);
}

void CClampContainer::OnClampNodeChanged(CClamp& clamp, CPU* /*pOldPU*/)
{
    const auto found = m_slots.find(&clamp);
    if (found == m_slots.end())
        return;
    CSlot& slot = found->second;
    if (slot.nPUID != 0)
        RemoveFromBucket(m_byPU, slot.nPUID, &clamp);
    slot.nPUID = NodeKey(clamp);
    if (slot.nPUID != 0)
        AddToBucket(m_byPU, slot.nPUID, &clamp);
}

void CClampContainer::OnClampStripChanged(CClamp& clamp, CTerminal* /*pOldTerminal*/)
{
    const auto found = m_slots.find(&clamp);
    if (found == m_slots.end())
        return;
    CSlot& slot = found->second;
    if (slot.nStripID != 0)
        RemoveFromBucket(m_byStrip, slot.nStripID, &clamp);
    slot.nStripID = StripKey(clamp);
    if (slot.nStripID != 0)
        AddToBucket(m_byStrip, slot.nStripID, &clamp);
}

void CClampContainer::RemoveAll()
{
    m_byID.clear();
    m_byStrip.clear();
    m_byPU.clear();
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
    RefuseUnstorableObjects(GetName(), m_Clamps.size());
    WriteValue(out, std::uint32_t(0));
}

bool CClampContainer::Load(CProjectLoadStruct& ls)
{
    std::uint32_t nCount = 0;
    ReadValue(ls.m_stream, nCount);
    if (ls.m_stream.fail() || nCount != 0)
        throw CVXError(1, QStringLiteral("Данные проекта повреждены (CClampContainer)."));
    return true;
}
