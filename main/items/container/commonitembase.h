#pragma once

// Base of the project's component items: an identifier from the project's counter of the item's
// kind, and its stream record.

#include "main/entry/streams/omemstream.h"

#include <cstdint>

struct CProjectLoadStruct;

class CCommonItemBase
{
public:
    explicit CCommonItemBase(std::uint32_t nID = 0) : m_nID(nID) {}
    virtual ~CCommonItemBase() = default;

    virtual std::uint32_t GetID() const { return m_nID; }
    // Items stored in a container re-key it before they take the new identifier.
    virtual void SetID(std::uint32_t nID) { m_nID = nID; }
    virtual std::uint32_t GetKind() const = 0;

    // The identifier (32-bit), applied through SetID; false on a short stream, which leaves the
    // identifier unchanged.
    bool Load(CProjectLoadStruct& ls);
    void Save(omemstream& out) const;

protected:
    CCommonItemBase(const CCommonItemBase&) = default;
    CCommonItemBase& operator=(const CCommonItemBase&) = default;

private:
    std::uint32_t m_nID;
};
