#pragma once

// A special symbol with a point of its own (cable and cord marks, kinds 6 and 5): a connection
// point is linked to it rather than joined to its line.

#include "main/lines/crossrefugobase.h"

class CSpecSymbWithPoint : public CCrossRefUGOSpecSymb
{
public:
    static constexpr std::int32_t kCordMark = 5;
    static constexpr std::int32_t kCableMark = 6;

    using CCrossRefUGOSpecSymb::CCrossRefUGOSpecSymb;
};
