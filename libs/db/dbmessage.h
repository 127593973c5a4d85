#pragma once

// The library's own message boxes, through the system's message-box service, with the running
// program's name as the caption.

#include "platform/win/messagebox.h"

#include <QString>

namespace VX_DB {

VXWin::EMsgResult ShowDBMessage(const QString& sText,
                                VXWin::EMsgButtons eButtons = VXWin::EMsgButtons::Ok,
                                VXWin::EMsgIcon eIcon = VXWin::EMsgIcon::None);

} // namespace VX_DB
