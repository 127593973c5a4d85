#pragma once

// Container of polymorphic model objects (lines, line ends) held by pointer, in insertion order.
// The container owns the objects: erasing a position or destroying the container destroys them.

#include "main/entry/streams/streamvalues.h"
#include "main/items/container/commoncontaineritembase.h"
#include "main/items/container/loadprogress.h"

#include <concepts>
#include <cstdint>
#include <iterator>
#include <list>
#include <memory>

class CProject;

template <class P>
class CCommonContainerPointer;

template <class T>
class CCommonContainerPointer<T*>
{
public:
    using Item = T;
    using ItemList = std::list<std::unique_ptr<T>>;
    using iterator = typename ItemList::iterator;
    using const_iterator = typename ItemList::const_iterator;

    CCommonContainerPointer() = default;
    CCommonContainerPointer(const CCommonContainerPointer&) = delete;
    CCommonContainerPointer& operator=(const CCommonContainerPointer&) = delete;
    virtual ~CCommonContainerPointer() { ClearItems(); }

    virtual void Erase(iterator pos) { m_items.erase(pos); }

    // Reads one object from the stream and appends it; true when an object was appended.
    virtual bool LoadItem(CProjectLoadStruct& ls) = 0;

    // The count (32-bit), then every object's own record in list order.
    virtual void Save(omemstream& out) const
    {
        WriteValue(out, std::uint32_t(m_items.size()));
        for (const auto& pItem : m_items)
            pItem->Save(out);
    }

    // Appends the stored objects. A damaged or short stream gives false and leaves the container
    // as it was before.
    virtual bool Load(CProjectLoadStruct& ls)
    {
        const std::size_t nBefore = m_items.size();
        return LoadCountedItems(
            ls, [&] { return LoadItem(ls); },
            [&] {
                while (m_items.size() > nBefore)
                    Erase(std::prev(m_items.end()));
            });
    }

    // Takes over the object and answers it.
    T* Add(std::unique_ptr<T> pItem)
    {
        T* p = pItem.get();
        if (!p)
            return nullptr;
        if constexpr (std::derived_from<T, CCommonContainerItemBase<CCommonContainerPointer>>)
            static_cast<CCommonContainerItemBase<CCommonContainerPointer>&>(*p).m_pItemContainer =
                this;
        m_items.push_back(std::move(pItem));
        return p;
    }

    std::size_t GetCount() const noexcept { return m_items.size(); }
    bool IsEmpty() const noexcept { return m_items.empty(); }
    iterator begin() noexcept { return m_items.begin(); }
    iterator end() noexcept { return m_items.end(); }
    const_iterator begin() const noexcept { return m_items.begin(); }
    const_iterator end() const noexcept { return m_items.end(); }

    CProject* GetOwner() const noexcept { return m_pOwner; }
    void SetOwner(CProject* pOwner) noexcept { m_pOwner = pOwner; }

protected:
    // Destroys every object in list order.
    void ClearItems()
    {
        while (!m_items.empty())
            m_items.pop_front();
    }

private:
    ItemList m_items;
    CProject* m_pOwner = nullptr;
};
