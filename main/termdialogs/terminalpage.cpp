#include "main/termdialogs/terminalpage.h"

#include <QHideEvent>
#include <QShowEvent>

CBasePage::CBasePage(QWidget* pParent) : QWidget(pParent) {}

void CBasePage::OnPageShown()
{
    m_bShown = 1;
}

void CBasePage::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    OnPageShown();
}

void CBasePage::hideEvent(QHideEvent* pEvent)
{
    QWidget::hideEvent(pEvent);
    OnPageHidden();
}

CTerminalPage::CTerminalPage(CTerminal* pTerminal, CTerminalPropertyDlg* pSheet)
    : m_pTerminal(pTerminal), m_pSheet(pSheet)
{
}
