#pragma once

// A link check for client modules.

#include "VX_Shared_export.h"

namespace VX_Shared {

class VX_SHARED_EXPORT CTestShared
{
public:
    int Test(int n) const;
};

} // namespace VX_Shared
