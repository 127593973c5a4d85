#pragma once

// Where the bytes of a PLC archive go: a file, a byte array, the model stream of a project.

#include "vg2base_export.h"

#include <QString>

class VG2BASE_EXPORT Cvg2Stream
{
public:
    Cvg2Stream() = default;
    Cvg2Stream(const Cvg2Stream&) = default;
    Cvg2Stream& operator=(const Cvg2Stream&) = default;

    virtual void Close() = 0;
    // The name that error messages show.
    virtual QString GetName() const = 0;
    virtual bool IsOpened() const = 0;
    // True when the stream is read, false when it is written.
    virtual bool IsLoading() const = 0;
    // Copies up to nSize bytes and stores the count through pRead when given; false only when
    // the medium fails (the end of the data is a short count).
    virtual bool Read(void* pBuffer, unsigned int nSize, unsigned int* pRead) = 0;
    virtual bool Write(const void* pData, unsigned int nSize) = 0;
    virtual int GetStreamLength() = 0;

protected:
    // Streams are never owned or deleted through this interface.
    ~Cvg2Stream() = default;
};
