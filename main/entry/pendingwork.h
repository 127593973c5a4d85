#pragma once

// Work that the library posts to the host's main window, to be done after the current command:
// the message carries the number of an entry of this table, never an address. The handler takes
// the entry out; a number that names no entry (already taken, or of another kind) gives nothing.

#include <any>
#include <cstdint>
#include <map>
#include <optional>

class CPendingWork
{
public:
    // Inline, so that the libraries below the library frame post through the same table.
    static CPendingWork& Instance()
    {
        static CPendingWork table;
        return table;
    }

    // Keeps the value and returns its number (never 0).
    template <class T>
    std::uint64_t Put(T value)
    {
        const std::uint64_t nId = m_nNext++;
        m_entries.emplace(nId, std::any(std::move(value)));
        return nId;
    }

    // Removes the entry and returns its value; nothing when there is no entry of that kind.
    template <class T>
    std::optional<T> Take(std::uint64_t nId)
    {
        const auto it = m_entries.find(nId);
        if (it == m_entries.end())
            return std::nullopt;
        T* pValue = std::any_cast<T>(&it->second);
        if (!pValue)
            return std::nullopt;
        std::optional<T> value(std::move(*pValue));
        m_entries.erase(it);
        return value;
    }

    std::size_t Count() const { return m_entries.size(); }

private:
    std::map<std::uint64_t, std::any> m_entries;
    std::uint64_t m_nNext = 1;
};
