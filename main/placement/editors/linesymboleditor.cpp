#include "main/placement/editors/linesymboleditor.h"

#include "main/entry/host/cda.h"
#include "main/symbols/ugobase.h"
#include "platform/draxon/iapplication.h"

bool CLineSymbolEditor::RebuildDrawing(CUGOBase& symbol)
{
    Draxon::IDocument* pDocument = ActiveDocument();
    if (!pDocument || symbol.GetReference() == 0)
        return false;
    symbol.Draw(pDocument, true);
    return true;
}
