#pragma once

// Base of the model containers whose object records are not readable yet. Such a container holds
// no objects: it stores its count (0) like every container, and refuses a stream that holds
// objects of it rather than mis-reading them.

#include "main/entry/streams/omemstream.h"

#include <QString>

#include <cstddef>
#include <cstdint>

class CMacroObject;
class CProject;
struct CProjectLoadStruct;

class CPendingContainer
{
public:
    explicit CPendingContainer(const char* pszName) : m_pszName(pszName) {}
    CPendingContainer(const CPendingContainer&) = delete;
    CPendingContainer& operator=(const CPendingContainer&) = delete;
    virtual ~CPendingContainer() = default;

    // The count (32-bit), then every object's own record.
    void Save(omemstream& out) const;
    // Reads the count; throws CVXError when the stream ends or holds objects.
    bool Load(CProjectLoadStruct& ls);

    std::size_t GetCount() const noexcept { return 0; }
    // The graphic object with the identifier; a container without objects has none.
    CMacroObject* FindMacroObject(std::int32_t /*nID*/) const noexcept { return nullptr; }
    const char* GetName() const noexcept { return m_pszName; }

    CProject* GetOwner() const noexcept { return m_pOwner; }
    void SetOwner(CProject* pOwner) noexcept { m_pOwner = pOwner; }

private:
    const char* m_pszName;
    CProject* m_pOwner = nullptr;
};
