#pragma once

// A property page whose controls keep their anchors; it never shows a size grip of its own.
// Its window title is its tab's caption.

#include "libs/shared/ui/resize.h"

#include <QWidget>

namespace VX_Shared {

class VX_SHAREDUI_EXPORT CResizePropertyPage : public QWidget, public CResize
{
public:
    explicit CResizePropertyPage(const QString& sCaption = QString(), std::uint32_t nFlags = 0);

    // Called by the sheet when the page is added; a derived page registers its controls after
    // calling the base.
    virtual bool OnInitDialog();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
};

} // namespace VX_Shared
