#include "libs/shared/testshared.h"

namespace VX_Shared {

int CTestShared::Test(int n) const
{
    return n;
}

} // namespace VX_Shared
