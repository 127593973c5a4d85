#include "libs/shared/ui/resizeformview.h"

namespace VX_Shared {

CResizeFormView::CResizeFormView(QWidget* pParent, std::uint32_t nFlags)
    : QWidget(pParent), CResize(this, nFlags | eNoSizeGrip)
{
}

void CResizeFormView::OnInitialUpdate()
{
    // The form is as large as its controls with the same margin on every side.
    const QRect controls = childrenRect();
    const QSize form(controls.right() + 1 + controls.left(),
                     controls.bottom() + 1 + controls.top());
    QWidget* pFrame = window();
    if (pFrame != this && !controls.isEmpty())
        pFrame->resize(pFrame->size() + form - size());
    else if (!controls.isEmpty())
        resize(form);
    Init();
}

void CResizeFormView::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    Size();
}

} // namespace VX_Shared
