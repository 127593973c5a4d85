#pragma once

// A PLC archive stream over a byte array in memory: hands a PLC project to the PLC modules and
// takes it back.

#include "libs/base/vg2stream.h"

#include <QByteArray>

#include <cstdint>

class CByteArrayStream : public Cvg2Stream
{
public:
    CByteArrayStream() = default;

    void Close() override { m_nPos = 0; }
    QString GetName() const override;
    bool IsOpened() const override { return m_pArray != nullptr; }
    bool IsLoading() const override { return m_bLoading; }
    // False once the position is at or past the end of the array.
    bool Read(void* pBuffer, unsigned int nSize, unsigned int* pRead) override;
    // Writes at the position and cuts the array behind the last byte written.
    bool Write(const void* pData, unsigned int nSize) override;
    int GetStreamLength() override;

    // Binds the array (not owned) and starts at its first byte.
    bool Open(QByteArray& array, bool bLoading);

private:
    bool m_bLoading = true;
    QByteArray* m_pArray = nullptr;
    std::int32_t m_nPos = 0;
};
