#pragma once

// The serving side of the channel: takes a command's request out of the shared block into local
// values, calls the real interface and packs its reply into the block from offset 0. False when
// the command is unknown to the interface, its request is malformed or its reply does not fit.

#include "libs/base/ivx.h"
#include "libs/base/izev.h"

#include <cstdint>

class CRemoteServer
{
public:
    static bool ServeVX(IVX& vx, std::uint32_t nCommand, unsigned char* pBlock,
                        std::uint32_t nSize);
    static bool ServeZEV(IZEV& zev, std::uint32_t nCommand, unsigned char* pBlock,
                         std::uint32_t nSize);
    static bool ServeZEVE(IZEVE& zeve, std::uint32_t nCommand, unsigned char* pBlock,
                          std::uint32_t nSize);
};
