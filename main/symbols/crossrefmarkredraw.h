#pragma once

// Redraws of the cable and cord marks of one sheet, as the scheme sheets run them when they are
// refreshed or their document's text styles changed.

namespace Draxon {
class IDocument;
}

class CCrossRefUGOContainer;
class CSheetBase;

// Which cord marks: those of hops within one surface, between two surfaces, or all.
enum class ECordMarks
{
    Within = 0,
    Between = 1,
    All = 2,
};

void RedrawCableMarksOnSheet(CCrossRefUGOContainer& symbols, Draxon::IDocument* pDocument,
                             const CSheetBase* pSheet);
void RedrawCordMarks(CCrossRefUGOContainer& symbols, Draxon::IDocument* pDocument,
                     const CSheetBase* pSheet, ECordMarks eWhich);
