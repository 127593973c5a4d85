#pragma once

// Routines of the library commands that are not members of the application object.

class CSheetBase;

// True only for sheets whose class is exactly that of a connection diagram, a connection scheme
// or a general scheme; classes derived from those give false.
bool IsSheetE4toE6(const CSheetBase* pSheet);
