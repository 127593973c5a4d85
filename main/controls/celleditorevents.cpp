#include "main/controls/celleditorevents.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>

bool FilterCellEditorEvent(const QWidget* pEditor, const QEvent* pEvent,
                           const std::function<void(bool)>& fnFinish)
{
    if (pEvent->type() == QEvent::KeyPress) {
        const int nKey = static_cast<const QKeyEvent*>(pEvent)->key();
        if (nKey == Qt::Key_Escape || nKey == Qt::Key_Return || nKey == Qt::Key_Enter) {
            fnFinish(nKey != Qt::Key_Escape);
            return true;
        }
    } else if (pEvent->type() == QEvent::FocusOut) {
        const auto* pCombo = qobject_cast<const QComboBox*>(pEditor);
        // The combo's own popup takes the focus while it is open.
        if (!pCombo || !pCombo->view()->isVisible())
            fnFinish(true);
    }
    return false;
}
