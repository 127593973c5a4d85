#pragma once

// Pointer collections ordered by an integer key that each element carries (its type code or
// number); at most one element per key, iterated in ascending key order.

#include "libs/report/listptr.h"

#include <cstdint>
#include <iterator>
#include <map>

namespace VX_Report {

template <class T, auto Key>
class TMapPtr
{
    using Map = std::map<std::int32_t, TSlot<T>>;

public:
    explicit TMapPtr(bool bOwning = true) : m_bOwning(bOwning) {}
    TMapPtr(const TMapPtr& other) : m_bOwning(false) { CopyFrom(other); }
    TMapPtr& operator=(const TMapPtr& other)
    {
        if (this != &other) {
            Clear();
            m_bOwning = false;
            CopyFrom(other);
        }
        return *this;
    }
    virtual ~TMapPtr() = default;

    bool IsOwning() const { return m_bOwning; }
    std::size_t GetCount() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.empty(); }

    T* Find(std::int32_t key) const
    {
        auto it = m_items.find(key);
        return it == m_items.end() ? nullptr : it->second.get();
    }
    T* GetAt(std::size_t i) const
    {
        if (i >= m_items.size())
            return nullptr;
        return std::next(m_items.begin(), static_cast<std::ptrdiff_t>(i))->second.get();
    }

    T* GetFirst()
    {
        m_itCursor = m_items.begin();
        return m_itCursor == m_items.end() ? nullptr : m_itCursor->second.get();
    }
    T* GetNext()
    {
        if (m_itCursor == m_items.end() || ++m_itCursor == m_items.end())
            return nullptr;
        return m_itCursor->second.get();
    }
    const T* GetFirst() const
    {
        m_itConstCursor = m_items.cbegin();
        return m_itConstCursor == m_items.cend() ? nullptr : m_itConstCursor->second.get();
    }
    const T* GetNext() const
    {
        if (m_itConstCursor == m_items.cend() || ++m_itConstCursor == m_items.cend())
            return nullptr;
        return m_itConstCursor->second.get();
    }

    // Stores an element that the map takes over under its key; an element already stored under
    // that key is destroyed. Only an owning map takes elements over.
    void Add(std::unique_ptr<T> p)
    {
        if (!p)
            return;
        if (!m_bOwning)
            throw std::logic_error("an owned element added to a non-owning map");
        Put(TSlot<T>(p.release(), SSlotDeleter{true}));
    }
    // Stores an element owned elsewhere; only a non-owning map refers to elements.
    void Add(T* p)
    {
        if (!p)
            return;
        if (m_bOwning)
            throw std::logic_error("a borrowed element added to an owning map");
        Put(TSlot<T>(p, SSlotDeleter{false}));
    }

    bool DelAt(std::size_t i)
    {
        if (i >= m_items.size())
            return false;
        Erase(std::next(m_items.begin(), static_cast<std::ptrdiff_t>(i)));
        return true;
    }
    bool DelKey(std::int32_t key)
    {
        auto it = m_items.find(key);
        if (it == m_items.end())
            return false;
        Erase(it);
        return true;
    }

    void Clear()
    {
        m_items.clear();
        m_itCursor = m_items.end();
        m_itConstCursor = m_items.cend();
    }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    void Put(TSlot<T> slot)
    {
        const std::int32_t key = (*slot).*Key;
        auto it = m_items.find(key);
        if (it == m_items.end())
            m_items.emplace(key, std::move(slot));
        else if (it->second.get() != slot.get())
            it->second = std::move(slot);
        else
            slot.release(); // the very element is already stored
    }
    void Erase(typename Map::iterator it)
    {
        if (m_itCursor == it)
            m_itCursor = m_items.end();
        if (m_itConstCursor == typename Map::const_iterator(it))
            m_itConstCursor = m_items.cend();
        m_items.erase(it);
    }
    void CopyFrom(const TMapPtr& other)
    {
        for (const auto& [key, slot] : other.m_items)
            m_items.emplace(key, TSlot<T>(slot.get(), SSlotDeleter{false}));
        m_itCursor = m_items.end();
        m_itConstCursor = m_items.cend();
    }

    bool m_bOwning;
    Map m_items;
    typename Map::iterator m_itCursor = m_items.end();
    mutable typename Map::const_iterator m_itConstCursor = m_items.cend();
};

} // namespace VX_Report
