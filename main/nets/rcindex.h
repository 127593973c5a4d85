#pragma once

// An index of wires by a key that answers in list order: the wires of one key come by rank (which
// list, which end) and then by the sequence number each wire got when it was appended to its
// list. Adding and removing one wire touch only its own entries.

#include <QHashFunctions>
#include <QString>
#include <QUuid>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

class CApparatus;

// A clamp of an apparatus part: the apparatus, the part's description and the clamp's name.
using CRCClampKey = std::tuple<const CApparatus*, QUuid, QString>;

struct CRCClampKeyHash
{
    std::size_t operator()(const CRCClampKey& key) const
    {
        return qHashMulti(0, std::get<0>(key), std::get<1>(key), std::get<2>(key));
    }
};

// What a wire of the lists is indexed under, so that its entries can be taken out again.
struct CRCIndexKeys
{
    // 0: in no index.
    std::uint64_t nSeq = 0;
    // Which list: AA, AT, TT, user rows.
    int nList = 0;
    std::uint32_t nID = 0;
    std::optional<std::uint32_t> nPU;
    std::array<std::optional<CRCClampKey>, 2> apparatus;
    std::array<std::optional<std::uint32_t>, 2> terminal;
};

// The keys kept with a wire. A copy of a wire is in no index, so copying leaves the slot empty.
struct CRCIndexSlot
{
    CRCIndexSlot() = default;
    CRCIndexSlot(const CRCIndexSlot&) noexcept {}
    CRCIndexSlot& operator=(const CRCIndexSlot&) noexcept { return *this; }

    CRCIndexKeys keys;
};

template <class K, class P, class Hash = std::hash<K>>
class CRCIndex
{
public:
    void Clear() { m_map.clear(); }
    void Reserve(std::size_t n) { m_map.reserve(n); }

    void Add(const K& key, int nRank, std::uint64_t nSeq, P* p)
    {
        m_map.emplace(key, CSlot{nRank, nSeq, p});
    }
    void Remove(const K& key, int nRank, std::uint64_t nSeq)
    {
        const auto [first, last] = m_map.equal_range(key);
        for (auto it = first; it != last; ++it)
            if (it->second.nRank == nRank && it->second.nSeq == nSeq) {
                m_map.erase(it);
                return;
            }
    }
    // The first wire of the key in list order, or null.
    P* First(const K& key) const
    {
        const auto [first, last] = m_map.equal_range(key);
        const auto it = std::min_element(first, last, [](const auto& a, const auto& b) {
            return a.second.Order() < b.second.Order();
        });
        return it == last ? nullptr : it->second.p;
    }
    // Appends the wires of the key in list order; returns how many.
    template <class Out>
    int Collect(const K& key, std::vector<Out>& list) const
    {
        const auto [first, last] = m_map.equal_range(key);
        std::vector<CSlot> entries;
        for (auto it = first; it != last; ++it)
            entries.push_back(it->second);
        std::sort(entries.begin(), entries.end(),
                  [](const CSlot& a, const CSlot& b) { return a.Order() < b.Order(); });
        for (const CSlot& entry : entries)
            list.push_back(entry.p);
        return int(entries.size());
    }

    // Appends the wires of the key whose end has a rank from first to last, in list order alone
    // (a wire with two such ends once); returns how many.
    template <class Out>
    int CollectInListOrder(const K& key, int nFirstRank, int nLastRank,
                           std::vector<Out>& list) const
    {
        const auto [first, last] = m_map.equal_range(key);
        std::vector<CSlot> entries;
        for (auto it = first; it != last; ++it)
            if (it->second.nRank >= nFirstRank && it->second.nRank <= nLastRank)
                entries.push_back(it->second);
        std::sort(entries.begin(), entries.end(),
                  [](const CSlot& a, const CSlot& b) { return a.nSeq < b.nSeq; });
        const auto end = std::unique(entries.begin(), entries.end(),
                                     [](const CSlot& a, const CSlot& b) { return a.p == b.p; });
        for (auto it = entries.begin(); it != end; ++it)
            list.push_back(it->p);
        return int(end - entries.begin());
    }

private:
    struct CSlot
    {
        int nRank;
        std::uint64_t nSeq;
        P* p;

        std::pair<int, std::uint64_t> Order() const { return {nRank, nSeq}; }
    };

    std::unordered_multimap<K, CSlot, Hash> m_map;
};
