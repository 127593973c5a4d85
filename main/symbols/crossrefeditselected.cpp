#include "main/symbols/crossrefeditselected.h"

#include "main/entry/host/libraryattributes.h"
#include "main/lines/cablemarkspecsymb.h"
#include "main/lines/cordmarkspecsymb.h"
#include "main/symbols/crossrefugocontainer.h"
#include "platform/draxon/idocument.h"

bool EditSelectedMark(CCrossRefUGOContainer& container, Draxon::IDocument* pDocument)
{
    if (!pDocument)
        return false;
    const std::vector<Draxon::IDrawingObject*> selection = pDocument->Selection();
    if (selection.size() != 1)
        return false;
    const std::uint32_t nID =
        FindAttributeValue(selection.front()->Reference(), CCrossRefUGOContainer::kKindCode, 0);
    CCrossRefUGOBase* pSymbol = nID ? container.FindByID(nID) : nullptr;
    if (auto* pCable = dynamic_cast<CCableMarkSpecSymb*>(pSymbol)) {
        pCable->AssignCable(pDocument);
        return true;
    }
    if (auto* pCord = dynamic_cast<CCordMarkSpecSymb*>(pSymbol)) {
        pCord->AssignHop(pDocument);
        return true;
    }
    return false;
}
