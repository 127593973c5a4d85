#pragma once

// A cable mark on a group line.

#include "main/lines/specsymbwithpoint.h"

class CCableMarkSpecSymb : public CSpecSymbWithPoint
{
public:
    CCableMarkSpecSymb(std::uint32_t nID, CGraphSheet* pSheet)
        : CSpecSymbWithPoint(nID, pSheet, kCableMark)
    {
    }
};
