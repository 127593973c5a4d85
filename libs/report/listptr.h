#pragma once

// Ordered pointer collections of the report-form library. A collection either owns its elements
// (and destroys them when they are removed) or only refers to elements owned elsewhere; the flag
// is fixed at construction. Iteration keeps its cursor in the collection: one for the non-const
// walk and one for the const walk.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace VX_Report {

// Deleter of an element slot: destroys the element only when the slot owns it.
struct SSlotDeleter
{
    bool m_bOwns = true;
    template <class T>
    void operator()(T* p) const
    {
        if (m_bOwns)
            std::default_delete<T>()(p);
    }
};

template <class T>
using TSlot = std::unique_ptr<T, SSlotDeleter>;

template <class T>
class TListPtr
{
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    explicit TListPtr(bool bOwning = true) : m_bOwning(bOwning) {}
    // A copy refers to the same elements and never owns them.
    TListPtr(const TListPtr& other) : m_bOwning(false) { CopyFrom(other); }
    TListPtr& operator=(const TListPtr& other)
    {
        if (this != &other) {
            Clear();
            m_bOwning = false;
            CopyFrom(other);
        }
        return *this;
    }
    virtual ~TListPtr() = default;

    bool IsOwning() const { return m_bOwning; }
    std::size_t GetCount() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.empty(); }

    T* GetAt(std::size_t i) const { return i < m_items.size() ? m_items[i].get() : nullptr; }

    T* GetFirst() { return First(m_nCursor); }
    T* GetNext() { return Next(m_nCursor); }
    const T* GetFirst() const { return First(m_nConstCursor); }
    const T* GetNext() const { return Next(m_nConstCursor); }

    // Appends an element that the list takes over; only an owning list takes elements over.
    std::size_t Add(std::unique_ptr<T> p)
    {
        if (!m_bOwning)
            throw std::logic_error("an owned element added to a non-owning list");
        m_items.emplace_back(p.release(), SSlotDeleter{true});
        return m_items.size() - 1;
    }
    // Appends an element owned elsewhere; only a non-owning list refers to elements.
    std::size_t Add(T* p)
    {
        if (m_bOwning)
            throw std::logic_error("a borrowed element added to an owning list");
        m_items.emplace_back(p, SSlotDeleter{false});
        return m_items.size() - 1;
    }
    std::size_t Add(std::nullptr_t)
    {
        m_items.emplace_back(nullptr, SSlotDeleter{m_bOwning});
        return m_items.size() - 1;
    }

    bool DelAt(std::size_t i)
    {
        if (i >= m_items.size())
            return false;
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
        Removed(i, m_nCursor);
        Removed(i, m_nConstCursor);
        return true;
    }

    // Puts a new element at position i and hands the previous one back to the caller. Out of
    // range, nothing changes and the new element stays with the caller.
    std::unique_ptr<T> SetAt(std::size_t i, std::unique_ptr<T>&& p)
    {
        if (i >= m_items.size())
            return nullptr;
        if (!m_bOwning)
            throw std::logic_error("an owned element set into a non-owning list");
        if (m_nCursor == i)
            m_nCursor = npos;
        std::unique_ptr<T> previous(m_items[i].release());
        m_items[i] = TSlot<T>(p.release(), SSlotDeleter{true});
        return previous;
    }

    void Clear()
    {
        m_items.clear();
        m_nCursor = npos;
        m_nConstCursor = npos;
    }
    void RemoveAll() { Clear(); }

    // Takes the element at position i out of the list without destroying it.
    TSlot<T> Detach(std::size_t i)
    {
        if (i >= m_items.size())
            return TSlot<T>(nullptr, SSlotDeleter{false});
        TSlot<T> slot = std::move(m_items[i]);
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
        Removed(i, m_nCursor);
        Removed(i, m_nConstCursor);
        return slot;
    }

    // Plain iteration for code that keeps no cursor.
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    void CopyFrom(const TListPtr& other)
    {
        m_items.reserve(other.m_items.size());
        for (const auto& slot : other.m_items)
            m_items.emplace_back(slot.get(), SSlotDeleter{false});
        m_nCursor = npos;
        m_nConstCursor = npos;
    }
    T* First(std::size_t& cursor) const
    {
        cursor = m_items.empty() ? npos : 0;
        return m_items.empty() ? nullptr : m_items.front().get();
    }
    T* Next(std::size_t& cursor) const
    {
        if (cursor == npos)
            return nullptr;
        if (++cursor >= m_items.size()) {
            cursor = npos;
            return nullptr;
        }
        return m_items[cursor].get();
    }
    static void Removed(std::size_t i, std::size_t& cursor)
    {
        if (cursor == npos)
            return;
        if (cursor == i)
            cursor = npos;
        else if (cursor > i)
            --cursor;
    }

    bool m_bOwning;
    std::vector<TSlot<T>> m_items;
    std::size_t m_nCursor = npos;
    mutable std::size_t m_nConstCursor = npos;
};

} // namespace VX_Report
