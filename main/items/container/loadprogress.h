#pragma once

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
