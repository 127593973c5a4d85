#include "main/entry/editrequests.h"

#include "main/entry/commandswitch.h"
#include "main/entry/host/cda.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/placementgates.h"
#include "main/items/ugoe4container.h"
#include "main/items/ugoe7container.h"
#include "main/placement/creators/ugocreatorbase.h"
#include "main/placement/hotpoints/runtimeinterfacefactory.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/propdialogs/ugopropertiesdlg.h"
#include "main/symbols/ugoe3container.h"
#include "main/symbols/ugoe7.h"
#include "main/termdialogs/terminalpropertydlg.h"
#include "main/terminals/terminalcontainer.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/messagebox.h"

namespace {

constexpr std::uint32_t kNoSymbol = 0xFFFFFFFF;

void EndEditCommand()
{
    g_bRestartPending = true;
    g_bStopOnRepost = false;
    RestartRunningCommand();
}

void ShowError(const QString& sText)
{
    VXWin::CMessageBoxService::Show(sText, QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok,
                                    VXWin::EMsgIcon::Warning, 0, GetDraxonMainWindow());
}

using FnFind = bool (*)(CProject&, std::uint32_t);

Draxon::IDocument* ActiveDocument()
{
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    return pHost ? pHost->ActiveDocument() : nullptr;
}

// A strip's view on a placement sheet opens the strip's properties.
void EditStripView(CProject& project, CTerminal& strip, std::uint32_t nViewID)
{
    CProjectContainer& projects = CProjectContainer::Instance();
    const CSheetBase* pSheetBefore = projects.GetActiveSheet();
    CTerminalPropertyDlg dialog(&project,
                                QStringLiteral("Свойства клеммника ") + strip.GetFullMarkCache());
    dialog.m_nMode = CTerminalPropertyDlg::kViewMode;
    dialog.m_pTerminal = &strip;
    dialog.m_nTableID = nViewID;
    dialog.Values().sDesignation = strip.GetDesignation();
    if (dialog.DoModal() == 1) {
        if (!dialog.Values().sDesignation.isEmpty()) {
            strip.SetDesignation(dialog.Values().sDesignation);
            strip.UpdateFullMark();
        }
        project.Refresh(ActiveDocument(), dynamic_cast<CGraphSheet*>(projects.GetActiveSheet()), 2,
                        1023);
    } else if (projects.GetActiveSheet() != pSheetBefore) {
        projects.NotifyProjectManager();
    }
}

void ShowNoProject()
{
    VXWin::CMessageBoxService::Show(
        QStringLiteral("Для выполнения команды необходимо открыть документ, при помощи "
                       "менеджера проектов."),
        QStringLiteral("Невозможно выполнить команду"), VXWin::EMsgButtons::Ok,
        VXWin::EMsgIcon::Warning, 0, GetDraxonMainWindow());
}

// The symbol of the object under edit by its attribute key; nothing at all without an object.
std::optional<std::int32_t> EditSymbol(std::int32_t nKey, FnFind fnFind, const QString& sMissing)
{
    const std::uint32_t nObject = CRuntimeInterfaceFactory::EditedReference();
    if (nObject == 0)
        return std::nullopt;
    const std::uint32_t nId = ReadAttributeValue(nObject, nKey, 0);
    CProject* pProject = CProjectContainer::Instance().GetActiveProject();
    if (nId != kNoSymbol && pProject && !fnFind(*pProject, nId) && !sMissing.isEmpty())
        ShowError(sMissing);
    EndEditCommand();
    return std::nullopt;
}

} // namespace

std::optional<std::int32_t> RunArrangeTerminals()
{
    PassSheetGate(&IsSheetE3Only, QStringLiteral("Невозможно расставить клеммы"),
                  QStringLiteral("Для расстановки клемм необходимо открыть схему электрическую "
                                 "принципиальную, при помощи менеджера проектов."));
    EndEditCommand();
    return std::nullopt;
}

std::optional<std::int32_t> RunEditUGOE3()
{
    const std::uint32_t nObject = CRuntimeInterfaceFactory::EditedReference();
    if (nObject == 0)
        return std::nullopt;
    const std::uint32_t nId = ReadAttributeValue(nObject, 5, 0);
    CProjectContainer& projects = CProjectContainer::Instance();
    CProject* pProject = projects.GetActiveProject();
    CUGOE3* pSymbol =
        nId != kNoSymbol && pProject ? pProject->GetUGOE3Container().Find(nId) : nullptr;
    if (pSymbol) {
        const CSheetBase* pSheetBefore = projects.GetActiveSheet();
        QWidget* pManager = CUGOCreatorBase::ProjectManagerWidget();
        CUGOPropertiesDlg properties(pProject, pManager, pManager != nullptr, false, false);
        properties.SetUGO(pSymbol);
        if (properties.DoModal() == 1) {
            Draxon::IApplication* pHost = CDA::GetDraxonApplication();
            pProject->Refresh(pHost ? pHost->ActiveDocument() : nullptr,
                              dynamic_cast<CGraphSheet*>(projects.GetActiveSheet()), 2, 1023);
        } else if (projects.GetActiveSheet() != pSheetBefore) {
            projects.NotifyProjectManager();
        }
    }
    EndEditCommand();
    return std::nullopt;
}

std::optional<std::int32_t> RunEditUGOE4()
{
    return EditSymbol(
        32,
        [](CProject& project, std::uint32_t nId) {
            return project.GetUGOE4Container().FindSymbol(nId) != nullptr;
        },
        QStringLiteral("CVXApp::EditUGOE4: Невозможно найти УГО."));
}

std::optional<std::int32_t> RunEditUGOE7()
{
    return EditSymbol(
        31,
        [](CProject& project, std::uint32_t nId) {
            auto* pView =
                dynamic_cast<CUGOE7*>(project.GetUGOE7Container().FindMacroObject(std::int32_t(nId)));
            if (CTerminal* pStrip = pView ? pView->GetTerminal() : nullptr)
                EditStripView(project, *pStrip, nId);
            return pView != nullptr;
        },
        QStringLiteral("CVXApp::EditUGOE7: Невозможно найти УГО."));
}

std::optional<std::int32_t> RunEditSelectedObject()
{
    if (!CProjectContainer::Instance().GetActiveProject())
        ShowNoProject();
    EndEditCommand();
    return std::nullopt;
}

std::optional<std::int32_t> RunEditTerminalObject()
{
    if (CProject* pProject = CProjectContainer::Instance().GetActiveProject()) {
        CProject::WaitForDataForming(pProject, 300);
        pProject->GetTerminalContainer().EditUGOTerminal();
    } else {
        ShowNoProject();
    }
    EndEditCommand();
    return std::nullopt;
}
