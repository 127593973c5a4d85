#pragma once

// A PLC archive stream straight into, or out of, the model stream of a project. The archive
// reads in 8192-byte blocks, so whatever follows it in the model stream is consumed with it:
// the model stream carries its PLC archive last.

#include "libs/base/vg2stream.h"

class imemstream;
class omemstream;

class CZEVMemStream : public Cvg2Stream
{
public:
    CZEVMemStream() = default;

    void Close() override;
    QString GetName() const override;
    bool IsOpened() const override { return m_bOpened; }
    bool IsLoading() const override { return m_bLoading; }
    // Refused while saving; at the end of the model stream delivers what is left.
    bool Read(void* pBuffer, unsigned int nSize, unsigned int* pRead) override;
    // Refused while loading.
    bool Write(const void* pData, unsigned int nSize) override;
    // -1 while saving; the size of the model stream while loading.
    int GetStreamLength() override;

    // Loading from a model stream being read, or saving into one being written (not owned).
    // The stream counts as opened even when the model stream is null.
    bool Open(imemstream* pStream);
    bool Open(omemstream* pStream);

private:
    imemstream* m_pIn = nullptr;
    omemstream* m_pOut = nullptr;
    bool m_bLoading = true;
    bool m_bOpened = false;
};
