// The project's component items across their containers: lookup and deletion by kind code and
// id, the items attached to an item, and the owner links after loading.

#include "main/project/project.h"

#include <functional>
#include <map>
#include <set>

template <>
CCommonDescriptionContainer<CAppDescription>*
ProjectDescriptionContainer<CAppDescription>(CProject& project)
{
    return &project.GetADContainer();
}

template <>
CCommonDescriptionContainer<CCableDescription>*
ProjectDescriptionContainer<CCableDescription>(CProject& project)
{
    return &project.GetCDContainer();
}

template <>
CCommonDescriptionContainer<CLugDescription>*
ProjectDescriptionContainer<CLugDescription>(CProject& project)
{
    return &project.GetLDContainer();
}

template <>
CCommonDescriptionContainer<CSheathDescription>*
ProjectDescriptionContainer<CSheathDescription>(CProject& project)
{
    return &project.GetSDContainer();
}

template <>
CCommonDescriptionContainer<CFastenerDescription>*
ProjectDescriptionContainer<CFastenerDescription>(CProject& project)
{
    return &project.GetFDContainer();
}

template <>
CCommonDescriptionContainer<COIDescription>*
ProjectDescriptionContainer<COIDescription>(CProject& project)
{
    return &project.GetOIDContainer();
}

namespace {

// Calls fn with every non-apparatus item container of the project.
template <class Fn>
void ForEachItemContainer(CProject& project, Fn fn)
{
    fn(project.GetOIContainer());
    fn(project.GetCableContainer());
    fn(project.GetLugContainer());
    fn(project.GetSheathContainer());
    fn(project.GetFastenerContainer());
}

} // namespace

void CProject::InitItemContainers()
{
    ForEachItemContainer(*this, [this](auto& container) { container.SetOwner(this); });
    m_App.SetOwner(this);
    m_AD.SetOwner(this);
    m_CD.SetOwner(this);
    m_LD.SetOwner(this);
    m_SD.SetOwner(this);
    m_FD.SetOwner(this);
    m_OID.SetOwner(this);
}

CCommonItemBase* CProject::GetItem(std::int32_t nKind, std::uint32_t nID)
{
    switch (nKind) {
    case CAppContainer::kIDKind:
        return m_App.Find(nID);
    case COIContainer::kIDKind:
        return m_OI.Find(nID);
    case CCableContainer::kIDKind:
        return m_Cables.Find(nID);
    case CLugContainer::kIDKind:
        return m_Lugs.Find(nID);
    case CSheathContainer::kIDKind:
        return m_Sheaths.Find(nID);
    case CFastenerContainer::kIDKind:
        return m_Fasteners.Find(nID);
    default:
        return nullptr;
    }
}

std::vector<std::pair<std::int32_t, std::uint32_t>>
CProject::CollectDependentItems(const CCommonItemBase& item)
{
    // One pass builds the attachments; the walk then follows them without rescanning.
    std::multimap<const CCommonItemBase*, const CCommonItemBase*> attached;
    ForEachItemContainer(*this, [&](auto& container) {
        for (const auto& child : container)
            if (child.GetOwner())
                attached.emplace(child.GetOwner(), &child);
    });
    std::vector<std::pair<std::int32_t, std::uint32_t>> result;
    // The apparatus attached to its parts go first, then everything owned down the line.
    if (item.GetKind() == CAppContainer::kIDKind)
        if (const auto* pApparatus = dynamic_cast<const CApparatus*>(&item))
            for (const CApparatus* pNested : pApparatus->GetDirectlyNestedApparatus())
                result.emplace_back(std::int32_t(CAppContainer::kIDKind), pNested->GetID());
    std::set<const CCommonItemBase*> seen{&item};
    std::vector<const CCommonItemBase*> pending{&item};
    while (!pending.empty()) {
        const CCommonItemBase* pItem = pending.back();
        pending.pop_back();
        const auto [first, last] = attached.equal_range(pItem);
        for (auto it = first; it != last; ++it)
            if (seen.insert(it->second).second) {
                result.emplace_back(std::int32_t(it->second->GetKind()), it->second->GetID());
                pending.push_back(it->second);
            }
    }
    return result;
}

bool CProject::DeleteItem(std::int32_t nKind, std::uint32_t nID)
{
    CCommonItemBase* pItem = GetItem(nKind, nID);
    if (!pItem)
        return false;
    auto items = CollectDependentItems(*pItem);
    items.emplace(items.begin(), nKind, nID);
    // Attached items go first, so no item outlives the one it points at.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const auto [nItemKind, nItemID] = *it;
        switch (nItemKind) {
        case CAppContainer::kIDKind:
            // An attached apparatus takes its own attached items and apparatus with it.
            if (it + 1 != items.rend())
                DeleteItem(nItemKind, nItemID);
            else
                m_App.RemoveByID(nItemID);
            break;
        case COIContainer::kIDKind:
            m_OI.RemoveByID(nItemID);
            break;
        case CCableContainer::kIDKind:
            m_Cables.RemoveByID(nItemID);
            break;
        case CLugContainer::kIDKind:
            m_Lugs.RemoveByID(nItemID);
            break;
        case CSheathContainer::kIDKind:
            m_Sheaths.RemoveByID(nItemID);
            break;
        case CFastenerContainer::kIDKind:
            m_Fasteners.RemoveByID(nItemID);
            break;
        default:
            break;
        }
    }
    return true;
}

void CProject::ResolveItemOwners()
{
    ForEachItemContainer(*this, [this](auto& container) {
        for (auto& item : container) {
            item.SetOwner(nullptr);
            item.SetTerminal(nullptr);
            if (item.GetOwnerID() != 0)
                item.SetOwner(GetItem(item.GetOwnerKind(), item.GetOwnerID()));
            else if (item.GetTerminalID() != 0 && item.GetOwnerKind() == kTerminalOwnerKind)
                item.SetTerminal(m_Terminals.GetTerminalByID(item.GetTerminalID()));
        }
    });
}
