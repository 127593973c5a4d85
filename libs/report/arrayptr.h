#pragma once

// Contiguous array of owned elements of the report-form library, in insertion order, without a
// cursor.

#include "libs/report/listptr.h"

namespace VX_Report {

template <class T>
class TArrayPtr
{
public:
    TArrayPtr() = default;
    TArrayPtr(const TArrayPtr&) = delete;
    TArrayPtr& operator=(const TArrayPtr&) = delete;
    virtual ~TArrayPtr() = default;

    std::size_t GetCount() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.empty(); }
    T* GetAt(std::size_t i) const { return i < m_items.size() ? m_items[i].get() : nullptr; }
    void Reserve(std::size_t n) { m_items.reserve(n); }
    void Clear() { m_items.clear(); }

    // Appends an element that the array takes over; a null element is ignored with result 0.
    std::size_t Add(std::unique_ptr<T> p)
    {
        if (!p)
            return 0;
        m_items.emplace_back(p.release(), SSlotDeleter{true});
        return m_items.size() - 1;
    }

    // Puts a new element at position i and hands the previous one back; out of range, nothing
    // changes and the new element stays with the caller.
    std::unique_ptr<T> SetAt(std::size_t i, std::unique_ptr<T>&& p)
    {
        if (i >= m_items.size())
            return nullptr;
        std::unique_ptr<T> previous(m_items[i].release());
        m_items[i] = TSlot<T>(p.release(), SSlotDeleter{true});
        return previous;
    }

    bool DelAt(std::size_t i)
    {
        if (i >= m_items.size())
            return false;
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<TSlot<T>> m_items;
};

} // namespace VX_Report
