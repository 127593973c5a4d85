#pragma once

// A PLC archive stream over a file on disk.

#include "libs/base/vg2stream.h"

#include <QFile>

class VG2BASE_EXPORT Cvg2FileStream : public Cvg2Stream
{
public:
    Cvg2FileStream() = default;
    Cvg2FileStream(const Cvg2FileStream&) = delete;
    Cvg2FileStream& operator=(const Cvg2FileStream&) = delete;
    virtual ~Cvg2FileStream() = default;

    // Opens the file for reading (bLoading) or creates it anew for writing. On failure sets
    // error 1 with the path and returns false.
    bool Open(const QString& sPath, bool bLoading);

    void Close() override;
    QString GetName() const override;
    bool IsOpened() const override;
    bool IsLoading() const override;
    // A file error sets error 2 and returns false; the end of the file gives a short count.
    bool Read(void* pBuffer, unsigned int nSize, unsigned int* pRead) override;
    bool Write(const void* pData, unsigned int nSize) override;
    // A file stream does not tell its length.
    int GetStreamLength() override { return 0; }

private:
    bool m_bLoading = true;
    QFile m_file;
};
