#include "main/controls/treectrlex.h"

CTreeCtrlEx::CTreeCtrlEx(QWidget* pParent) : QTreeWidget(pParent)
{
    setHeaderHidden(true);
}

void CTreeCtrlEx::SetItemColor(QTreeWidgetItem* pItem, const QColor& color)
{
    if (pItem)
        pItem->setForeground(0, color);
}

QColor CTreeCtrlEx::GetItemColor(const QTreeWidgetItem* pItem) const
{
    const QVariant color = pItem ? pItem->data(0, Qt::ForegroundRole) : QVariant();
    return color.isValid() ? color.value<QBrush>().color() : QColor();
}
