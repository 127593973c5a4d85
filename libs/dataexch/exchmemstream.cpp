#include "libs/dataexch/exchmemstream.h"

#include <algorithm>
#include <cstring>

namespace VX_DataExch {

CExchMemStream::CExchMemStream() = default;
CExchMemStream::~CExchMemStream() = default;

void CExchMemStream::Close()
{
    m_bOpened = false;
}

QString CExchMemStream::GetName() const
{
    return {};
}

bool CExchMemStream::Open(bool bLoading)
{
    m_bLoading = bLoading;
    m_bOpened = true;
    // Re-reading starts at the first byte, not at the offset a previous read stopped at.
    m_nReadBlock = 0;
    m_nReadOffset = 0;
    return true;
}

std::uint32_t CExchMemStream::GetLength() const
{
    std::uint32_t nLength = 0;
    for (const auto& pBlock : m_blocks)
        nLength += pBlock->nFill;
    return nLength;
}

bool CExchMemStream::Write(const void* pData, std::uint32_t nSize)
{
    if (m_blocks.empty()) {
        m_blocks.push_back(std::make_unique<SBlock>());
        m_nReadBlock = 0;
        m_nReadOffset = 0;
    }
    auto pSource = static_cast<const unsigned char*>(pData);
    while (nSize > 0) {
        SBlock& last = *m_blocks.back();
        const std::uint32_t nTake = std::min(nSize, kBlockSize - last.nFill);
        std::memcpy(last.data.data() + last.nFill, pSource, nTake);
        last.nFill += nTake;
        pSource += nTake;
        nSize -= nTake;
        if (nSize > 0)
            m_blocks.push_back(std::make_unique<SBlock>());
    }
    return true;
}

bool CExchMemStream::Read(void* pBuffer, std::uint32_t nSize, std::uint32_t* pCount)
{
    if (pCount)
        *pCount = 0;
    if (m_blocks.empty())
        return false;
    auto pTarget = static_cast<unsigned char*>(pBuffer);
    std::uint32_t nDelivered = 0;
    while (nDelivered < nSize && m_nReadBlock < m_blocks.size()) {
        const SBlock& block = *m_blocks[m_nReadBlock];
        if (block.nFill <= m_nReadOffset)
            break; // the partly filled last block has been read
        const std::uint32_t nTake = std::min(block.nFill - m_nReadOffset, nSize - nDelivered);
        std::memcpy(pTarget + nDelivered, block.data.data() + m_nReadOffset, nTake);
        nDelivered += nTake;
        m_nReadOffset += nTake;
        if (m_nReadOffset == kBlockSize) {
            ++m_nReadBlock;
            m_nReadOffset = 0;
        }
    }
    if (pCount)
        *pCount = nDelivered;
    return true;
}

} // namespace VX_DataExch
