#pragma once

// A cord (harness) mark on a group line.

#include "main/lines/specsymbwithpoint.h"

class CCordMarkSpecSymb : public CSpecSymbWithPoint
{
public:
    CCordMarkSpecSymb(std::uint32_t nID, CGraphSheet* pSheet)
        : CSpecSymbWithPoint(nID, pSheet, kCordMark)
    {
    }

    // The trace surface whose name the mark shows.
    std::uint32_t GetTraceSurfaceID() const { return m_nTraceSurfaceID; }
    void SetTraceSurfaceID(std::uint32_t nID) { m_nTraceSurfaceID = nID; }

private:
    std::uint32_t m_nTraceSurfaceID = 0;
};
