// Taking over a dialog's working copy of the wires, renumbering, and unwiring an apparatus.

#include "main/items/apparatus.h"
#include "main/items/partdescription.h"
#include "main/nets/pucontainer.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampdescription.h"
#include "platform/win/messagebox.h"

#include <unordered_map>
#include <unordered_set>

namespace {

using CCOA = CRealConnectionBase::CCOA;
using CCOT = CRealConnectionBase::CCOT;

// Resolves the ends and the net of a copied wire in the project; false when an end is gone.
class CSyncResolver
{
public:
    explicit CSyncResolver(CProject& project) : m_project(project) {}

    bool Resolve(CCOA& end) const
    {
        const CPart* pPart = end.GetPart();
        CApparatus* pApparatus =
            pPart && pPart->GetApparatus()
                ? m_project.GetAppContainer().Find(pPart->GetApparatus()->GetID())
                : nullptr;
        CPart* pFound = pApparatus ? pApparatus->FindPartByGUID(pPart->GetGUID()) : nullptr;
        if (!pFound)
            return false;
        end = CCOA(pFound, end.GetClampName());
        return true;
    }

    bool Resolve(CCOT& end) const
    {
        CClamp* pClamp = m_project.GetClampContainer().FindClamp(end.GetClampID());
        if (!pClamp)
            return false;
        end = CCOT(pClamp, end.GetSide());
        return true;
    }

    template <class T>
    bool Resolve(T& wire) const
    {
        auto end1 = wire.GetEnd1();
        auto end2 = wire.GetEnd2();
        if (!Resolve(end1) || !Resolve(end2))
            return false;
        CPU* pNode = wire.GetPU();
        if (CPU* pOwn = pNode ? m_project.GetPUContainer().FindPU(pNode->GetID()) : nullptr)
            pNode = pOwn;
        wire.SetEnds(end1, end2);
        wire.SetPU(pNode);
        return true;
    }

private:
    CProject& m_project;
};

// The copy's wires that the project lacks, resolved; false at the first that does not resolve.
template <class T, class FindFn>
bool resolveNew(const std::list<T>& copied, FindFn find, const CSyncResolver& resolver,
                std::vector<T>& resolved)
{
    for (const T& c : copied) {
        if (find(c.GetID()))
            continue;
        T wire(c);
        if (!resolver.Resolve(wire))
            return false;
        resolved.push_back(wire);
    }
    return true;
}

template <class T>
std::vector<const T*> notIn(std::list<T>& own, const std::list<T>& copied)
{
    std::unordered_set<std::uint32_t> ids;
    for (const T& c : copied)
        ids.insert(c.GetID());
    std::vector<const T*> going;
    for (const T& c : own)
        if (!ids.contains(c.GetID()))
            going.push_back(&c);
    return going;
}

} // namespace

bool CRCContainer::SyncWith(CRCContainer& copy)
{
    if (!m_pProject)
        return false;
    // Everything the copy adds is resolved before anything changes, so that a wire naming what
    // the project lost leaves the project's wires as they were.
    const CSyncResolver resolver(*m_pProject);
    std::vector<CRealConnectionAA> newAA;
    std::vector<CRealConnectionAT> newAT;
    std::vector<CRealConnectionTT> newTT;
    int nFailed = -1;
    if (!resolveNew(
            copy.m_AA, [this](std::uint32_t n) { return FindAA(n); }, resolver, newAA))
        nFailed = 0;
    else if (!resolveNew(
                 copy.m_AT, [this](std::uint32_t n) { return FindAT(n); }, resolver, newAT))
        nFailed = 1;
    else if (!resolveNew(
                 copy.m_TT, [this](std::uint32_t n) { return FindTT(n); }, resolver, newTT))
        nFailed = 2;
    if (nFailed >= 0) {
        VXWin::CMessageBoxService::Show(
            QStringLiteral("Критическая ошибка синхронизации %1").arg(nFailed), QString());
        return false;
    }

    for (const CRealConnectionBase* c : notIn(m_AA, copy.m_AA))
        RemoveWire(*c);
    for (const CRealConnectionBase* c : notIn(m_AT, copy.m_AT))
        RemoveWire(*c);
    for (const CRealConnectionBase* c : notIn(m_TT, copy.m_TT))
        RemoveWire(*c);

    const auto takeOver = [this](auto& copied, auto find, auto& added, auto add) {
        for (const auto& c : copied)
            if (auto* pOwn = find(c.GetID()))
                pOwn->SetReversed(c.IsReversed());
        for (const auto& wire : added)
            if (auto* pAdded = (this->*add)(wire))
                pAdded->SetID(wire.GetID());
    };
    takeOver(
        copy.m_AA, [this](std::uint32_t n) { return FindAA(n); }, newAA, &CRCContainer::AddAA);
    takeOver(
        copy.m_AT, [this](std::uint32_t n) { return FindAT(n); }, newAT, &CRCContainer::AddAT);
    takeOver(
        copy.m_TT, [this](std::uint32_t n) { return FindTT(n); }, newTT, &CRCContainer::AddTT);
    return m_AA.size() == copy.m_AA.size() && m_AT.size() == copy.m_AT.size() &&
           m_TT.size() == copy.m_TT.size();
}

int CRCContainer::RenumberConnections(
    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs)
{
    std::unordered_map<std::uint32_t, std::uint32_t> newIDs;
    for (const auto& [nOld, nNew] : pairs)
        newIDs.try_emplace(nOld, nNew);
    int nCount = 0;
    const auto renumber = [&](auto& list) {
        for (auto& c : list)
            if (const auto entry = newIDs.find(c.GetID());
                entry != newIDs.end() && entry->second != c.GetID()) {
                c.SetID(entry->second);
                ++nCount;
            }
    };
    renumber(m_AA);
    renumber(m_AT);
    renumber(m_TT);
    return nCount;
}

void CRCContainer::UnwireApparatus(const CApparatus& apparatus)
{
    for (const CPart& part : apparatus.GetParts()) {
        if (!part.GetDescription())
            continue;
        for (const CClampDescription& clamp : part.GetDescription()->m_Clamps) {
            const QString& sClamp = clamp.m_strNumber;
            std::vector<CCOA> peers = GetAAPeersOfApparatusClamp(part, sClamp);
            DeleteWiresAtApparatusClamp(apparatus, sClamp);
            std::erase_if(peers, [&](const CCOA& end) {
                return end.GetPart() && end.GetPart()->IsSame(part);
            });
            // Two former neighbours stay apart; more are joined to the first of them.
            if (peers.size() <= 2)
                continue;
            for (std::size_t i = 1; i < peers.size(); ++i) {
                CRealConnectionAA wire(this);
                wire.SetEnds(peers.front(), peers[i]);
                AddAA(wire);
            }
        }
    }
}
