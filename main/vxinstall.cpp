// The library's own windows join the frame when the library loads.

#include "main/projmanager/ui/projectmanagerdlg.h"

namespace {

const bool g_bProjectManagerInstalled = (InstallProjectManager(), true);

} // namespace
