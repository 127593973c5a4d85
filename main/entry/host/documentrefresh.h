#pragma once

// One refresh of the host's active document at the end of a library command, however often the
// model drew into it on the way.

// Asks for the refresh; model code calls it after drawing.
void RequestDocumentRefresh();
bool IsDocumentRefreshPending();
// When a refresh was asked for: forgets the request and, when the host has an active document,
// has the host refresh it.
void FlushPendingDocumentRefresh();
