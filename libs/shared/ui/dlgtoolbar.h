#pragma once

// The tool bar of a property sheet: one button per command; its tool tip is the part of the
// command's string after the line feed.

#include "libs/shared/ui/dlgstatusbar.h"

#include <QToolBar>

#include <vector>

namespace VX_Shared {

class VX_SHAREDUI_EXPORT CDlgToolBar : public QToolBar
{
public:
    explicit CDlgToolBar(QWidget* pParent);

    // Buttons for the commands (0: a separator); each action's data is its command.
    void LoadToolBar(const std::vector<std::uint32_t>& commands, const FnLoadString& loadString);
};

} // namespace VX_Shared
