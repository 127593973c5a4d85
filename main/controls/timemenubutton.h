#pragma once

// A tool button with a list of entries: a click sends its command; holding it down for the
// delay opens a popup of the entries, and choosing one makes it current and sends the command.

#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include <vector>

class CTimeMenuButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CTimeMenuButton(QWidget* pParent = nullptr);

    void AddEntry(const QString& sText, const QIcon& icon, const QPixmap& bitmap);
    // Makes an entry current and shows its icon; false for an index out of range.
    bool SelectEntry(int nIndex);
    int GetCurrentEntry() const { return m_nCurrent; }
    int GetHoldDelay() const { return m_nHoldDelayMs; }
    QMenu& Popup() { return m_popup; }

signals:
    // WM_COMMAND to the parent: a click, or an entry chosen from the popup.
    void command();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    struct SEntry
    {
        QString sText;
        QIcon icon;
    };

    void OpenPopup();

    std::vector<SEntry> m_entries;
    int m_nCurrent = -1;
    int m_nHoldDelayMs = 600;
    QTimer m_holdTimer;
    QMenu m_popup;
    bool m_bHeld = false;
};
