#pragma once

#include "main/entry/streams/streamvalues.h"
#include "main/project/projectloadstruct.h"

#include <cstdint>

// Moves the progress after item i of nCount has been read: after every item of a short list,
// else about ten times over the container's span.
inline void StepLoadProgress(CProjectLoadStruct& ls, std::uint32_t nBase, std::uint32_t i,
                             std::uint32_t nCount)
{
    if (nCount < 10 || i % (nCount / 10) == 0)
        SetProgressPos(ls,
                       nBase + std::uint32_t((std::uint64_t(i) + 1) * ls.m_nProgressSpan / nCount));
}

// The stored form of every container: a count, then the items. loadItem reads one item and
// answers whether it was kept; on damage rollback takes back what this load added and the answer
// is false.
template <typename LoadItem, typename Rollback>
bool LoadCountedItems(CProjectLoadStruct& ls, LoadItem loadItem, Rollback rollback)
{
    imemstream& in = ls.m_stream;
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    // Every record takes at least one byte, so a larger count can only be damage.
    if (in.fail() || nCount > in.remaining())
        return false;
    const std::uint32_t nBase = GetProgressPos(ls);
    for (std::uint32_t i = 0; i < nCount; ++i) {
        const bool bAdded = loadItem();
        if (in.fail()) {
            rollback();
            return false;
        }
        if (bAdded)
            StepLoadProgress(ls, nBase, i, nCount);
    }
    return true;
}
