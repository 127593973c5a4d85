// The edit request of a strip table: the properties of the strip whose table is selected.

#include "main/terminals/terminalcontainer.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/libraryattributes.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete3.h"
#include "main/project/sheete4.h"
#include "main/project/sheete5.h"
#include "main/project/sheete6.h"
#include "main/termdialogs/terminalpropertydlg.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/ugoclampcontainer.h"
#include "main/terminals/ugoterminalcontainer.h"
#include "platform/draxon/iapplication.h"
#include "platform/draxon/idrawingobject.h"
#include "platform/win/messagebox.h"
#include "platform/win/windowmessages.h"

namespace {

constexpr int kCancelled = 2;
// The page the sheet opens on.
constexpr int kStartPage = 1;
constexpr int kDataFormingDelayMs = 300;
constexpr std::uint32_t kRefreshFlags = 1023;

void ShowError(const QString& sText)
{
    VXWin::CMessageBoxService::Show(sText, QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok,
                                    VXWin::EMsgIcon::Warning, 0, GetDraxonMainWindow());
}

bool IsSchemeSheet(const CSheetBase* pSheet)
{
    return dynamic_cast<const CSheetE3*>(pSheet) || dynamic_cast<const CSheetE4*>(pSheet) ||
           dynamic_cast<const CSheetE5*>(pSheet) || dynamic_cast<const CSheetE6*>(pSheet);
}

} // namespace

void CTerminalContainer::EditUGOTerminal()
{
    CProject* pProject = GetOwner();
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    Draxon::IDocument* pDocument = pHost ? pHost->ActiveDocument() : nullptr;
    const std::vector<Draxon::IDrawingObject*> selection =
        pDocument ? pDocument->Selection() : std::vector<Draxon::IDrawingObject*>();
    const std::uint32_t nTableID =
        selection.empty()
            ? 0
            : FindAttributeValue(selection.front()->Reference(), std::int32_t(m_nTableKind), 0);
    if (nTableID == 0 || selection.size() > 1 || !pProject) {
        ShowError(selection.size() > 1
                      ? QStringLiteral("Для установки маркировки следует выделить один объект.")
                      : QStringLiteral("Для установки маркировки следует выделить линию связи."));
        return;
    }
    const CUGOTerminal* pTable = pProject->GetUGOTerminalContainer().GetUGOTerminalByID(nTableID);
    CTerminal* pStrip = pTable ? pTable->GetTerminal() : nullptr;
    if (!pStrip)
        pStrip = FindTerminalByTableID(nTableID);
    // The drawing outlived its table: nothing to open.
    if (!pTable || !pStrip) {
        ShowError(QStringLiteral("Выделенная таблица клеммника не найдена в проекте."));
        return;
    }

    CTerminalPropertyDlg dialog(pProject,
                                QStringLiteral("Свойства клеммника ") + pStrip->GetFullMarkCache());
    CProject::WaitForDataForming(pProject, kDataFormingDelayMs);
    dialog.m_nMode = CTerminalPropertyDlg::kStripMode;
    dialog.m_pTerminal = pStrip;
    dialog.m_clamps = pStrip->GetClampsSorted(true);
    dialog.m_nStartPage = kStartPage;
    dialog.m_nTableID = nTableID;
    dialog.Values().sDesignation = pStrip->GetDesignation();

    CSheetBase* pActive = CProjectContainer::Instance().GetActiveSheet();
    auto* pSheet = IsSchemeSheet(pActive) ? dynamic_cast<CGraphSheet*>(pActive) : nullptr;
    // The dialog shows where the tables stand.
    if (pSheet)
        pProject->GetUGOTerminalContainer().RefreshTableViews(pSheet);
    const QString sFullMark = pStrip->GetFullMark(true);
    if (dialog.DoModal() == kCancelled)
        return;
    if (!dialog.Values().sDesignation.isEmpty()) {
        pStrip->SetDesignation(dialog.Values().sDesignation);
        pStrip->UpdateFullMark();
    }
    if (!pSheet)
        return;
    if (pStrip->GetFullMark(true) != sFullMark)
        CProjectContainer::Instance().NotifyProjectManager();
    pProject->GetUGOClampContainer().RedrawOnSheet(pDocument, pSheet, {});
    pStrip->SetAllTablesModified();
    pStrip->RefreshTablesOnActiveSheet();
    // Strips the edit emptied go, but those still drawn, which wait in the kept list.
    std::vector<CTerminal*> empty;
    for (const auto& pTerminal : m_terminals)
        if (pTerminal->IsAutoCreated() &&
            pProject->GetClampContainer().CountClampsOfOwner(pTerminal->GetID()) == 0)
            empty.push_back(pTerminal.get());
    KeepReferencedTerminals(empty, nullptr);
    for (CTerminal* pEmpty : empty)
        DeleteTerminalFromList(pEmpty->GetID());
    if (!pProject->TerminalsToDelete().empty())
        VXWin::PostMessage(
            GetDraxonMainWindow(),
            VXWin::RegisterWindowMessage(QStringLiteral("WM_DETETE_EDIT_UGO_TERMINAL")), 0, 0);
    pProject->Refresh(pDocument, pSheet, 2, kRefreshFlags);
    // The refresh only marked the strips' tables: those of the sheet are drawn now, with what
    // the sheet changed.
    pProject->GetUGOTerminalContainer().RefreshTablesOnSheet(pSheet);
}
