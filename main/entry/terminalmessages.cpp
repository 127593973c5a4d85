#include "main/entry/terminalmessages.h"

#include "main/entry/host/cda.h"
#include "main/entry/projectmanagerwindow.h"
#include "main/entry/vxapp.h"
#include "main/items/ugoe4container.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/symbols/ugoe3container.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/ugoterminalcontainer.h"
#include "platform/draxon/iapplication.h"
#include "platform/draxon/idocument.h"

#include <algorithm>

namespace {

Draxon::IDocument* ActiveDocument()
{
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    return pApp ? pApp->ActiveDocument() : nullptr;
}

} // namespace

std::int64_t HandleDeleteEditTerminalMessage()
{
    CProject* pProject = CProjectContainer::Instance().GetActiveProject();
    if (!pProject)
        if (IProjectManagerWindow* pManager = CVXApp::Instance().ProjectManager())
            pProject = pManager->GetSelectedProject();
    if (!pProject)
        return 1;
    // The list is the message's: it is emptied before the strips go.
    const std::vector<std::uint32_t> ids = std::move(pProject->TerminalsToDelete());
    pProject->TerminalsToDelete().clear();
    CTerminalContainer& container = pProject->GetTerminalContainer();
    std::vector<CTerminal*> strips;
    for (const std::uint32_t nID : ids)
        if (CTerminal* pStrip = container.GetTerminalByID(nID))
            strips.push_back(pStrip);
    container.DeleteTerminals(strips);
    CVXApp::Instance().NotifyProjectManager();
    return 1;
}

std::int64_t HandleTerminalViewScaleMessage(std::uint64_t nOldScale)
{
    CSheetBase* pActive = CProjectContainer::Instance().GetActiveSheet();
    if (!pActive)
        return 0;
    auto* pSheet = dynamic_cast<CGraphSheet*>(pActive);
    CProject* pProject = pSheet ? pSheet->GetProject() : nullptr;
    Draxon::IDocument* pDocument = ActiveDocument();
    if (!pProject || !pDocument)
        return 1;
    // The old scale came as a whole number: a scale below 1 always counts as changed.
    if (pDocument->ViewScale(pDocument->ActiveView()) == double(nOldScale))
        return 1;
    CTerminalContainer& strips = pProject->GetTerminalContainer();
    for (const auto& pStrip : strips.GetTerminals())
        pStrip->RecalcTerminalStripForScale();
    strips.RefreshUGOTerminalsOfPU(nullptr);
    // The strips marked their tables; those of the active sheet are drawn now.
    pProject->GetUGOTerminalContainer().RefreshTablesOnSheet(pSheet);
    return 1;
}

std::optional<std::int32_t> RunRefreshPendingSymbols()
{
    CProject* pProject = CProjectContainer::Instance().GetActiveProject();
    auto* pSheet = dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet());
    Draxon::IDocument* pDocument = ActiveDocument();
    if (!pProject || !pSheet || !pDocument)
        return std::nullopt;
    CUGOE3Container& circuit = pProject->GetUGOE3Container();
    if (!circuit.GetWaitingList().empty())
        circuit.RedrawWaitingOnSheet(pDocument, pSheet);
    CUGOE4Container& connection = pProject->GetUGOE4Container();
    if (!connection.GetPendingRedraws().empty())
        connection.RedrawPendingOnSheet(pDocument, pSheet);
    CUGOTerminalContainer& tables = pProject->GetUGOTerminalContainer();
    if (std::any_of(tables.begin(), tables.end(), [](const CUGOTerminal& table) {
            return table.IsModified() || table.IsOrientationChanged();
        }))
        tables.RefreshTablesOnSheet(pSheet);
    return std::nullopt;
}
