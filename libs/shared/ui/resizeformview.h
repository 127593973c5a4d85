#pragma once

// A form view whose controls keep their anchors; it fits its frame to the form when first shown
// and never scrolls. No size grip of its own.

#include "libs/shared/ui/resize.h"

#include <QWidget>

namespace VX_Shared {

class VX_SHAREDUI_EXPORT CResizeFormView : public QWidget, public CResize
{
public:
    explicit CResizeFormView(QWidget* pParent = nullptr, std::uint32_t nFlags = 0);

    // Fits the frame around the form, then starts the layout; a derived view registers its
    // controls after calling the base.
    virtual void OnInitialUpdate();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
};

} // namespace VX_Shared
