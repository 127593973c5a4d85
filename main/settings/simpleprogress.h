#pragma once

// Caller-side handle of the progress window of long operations. The work runs on the GUI
// thread, as does the window: the handle keeps the caption, text, range and position, opens the
// window on Show and feeds it; each feed lets the window repaint. The window cannot be dismissed
// by the user; it ends with Close or with the handle. Nothing is shown until Show.
//
// The window itself belongs to the window layer, which installs how it is made; without one the
// handle only keeps its values, so model code can use it without linking widgets.

#include "platform/win/windowmessages.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

// The window a handle drives.
class ISimpleProgressWindow
{
public:
    virtual ~ISimpleProgressWindow() = default;
    virtual void SetRange(std::int32_t nMaximum) = 0;
    virtual void SetPos(std::int32_t nPos) = 0;
    // Applied only while the window is visible; a hidden window keeps its old texts.
    virtual void SetTexts(const QString& sCaption, const QString& sText) = 0;
    virtual void Hide() = 0;
    virtual void Unhide() = 0;
};

// Opens a window with the caption and text, its bar at 0 of 0..100.
using FnCreateProgressWindow =
    std::function<std::unique_ptr<ISimpleProgressWindow>(const QString&, const QString&)>;

class CSimpleProgress
{
public:
    static constexpr std::int32_t kDefaultRange = 100;

    explicit CSimpleProgress(VXWin::HWnd hCaller = 0);
    ~CSimpleProgress();
    CSimpleProgress(const CSimpleProgress&) = delete;
    CSimpleProgress& operator=(const CSimpleProgress&) = delete;

    // Stores both; a shown window shows them at once.
    void SetText(const QString& sCaption, const QString& sText);
    // As SetText: the window runs on the caller's thread, so there is nothing to send across.
    void SendText(const QString& sCaption, const QString& sText);
    // Stores the maximum (the minimum is 0); the bar takes it at the next Show.
    void SetRange(std::int32_t nMaximum);
    // Stores the position and moves a shown bar.
    void SetPos(std::int32_t nPos);
    // Opens a fresh window with the stored texts and the bar at 0 of the range; on a shown window
    // only sets the range again.
    void Show();
    void Hide();
    void Unhide();
    // Closes a shown window; nothing otherwise.
    void Close();

    std::int32_t GetPos() const noexcept { return m_nPos; }
    std::int32_t GetRange() const noexcept { return m_nRange; }
    const QString& GetCaption() const noexcept { return m_sCaption; }
    const QString& GetText() const noexcept { return m_sText; }
    VXWin::HWnd GetCaller() const noexcept { return m_hCaller; }
    bool IsShown() const noexcept { return m_pWindow != nullptr; }

    // Installs how windows are made (null: handles keep only their values).
    static void SetWindowFactory(FnCreateProgressWindow factory);

private:
    std::int32_t m_nRange = kDefaultRange;
    std::int32_t m_nPos = 0;
    QString m_sCaption;
    QString m_sText;
    // Kept with the handle; the window has no owner, as it stays above whatever the work opens.
    VXWin::HWnd m_hCaller;
    std::unique_ptr<ISimpleProgressWindow> m_pWindow;
};
