#include "plc/utils/ui/inplacecleveredit.h"

#include <QKeyEvent>

namespace {

// One guard for every clever editor of the process: showing a hint changes the text, and that
// change must not ask for another hint.
bool g_bCompleting = false;

} // namespace

CInPlaceCleverEdit::CInPlaceCleverEdit(CGridCtrl* pGrid, CGridCleverCellInterface* pClever,
                                       const QRect& rect, int nStyle, int nId, int nRow, int nCol,
                                       const QString& sText, int nFirstChar, GridColour crBack,
                                       GridColour crText)
    : CInPlaceEdit(pGrid, rect, nStyle, nId, nRow, nCol, sText, nFirstChar, crBack, crText),
      m_pClever(pClever)
{
    setObjectName(QStringLiteral("inPlaceCleverEdit"));
    connect(this, &QLineEdit::textChanged, this, &CInPlaceCleverEdit::OnUpdate);
    // A first typed character already stands in the editor: it asks for its hint like any other.
    if (nFirstChar > 0 && QChar(static_cast<char16_t>(nFirstChar)).isPrint())
        OnUpdate();
}

void CInPlaceCleverEdit::keyPressEvent(QKeyEvent* pEvent)
{
    m_bLastKeyDeleted = pEvent->key() == Qt::Key_Delete || pEvent->key() == Qt::Key_Backspace;
    CInPlaceEdit::keyPressEvent(pEvent);
}

void CInPlaceCleverEdit::OnUpdate()
{
    if (m_bLastKeyDeleted || !m_pClever)
        return;
    const QString sCopy = text();
    if (sCopy.isEmpty())
        return;
    const QString sHint = m_pClever->GetCleverCellHint(GetGrid(), GetRow(), GetColumn(), sCopy);
    // The interface may have put a text of its own into the editor.
    const QString sText = text();
    if (sText != sCopy)
        setCursorPosition(static_cast<int>(sText.size()));
    if (sHint.isEmpty() || g_bCompleting)
        return;
    g_bCompleting = true;
    setText(sText + sHint);
    setSelection(static_cast<int>(sText.size()), static_cast<int>(sHint.size()));
    g_bCompleting = false;
}
