#pragma once

// The tree-grid list control as the dialogs use it: a CSuperGridCtrl that selects a row and
// opens the current cell for editing.

#include "main/controls/supergridctrl.h"

class CGrid : public CSuperGridCtrl
{
    Q_OBJECT
public:
    explicit CGrid(QWidget* pParent = nullptr);

    // Clears the selection and selects the row, making it current and visible (none when
    // negative).
    void SelectRow(int nRow);
    // Opens the in-place editor of the current column in the selected row when that column is
    // editable; false without a selected row or current column.
    virtual bool EditCurrentCell();
};
