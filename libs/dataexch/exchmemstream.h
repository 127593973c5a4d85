#pragma once

// Growable in-memory exchange stream. Bytes live in blocks of 4096 so that a record of any size
// is written without moving earlier bytes.

#include "libs/dataexch/exchstream.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace VX_DataExch {

class VX_DATAEXCH_EXPORT CExchMemStream : public CExchStream
{
public:
    static constexpr std::uint32_t kBlockSize = 4096;

    CExchMemStream();
    ~CExchMemStream() override;

    void Close() override;
    QString GetName() const override;
    bool IsOpened() const override { return m_bOpened; }
    bool IsLoading() const override { return m_bLoading; }
    // Fails only while no byte was ever written; delivers what is left from the read cursor.
    bool Read(void* pBuffer, std::uint32_t nSize, std::uint32_t* pCount = nullptr) override;
    // Appends at the end; always succeeds.
    bool Write(const void* pData, std::uint32_t nSize) override;
    // Puts the read cursor at the first byte.
    bool Open(bool bLoading) override;

    // Sum of the fill counts of all blocks.
    std::uint32_t GetLength() const;
    std::size_t GetBlockCount() const { return m_blocks.size(); }

private:
    struct SBlock
    {
        std::uint32_t nFill = 0;
        std::array<unsigned char, kBlockSize> data;
    };

    bool m_bLoading = true;
    bool m_bOpened = false;
    std::vector<std::unique_ptr<SBlock>> m_blocks;
    std::size_t m_nReadBlock = 0;
    std::uint32_t m_nReadOffset = 0;
};

} // namespace VX_DataExch
