#pragma once

// Common base of the component descriptions read from the component database. Descriptions are
// shared: every item that refers to one holds a use of it.

#include <QUuid>

#include <cstdint>

class CCommonItemDescription
{
public:
    CCommonItemDescription() = default;
    // A copy keeps the use count: the cache stores copies of descriptions read into temporaries.
    CCommonItemDescription(const CCommonItemDescription&) = default;
    CCommonItemDescription& operator=(const CCommonItemDescription&) = default;

    virtual QUuid GetGUID() const;
    // Stored descriptions re-key their container before they take the new GUID.
    virtual void SetGUID(const QUuid& guid);
    virtual ~CCommonItemDescription();

    void AddRef() noexcept { ++m_nUseCount; }
    // Gives one use back and answers the uses left; below 1 the description is no longer needed.
    std::int32_t ReleaseRef() noexcept { return --m_nUseCount; }
    std::int32_t GetUseCount() const noexcept { return m_nUseCount; }

private:
    std::int32_t m_nUseCount = 0;
    QUuid m_guid;
};
