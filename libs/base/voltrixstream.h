#pragma once

// A PLC archive stream whose bytes go through the host's interface: the data that the host has
// selected (common PLC data or one model) are read or written in blocks. In the PLC process the
// interface is the channel's proxy, in a host process the host's own implementation.

#include "libs/base/ivx.h"
#include "libs/base/vg2stream.h"

class VG2BASE_EXPORT CVoltrixStream : public Cvg2Stream
{
public:
    CVoltrixStream() = default;
    CVoltrixStream(const CVoltrixStream&) = default;
    CVoltrixStream& operator=(const CVoltrixStream&) = default;
    // Ends the host's transfer when still bound.
    virtual ~CVoltrixStream();

    // Binds the host (not owned); the caller has already selected the data on the host.
    virtual bool Open(IVX* pHost, bool bLoading);

    void Close() override;
    QString GetName() const override;
    bool IsOpened() const override;
    bool IsLoading() const override;
    // A failed transfer sets error 2 with the stream's name and returns false.
    bool Read(void* pBuffer, unsigned int nSize, unsigned int* pRead) override;
    bool Write(const void* pData, unsigned int nSize) override;
    int GetStreamLength() override { return 0; }

private:
    bool m_bLoading = true;
    IVX* m_pHost = nullptr;
};
