#pragma once

// The tab control of a property sheet: the tabs along its top and a frame around the page area
// below them. The pages are the sheet's own children laid over it, as the layout moves them.

#include "VX_SharedUI_export.h"

#include <QTabBar>

namespace VX_Shared {

class VX_SHAREDUI_EXPORT CSheetTabControl : public QTabBar
{
public:
    explicit CSheetTabControl(QWidget* pParent);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
};

} // namespace VX_Shared
