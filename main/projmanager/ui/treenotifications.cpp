// The project manager's answers to its tree's notifications and the small project commands.

#include "main/conntable/ctdlg.h"
#include "main/entry/autosave.h"
#include "main/entry/host/cda.h"
#include "main/project/graphsheet.h"
#include "main/project/projectcontainer.h"
#include "main/projmanager/ui/projectmanagerdlg.h"
#include "platform/win/windowmessages.h"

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

CGraphSheet* ActiveGraphSheet()
{
    return dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet());
}

} // namespace

void CProjectManagerDlg::OnTreeSelChanged()
{
    OnSelectionChanged();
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
    if (pStill && nResult == 1) {
        PostTerminalDeletion(*pStill);
        if (CGraphSheet* pSheet = ActiveGraphSheet())
            pStill->Refresh(pSheet->GetHostDocument(), pSheet, 0, 96);
    }
    if (!m_pSelected)
        SelectRootItem();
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
