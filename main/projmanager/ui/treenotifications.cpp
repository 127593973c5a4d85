// The project manager's answers to its tree's notifications and the small project commands.

#include "main/conntable/ctdlg.h"
#include "main/enclosures/ecomponents.h"
#include "main/entry/autosave.h"
#include "main/entry/host/cda.h"
#include "main/entry/vxapp.h"
#include "main/items/ugoe4container.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheetbase.h"
#include "main/projmanager/ui/projectmanagerdlg.h"
#include "main/settings/ui/settingsdlg.h"
#include "main/smalldlg/infoconsoledlg.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "platform/win/windowmessages.h"

#include <QMenu>
#include <QProxyStyle>
#include <QToolButton>
#include <QTreeView>

using namespace PMTree;

namespace {

// The host window removes the terminal symbols that table editing marked.
void PostTerminalDeletion(CProject& project)
{
    if (!project.TerminalsToDelete().empty())
        VXWin::PostMessage(
            GetDraxonMainWindow(),
            VXWin::RegisterWindowMessage(QStringLiteral("WM_DETETE_EDIT_UGO_TERMINAL")), 0, 0);
}

// After the connection table: the symbols' connection texts, the strips' tables and the strips
// the table left empty follow the edited wires and the naming choice.
void RebuildConnectionData(CProject& project)
{
    project.GetUGOE4Container().RefreshAll();
    for (const auto& pStrip : project.GetTerminalContainer().GetTerminals())
        pStrip->SetAllTablesModified();
    project.GetEComponents().DeleteEmptyTerminals(nullptr);
}

CGraphSheet* ActiveGraphSheet()
{
    return dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet());
}

// The menu of a drop-down button opens after 600 ms, whatever the style's delay.
class CMenuDelayStyle final : public QProxyStyle
{
public:
    int styleHint(StyleHint eHint, const QStyleOption* pOption, const QWidget* pWidget,
                  QStyleHintReturn* pReturn) const override
    {
        if (eHint == SH_ToolButton_PopupDelay)
            return 600;
        return QProxyStyle::styleHint(eHint, pOption, pWidget, pReturn);
    }
};

} // namespace

void CProjectManagerDlg::OnTreeSelChanging(QStandardItem* pCaret)
{
    // While the tree is rebuilt its items are on their way out.
    if (m_tree.IsRefreshing())
        return;
    m_pSelected = pCaret;
    if (CProjectTree::Kind(pCaret) == kProject)
        CVXApp::Instance().m_nExportChoice = m_nExportChoice;
}

void CProjectManagerDlg::OnTreeSelChanged()
{
    OnSelectionChanged();
}

bool CProjectManagerDlg::OnTreeItemExpanding()
{
    const bool bRefuse = !m_bAllowExpansion;
    m_bAllowExpansion = true;
    return bRefuse;
}

void CProjectManagerDlg::OnConnectionTable()
{
    const CAutoSave::CLock lock;
    CProject* pProject = GetSelectedProject();
    if (!pProject)
        return;
    const QUuid guid = pProject->GetGUID();
    CProject::WaitForDataForming(pProject, 300);
    CCTDlg sheet(pProject, nullptr, QStringLiteral("Сводная таблица соединений"), this);
    const int nResult = sheet.DoModal();
    // The sheet may have closed the project meanwhile: it is looked up again.
    CProject* pStill = nullptr;
    for (const auto& pOpen : m_projects.GetProjects())
        if (pOpen->GetGUID() == guid)
            pStill = pOpen.get();
    if (pStill) {
        pStill->GetSettings().m_nDesignationForm = std::uint32_t(sheet.GetDisplayMode());
        if (nResult == 1) {
            RebuildConnectionData(*pStill);
            PostTerminalDeletion(*pStill);
            if (CGraphSheet* pSheet = ActiveGraphSheet())
                pStill->Refresh(pSheet->GetHostDocument(), pSheet, 0, 96);
        }
    }
    if (!m_pSelected)
        SelectRootItem();
}

void CProjectManagerDlg::OnSystemSettings()
{
    const CAutoSave::CLock lock;
    CProject* pProject = nullptr;
    CDocumentBase* pDocument = nullptr;
    if (m_nSelectedKind == kProject) {
        pProject = m_tree.ProjectOf(m_pSelected);
        // The current sheet's document, when it is one of this project.
        const CSheetBase* pSheet = m_projects.GetActiveSheet();
        if (pSheet && pSheet->GetProject() == pProject)
            pDocument = pSheet->GetDocument();
    } else if (m_nSelectedKind == kDocument) {
        pDocument = static_cast<CDocumentBase*>(CProjectTree::Object(m_pSelected));
        if (!pDocument || !pDocument->GetSettings())
            return;
        pProject = m_tree.ProjectOf(m_pSelected);
    }
    if (!pProject)
        return;
    CProject::WaitForDataForming(pProject, 300);
    CSettingsDlg dialog(QStringLiteral("Параметры системы Voltrix"), nullptr,
                        CSettingsDlg::kProjectManagerMode, pProject, pDocument);
    dialog.DoModal();
}

void CProjectManagerDlg::OnUpdateProjectData()
{
    CProject* pProject = GetSelectedProject();
    if (!pProject)
        return;
    const CAutoSave::CLock lock;
    if (const QString sReport = pProject->UpdateFromDatabase(); !sReport.isEmpty()) {
        CInfoConsoleDlg report(QStringLiteral("Обновление данных проекта"), sReport, this);
        report.DoModal();
    }
    RefreshTree();
}

void CProjectManagerDlg::RefreshProjectModel(CProject* pProject)
{
    if (!pProject)
        return;
    CGraphSheet* pSheet = ActiveGraphSheet();
    pProject->Refresh(pSheet ? pSheet->GetHostDocument() : nullptr, pSheet, 1, 2046);
    PostTerminalDeletion(*pProject);
}

void CProjectManagerDlg::RememberSelection()
{
    m_pSelected = ItemOf(m_pTree->currentIndex());
    if (m_pSelected)
        UpdateInfoPanel();
}

void CProjectManagerDlg::RunCommand32788()
{
    OnCommand(32788);
}

void ResetMenuButton(QToolButton& button)
{
    static CMenuDelayStyle* const pStyle = new CMenuDelayStyle;
    button.setStyle(pStyle);
    // The old menu may be the one whose entry runs this reset.
    if (QMenu* pOld = button.menu()) {
        button.setMenu(nullptr);
        pOld->deleteLater();
    }
    button.setDown(false);
}
