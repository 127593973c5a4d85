#pragma once

// The byte stream under an exchange archive. One stream is either loading (read) or storing
// (written); the archive asks which before each transfer.

#include "VX_DataExch_export.h"

#include <QString>

#include <cstdint>

namespace VX_DataExch {

class VX_DATAEXCH_EXPORT CExchStream
{
public:
    CExchStream() = default;
    CExchStream(const CExchStream&) = delete;
    CExchStream& operator=(const CExchStream&) = delete;
    virtual ~CExchStream();

    virtual void Close() = 0;
    virtual QString GetName() const = 0;
    virtual bool IsOpened() const = 0;
    virtual bool IsLoading() const = 0;
    // Reads up to nSize bytes; *pCount (when given) receives the number delivered.
    virtual bool Read(void* pBuffer, std::uint32_t nSize, std::uint32_t* pCount = nullptr) = 0;
    virtual bool Write(const void* pData, std::uint32_t nSize) = 0;
    // (Re)opens the stream, for loading when bLoading is true.
    virtual bool Open(bool bLoading) = 0;
};

} // namespace VX_DataExch
