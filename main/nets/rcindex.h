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
    // The trace graph's vertices of the two ends; all ones for an end in no index.
    std::array<std::uint32_t, 2> vertex{0xFFFFFFFFu, 0xFFFFFFFFu};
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

    // Each key's entries stay in sequence order, so a lookup sorts nothing.
    void Add(const K& key, int nRank, std::uint64_t nSeq, P* p)
    {
        Bucket& bucket = m_map[key];
        const CSlot slot{nRank, nSeq, p};
        bucket.insert(std::upper_bound(bucket.begin(), bucket.end(), slot, BySeq), slot);
    }
    void Remove(const K& key, int nRank, std::uint64_t nSeq)
    {
        const auto found = m_map.find(key);
        if (found == m_map.end())
            return;
        Bucket& bucket = found->second;
        const auto it = std::find_if(bucket.begin(), bucket.end(), [&](const CSlot& slot) {
            return slot.nRank == nRank && slot.nSeq == nSeq;
        });
        if (it != bucket.end())
            bucket.erase(it);
        if (bucket.empty())
            m_map.erase(found);
    }
    // The first wire of the key in list order, or null.
    P* First(const K& key) const
    {
        const Bucket* pBucket = Find(key);
        if (!pBucket)
            return nullptr;
        const auto it =
            std::min_element(pBucket->begin(), pBucket->end(),
                             [](const CSlot& a, const CSlot& b) { return a.Order() < b.Order(); });
        return it == pBucket->end() ? nullptr : it->p;
    }
    // Appends the wires of the key in list order; returns how many.
    template <class Out>
    int Collect(const K& key, std::vector<Out>& list) const
    {
        const Bucket* pBucket = Find(key);
        if (!pBucket)
            return 0;
        // Rank first: the entries are in sequence order already.
        Bucket entries = *pBucket;
        std::stable_sort(entries.begin(), entries.end(),
                         [](const CSlot& a, const CSlot& b) { return a.nRank < b.nRank; });
        for (const CSlot& entry : entries)
            list.push_back(entry.p);
        return int(entries.size());
    }

    // Appends the wires of the key whose end has a rank from first to last, in list order alone
    // (a wire with two such ends once); returns how many.
    template <class List>
    int CollectInListOrder(const K& key, int nFirstRank, int nLastRank, List& list) const
    {
        const Bucket* pBucket = Find(key);
        if (!pBucket)
            return 0;
        int nAdded = 0;
        const P* pLast = nullptr;
        for (const CSlot& entry : *pBucket) {
            // The two ends of one wire share its sequence number and stand side by side.
            if (entry.nRank < nFirstRank || entry.nRank > nLastRank || entry.p == pLast)
                continue;
            list.push_back(entry.p);
            pLast = entry.p;
            ++nAdded;
        }
        return nAdded;
    }

private:
    struct CSlot
    {
        int nRank;
        std::uint64_t nSeq;
        P* p;

        std::pair<int, std::uint64_t> Order() const { return {nRank, nSeq}; }
    };
    using Bucket = std::vector<CSlot>;

    static bool BySeq(const CSlot& a, const CSlot& b)
    {
        return std::pair(a.nSeq, a.nRank) < std::pair(b.nSeq, b.nRank);
    }

    const Bucket* Find(const K& key) const
    {
        const auto it = m_map.find(key);
        return it == m_map.end() ? nullptr : &it->second;
    }

    std::unordered_map<K, Bucket, Hash> m_map;
};
