#include "main/controls/timemenubutton.h"

#include <QMouseEvent>

CTimeMenuButton::CTimeMenuButton(QWidget* pParent) : QToolButton(pParent), m_popup(this)
{
    m_popup.setObjectName(QStringLiteral("timeMenuPopup"));
    m_holdTimer.setSingleShot(true);
    m_holdTimer.setInterval(m_nHoldDelayMs);
    connect(&m_holdTimer, &QTimer::timeout, this, &CTimeMenuButton::OpenPopup);
    connect(this, &QToolButton::clicked, this, &CTimeMenuButton::command);
}

void CTimeMenuButton::AddEntry(const QString& sText, const QIcon& icon, const QPixmap& bitmap)
{
    const int nIndex = static_cast<int>(m_entries.size());
    m_entries.push_back({sText, icon});
    QAction* pAction = m_popup.addAction(QIcon(bitmap), sText);
    connect(pAction, &QAction::triggered, this, [this, nIndex] {
        SelectEntry(nIndex);
        emit command();
    });
}

bool CTimeMenuButton::SelectEntry(int nIndex)
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_entries.size()))
        return false;
    m_nCurrent = nIndex;
    setIcon(m_entries[static_cast<std::size_t>(nIndex)].icon);
    setToolTip(m_entries[static_cast<std::size_t>(nIndex)].sText);
    return true;
}

void CTimeMenuButton::mousePressEvent(QMouseEvent* pEvent)
{
    QToolButton::mousePressEvent(pEvent);
    if (pEvent->button() == Qt::LeftButton && !m_entries.empty())
        m_holdTimer.start();
}

void CTimeMenuButton::mouseReleaseEvent(QMouseEvent* pEvent)
{
    m_holdTimer.stop();
    if (std::exchange(m_bHeld, false)) {
        // The hold opened the popup: the release is no click.
        setDown(false);
        pEvent->accept();
        return;
    }
    QToolButton::mouseReleaseEvent(pEvent);
}

void CTimeMenuButton::OpenPopup()
{
    m_bHeld = true;
    setDown(false);
    m_popup.popup(mapToGlobal(rect().bottomLeft()));
}
