#pragma once

// An index of wires by a key that answers in list order: the wires of one key come by rank (which
// list, which end) and then by the sequence number each wire got when it was appended to its
// list. Adding and removing one wire touch only its own entries.

#include <QHashFunctions>

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <unordered_map>
#include <vector>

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
