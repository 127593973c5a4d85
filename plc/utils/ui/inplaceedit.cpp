#include "plc/utils/ui/inplaceedit.h"

#include "platform/win/ui/dialogservice.h"

#include <QKeyEvent>

CInPlaceEdit::CInPlaceEdit(CGridCtrl* pGrid, const QRect& rect, int /*nStyle*/, int nId, int nRow,
                           int nCol, const QString& sText, int nFirstChar, GridColour crBack,
                           GridColour crText)
    : QLineEdit(pGrid->viewport()), m_pGrid(pGrid), m_nRow(nRow), m_nCol(nCol)
{
    setObjectName(QStringLiteral("inPlaceEdit"));
    setProperty(VXWin::kControlIdProperty, nId);
    setFrame(false);
    QPalette colours = palette();
    if (crBack != kClrDefault)
        colours.setColor(QPalette::Base, GridColourToQColor(crBack));
    if (crText != kClrDefault)
        colours.setColor(QPalette::Text, GridColourToQColor(crText));
    setPalette(colours);
    setGeometry(rect);
    const QChar first(static_cast<char16_t>(nFirstChar));
    if (nFirstChar > 0 && first.isPrint()) {
        setText(first);
    } else {
        setText(sText);
        selectAll();
    }
    show();
    setFocus();
}

void CInPlaceEdit::EndEdit(bool bCommit)
{
    if (m_bEnded)
        return;
    m_bEnded = true;
    hide();
    if (m_pGrid)
        m_pGrid->EndInPlaceEdit(m_nRow, m_nCol, text(), bCommit);
    // Later: this may run inside the editor's own key handler.
    deleteLater();
}

void CInPlaceEdit::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key()) {
    case Qt::Key_Escape:
        EndEdit(false);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        EndEdit(true);
        return;
    default:
        QLineEdit::keyPressEvent(pEvent);
    }
}

void CInPlaceEdit::focusOutEvent(QFocusEvent* pEvent)
{
    QLineEdit::focusOutEvent(pEvent);
    EndEdit(true);
}
