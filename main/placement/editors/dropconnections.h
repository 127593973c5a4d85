#pragma once

// The connections a symbol remembered at the start of an edit, let go once the edit is done.

class CLineEndTracker;

// Deletes every remembered connection point that nothing uses any more (no symbol, line, cross
// reference, clamp or node), then empties the project's list.
void DropRememberedConnections(CLineEndTracker& remembered);
