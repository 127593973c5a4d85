#include "main/symbols/ugoe3index.h"

#include "main/items/apparatus.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3description.h"

#include <algorithm>

CUGOE3Index::CKeys CUGOE3Index::KeysOf(const CUGOE3& symbol)
{
    CKeys keys;
    keys.nApparatus = symbol.GetApparatus() ? symbol.GetApparatus()->GetID() : 0;
    keys.sText = symbol.GetDesignation().GetIndexedText();
    keys.description = symbol.GetDescription() ? symbol.GetDescription()->GetGUID() : QUuid();
    return keys;
}

template <class Key, class Hash>
void CUGOE3Index::Place(Buckets<Key, Hash>& buckets, const Key& key, CUGOE3* pSymbol,
                        std::uint64_t nOrder)
{
    std::vector<CUGOE3*>& list = buckets[key];
    // Symbols are appended, so the end is the usual place.
    if (list.empty() || m_entries.at(list.back()).nOrder < nOrder) {
        list.push_back(pSymbol);
        return;
    }
    const auto at = std::ranges::lower_bound(
        list, nOrder, {}, [&](const CUGOE3* p) { return m_entries.at(p).nOrder; });
    list.insert(at, pSymbol);
}

template <class Key, class Hash>
void CUGOE3Index::Take(Buckets<Key, Hash>& buckets, const Key& key, const CUGOE3* pSymbol)
{
    const auto it = buckets.find(key);
    if (it == buckets.end())
        return;
    std::erase(it->second, pSymbol);
    if (it->second.empty())
        buckets.erase(it);
}

void CUGOE3Index::Insert(CUGOE3* pSymbol)
{
    CKeys keys = KeysOf(*pSymbol);
    keys.nOrder = m_nNextOrder++;
    const CKeys& entered = m_entries.insert_or_assign(pSymbol, std::move(keys)).first->second;
    if (entered.nApparatus != 0)
        Place(m_byApparatus, entered.nApparatus, pSymbol, entered.nOrder);
    Place(m_byText, entered.sText, pSymbol, entered.nOrder);
    Place(m_byDescription, entered.description, pSymbol, entered.nOrder);
}

void CUGOE3Index::Remove(const CUGOE3* pSymbol)
{
    const auto it = m_entries.find(pSymbol);
    if (it == m_entries.end())
        return;
    Take(m_byApparatus, it->second.nApparatus, pSymbol);
    Take(m_byText, it->second.sText, pSymbol);
    Take(m_byDescription, it->second.description, pSymbol);
    m_entries.erase(it);
}

void CUGOE3Index::Update(const CUGOE3* pSymbol)
{
    const auto it = m_entries.find(pSymbol);
    if (it == m_entries.end())
        return;
    CKeys now = KeysOf(*pSymbol);
    CKeys& entered = it->second;
    auto* pStored = const_cast<CUGOE3*>(pSymbol);
    if (now.nApparatus != entered.nApparatus) {
        Take(m_byApparatus, entered.nApparatus, pSymbol);
        if (now.nApparatus != 0)
            Place(m_byApparatus, now.nApparatus, pStored, entered.nOrder);
        entered.nApparatus = now.nApparatus;
    }
    if (now.sText != entered.sText) {
        Take(m_byText, entered.sText, pSymbol);
        Place(m_byText, now.sText, pStored, entered.nOrder);
        entered.sText = std::move(now.sText);
    }
    if (now.description != entered.description) {
        Take(m_byDescription, entered.description, pSymbol);
        Place(m_byDescription, now.description, pStored, entered.nOrder);
        entered.description = now.description;
    }
}

void CUGOE3Index::Clear()
{
    m_entries.clear();
    m_byApparatus.clear();
    m_byText.clear();
    m_byDescription.clear();
}

namespace {

template <class Map, class Key>
const std::vector<CUGOE3*>* Lookup(const Map& buckets, const Key& key)
{
    const auto it = buckets.find(key);
    return it == buckets.end() ? nullptr : &it->second;
}

} // namespace

const std::vector<CUGOE3*>* CUGOE3Index::ByApparatus(std::uint32_t nApparatus) const
{
    return Lookup(m_byApparatus, nApparatus);
}

const std::vector<CUGOE3*>* CUGOE3Index::ByIndexedText(const QString& sText) const
{
    return Lookup(m_byText, sText);
}

const std::vector<CUGOE3*>* CUGOE3Index::ByDescription(const QUuid& guid) const
{
    return Lookup(m_byDescription, guid);
}
