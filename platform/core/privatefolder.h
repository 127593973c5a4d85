#pragma once

// Folders that belong to the current user alone: working files, the recovery file and message
// sockets live there, so that no other account can read them or plant a file or a link in their
// place.

#include <QString>

namespace VXFiles {

// The user's persistent folder ($XDG_STATE_HOME/voltrix, by default ~/.local/state/voltrix): it
// survives a restart, so recovery finds its files after a power loss. Made on first use; empty
// when it cannot be made private.
QString StateFolder();
// The folder for sockets: $XDG_RUNTIME_DIR/voltrix when that is set, else StateFolder().
QString RuntimeFolder();
// Makes the folder (mode 0700) when it is missing. True when it then is a real folder, not a
// link, owned by this user and closed to everyone else; one that others may only read is closed
// to 0700, one that others may write is refused.
bool MakePrivateFolder(const QString& sPath);
// True when the path names an entry directly inside the folder (both taken as written, cleaned).
bool IsDirectlyInside(const QString& sPath, const QString& sFolder);

} // namespace VXFiles
