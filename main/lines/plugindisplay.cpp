#include "main/lines/plugindisplay.h"

#include "main/entry/host/cda.h"
#include "main/lines/linebasecontainer.h"
#include "main/lines/pluginline.h"
#include "main/project/graphsheet.h"
#include "main/project/projectcontainer.h"
#include "platform/draxon/iapplication.h"

#include <unordered_map>

namespace {

// Only the host's UI thread reaches it.
std::unordered_map<const CLineBaseContainer*, CPlugInDisplay>& Displays()
{
    static std::unordered_map<const CLineBaseContainer*, CPlugInDisplay> displays;
    return displays;
}

} // namespace

CPlugInDisplay& PlugInDisplayOf(const CLineBaseContainer& container)
{
    return Displays()[&container];
}

void ForgetPlugInDisplay(const CLineBaseContainer& container)
{
    Displays().erase(&container);
}

bool PlugInConnectionsShown(const CLineBaseContainer* pContainer)
{
    if (!pContainer)
        return true;
    const auto it = Displays().find(pContainer);
    return it == Displays().end() || it->second.bShown;
}

void RedrawPlugInLines(const CLineBaseContainer& container)
{
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    auto* pSheet = dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet());
    Draxon::IDocument* pDocument = pApp ? pApp->ActiveDocument() : nullptr;
    if (!pSheet || !pDocument)
        return;
    for (CLineBase* pLine : container.LinesOfSheet(pSheet))
        if (auto* pPlugIn = dynamic_cast<CPlugInLine*>(pLine); pPlugIn && !pPlugIn->m_bSuppressed)
            pPlugIn->DrawPlugInSymbols(pDocument);
}
