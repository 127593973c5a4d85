#include "platform/win/batchmode.h"

#include <atomic>

namespace VXWin {

namespace {

std::atomic<bool> g_bBatch = true;

} // namespace

void SetBatchMode(bool bBatch)
{
    g_bBatch = bBatch;
}

bool IsBatchMode()
{
    return g_bBatch;
}

} // namespace VXWin
