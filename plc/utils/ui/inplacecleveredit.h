#pragma once

// The in-place editor of a clever cell: while the user types, the cell's interface is asked for
// a completion hint, which is shown selected after the caret, so that typing replaces it and
// Delete or Backspace removes it without bringing a new one.

#include "plc/utils/ui/inplaceedit.h"

class VG2UTILSUI_EXPORT CInPlaceCleverEdit : public CInPlaceEdit
{
    Q_OBJECT
public:
    CInPlaceCleverEdit(CGridCtrl* pGrid, CGridCleverCellInterface* pClever, const QRect& rect,
                       int nStyle, int nId, int nRow, int nCol, const QString& sText,
                       int nFirstChar, GridColour crBack, GridColour crText);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    // The text changed, by the user or by the program.
    void OnUpdate();

    CGridCleverCellInterface* m_pClever;
    bool m_bLastKeyDeleted = false;
};
