#pragma once

#include "vg2UtilsUI_export.h"

class QWidget;

// The largest control id among the direct children of the window, from 0 (negative ids never
// win); 0 for no window.
VG2UTILSUI_EXPORT int GetMaxIDControls(const QWidget* pWnd);
