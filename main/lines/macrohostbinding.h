#pragma once

// Makes a host macro object ours: the library's name and file, the symbol's host type and flags,
// and the attribute naming its kind and id. Symbols that stand on no sheet keep it out of the
// sheet's index.

#include <cstdint>

class CMacroObject;

void BindLibraryMacroObject(const CMacroObject& object, std::uint32_t nReference, bool bSheetIndex);
