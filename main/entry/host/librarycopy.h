#pragma once

// Whether the host's clipboard holds the library's own copy of a scheme fragment: the library's
// copy sets it, a copy that the host makes by itself clears it. A paste on a project sheet goes
// to the library only while it is set.

inline bool& LibraryCopyFlag()
{
    static bool bLibraryCopy = false;
    return bLibraryCopy;
}
