#pragma once

// A tree control whose items may each have their own text colour.

#include <QTreeWidget>

class CTreeCtrlEx : public QTreeWidget
{
    Q_OBJECT
public:
    explicit CTreeCtrlEx(QWidget* pParent = nullptr);

    void SetItemColor(QTreeWidgetItem* pItem, const QColor& color);
    // The item's own colour, invalid when it has none.
    QColor GetItemColor(const QTreeWidgetItem* pItem) const;
};
