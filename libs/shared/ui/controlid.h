#pragma once

// A control's identifier: an integer property of its widget, as the dialog service reads it.

#include "platform/win/ui/dialogservice.h"

#include <QLatin1String>
#include <QRect>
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

// A dialog's control: the object name scripts and tests find it by, and its identifier.
template <class TWidget>
TWidget* Named(TWidget* pWidget, const char* szName, int nId)
{
    pWidget->setObjectName(QLatin1String(szName));
    SetControlId(pWidget, nId);
    return pWidget;
}

// A dialog template's rectangle in dialog units of its 8-point font, in pixels.
inline QRect Dlu(int x, int y, int cx, int cy)
{
    return {x * 3 / 2, y * 13 / 8, cx * 3 / 2, cy * 13 / 8};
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
