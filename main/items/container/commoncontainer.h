#pragma once

// Keyed container of model objects stored by value. Objects keep their address from Add to Erase,
// so the rest of the model may point at them. The index from key to object is built on first use
// and then kept up to date by every change; loading rebuilds it once at the end.

#include "main/entry/streams/streamvalues.h"
#include "main/items/container/commoncontaineritembase.h"
#include "main/items/container/loadprogress.h"

#include <QUuid>
#include <QtEndian>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <iterator>
#include <list>
#include <map>

class CProject;

// GUIDs are ordered by their 16 stored bytes, compared as unsigned bytes from the first.
struct CGuidLess
{
    bool operator()(const QUuid& a, const QUuid& b) const noexcept
    {
        if (a.data1 != b.data1)
            return qbswap(a.data1) < qbswap(b.data1);
        if (a.data2 != b.data2)
            return qbswap(a.data2) < qbswap(b.data2);
        if (a.data3 != b.data3)
            return qbswap(a.data3) < qbswap(b.data3);
        return std::lexicographical_compare(a.data4, a.data4 + 8, b.data4, b.data4 + 8);
    }
};

template <class K, class T>
class CCommonContainer
{
    static_assert(std::same_as<K, std::uint32_t> || std::same_as<K, QUuid>,
                  "objects are keyed by a 32-bit identifier or by a GUID");

public:
    using Key = K;
    using Item = T;
    using ItemList = std::list<T>;
    using iterator = typename ItemList::iterator;
    using const_iterator = typename ItemList::const_iterator;

    CCommonContainer() = default;
    CCommonContainer(const CCommonContainer&) = delete;
    CCommonContainer& operator=(const CCommonContainer&) = delete;
    virtual ~CCommonContainer() { ClearItems(); }

    // Removes and destroys the object at a position; containers that link their objects into the
    // rest of the model detach it first.
    virtual void Erase(iterator pos)
    {
        EnsureIndex();
        const auto entry = m_index.find(KeyOf(*pos));
        if (entry != m_index.end() && entry->second == pos)
            m_index.erase(entry);
        m_items.erase(pos);
    }

    // Reads one object from the stream and appends it; true when an object was appended.
    virtual bool LoadItem(CProjectLoadStruct& ls) = 0;

    // The count (32-bit), then every object's own record in list order.
    virtual void Save(omemstream& out) const
    {
        WriteValue(out, std::uint32_t(m_items.size()));
        for (const T& item : m_items)
            item.Save(out);
    }

    // Appends the objects of a stored container to those already held. A damaged or short stream
    // gives false and leaves the container as it was before.
    virtual bool Load(CProjectLoadStruct& ls)
    {
        const std::size_t nBefore = m_items.size();
        if (!LoadCountedItems(
                ls, [&] { return LoadItem(ls); }, [&] { EraseFrom(nBefore); }))
            return false;
        RebuildIndex();
        return true;
    }

    T* Find(const K& key)
    {
        const iterator pos = FindPos(key);
        return pos == m_items.end() ? nullptr : &*pos;
    }

    // The list position of the object with the key, end() when there is none.
    iterator FindPos(const K& key)
    {
        EnsureIndex();
        const auto entry = m_index.find(key);
        return entry == m_index.end() ? m_items.end() : entry->second;
    }

    // Indexes every object under its key; of several objects with one key the first keeps it.
    void RebuildIndex()
    {
        m_index.clear();
        for (iterator pos = m_items.begin(); pos != m_items.end(); ++pos)
            m_index.try_emplace(KeyOf(*pos), pos);
        m_bIndexValid = true;
    }

    // Stores a copy of the object and answers the copy; the caller keeps its own object. A key
    // already indexed stays with the earlier object.
    T* Add(const T& item)
    {
        EnsureIndex();
        m_items.push_back(item);
        const iterator pos = std::prev(m_items.end());
        m_index.try_emplace(KeyOf(*pos), pos);
        static_cast<CCommonContainerItemBase<typename T::Container>&>(*pos).m_pItemContainer =
            static_cast<typename T::Container*>(this);
        return &*pos;
    }

    // Re-keys a stored object; the object calls it just before its key changes.
    void ChangeKey(T* pItem, const K& newKey)
    {
        EnsureIndex();
        const auto entry = m_index.find(KeyOf(*pItem));
        if (entry != m_index.end() && &*entry->second == pItem) {
            // The index node moves to the new key (a key already taken keeps its object).
            auto node = m_index.extract(entry);
            node.key() = newKey;
            m_index.insert(std::move(node));
            return;
        }
        // Only an object that shares its key with an earlier one is missing from the index.
        const iterator pos = std::find_if(m_items.begin(), m_items.end(),
                                          [pItem](const T& item) { return &item == pItem; });
        if (pos != m_items.end())
            m_index.try_emplace(newKey, pos);
    }

    // Gives back one use of a description; removes it when no use is left. True when removed.
    bool Release(const QUuid& guid) requires std::same_as<K, QUuid>
    {
        const iterator pos = FindPos(guid);
        if (pos == m_items.end())
            return false;
        if (pos->ReleaseRef() >= 1)
            return false;
        Erase(pos);
        return true;
    }

    std::size_t GetCount() const noexcept { return m_items.size(); }
    bool IsEmpty() const noexcept { return m_items.empty(); }
    iterator begin() noexcept { return m_items.begin(); }
    iterator end() noexcept { return m_items.end(); }
    const_iterator begin() const noexcept { return m_items.begin(); }
    const_iterator end() const noexcept { return m_items.end(); }

    CProject* GetOwner() const noexcept { return m_pOwner; }
    void SetOwner(CProject* pOwner) noexcept { m_pOwner = pOwner; }

    bool IsIndexValid() const noexcept { return m_bIndexValid; }

protected:
    static K KeyOf(const T& item)
    {
        if constexpr (std::same_as<K, QUuid>)
            return item.GetGUID();
        else
            return item.GetID();
    }

    // Destroys the index, then every object in list order. A derived container whose objects
    // call back into it while they are destroyed calls this from its own destructor.
    void ClearItems()
    {
        m_index.clear();
        while (!m_items.empty())
            m_items.pop_front();
    }

private:
    using KeyLess = std::conditional_t<std::same_as<K, QUuid>, CGuidLess, std::less<K>>;

    void EnsureIndex()
    {
        if (!m_bIndexValid)
            RebuildIndex();
    }

    // Takes back, newest first, what a failed load appended.
    void EraseFrom(std::size_t nKeep)
    {
        while (m_items.size() > nKeep)
            Erase(std::prev(m_items.end()));
    }

    ItemList m_items;
    CProject* m_pOwner = nullptr;
    std::map<K, iterator, KeyLess> m_index;
    bool m_bIndexValid = false;
};
