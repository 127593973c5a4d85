#include "main/entry/commandswitch.h"

int g_nRunningCommand = 0;
bool g_bRestartPending = false;
bool g_bStopOnRepost = false;
bool g_bReposted = false;
int g_nRepostedCommand = 0;
int g_nPlacementDepth = 0;
bool g_bFirstCall = true;
