#pragma once

// The progress indicator in the host's status bar, for work that shows no window of its own.
// Constructed disabled, it does nothing at all; the destructor stops the indicator.

#include <QString>

#include <cstdint>

class CSimpleProgressEx
{
public:
    explicit CSimpleProgressEx(bool bEnabled) : m_bEnabled(bEnabled) {}
    virtual ~CSimpleProgressEx();
    CSimpleProgressEx(const CSimpleProgressEx&) = delete;
    CSimpleProgressEx& operator=(const CSimpleProgressEx&) = delete;

    // Shows the indicator at nMinimum of nMinimum..nMaximum with the text.
    void Start(std::int32_t nMinimum, std::int32_t nMaximum, const QString& sText);
    // Moves it; an empty text with bShowText false keeps the status text.
    void SetPos(std::int32_t nPos, const QString& sText, bool bShowText);
    // Hides it and puts the text in the status bar.
    void Stop(const QString& sText);

    bool IsEnabled() const noexcept { return m_bEnabled; }

private:
    bool m_bEnabled;
};
