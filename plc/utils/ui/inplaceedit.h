#pragma once

// The grid control's in-place editor: a line edit over one cell. Enter, Tab or leaving it ends
// the edit and hands the text to the grid; Escape ends it without. It is created with new and
// goes by itself once the edit ends.

#include "plc/utils/ui/gridctrl.h"

#include "vg2UtilsUI_export.h"

#include <QLineEdit>
#include <QPointer>

class VG2UTILSUI_EXPORT CInPlaceEdit : public QLineEdit
{
    Q_OBJECT
public:
    // A printable first character replaces the text; otherwise the whole text is selected.
    CInPlaceEdit(CGridCtrl* pGrid, const QRect& rect, int nStyle, int nId, int nRow, int nCol,
                 const QString& sText, int nFirstChar, GridColour crBack, GridColour crText);

    int GetRow() const { return m_nRow; }
    int GetColumn() const { return m_nCol; }
    CGridCtrl* GetGrid() const { return m_pGrid; }
    // Ends the edit once: hides the editor, tells the grid and lets the editor go.
    void EndEdit(bool bCommit);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;

private:
    QPointer<CGridCtrl> m_pGrid;
    int m_nRow;
    int m_nCol;
    bool m_bEnded = false;
};
