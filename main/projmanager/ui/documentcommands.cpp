// Opening, closing and deleting documents and sheets from the project manager's tree.

#include "main/entry/host/cda.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheetbase.h"
#include "main/projmanager/hostguards.h"
#include "main/projmanager/managermessages.h"
#include "main/projmanager/projectcommands.h"
#include "main/projmanager/ui/projectmanagerdlg.h"
#include "main/settings/syssettings.h"
#include "main/terminals/terminalcontainer.h"
#include "platform/win/messagebox.h"

#include <QTreeView>

using namespace PMTree;
using VXWin::CMessageBoxService;
using VXWin::EMsgButtons;
using VXWin::EMsgIcon;
using VXWin::EMsgResult;

namespace {

void ShowError(const QString& sText)
{
    CMessageBoxService::Show(sText, QStringLiteral("Ошибка"), EMsgButtons::Ok, EMsgIcon::Error, 0,
                             GetDraxonMainWindow());
}

const QString& InactiveSheetText()
{
    static const QString s = QStringLiteral("Нельзя закрыть неактивный лист документа! Сделайте "
                                            "этот лист текущим и повторите попытку.");
    return s;
}

std::size_t ItemCount(CProject* pProject)
{
    return pProject ? pProject->GetAppContainer().GetCount() +
                          pProject->GetTerminalContainer().GetCount()
                    : 0;
}

// The paper format into the sheet, its drawing (when changed) and the project into the project
// file, then the drawing closed: how the current sheet leaves the host.
bool SaveAndCloseSheet(CSheetBase& sheet)
{
    sheet.UpdateFormatName();
    if (sheet.IsDocumentModified())
        sheet.SaveSheet();
    if (CProject* pProject = sheet.GetProject())
        pProject->SaveToFile(true);
    return sheet.CloseSheet();
}

// The enable switch of the tree for the span of a host operation, back on every way out.
class CTreeOff
{
public:
    explicit CTreeOff(QTreeView* pTree) : m_pTree(pTree) { m_pTree->setEnabled(false); }
    ~CTreeOff() { m_pTree->setEnabled(true); }
    CTreeOff(const CTreeOff&) = delete;
    CTreeOff& operator=(const CTreeOff&) = delete;

private:
    QTreeView* m_pTree;
};

} // namespace

void CProjectManagerDlg::ForgetOpenItem()
{
    if (QStandardItem* pOpen = m_tree.OpenSheetItem()) {
        if (CProjectTree::Kind(pOpen) == kSheet)
            pOpen->setData(kImageSheetClosed, kImageRole);
        m_tree.SetOpenSheetItem(nullptr);
    }
}

void CProjectManagerDlg::OnOpen()
{
    m_bAlreadyOpen = false;
    QStandardItem* pItem = ItemOf(m_pTree->currentIndex());
    if (!pItem)
        return;
    m_pSelected = pItem;
    m_nSelectedKind = CProjectTree::Kind(pItem);
    switch (m_nSelectedKind) {
    case kEnclosure:
        // The properties take the double click: the tree leaves the item as it is.
        m_bAllowExpansion = false;
        OnEnclosureProperties();
        return;
    case kSurface:
        m_bAllowExpansion = false;
        OnSurfaceProperties();
        return;
    case kTerminalStrip:
        OnTerminalStripProperties();
        return;
    case kFreeApparatus:
    case kPlacedApparatus:
        OnApparatusProperties();
        return;
    case kDocument:
    case kSheet:
    case kSheetOld:
        break;
    default:
        return;
    }
    CSheetBase* pSheet = m_tree.SheetOf(pItem);
    if (!pSheet)
        return;
    if (pSheet->IsOpen()) {
        m_bAlreadyOpen = true;
        return;
    }
    if (!m_bExportRun) {
        CProject::WaitForDataForming(pSheet->GetProject(), 300);
        CSheetBase* pCurrent = m_projects.GetActiveSheet();
        if (pCurrent && m_projects.GetActiveProject()) {
            if (!pCurrent->IsOpen()) {
                ShowError(InactiveSheetText());
                return;
            }
            if (PMGuards::IsModalRefused(m_hWnd))
                return;
            if (!SaveAndCloseSheet(*pCurrent))
                return;
            ForgetOpenItem();
        }
    }
    if (m_bExportRun && pSheet->IsOpen()) {
        m_bAlreadyOpen = true;
        return;
    }
    bool bOpened = false;
    {
        const CTreeOff tree(m_pTree);
        const PMGuards::CBusySpan busy;
        bOpened = pSheet->OpenSheet();
    }
    if (!bOpened) {
        RefreshTree();
        return;
    }
    if (!m_bExportRun) {
        UpdateInfoPanel();
        m_pSelected = ItemOf(m_pTree->currentIndex());
        if (m_nSelectedKind != kDocument) {
            pItem->setData(kImageSheetOpen, kImageRole);
            m_tree.SetOpenSheetItem(pItem);
        }
        UpdateButtons();
        if (CSysSettings().GetIntValue(CSysSettings::kMinimizeProjectManager) != 0 &&
            !isMinimized())
            showMinimized();
    }
    RefreshTree();
}

void CProjectManagerDlg::OnCloseSheet()
{
    if (PMGuards::IsBusyRefused(
            QStringLiteral("Нельзя закрыть документ!\nНеобходимо завершить текущую операцию!"),
            m_hWnd) ||
        PMGuards::IsModalRefused(m_hWnd))
        return;
    CSheetBase* pSheet = m_tree.SheetOf(m_pSelected);
    if (!pSheet || !pSheet->IsOpen())
        return;
    CProject::WaitForDataForming(pSheet->GetProject(), 300);
    if (!SaveAndCloseSheet(*pSheet))
        return;
    if (m_nSelectedKind == kDocument)
        m_tree.SetOpenSheetItem(nullptr);
    else
        ForgetOpenItem();
    UpdateButtons();
}

void CProjectManagerDlg::OnCloseDocument()
{
    // Only a table document closes as a whole: its sheet is the document.
    OnCloseSheet();
}

void CProjectManagerDlg::OnDeleteDocument()
{
    CProject* pProject = GetSelectedProject();
    auto* pDoc = static_cast<CDocumentBase*>(CProjectTree::Object(m_pSelected));
    if (!pProject || !pDoc || m_nSelectedKind != kDocument)
        return;
    const std::size_t nBefore = ItemCount(pProject);
    if (PMGuards::IsBusyRefused(
            QStringLiteral("Нельзя удалить документ!\nНеобходимо завершить текущую операцию!"),
            m_hWnd) ||
        PMGuards::IsModalRefused(m_hWnd))
        return;
    if (CMessageBoxService::Show(QStringLiteral("Вы действительно хотите удалить документ ") +
                                     pDoc->GetName() + QStringLiteral("?"),
                                 QStringLiteral("Подтверждение"), EMsgButtons::YesNo,
                                 EMsgIcon::Question, 0, m_hWnd) == EMsgResult::No)
        return;
    CProject::WaitForDataForming(pProject, 300);
    std::vector<CSheetBase*> sheets;
    pDoc->GetSheets(sheets);
    // A sheet whose drawing cannot leave the host keeps its document: the host must not stay
    // bound to a deleted sheet.
    for (CSheetBase* pSheet : sheets) {
        if (!pSheet->IsOpen())
            continue;
        if (!pSheet->CloseSheet())
            return;
        ForgetOpenItem();
    }
    const int nType = pDoc->GetType();
    for (CSheetBase* pSheet : sheets) {
        if (auto* pGraph = dynamic_cast<CGraphSheet*>(pSheet))
            pProject->RemoveSheetObjects(pGraph);
        pSheet->RemoveSheetFile();
    }
    QStandardItem* pFolder = m_pSelected->parent();
    pProject->GetDocuments().RemoveDocument(pDoc->GetID());
    m_tree.RemoveItem(m_pSelected);
    m_pSelected = nullptr;
    if (ItemCount(pProject) != nBefore || nType <= 4)
        RefreshTree();
    if (pFolder)
        SelectItem(pFolder);
    m_nSelectedKind = kDocFolder;
    UpdateInfoPanel();
}

void CProjectManagerDlg::OnDeleteSheet(bool bAsk)
{
    CProject* pProject = GetSelectedProject();
    CSheetBase* pSheet = m_tree.SheetOf(m_pSelected);
    if (!pProject || !pSheet || m_nSelectedKind != kSheet)
        return;
    CDocumentBase* pDoc = pSheet->GetDocument();
    const std::size_t nBefore = ItemCount(pProject);
    if (PMGuards::IsBusyRefused(
            QStringLiteral("Нельзя удалить документ!\nНеобходимо завершить текущую операцию!"),
            m_hWnd) ||
        PMGuards::IsModalRefused(m_hWnd))
        return;
    if (bAsk && CMessageBoxService::Show(QStringLiteral("Вы действительно хотите удалить лист ") +
                                             pSheet->GetName() + QStringLiteral(" ?"),
                                         QStringLiteral("Подтверждение"), EMsgButtons::YesNo,
                                         EMsgIcon::Question, 0, m_hWnd) == EMsgResult::No)
        return;
    CProject::WaitForDataForming(pProject, 300);
    {
        const CTreeOff tree(m_pTree);
        const PMGuards::CBusySpan busy;
        if (pSheet->IsOpen()) {
            if (!pSheet->CloseSheet())
                return;
            ForgetOpenItem();
        }
        if (auto* pGraph = dynamic_cast<CGraphSheet*>(pSheet))
            pProject->RemoveSheetObjects(pGraph);
        pSheet->RemoveSheetFile();
        if (pDoc)
            pDoc->RemoveSheet(pSheet->GetID());
        m_tree.RemoveItem(m_pSelected);
        m_pSelected = nullptr;
    }
    if (ItemCount(pProject) != nBefore)
        RefreshTree();
    OnSelectionChanged();
}

void CProjectManagerDlg::OnCloseProject()
{
    if (PMGuards::IsBusyRefused(
            QStringLiteral("Нельзя закрыть проект!\nНеобходимо завершить текущую операцию!"),
            m_hWnd) ||
        PMGuards::IsModalRefused(m_hWnd))
        return;
    CProject* pProject = GetSelectedProject();
    if (!pProject)
        return;
    if (IsPlcEditorOpen(pProject)) {
        CMessageBoxService::Show(QStringLiteral("Закройте Редактор документации ПЛК"),
                                 QStringLiteral("Ощибка"), EMsgButtons::Ok, EMsgIcon::None, 0,
                                 m_hWnd);
        return;
    }
    const bool bOwnsOpenItem =
        m_tree.OpenSheetItem() && m_tree.ProjectOf(m_tree.OpenSheetItem()) == pProject;
    const PMProject::SCloseOutcome outcome = PMProject::CloseProject(m_projects, *pProject);
    if (outcome.bSaveAsCancelled)
        return;
    if (!outcome.bClosed) {
        m_nSelectedKind = kNothing;
        if (!outcome.bKeepItem)
            m_pSelected = nullptr;
        UpdateInfoPanel();
        UpdateButtons();
        return;
    }
    if (outcome.bClearOpenItem || bOwnsOpenItem)
        m_tree.SetOpenSheetItem(nullptr);
    m_tree.SetBuilt(pProject, false);
    QStandardItem* pItem = m_pSelected;
    m_pSelected = nullptr;
    m_tree.RemoveItem(pItem);
    RefreshTree();
    UpdateWindowTitle();
    if (QStandardItem* pCaret = ItemOf(m_pTree->currentIndex())) {
        SelectItem(m_tree.Model().item(0));
        SelectItem(pCaret);
    } else {
        m_pSelected = nullptr;
        m_nSelectedKind = kNothing;
        UpdateInfoPanel();
        UpdateButtons();
    }
}
