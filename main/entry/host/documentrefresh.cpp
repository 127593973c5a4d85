#include "main/entry/host/documentrefresh.h"

#include "main/entry/host/cda.h"
#include "platform/draxon/dapi2d5/dapi2d5.h"
#include "platform/draxon/idraxonobject.h"

namespace {

bool g_bDocumentRefreshPending = false;

} // namespace

void RequestDocumentRefresh()
{
    g_bDocumentRefreshPending = true;
}

bool IsDocumentRefreshPending()
{
    return g_bDocumentRefreshPending;
}

void FlushPendingDocumentRefresh()
{
    if (!g_bDocumentRefreshPending)
        return;
    g_bDocumentRefreshPending = false;
    Draxon::IDraxonObject* pApi = GetDraxonObject();
    if (pApi && pApi->ActiveDocument2D())
        dr2dRedrawActiveDocument();
}
