#include "libs/shared/ui/resizepropertypage.h"

namespace VX_Shared {

CResizePropertyPage::CResizePropertyPage(const QString& sCaption, std::uint32_t nFlags)
    : CResize(this, nFlags | eNoSizeGrip)
{
    setWindowTitle(sCaption);
}

bool CResizePropertyPage::OnInitDialog()
{
    Init();
    return true;
}

void CResizePropertyPage::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    Size();
}

} // namespace VX_Shared
