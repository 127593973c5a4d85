#pragma once

// A PLC model: so far its validity status, which the checks of its records lower. 20: complete;
// 10: data are missing but design is possible; 0: design is impossible.

#include "vg2data_export.h"

#include <cstdint>

class VG2DATA_EXPORT CzevAllDataOneModel
{
public:
    static constexpr std::int32_t kStatusComplete = 20;
    static constexpr std::int32_t kStatusIncomplete = 10;
    static constexpr std::int32_t kStatusUnusable = 0;

    int GetStatusValid() const { return m_nStatusValid; }
    // Only lowers the status.
    void SetStatusValid(int nStatus)
    {
        if (nStatus < m_nStatusValid)
            m_nStatusValid = nStatus;
    }
    void SetStatusValidOk() { m_nStatusValid = kStatusComplete; }

    std::int32_t m_nStatusValid = kStatusComplete;
};
