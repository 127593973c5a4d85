#pragma once

// A resizable property sheet that can carry a status bar with command prompts and a tool bar,
// and lays out its bars, buttons, tab control and pages itself on every resize. A modeless sheet
// gets the refresh timer 666 (100 ms) on its window handle for its derived class.

#include "libs/shared/ui/dlgstatusbar.h"
#include "libs/shared/ui/dlgtoolbar.h"
#include "libs/shared/ui/resizepropertysheet.h"

#include <cstdint>
#include <vector>

namespace VX_Shared {

inline constexpr std::uint32_t kIdStatusBar = 59393;
inline constexpr std::uint32_t kIdToolBar = 59392;
inline constexpr std::uint32_t kIdIdleMessage = 57345;
inline constexpr std::uint32_t kRefreshTimer = 666;

class VX_SHAREDUI_EXPORT CPropertySheetEx2 : public CResizePropertySheet
{
public:
    CPropertySheetEx2(const QString& sCaption, QWidget* pParent = nullptr, int nSelectPage = 0);
    ~CPropertySheetEx2() override;

    // After OnInitDialog: shows the bars that are wanted and makes room for them. False when the
    // status bar refuses its indicators.
    bool InitPropertySheetEx2(bool bToolTips, bool bStatusBar, const std::uint32_t* pIndicators,
                              std::uint32_t nCount, const std::vector<std::uint32_t>& toolBar = {});
    const CDlgStatusBar& GetStatusBar() const { return *m_pStatusBar; }
    const CDlgToolBar& GetToolBar() const { return *m_pToolBar; }
    int GetModal() const { return m_nModal; }

    bool OnInitDialog() override;
    void OnStatusBarCheck();
    void OnToolBarCheck();
    // Shows the prompt of a command (its string up to the line feed), or the text when the
    // identifier is 0; returns the identifier shown before.
    std::uint32_t OnSetMessageString(std::uint32_t nId, const QString& sText = QString());
    std::uint32_t OnPopMessageString(std::uint32_t nId, const QString& sText = QString());
    // The tool tip of a command (its string after the line feed); shows its prompt.
    QString OnToolTipText(std::uint32_t nId);

    // The sheet's strings; the idle prompt has a text of its own.
    FnLoadString m_loadString;
    // 0 after construction; a derived sheet sets it before it runs the sheet modally.
    int m_nModal = 0;

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void ResizeWindow();
    void ResizeButtons(QWidget* pButton, int nBottom, int nGap, int& nRowTop, bool& bFound);
    std::optional<QString> LoadString(std::uint32_t nId) const;
    // Hooks for derived sheets; the base only lets the sheet switch pages.
    virtual void OnTabCtrlSelChange(int nPage);

    QWidget* m_pApply = nullptr;
    QWidget* m_pHelp = nullptr;
    QWidget* m_pOk = nullptr;
    QWidget* m_pCancel = nullptr;

private:
    CDlgStatusBar* m_pStatusBar;
    CDlgToolBar* m_pToolBar;
    std::uint32_t m_nIdTracking = 0;
    std::uint32_t m_nIdLastMessage = 0;
    bool m_bToolTipPrompt = false;
    bool m_bToolTips = false;
    bool m_bStatusBarShown = false;
    bool m_bToolBarShown = false;
    std::uint32_t m_nTimer = 0;
};

} // namespace VX_Shared
