#include "main/controls/grid.h"

#include <QItemSelectionModel>

CGrid::CGrid(QWidget* pParent) : CSuperGridCtrl(pParent) {}

void CGrid::SelectRow(int nRow)
{
    selectionModel()->clearSelection();
    const QModelIndex index = IndexOfRow(nRow);
    if (!index.isValid())
        return;
    const int nColumn = std::max(0, currentIndex().column());
    selectionModel()->setCurrentIndex(index.siblingAtColumn(nColumn),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    scrollTo(index);
}

bool CGrid::EditCurrentCell()
{
    const int nRow = GetSelectedRow();
    const QModelIndex current = currentIndex();
    if (nRow < 0 || !current.isValid() || RowOfIndex(current) != nRow)
        return false;
    return EditCell(nRow, current.column());
}
