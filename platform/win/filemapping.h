#pragma once

// A named block of shared memory (the stand-in for a file mapping backed by the paging file),
// shared by every process of the user and zero-filled when created. It vanishes when its last
// handle closes.

#include "vx_win_export.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace VXWin {

namespace Detail {
class CSharedObject;
}

class VX_WIN_EXPORT CFileMapping
{
public:
    // Opens the mapping or creates it with nSize bytes; an existing one keeps the size it was
    // created with. nullptr on failure or when another kind of object has the name.
    static std::unique_ptr<CFileMapping> Create(const QString& sName, std::uint64_t nSize,
                                                bool* pbExisted = nullptr);
    // Opens an existing mapping; nullptr when there is none.
    static std::unique_ptr<CFileMapping> Open(const QString& sName);
    ~CFileMapping();

    // Size the mapping was created with.
    std::uint64_t Size() const;
    // View of the first nSize bytes (0: all), valid while this handle lives; nullptr when nSize
    // is larger than the mapping.
    unsigned char* Map(std::uint64_t nSize = 0) const;

private:
    explicit CFileMapping(std::unique_ptr<Detail::CSharedObject> pObject);
    std::unique_ptr<Detail::CSharedObject> m_pObject;
};

} // namespace VXWin
