#pragma once

// The work that "WM_CREATE_MCTABLEPOINT" names in the pending-work table: the potential-node
// point symbol that a connection-table point is to be made for.

#include <cstdint>

struct CCreateTablePointWork
{
    std::uint32_t nPointSymbolID = 0;
};
