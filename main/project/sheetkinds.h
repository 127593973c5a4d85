#pragma once

// Questions about the class of a sheet that the model asks before it joins or marks anything.

class CSheetBase;

// True only for sheets whose class is exactly that of a connection diagram, a connection scheme
// or a general scheme; classes derived from those give false.
bool IsSheetE4toE6(const CSheetBase* pSheet);
