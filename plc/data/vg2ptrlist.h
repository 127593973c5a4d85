#pragma once

// The owning list of PLC records: the order of the entries is the display order, the archive
// order and the order in which searches take the first match. Copies are deep.

#include "libs/base/vg2archive.h"
#include "libs/base/vg2error.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <utility>
#include <vector>

template <class T>
class Cvg2PtrList
{
    // A record added by the caller is deleted on its own; the records of one load share a block,
    // so only their destructors run one by one.
    struct Release
    {
        bool bInBlock = false;
        void operator()(T* pRecord) const
        {
            if (bInBlock)
                pRecord->~T();
            else
                delete pRecord;
        }
    };
    struct FreeBlock
    {
        std::size_t nCount = 0;
        void operator()(T* pBlock) const { std::allocator<T>().deallocate(pBlock, nCount); }
    };
    using Record = std::unique_ptr<T, Release>;
    // Records stay where they were made; the list holds their owning pointers side by side.
    using List = std::vector<Record>;

public:
    // Longest list an archive may hold.
    static constexpr std::uint32_t kMaxCount = 102400;

    using iterator = typename List::iterator;
    using const_iterator = typename List::const_iterator;

    Cvg2PtrList() = default;
    Cvg2PtrList(const Cvg2PtrList& other) { *this = other; }
    Cvg2PtrList(Cvg2PtrList&&) noexcept = default;
    Cvg2PtrList& operator=(Cvg2PtrList&& other) noexcept
    {
        if (this == &other)
            return *this;
        // Taken first: other may live inside one of the records about to go.
        List list = std::move(other.m_list);
        auto pBlock = std::move(other.m_pBlock);
        RemoveAll();
        m_pBlock = std::move(pBlock);
        m_list = std::move(list);
        return *this;
    }
    ~Cvg2PtrList() = default;

    // Each record is made with T's default constructor and assigned from its source.
    Cvg2PtrList& operator=(const Cvg2PtrList& other)
    {
        if (this == &other)
            return *this;
        List copy;
        copy.reserve(other.m_list.size());
        for (const auto& pSource : other.m_list) {
            auto pRecord = std::make_unique<T>();
            *pRecord = *pSource;
            copy.emplace_back(pRecord.release());
        }
        RemoveAll();
        m_list.swap(copy);
        return *this;
    }

    iterator begin() { return m_list.begin(); }
    iterator end() { return m_list.end(); }
    const_iterator begin() const { return m_list.begin(); }
    const_iterator end() const { return m_list.end(); }
    std::size_t size() const { return m_list.size(); }
    bool empty() const { return m_list.empty(); }
    T& front() { return *m_list.front(); }
    T& back() { return *m_list.back(); }
    const T& front() const { return *m_list.front(); }
    const T& back() const { return *m_list.back(); }

    T& push_back(std::unique_ptr<T> pRecord) { return *m_list.emplace_back(pRecord.release()); }
    iterator insert(const_iterator before, std::unique_ptr<T> pRecord)
    {
        return m_list.insert(before, Record(pRecord.release()));
    }
    // Deletes the record.
    iterator erase(const_iterator it) { return m_list.erase(it); }
    // Keeps the order of equal records.
    template <class Predicate>
    void sort(Predicate less)
    {
        std::stable_sort(m_list.begin(), m_list.end(),
                         [&less](const Record& a, const Record& b) { return less(*a, *b); });
    }

    void RemoveAll()
    {
        m_list.clear();
        m_pBlock.reset();
    }

    // uint32 count, then the records one after another. Loading replaces every record; a count
    // above kMaxCount sets error 3 with the archive's name and leaves the list empty. A record
    // that fails ends the operation; when loading, the records after it keep their defaults.
    bool Serialize(Cvg2Archive& ar)
    {
        if (!ar.IsLoading()) {
            auto nCount = static_cast<std::uint32_t>(m_list.size());
            if (!ar.Serialize(nCount))
                return false;
        } else {
            RemoveAll();
            std::uint32_t nCount = 0;
            if (!ar.Serialize(nCount))
                return false;
            if (nCount > kMaxCount) {
                vg2Error::SetError(vg2Error::Project, ar.GetName());
                return false;
            }
            if (nCount > 0)
                MakeBlock(nCount);
        }
        for (const auto& pRecord : m_list)
            if (!pRecord->Serialize(ar))
                return false;
        return true;
    }

private:
    // nCount default records in one block, into the empty list.
    void MakeBlock(std::uint32_t nCount)
    {
        m_pBlock = {std::allocator<T>().allocate(nCount), FreeBlock{nCount}};
        m_list.reserve(nCount);
        for (std::uint32_t i = 0; i < nCount; ++i)
            m_list.emplace_back(new (m_pBlock.get() + i) T(), Release{true});
    }

    // The records of the last load; declared before the list, so that they are destroyed before
    // their storage is freed.
    std::unique_ptr<T, FreeBlock> m_pBlock;
    List m_list;
};
