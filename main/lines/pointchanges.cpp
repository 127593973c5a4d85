#include "main/lines/pointchanges.h"

bool g_bCollectPointChanges = false;
std::set<std::uint32_t> g_PendingPointChanges;
int g_nCreatedObjects = 0;
