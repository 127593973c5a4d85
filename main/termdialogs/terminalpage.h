#pragma once

// The pages of the terminal-strip sheet: widgets inside its tab control that load their controls
// each time they are shown and write them back when they are hidden.

#include <QString>
#include <QWidget>

#include <cstdint>

class CTerminal;
class CTerminalPropertyDlg;

class CBasePage : public QWidget
{
public:
    explicit CBasePage(QWidget* pParent = nullptr);

    virtual std::uint32_t GetTemplateID() const = 0;
    virtual void OnPageShown();
    virtual void OnPageHidden() {}
    // The sheet validates with its own checks; pages may still refuse their input.
    virtual bool ValidatePage() { return true; }

    int m_bShown = 0;

protected:
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
};

class CTerminalPage : public CBasePage
{
public:
    CTerminalPage(CTerminal* pTerminal, CTerminalPropertyDlg* pSheet);

    virtual QString GetHelpTopic() const = 0;

protected:
    CTerminal* m_pTerminal;
    CTerminalPropertyDlg* m_pSheet;
};
