#pragma once

// A named block of shared memory through which one process hands a byte string to another:
// a 32-bit little-endian length L followed by L bytes, in a mapping of exactly L + 4 bytes.
// The writer's object keeps the mapping alive after SetData; a reader maps it with GetData and
// lets it go with Release. Not copied: each user declares its own object per name.

#include "VX_DataExch_export.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace VXWin {
class CFileMapping;
}

namespace VX_DataExch {

class VX_DATAEXCH_EXPORT CDataFileInMem
{
public:
    explicit CDataFileInMem(QString sName);
    CDataFileInMem(const CDataFileInMem&) = delete;
    CDataFileInMem& operator=(const CDataFileInMem&) = delete;
    ~CDataFileInMem();

    // Publishes the bytes under the name. 0: stored; -1: the mapping could not be created;
    // -2: the view could not be mapped (a mapping of that name held elsewhere is too small).
    std::int32_t SetData(const void* pData, std::uint32_t nLength);
    // Maps the payload of the named mapping: the result is L and *ppData points to the first
    // payload byte, valid until the next SetData, GetData or Release of this object. On failure
    // *ppData is untouched and the result, taken as signed, is -1 (no such mapping), -2 (the
    // length word could not be mapped) or -3 (L + 4 bytes are more than the mapping holds).
    std::uint32_t GetData(const unsigned char** ppData);
    // Unmaps and closes; 0.
    std::int32_t Release();

    const QString& GetName() const { return m_sName; }

private:
    std::unique_ptr<VXWin::CFileMapping> m_pMapping;
    unsigned char* m_pView = nullptr;
    QString m_sName;
};

} // namespace VX_DataExch
