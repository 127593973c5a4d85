#pragma once

// Helpers of the wire lookups: surface filters, the unique step over end lists and keys by
// which ends are told apart in sets.

#include "main/enclosures/esurface.h"
#include "main/items/apparatus.h"
#include "main/nets/realconnectionbase.h"
#include "main/terminals/clamp.h"

#include <QHashFunctions>

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace RCEnds {

// Without a filter every end matches; an end without surface matches no filter.
inline bool OnSurface(const CESurface* pEnd, const CESurface* pFilter)
{
    return !pFilter || (pEnd && pEnd->GetID() == pFilter->GetID());
}

inline bool BothOnSurface(const CRealConnectionBase& c, const CESurface* pFilter)
{
    return !pFilter ||
           (OnSurface(c.GetEnd1Surface(), pFilter) && OnSurface(c.GetEnd2Surface(), pFilter));
}

inline const CESurface* FromSurface(const CRealConnectionBase& c)
{
    return c.GetFromEnd().GetSurface();
}

inline const CESurface* ToSurface(const CRealConnectionBase& c)
{
    return c.GetToEnd().GetSurface();
}

// The end's surface is looked up only when there is a filter.
inline bool FromOnSurface(const CRealConnectionBase& c, const CESurface* pFilter)
{
    return !pFilter || OnSurface(FromSurface(c), pFilter);
}

inline bool ToOnSurface(const CRealConnectionBase& c, const CESurface* pFilter)
{
    return !pFilter || OnSurface(ToSurface(c), pFilter);
}

template <class E>
const E& Deref(const E& e)
{
    return e;
}
template <class E>
const E& Deref(const E* p)
{
    return *p;
}

// Sorts the whole list by end text (designation and clamp) and drops an element whose text is
// that of the element kept before it.
template <class T>
void MakeUnique(std::vector<T>& list)
{
    std::vector<std::pair<QString, T>> keyed;
    keyed.reserve(list.size());
    for (T& e : list)
        keyed.emplace_back(Deref(e).GetText(true, true), std::move(e));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    list.clear();
    const QString* pLast = nullptr;
    for (auto& [sText, e] : keyed) {
        if (pLast && *pLast == sText)
            continue;
        list.push_back(std::move(e));
        pLast = &sText;
    }
}

// The part of an apparatus end as CPart::IsSame sees it, with the clamp name.
using ApparatusKey = std::tuple<QUuid, std::int64_t, std::uint32_t, const void*, QString>;

inline ApparatusKey KeyOf(const CRealConnectionBase::CCOA& end)
{
    const CPart* pPart = end.GetPart();
    const CApparatus* pApparatus = pPart ? pPart->GetApparatus() : nullptr;
    // Without an apparatus only the same missing apparatus is the same.
    return {pPart ? pPart->GetGUID() : QUuid(),
            pApparatus ? std::int64_t(pApparatus->GetKind()) : -1,
            pApparatus ? pApparatus->GetID() : 0, pApparatus ? nullptr : pPart, end.GetClampName()};
}

inline std::pair<std::uint32_t, std::uint8_t> KeyOf(const CRealConnectionBase::CCOT& end)
{
    return {end.GetClampID(), end.GetSide()};
}

struct KeyHash
{
    std::size_t operator()(const ApparatusKey& k) const
    {
        return qHashMulti(0, std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k),
                          std::get<4>(k));
    }
    std::size_t operator()(const std::pair<std::uint32_t, std::uint8_t>& k) const
    {
        return std::hash<std::uint64_t>()((std::uint64_t(k.first) << 8) | k.second);
    }
};

// Appends the end unless an equal end is there already.
template <class E>
class CDistinct
{
public:
    explicit CDistinct(std::vector<E>& list) : m_list(list) {}
    void Add(const E& end)
    {
        if (m_seen.insert(KeyOf(end)).second)
            m_list.push_back(end);
    }

private:
    std::vector<E>& m_list;
    std::unordered_set<decltype(KeyOf(std::declval<const E&>())), KeyHash> m_seen;
};

} // namespace RCEnds
