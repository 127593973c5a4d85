#include "main/nets/rccontainer.h"

#include "main/compdb/dbconnectionsettings.h"
#include "main/items/apparatus.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/terminals/clamp.h"
#include "platform/core/vxerror.h"
#include "platform/win/messagebox.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <type_traits>
#include <utility>

namespace {

// Every stored wire takes at least four bytes.
constexpr std::uint32_t kMinRecordBytes = 4;

QString DroppedMessage(std::uint32_t nID)
{
    return nID != 0 ? QStringLiteral("Соединение %1 не загружено: аппарат, часть аппарата или "
                                     "зажим, к которым оно подключено, не найдены.")
                          .arg(nID)
                    : QStringLiteral("Соединение не загружено: аппарат, часть аппарата или "
                                     "зажим, к которым оно подключено, не найдены.");
}

} // namespace

CRCContainer::CRCContainer(const CRCContainer& other) : m_pProject(other.m_pProject)
{
    CopyFrom(other);
}

CRCContainer::~CRCContainer()
{
    Clear();
}

void CRCContainer::Clear()
{
    m_User.clear();
    m_TT.clear();
    m_AT.clear();
    m_AA.clear();
    InvalidateLookups();
}

CCable* CRCContainer::CreateCable(const QUuid& descriptionGUID)
{
    if (!m_pProject)
        return nullptr;
    CCableDescription* pDescription = m_pProject->GetCDContainer().Find(descriptionGUID);
    if (!pDescription)
        return nullptr;
    return m_pProject->GetCableContainer().CreateItem(pDescription);
}

void CRCContainer::FillFrom(const CRCContainer& other, bool bKeepIDs)
{
    if (&other == this)
        return;
    // All lists go before any is filled: a wire added may look its net's wires up, and the
    // lookups must not meet a list that is still to be emptied.
    m_AA.clear();
    m_AT.clear();
    m_TT.clear();
    m_User.clear();
    InvalidateLookups();
    if (!m_bProjectOwned)
        m_bBulkCopy = true;
    const auto fill = [&](const auto& theirs, auto add) {
        for (const auto& c : theirs) {
            auto* pAdded = (this->*add)(c);
            // A refused wire is missing from the result.
            if (bKeepIDs && pAdded)
                pAdded->SetID(c.GetID());
        }
    };
    fill(other.m_AA, &CRCContainer::AddAA);
    fill(other.m_AT, &CRCContainer::AddAT);
    fill(other.m_TT, &CRCContainer::AddTT);
    fill(other.m_User, &CRCContainer::AddUser);
}

CRCContainer& CRCContainer::CopyFrom(const CRCContainer& other)
{
    FillFrom(other, false);
    if (!m_bProjectOwned)
        m_bBulkCopy = false;
    return *this;
}

CRCContainer& CRCContainer::Assign(const CRCContainer& other)
{
    m_pProject = other.m_pProject;
    FillFrom(other, true);
    if (!m_bProjectOwned)
        m_bBulkCopy = other.m_bBulkCopy;
    return *this;
}

template <typename T>
T* CRCContainer::AddWire(std::list<T>& list, const T& c, EList eList)
{
    T& added = list.emplace_back(this);
    added = c;
    if (m_bLookupsValid)
        Register(added, eList, m_nNextSeq++);
    if (CPU* pNode = added.GetPU(); pNode && m_pProject)
        ApplyCircuitCable(
            &added, nullptr,
            m_pProject->GetSettings().FindPotentialNodeSettings(pNode->GetFunctionalCircuit()));
    return &added;
}

CRealConnectionAA* CRCContainer::AddAA(const CRealConnectionAA& c)
{
    if (!m_bBulkCopy && c.IsSelfLoop())
        return nullptr;
    return AddWire(m_AA, c, kAA);
}

CRealConnectionAT* CRCContainer::AddAT(const CRealConnectionAT& c)
{
    return AddWire(m_AT, c, kAT);
}

CRealConnectionTT* CRCContainer::AddTT(const CRealConnectionTT& c)
{
    NoteTTClampsChanged(c);
    return AddWire(m_TT, c, kTT);
}

CRealConnectionUser* CRCContainer::AddUser(const CRealConnectionUser& c)
{
    CRealConnectionUser& added = m_User.emplace_back(this);
    added = c;
    if (m_bLookupsValid)
        Register(added, kUser, m_nNextSeq++);
    return &added;
}

void CRCContainer::AttachCore(CRealConnectionBase& c, CCable& cable, std::int32_t nCoreID)
{
    // The wire's previous core in this cable is given back, and a core is counted once.
    if (c.GetCoreID() != 0 && c.GetCoreID() != nCoreID)
        cable.RemoveWire(c.GetCoreID());
    c.SetCoreID(nCoreID);
    if (!cable.IsCoreUsed(nCoreID))
        cable.AddWire(nCoreID);
}

void CRCContainer::ApplyCircuitCable(CRealConnectionBase* c, const CFunctionalCircuit* pPrevious,
                                     const CFunctionalCircuit* pCurrent)
{
    if (!c || !m_pProject)
        return;
    const bool bDiffer = (pPrevious == nullptr) != (pCurrent == nullptr) ||
                         (pPrevious && pCurrent && pPrevious->m_cableGUID != pCurrent->m_cableGUID);
    const bool bWanted = !c->IsManual() && bDiffer;
    const QUuid current = c->GetCableDescriptionGuid();
    const bool bFollows = !pPrevious || current.isNull() || current == pPrevious->m_cableGUID;
    if (bWanted && bFollows) {
        const QUuid guid = pCurrent ? pCurrent->m_cableGUID : QUuid();
        if (guid.isNull())
            return;
        // A description the project does not hold yet is read from the component database.
        if (const int nCode = m_pProject->GetCDContainer().AddFromDB(guid); nCode != 0) {
            VXWin::CMessageBoxService::Show(GetDBErrorText(nCode),
                                            QStringLiteral("Ошибка чтения БД"),
                                            VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
            return;
        }
        if (m_bBulkCopy || !m_pProject->GetCDContainer().Find(guid))
            return;
        CCable* pCable = c->GetCable();
        if (!pCable)
            pCable = CreateCable(guid);
        if (!pCable)
            return;
        pCable->SetLength(c->GetOwnLength());
        c->SetCable(std::int32_t(pCable->GetID()), 0);
        if (pCable->HasSeveralCores())
            AttachCore(*c, *pCable, pCable->GetDescription()->GetCoreList().front()->m_nID);
    } else if (bFollows) {
        CCable* pCable = c->GetCable();
        if (pCable && c->GetCoreID() != 0 && !pCable->IsCoreUsed(c->GetCoreID()))
            pCable->AddWire(c->GetCoreID());
    }
}

void CRCContainer::ReapplyCircuitCable(CPU* pNode, const CFunctionalCircuit* pPrevious,
                                       const CFunctionalCircuit* pCurrent)
{
    if (!pNode)
        return;
    std::vector<CRealConnectionBase*> list;
    CollectPUConnections(*pNode, list);
    for (CRealConnectionBase* c : list)
        ApplyCircuitCable(c, pPrevious, pCurrent);
}

void CRCContainer::ReleaseCableCore(CRealConnectionBase& c)
{
    const std::int32_t nCable = c.GetCableID();
    if (nCable == 0)
        return;
    if (CCable* pCable = c.GetCable(); pCable && c.GetCoreID() != 0) {
        pCable->RemoveWire(c.GetCoreID());
        if (pCable->GetUsedCores().empty())
            m_pProject->GetCableContainer().RemoveByID(pCable->GetID());
    }
    c.SetCoreID(0);
    // The net's lines leave the cable too once no other wire of the net has it.
    c.SetCable(0, nCable);
}

void CRCContainer::ReleaseCableCoreAT(CRealConnectionAT& c)
{
    ReleaseCableCore(c);
}

template <class T>
void CRCContainer::RemoveConnection(std::list<T>& list, typename std::list<T>::iterator pos,
                                    bool bRelease)
{
    if (bRelease) {
        if constexpr (std::is_same_v<T, CRealConnectionAT>)
            ReleaseCableCoreAT(*pos);
        else
            ReleaseCableCore(*pos);
        pos->ReleaseLug1();
        pos->ReleaseLug2();
    }
    Unregister(*pos);
    list.erase(pos);
}

int CRCContainer::RemoveWhere(EList eList,
                              const std::function<bool(const CRealConnectionBase&)>& pick,
                              bool bAll, bool bRelease)
{
    int nRemoved = 0;
    const auto sweep = [&](auto& list) {
        for (auto it = list.begin(); it != list.end();) {
            if (!pick(*it)) {
                ++it;
                continue;
            }
            const auto next = std::next(it);
            RemoveConnection(list, it, bRelease);
            ++nRemoved;
            if (!bAll)
                return;
            it = next;
        }
    };
    if (eList == kAA)
        sweep(m_AA);
    else if (eList == kAT)
        sweep(m_AT);
    else if (eList == kTT)
        sweep(m_TT);
    return nRemoved;
}

bool CRCContainer::DeleteUserById(std::uint32_t nID)
{
    const auto it = std::find_if(m_User.begin(), m_User.end(),
                                 [nID](const CRealConnectionUser& c) { return c.GetID() == nID; });
    if (it == m_User.end())
        return false;
    Unregister(*it);
    m_User.erase(it);
    return true;
}

CRCContainer::ClampKey CRCContainer::KeyOf(const CRealConnectionBase::CCOA& end)
{
    const CPart* pPart = end.GetPart();
    return {pPart ? pPart->GetApparatus() : nullptr, pPart ? pPart->GetGUID() : QUuid(),
            end.GetClampName()};
}

void CRCContainer::RemoveDuplicates()
{
    // The first wire between two ends stays; later ones, in either direction, go.
    {
        std::set<std::pair<ClampKey, ClampKey>> seen;
        for (auto it = m_AA.begin(); it != m_AA.end();) {
            ClampKey k1 = KeyOf(it->GetEnd1());
            ClampKey k2 = KeyOf(it->GetEnd2());
            if (k2 < k1)
                std::swap(k1, k2);
            if (seen.emplace(std::move(k1), std::move(k2)).second)
                ++it;
            else
                RemoveConnection(m_AA, it++);
        }
    }
    {
        using TKey = std::pair<std::uint32_t, std::uint8_t>;
        std::set<std::pair<TKey, TKey>> seen;
        for (auto it = m_TT.begin(); it != m_TT.end();) {
            const TKey k1{it->GetEnd1().GetClampID(), it->GetEnd1().GetSide()};
            const TKey k2{it->GetEnd2().GetClampID(), it->GetEnd2().GetSide()};
            if (seen.emplace(std::min(k1, k2), std::max(k1, k2)).second)
                ++it;
            else
                RemoveConnection(m_TT, it++);
        }
    }
    {
        std::set<std::tuple<ClampKey, std::uint32_t, std::uint8_t>> seen;
        for (auto it = m_AT.begin(); it != m_AT.end();) {
            if (seen.emplace(KeyOf(it->GetEnd1()), it->GetEnd2().GetClampID(),
                             it->GetEnd2().GetSide())
                    .second)
                ++it;
            else
                RemoveConnection(m_AT, it++);
        }
    }
}

void CRCContainer::Save(omemstream& out) const
{
    WriteValue(out, std::uint32_t(m_AA.size()));
    WriteValue(out, std::uint32_t(m_AT.size()));
    WriteValue(out, std::uint32_t(m_TT.size()));
    WriteValue(out, std::uint32_t(m_User.size()));
    for (const auto& c : m_AA)
        c.Save(out);
    for (const auto& c : m_AT)
        c.Save(out);
    for (const auto& c : m_TT)
        c.Save(out);
    for (const auto& c : m_User)
        c.Save(out);
}

template <class T>
bool CRCContainer::LoadList(CProjectLoadStruct& ls, std::list<T>& list, std::uint32_t nCount,
                            std::uint64_t& nRead, std::uint64_t nTotal, std::uint32_t nStart)
{
    constexpr bool bUser = std::is_same_v<T, CRealConnectionUser>;
    for (std::uint32_t i = 0; i < nCount; ++i) {
        // The user's rows store no id; they get fresh ones so that ids keep naming one row.
        const bool bFresh = bUser || ls.m_nVersion < 257;
        T& c = bFresh ? list.emplace_back(this) : list.emplace_back(this, 0);
        const bool bRead = c.Load(ls);
        if (ls.m_stream.fail())
            return false;
        if (!bRead) {
            ls.m_messages.append(DroppedMessage(c.GetID()));
            list.pop_back();
        }
        ++nRead;
        SetProgressPos(ls, std::uint32_t(nStart + nRead * ls.m_nProgressSpan / nTotal));
    }
    return true;
}

bool CRCContainer::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    std::uint32_t nAA = 0;
    std::uint32_t nAT = 0;
    std::uint32_t nTT = 0;
    std::uint32_t nUser = 0;
    ReadValue(in, nAA);
    if (ls.m_nVersion >= 173) {
        ReadValue(in, nAT);
        ReadValue(in, nTT);
        ReadValue(in, nUser);
    }
    const std::uint64_t nTotal = std::uint64_t(nAA) + nAT + nTT + nUser;
    if (in.fail() || nTotal > in.remaining() / kMinRecordBytes)
        throw CVXError(1, QStringLiteral("Данные проекта повреждены: неверное число "
                                         "соединений (%1).")
                              .arg(nTotal));
    const std::uint32_t nStart = GetProgressPos(ls);
    std::uint64_t nRead = 0;
    const std::size_t nOld[] = {m_AA.size(), m_AT.size(), m_TT.size(), m_User.size()};
    InvalidateLookups();
    if (!LoadList(ls, m_AA, nAA, nRead, nTotal, nStart) ||
        !LoadList(ls, m_AT, nAT, nRead, nTotal, nStart) ||
        !LoadList(ls, m_TT, nTT, nRead, nTotal, nStart) ||
        !LoadList(ls, m_User, nUser, nRead, nTotal, nStart)) {
        // A damaged stream adds nothing.
        const auto truncate = [](auto& list, std::size_t nSize) {
            while (list.size() > nSize)
                list.pop_back();
        };
        truncate(m_AA, nOld[0]);
        truncate(m_AT, nOld[1]);
        truncate(m_TT, nOld[2]);
        truncate(m_User, nOld[3]);
        return false;
    }
    RemoveDuplicates();
    return true;
}

namespace {

// The end slot's rank among the wires at one clamp: AA end 1, AA end 2, then the AT end (and TT
// end 1, TT end 2, then the AT end at a terminal clamp).
int EndRank(bool bAT, std::size_t nSlot)
{
    return bAT ? 2 : int(nSlot);
}

} // namespace

template <class T>
CRCIndexKeys CRCContainer::KeysOf(T& c, EList eList, Seq nSeq)
{
    CRCIndexKeys slot;
    slot.nSeq = nSeq;
    slot.nList = eList;
    slot.nID = c.GetID();
    if constexpr (!std::is_same_v<T, CRealConnectionUser>) {
        if (const CPU* pNode = c.GetPU())
            slot.nPU = pNode->GetID();
        const auto fill = [&slot](const auto& end, std::size_t nEnd) {
            if constexpr (std::is_same_v<std::decay_t<decltype(end)>, CRealConnectionBase::CCOA>) {
                if (end.GetPart())
                    slot.apparatus[nEnd] = KeyOf(end);
            } else if (end.GetClamp()) {
                slot.terminal[nEnd] = end.GetClampID();
            }
        };
        fill(c.GetEnd1(), 0);
        fill(c.GetEnd2(), 1);
    }
    return slot;
}

template <class T>
void CRCContainer::Insert(T& c, const CRCIndexKeys& slot)
{
    IDs(&c).Add(slot.nID, 0, slot.nSeq, &c);
    if constexpr (!std::is_same_v<T, CRealConnectionUser>) {
        const bool bAT = slot.nList == kAT;
        if (slot.nPU)
            m_byPU.Add(*slot.nPU, slot.nList, slot.nSeq, &c);
        for (std::size_t i = 0; i < 2; ++i) {
            if (slot.apparatus[i]) {
                m_byApparatusClamp.Add(*slot.apparatus[i], EndRank(bAT, i), slot.nSeq, &c);
                TouchApparatus(std::get<0>(*slot.apparatus[i]));
            }
            if (slot.terminal[i])
                m_byTerminalClamp.Add(*slot.terminal[i], EndRank(bAT, i), slot.nSeq, &c);
        }
        c.m_indexSlot.keys.vertex = m_traceGraph.Add(&c, slot);
    }
}

void CRCContainer::Erase(const CRCIndexKeys& slot)
{
    switch (slot.nList) {
    case kAA:
        m_idAA.Remove(slot.nID, 0, slot.nSeq);
        break;
    case kAT:
        m_idAT.Remove(slot.nID, 0, slot.nSeq);
        break;
    case kTT:
        m_idTT.Remove(slot.nID, 0, slot.nSeq);
        break;
    default:
        m_idUser.Remove(slot.nID, 0, slot.nSeq);
        return;
    }
    const bool bAT = slot.nList == kAT;
    if (slot.nPU)
        m_byPU.Remove(*slot.nPU, slot.nList, slot.nSeq);
    for (std::size_t i = 0; i < 2; ++i) {
        if (slot.apparatus[i]) {
            m_byApparatusClamp.Remove(*slot.apparatus[i], EndRank(bAT, i), slot.nSeq);
            TouchApparatus(std::get<0>(*slot.apparatus[i]));
        }
        if (slot.terminal[i])
            m_byTerminalClamp.Remove(*slot.terminal[i], EndRank(bAT, i), slot.nSeq);
    }
    m_traceGraph.Remove(slot);
}

template <class T>
void CRCContainer::Register(T& c, EList eList, Seq nSeq)
{
    c.m_indexSlot.keys = KeysOf(c, eList, nSeq);
    Insert(c, c.m_indexSlot.keys);
}

template <class T>
void CRCContainer::Reregister(T& c)
{
    CRCIndexKeys& slot = c.m_indexSlot.keys;
    Erase(slot);
    slot = KeysOf(c, EList(slot.nList), slot.nSeq);
    Insert(c, slot);
}

template <class T>
void CRCContainer::Unregister(T& c)
{
    if (m_bLookupsValid && c.m_indexSlot.keys.nSeq != 0)
        Erase(c.m_indexSlot.keys);
}

void CRCContainer::Reindex(CRealConnectionBase& c)
{
    if (const auto* pTT = dynamic_cast<const CRealConnectionTT*>(&c))
        NoteTTClampsChanged(*pTT);
    // A wire outside the lists (a copy on its way in) is in no index.
    if (!m_bLookupsValid || c.m_indexSlot.keys.nSeq == 0)
        return;
    switch (c.m_indexSlot.keys.nList) {
    case kAA:
        Reregister(static_cast<CRealConnectionAA&>(c));
        break;
    case kAT:
        Reregister(static_cast<CRealConnectionAT&>(c));
        break;
    default:
        Reregister(static_cast<CRealConnectionTT&>(c));
        break;
    }
}

void CRCContainer::Reindex(CRealConnectionUser& c)
{
    if (m_bLookupsValid && c.m_indexSlot.keys.nSeq != 0)
        Reregister(c);
}

void CRCContainer::ReindexClampWires(std::uint32_t nClampID)
{
    m_ttSweepClamps.insert(nClampID);
    if (!m_bLookupsValid)
        return;
    std::vector<CRealConnectionBase*> wires;
    m_byTerminalClamp.Collect(nClampID, wires);
    for (CRealConnectionBase* pWire : wires)
        Reindex(*pWire);
}

void CRCContainer::TouchApparatus(const CApparatus* pApparatus)
{
    // Process-wide, so that no container ever hands out a value that another change had.
    static std::atomic<std::uint64_t> s_nLastStamp{0};
    m_apparatusStamps[pApparatus] = ++s_nLastStamp;
}

std::uint64_t CRCContainer::GetApparatusWiresStamp(const CApparatus* pApparatus)
{
    UpdateLookups();
    const auto found = m_apparatusStamps.find(pApparatus);
    return found != m_apparatusStamps.end() ? found->second : 0;
}

void CRCContainer::UpdateLookups()
{
    if (m_bLookupsValid)
        return;
    // Whatever dropped the lookups may have changed nodes unseen.
    m_bSweepAllTT = true;
    m_idAA.Clear();
    m_idAT.Clear();
    m_idTT.Clear();
    m_idUser.Clear();
    m_byPU.Clear();
    m_byApparatusClamp.Clear();
    m_apparatusStamps.clear();
    m_byTerminalClamp.Clear();
    m_traceGraph.Clear();
    // Sequence numbers follow the lists; wires appended later get higher ones. Room for as many
    // wires again keeps the adds that follow from growing the tables.
    const std::size_t nWires = 2 * (m_AA.size() + m_AT.size() + m_TT.size());
    m_idAA.Reserve(2 * m_AA.size());
    m_idAT.Reserve(2 * m_AT.size());
    m_idTT.Reserve(2 * m_TT.size());
    m_idUser.Reserve(2 * m_User.size());
    m_byPU.Reserve(nWires);
    m_byApparatusClamp.Reserve(2 * (2 * m_AA.size() + m_AT.size()));
    m_byTerminalClamp.Reserve(2 * (2 * m_TT.size() + m_AT.size()));
    for (auto& c : m_AA)
        Register(c, kAA, m_nNextSeq++);
    for (auto& c : m_AT)
        Register(c, kAT, m_nNextSeq++);
    for (auto& c : m_TT)
        Register(c, kTT, m_nNextSeq++);
    for (auto& c : m_User)
        Register(c, kUser, m_nNextSeq++);
    m_bLookupsValid = true;
}

CRealConnectionAA* CRCContainer::FindAA(std::uint32_t nID)
{
    UpdateLookups();
    return m_idAA.First(nID);
}

CRealConnectionAT* CRCContainer::FindAT(std::uint32_t nID)
{
    UpdateLookups();
    return m_idAT.First(nID);
}

CRealConnectionTT* CRCContainer::FindTT(std::uint32_t nID)
{
    UpdateLookups();
    return m_idTT.First(nID);
}

CRealConnectionUser* CRCContainer::FindUser(std::uint32_t nID)
{
    UpdateLookups();
    return m_idUser.First(nID);
}

int CRCContainer::CollectPUConnections(const CPU& node, std::vector<CRealConnectionBase*>& list)
{
    UpdateLookups();
    return m_byPU.Collect(node.GetID(), list);
}

int CRCContainer::CollectConnectionsAtApparatusClamp(const CPart& part, const QString& sClamp,
                                                     std::vector<CRealConnectionBase*>& list)
{
    UpdateLookups();
    return m_byApparatusClamp.Collect(ClampKey{part.GetApparatus(), part.GetGUID(), sClamp}, list);
}

std::vector<CRealConnectionBase::CCOA>
CRCContainer::GetAAPeersOfApparatusClamp(const CPart& part, const QString& sClamp,
                                         std::vector<CRealConnectionAA>* pCopies)
{
    UpdateLookups();
    const ClampKey key{part.GetApparatus(), part.GetGUID(), sClamp};
    std::vector<CRealConnectionBase*> wires;
    m_byApparatusClamp.CollectInListOrder(key, EndRank(false, 0), EndRank(false, 1), wires);
    std::vector<CRealConnectionBase::CCOA> peers;
    const auto at = [&](const CRealConnectionBase::CCOA& end) {
        return end.GetPart() && KeyOf(end) == key;
    };
    for (CRealConnectionBase* pWire : wires) {
        const auto& aa = static_cast<const CRealConnectionAA&>(*pWire);
        for (const auto& [here, there] :
             {std::pair{&aa.GetEnd1(), &aa.GetEnd2()}, std::pair{&aa.GetEnd2(), &aa.GetEnd1()}})
            if (at(*here)) {
                peers.push_back(*there);
                if (pCopies)
                    pCopies->push_back(aa);
            }
    }
    return peers;
}

std::vector<CRealConnectionBase::CCOT>
CRCContainer::GetTerminalEndsOfApparatusClamp(const CPart& part, const QString& sClamp,
                                              std::vector<CRealConnectionAT>* pCopies)
{
    UpdateLookups();
    std::vector<CRealConnectionBase*> wires;
    const int nRank = EndRank(true, 0);
    m_byApparatusClamp.CollectInListOrder(ClampKey{part.GetApparatus(), part.GetGUID(), sClamp},
                                          nRank, nRank, wires);
    std::vector<CRealConnectionBase::CCOT> ends;
    for (CRealConnectionBase* pWire : wires) {
        const auto& at = static_cast<const CRealConnectionAT&>(*pWire);
        ends.push_back(at.GetEnd2());
        if (pCopies)
            pCopies->push_back(at);
    }
    return ends;
}

void CRCContainer::RemoveApparatus(const CApparatus& apparatus)
{
    RemoveWiresAt([&apparatus](const CPart& part) { return part.GetApparatus() == &apparatus; });
}

void CRCContainer::RemovePart(const CPart& part)
{
    RemoveWiresAt([&part](const CPart& other) { return &other == &part; });
}

void CRCContainer::RemoveWiresAt(const std::function<bool(const CPart&)>& isGoing)
{
    const auto isAt = [&isGoing](const CRealConnectionBase::CCOA& end) {
        return end.GetPart() && isGoing(*end.GetPart());
    };
    for (auto it = m_AA.begin(); it != m_AA.end();) {
        if (isAt(it->GetEnd1()) || isAt(it->GetEnd2()))
            RemoveConnection(m_AA, it++);
        else
            ++it;
    }
    for (auto it = m_AT.begin(); it != m_AT.end();) {
        if (isAt(it->GetEnd1()))
            RemoveConnection(m_AT, it++);
        else
            ++it;
    }
}

bool CRCContainer::RemoveWire(const CRealConnectionBase& c, bool bRelease)
{
    // Only the wire's own list, from both ends at once: the wires removed one by one are mostly
    // the ones just added or the oldest ones.
    const auto removeFrom = [&](auto& list) {
        if (list.empty())
            return false;
        auto front = list.begin();
        auto back = std::prev(list.end());
        for (;;) {
            if (&*front == &c || &*back == &c) {
                RemoveConnection(list, &*front == &c ? front : back, bRelease);
                return true;
            }
            if (front == back || std::next(front) == back)
                return false;
            ++front;
            --back;
        }
    };
    if (dynamic_cast<const CRealConnectionAT*>(&c))
        return removeFrom(m_AT);
    if (dynamic_cast<const CRealConnectionTT*>(&c))
        return removeFrom(m_TT);
    return dynamic_cast<const CRealConnectionAA*>(&c) && removeFrom(m_AA);
}

int CRCContainer::CollectConnectionsAtTerminalClamp(const CClamp& clamp,
                                                    std::vector<CRealConnectionBase*>& list)
{
    UpdateLookups();
    return m_byTerminalClamp.Collect(clamp.GetID(), list);
}
