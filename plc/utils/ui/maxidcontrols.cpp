#include "plc/utils/ui/maxidcontrols.h"

#include "platform/win/ui/dialogservice.h"

#include <QWidget>

#include <algorithm>

int GetMaxIDControls(const QWidget* pWnd)
{
    if (!pWnd)
        return 0;
    int nMax = 0;
    for (const QWidget* pChild : pWnd->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QVariant id = pChild->property(VXWin::kControlIdProperty);
        if (id.isValid())
            nMax = std::max(nMax, id.toInt());
    }
    return nMax;
}
