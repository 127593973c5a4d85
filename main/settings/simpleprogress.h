#pragma once

// Caller-side handle of the progress display of long operations. It keeps the last position it
// was given, so that a caller can continue from where an earlier step left the bar.

#include <cstdint>

class CSimpleProgress
{
public:
    CSimpleProgress() = default;
    CSimpleProgress(const CSimpleProgress&) = delete;
    CSimpleProgress& operator=(const CSimpleProgress&) = delete;

    void SetPos(std::int32_t nPos);
    std::int32_t GetPos() const noexcept { return m_nPos; }

private:
    std::int32_t m_nPos = 0;
};
