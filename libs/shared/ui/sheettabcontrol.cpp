#include "libs/shared/ui/sheettabcontrol.h"

#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace VX_Shared {

CSheetTabControl::CSheetTabControl(QWidget* pParent) : QTabBar(pParent)
{
    setExpanding(false);
    setDrawBase(false);
}

void CSheetTabControl::paintEvent(QPaintEvent* pEvent)
{
    {
        QStylePainter painter(this);
        QStyleOptionTabWidgetFrame frame;
        frame.initFrom(this);
        const int nTabs = count() > 0 ? tabRect(0).height() : 0;
        frame.rect = rect().adjusted(0, nTabs, 0, 0);
        frame.tabBarSize = QSize(width(), nTabs);
        painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
    }
    QTabBar::paintEvent(pEvent);
}

} // namespace VX_Shared
