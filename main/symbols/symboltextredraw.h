#pragma once

// Redraws the changed texts of symbols that stand on the host's active sheet, after their
// values changed elsewhere (a paste, a cross-reference update, an edit of a designation).

#include <vector>

class CUGOOnSheet;

// Symbols on other sheets are left for their sheet's next redraw. Nothing without an active
// host document or a known active sheet; a null list does nothing.
void RedrawSymbolTextsOnActiveSheet(const std::vector<CUGOOnSheet*>& symbols);
void RedrawSymbolTextsOnActiveSheet(const std::vector<CUGOOnSheet*>* pSymbols);
