#pragma once

// Owning list of exchange records: copies are deep, and it serialises as a 32-bit count
// followed by the records in order.

#include "libs/dataexch/excharchive.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace VX_DataExch {

template <class T>
class CExchList
{
public:
    using Items = std::vector<std::unique_ptr<T>>;

    CExchList() = default;
    CExchList(const CExchList& other)
    {
        m_items.reserve(other.m_items.size());
        for (const auto& pItem : other.m_items)
            m_items.push_back(std::make_unique<T>(*pItem));
    }
    CExchList(CExchList&&) noexcept = default;
    CExchList& operator=(const CExchList& other)
    {
        if (this != &other) {
            CExchList copy(other);
            m_items.swap(copy.m_items);
        }
        return *this;
    }
    CExchList& operator=(CExchList&&) noexcept = default;

    T& Add(T item = T())
    {
        m_items.push_back(std::make_unique<T>(std::move(item)));
        return *m_items.back();
    }
    void Clear() { m_items.clear(); }

    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    T& operator[](std::size_t i) { return *m_items[i]; }
    const T& operator[](std::size_t i) const { return *m_items[i]; }
    typename Items::iterator begin() { return m_items.begin(); }
    typename Items::iterator end() { return m_items.end(); }
    typename Items::const_iterator begin() const { return m_items.begin(); }
    typename Items::const_iterator end() const { return m_items.end(); }

    // Loading replaces the list only once every record has arrived; records are created as
    // they are read, so a large count in damaged data allocates nothing in advance.
    bool Serialize(CExchArchive& ar)
    {
        if (!ar.IsLoading()) {
            // A list that no reader would accept is not written.
            if (m_items.size() > CExchArchive::kMaxCount)
                return ar.Fail(QStringLiteral("list of %1 records is longer than %2")
                                   .arg(m_items.size())
                                   .arg(CExchArchive::kMaxCount));
            auto nCount = static_cast<std::int32_t>(m_items.size());
            if (!ar.Serialize(nCount))
                return false;
            for (const auto& pItem : m_items)
                if (!pItem->Serialize(ar))
                    return false;
            return true;
        }
        std::int32_t nCount = 0;
        if (!ar.Serialize(nCount))
            return false;
        if (static_cast<std::uint32_t>(nCount) > CExchArchive::kMaxCount)
            return ar.Fail(QStringLiteral("list count %1 is above %2")
                               .arg(static_cast<std::uint32_t>(nCount))
                               .arg(CExchArchive::kMaxCount));
        Items loaded;
        for (std::int32_t i = 0; i < nCount; ++i) {
            auto pItem = std::make_unique<T>();
            if (!pItem->Serialize(ar))
                return false;
            loaded.push_back(std::move(pItem));
        }
        m_items = std::move(loaded);
        return true;
    }

private:
    Items m_items;
};

} // namespace VX_DataExch
