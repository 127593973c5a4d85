#pragma once

// A control's identifier: an integer property of its widget, as the dialog service reads it.

#include "platform/win/ui/dialogservice.h"

#include <QVariant>
#include <QWidget>

namespace VX_Shared {

// Identifiers the sheets and the layout give their own controls.
inline constexpr int kIdOk = VXWin::kIdOk;
inline constexpr int kIdCancel = VXWin::kIdCancel;
inline constexpr int kIdHelp = 9;
inline constexpr int kIdApply = 12321;
inline constexpr int kIdTabControl = 12320;
inline constexpr int kIdSizeGrip = 0x7FFF;

inline void SetControlId(QWidget* pWidget, int nId)
{
    pWidget->setProperty(VXWin::kControlIdProperty, nId);
}

// -1 for a widget without an identifier.
inline int ControlId(const QWidget* pWidget)
{
    const QVariant id = pWidget->property(VXWin::kControlIdProperty);
    return id.isValid() ? id.toInt() : -1;
}

// The child with that identifier, a direct child first, else the first at any depth; nullptr
// when none has it.
inline QWidget* FindControl(const QWidget* pParent, int nId)
{
    for (const auto options : {Qt::FindDirectChildrenOnly, Qt::FindChildrenRecursively}) {
        for (QWidget* pChild : pParent->findChildren<QWidget*>(QString(), options)) {
            if (ControlId(pChild) == nId)
                return pChild;
        }
    }
    return nullptr;
}

} // namespace VX_Shared
