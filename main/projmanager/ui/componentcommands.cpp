// The project manager's commands on enclosures, surfaces, apparatus and terminal strips.

#include "main/compdb/dbconnectionsettings.h"
#include "main/compdb/ugodbsave.h"
#include "main/compdb/ui/selmtrappar.h"
#include "main/enclosures/ebox.h"
#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/enclosures/ui/ecompmoveappardlg.h"
#include "main/enclosures/ui/ecomppropertysheet.h"
#include "main/entry/autosave.h"
#include "main/entry/host/cda.h"
#include "main/items/apparatus.h"
#include "main/items/ugoe4container.h"
#include "main/nets/rccontainer.h"
#include "main/project/graphsheet.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete3.h"
#include "main/project/sheete4.h"
#include "main/project/undorecorder.h"
#include "main/lines/lcontainer.h"
#include "main/lines/pcontainer.h"
#include "main/terminals/clampcontainer.h"
#include "main/project/sheete5.h"
#include "main/project/sheete6.h"
#include "main/projmanager/managermessages.h"
#include "main/projmanager/ui/findappintreedlg.h"
#include "main/projmanager/ui/projectmanagerdlg.h"
#include "main/propdialogs/ugopropertiesdlg.h"
#include "main/termdialogs/terminalpropertydlg.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "platform/win/messagebox.h"

#include <QTreeView>

#include <algorithm>
#include <typeinfo>

using namespace PMTree;
using VXWin::CMessageBoxService;
using VXWin::EMsgButtons;
using VXWin::EMsgIcon;
using VXWin::EMsgResult;

namespace {

constexpr int kImageEnclosure = 7;
constexpr int kImageSurface = 8;
constexpr int kImageApparatus = 9;
constexpr std::int32_t kApparatusItemKind = 11;

void ShowError(const QString& sText, VXWin::HWnd hOwner)
{
    CMessageBoxService::Show(sText, QStringLiteral("Ошибка"), EMsgButtons::Ok, EMsgIcon::Error, 0,
                             hOwner);
}

void ShowWarning(const QString& sText, VXWin::HWnd hOwner)
{
    CMessageBoxService::Show(sText, QStringLiteral("Предупреждение"), EMsgButtons::Ok,
                             EMsgIcon::Warning, 0, hOwner);
}

bool Confirm(const QString& sText, VXWin::HWnd hOwner)
{
    return CMessageBoxService::Show(sText, QStringLiteral("Подтверждение"), EMsgButtons::YesNo,
                                    EMsgIcon::Question, 0, hOwner) == EMsgResult::Yes;
}

// The designations separated by commas, ten to a line.
QString DesignationLines(const QStringList& names)
{
    QString sText;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i > 0)
            sText += i % 10 == 0 ? QStringLiteral("\n") : QStringLiteral(",");
        sText += names[i];
    }
    return sText;
}

template <class T>
void CopyValues(const CECompPropertyValues& values, T& object)
{
    object.m_sName = values.sName;
    object.m_sPLMDesignation = values.sPLMDesignation;
    object.m_sDesignation = values.sDesignation;
    object.m_sSpecName = values.sSpecName;
    object.m_sFormat = values.sFormat;
    object.m_sNotes = values.sNotes;
    object.m_catalogueRecord = values.catalogueRecord;
    object.m_sCatalogueText = values.sCatalogueText;
    object.m_nProductKind = values.nProductKind;
    if (values.nProductItemID != 0)
        object.m_nProductItemID = values.nProductItemID;
}

// The active sheet when it is a graphic one, for the refresh after a change of the enclosures.
CGraphSheet* ActiveGraphSheet()
{
    return dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet());
}

void RefreshProject(CProject& project, int nMode, std::uint32_t nFlags)
{
    CGraphSheet* pSheet = ActiveGraphSheet();
    project.Refresh(pSheet ? pSheet->GetHostDocument() : nullptr, pSheet, nMode, nFlags);
}

} // namespace

CProject* CProjectManagerDlg::ComponentsProject() const
{
    return GetSelectedProject();
}

void CProjectManagerDlg::OnAddEnclosure()
{
    const CAutoSave::CLock lock;
    CProject* pProject = ComponentsProject();
    if (!pProject || m_nSelectedKind != kComponents)
        return;
    CProject::WaitForDataForming(pProject, 300);
    CEComponents& components = pProject->GetEComponents();
    CECompPropertySheet sheet(pProject, QStringLiteral("Свойства оболочки"), this,
                              CECompPropertySheet::kEnclosureMode);
    if (sheet.Values().sName.isEmpty())
        sheet.Values().sName = components.GetUniqueBoxName(QStringLiteral("Оболочка"));
    if (sheet.DoModal() != 1)
        return;
    const CECompPropertyValues& values = sheet.Values();
    if (components.GetBoxByName(values.sName)) {
        ShowError(QStringLiteral("Уже есть оболочка ") + values.sName + QStringLiteral("!"),
                  m_hWnd);
        return;
    }
    sheet.ApplyPages();
    CEBox* pBox = components.AddBox(values.sName, values.sPLMDesignation, values.sDesignation,
                                    values.sSpecName, values.sFormat);
    if (!pBox)
        return;
    CopyValues(values, *pBox);
    QStandardItem* pItem = m_tree.InsertItem(m_pSelected, pBox->m_sName, kImageEnclosure,
                                             kEnclosure, pBox->GetID(), pBox);
    m_tree.SortChildren(m_pSelected);
    m_pTree->expand(IndexOf(m_pSelected));
    SelectItem(pItem);
}

void CProjectManagerDlg::OnAddSurface()
{
    const CAutoSave::CLock lock;
    auto* pBox = static_cast<CEBox*>(CProjectTree::Object(m_pSelected));
    CProject* pProject = pBox ? pBox->GetProject() : nullptr;
    if (!pProject || m_nSelectedKind != kEnclosure)
        return;
    CProject::WaitForDataForming(pProject, 300);
    CECompPropertySheet sheet(pProject, QStringLiteral("Свойства поверхности"), this,
                              CECompPropertySheet::kSurfaceMode);
    CECompPropertyValues& preset = sheet.Values();
    preset.sName = pBox->GetUniqueSurfaceName(QStringLiteral("Поверхность"));
    preset.bTerminals = true;
    preset.bExternalLink = true;
    preset.bFirstSurface = pBox->GetSurfaceList().empty();
    if (sheet.DoModal() != 1)
        return;
    const CECompPropertyValues& values = sheet.Values();
    if (pBox->GetSurfaceByName(values.sName)) {
        ShowError(QStringLiteral("Уже есть поверхность ") + values.sName +
                      QStringLiteral(" в оболочке ") + pBox->m_sName + QStringLiteral("!"),
                  m_hWnd);
        return;
    }
    sheet.ApplyPages();
    CESurface* pSurface = pBox->AddSurface(values.sName, values.sPLMDesignation,
                                           values.sDesignation, values.sSpecName, values.sFormat);
    if (!pSurface)
        return;
    CopyValues(values, *pSurface);
    pSurface->m_bTerminals = values.bTerminals;
    pSurface->m_bExternalLink = values.bExternalLink;
    QStandardItem* pItem = m_tree.InsertItem(m_pSelected, pSurface->m_sName, kImageSurface,
                                             kSurface, pSurface->GetID(), pSurface);
    m_tree.SortChildren(m_pSelected);
    m_pTree->expand(IndexOf(m_pSelected));
    SelectItem(pItem);
}

void CProjectManagerDlg::OnDeleteEnclosure()
{
    const CAutoSave::CLock lock;
    auto* pBox = static_cast<CEBox*>(CProjectTree::Object(m_pSelected));
    CProject* pProject = pBox ? pBox->GetProject() : nullptr;
    QStandardItem* pFolder = m_pSelected ? m_pSelected->parent() : nullptr;
    if (!pProject || !pFolder || m_nSelectedKind != kEnclosure)
        return;
    CProject::WaitForDataForming(pProject, 300);
    if (pBox->HasLayoutImages()) {
        ShowWarning(QStringLiteral("Удаление оболочки невозможно!\nВначале нужно удалить документы "
                                   "Э7\n для каждой поверхности оболочки."),
                    m_hWnd);
        return;
    }
    if (const QStringList names = pProject->GetRCContainer().GetNamesConnectedOutsideBox(*pBox);
        !names.isEmpty()) {
        ShowWarning(QStringLiteral("Оболочку '") + pBox->m_sName +
                        QStringLiteral("' удалить нельзя, т.к. у следующих аппаратов\nсуществуют "
                                       "внешние соединения с другими оболочками:\n") +
                        DesignationLines(names),
                    m_hWnd);
        return;
    }
    if (!Confirm(QStringLiteral("Вы действительно хотите удалить оболочку ") + pBox->m_sName +
                     QStringLiteral("?"),
                 m_hWnd))
        return;
    pProject->GetEComponents().RemoveBox(pBox);
    m_tree.RemoveItem(m_pSelected);
    m_pSelected = nullptr;
    m_tree.ListUnplacedApparatus(pFolder);
    RefreshProject(*pProject, 3, 0x7FE);
    SelectItem(pFolder);
}

void CProjectManagerDlg::OnDeleteSurface()
{
    const CAutoSave::CLock lock;
    auto* pSurface = static_cast<CESurface*>(CProjectTree::Object(m_pSelected));
    CProject* pProject = pSurface ? pSurface->GetProject() : nullptr;
    QStandardItem* pBoxItem = m_pSelected ? m_pSelected->parent() : nullptr;
    QStandardItem* pFolder = pBoxItem ? pBoxItem->parent() : nullptr;
    if (!pProject || !pFolder || m_nSelectedKind != kSurface)
        return;
    CProject::WaitForDataForming(pProject, 300);
    const CUGOE7Container& views = pProject->GetUGOE7Container();
    const bool bShown =
        std::ranges::any_of(pSurface->GetApparatus(),
                            [&](const CApparatus* p) { return views.HasViewOf(*p); }) ||
        (!pSurface->GetTerminals().empty() && views.HasTerminalViews());
    if (bShown) {
        ShowWarning(QStringLiteral("Удаление поверхности невозможно!\nВначале нужно удалить "
                                   "документ Э7 для этой поверхности."),
                    m_hWnd);
        return;
    }
    if (const QStringList names =
            pProject->GetRCContainer().GetNamesConnectedOutsideSurface(*pSurface);
        !names.isEmpty()) {
        ShowWarning(QStringLiteral("Поверхность '") + pSurface->m_sName +
                        QStringLiteral("' удалить нельзя, т.к. у следующих аппаратов\nсуществуют "
                                       "внешние соединения с другими поверхностями:\n") +
                        DesignationLines(names),
                    m_hWnd);
        return;
    }
    if (!Confirm(QStringLiteral("Вы действительно хотите удалить поверхность ") +
                     pSurface->m_sName + QStringLiteral("?"),
                 m_hWnd))
        return;
    m_tree.RemoveItem(m_pSelected);
    m_pSelected = nullptr;
    pSurface->GetBox()->RemoveSurface(pSurface);
    m_tree.ListUnplacedApparatus(pFolder);
    m_tree.SortChildren(pFolder);
    RefreshTree();
    SelectItem(pBoxItem);
}

void CProjectManagerDlg::OnEnclosureProperties()
{
    const CAutoSave::CLock lock;
    auto* pBox = static_cast<CEBox*>(CProjectTree::Object(m_pSelected));
    CProject* pProject = pBox ? pBox->GetProject() : nullptr;
    if (!pProject || m_nSelectedKind != kEnclosure)
        return;
    CProject::WaitForDataForming(pProject, 300);
    const QString sTitle = pBox->m_sName.isEmpty()
                               ? QStringLiteral("Свойства оболочки")
                               : QStringLiteral("Свойства оболочки (%1)").arg(pBox->m_sName);
    CECompPropertySheet sheet(pProject, sTitle, this, CECompPropertySheet::kEnclosureMode);
    sheet.SetBox(pBox);
    if (sheet.DoModal() == 1) {
        const CECompPropertyValues& values = sheet.Values();
        if (values.sName != pBox->m_sName) {
            if (pProject->GetEComponents().GetBoxByName(values.sName)) {
                ShowError(QStringLiteral("Уже есть оболочка ") + values.sName + QStringLiteral("!"),
                          m_hWnd);
                return;
            }
            m_pSelected->setText(values.sName);
        }
        CopyValues(values, *pBox);
    }
    UpdateInfoPanel();
    RefreshTree();
}

void CProjectManagerDlg::OnSurfaceProperties()
{
    const CAutoSave::CLock lock;
    auto* pSurface = static_cast<CESurface*>(CProjectTree::Object(m_pSelected));
    CProject* pProject = pSurface ? pSurface->GetProject() : nullptr;
    if (!pProject || m_nSelectedKind != kSurface)
        return;
    CProject::WaitForDataForming(pProject, 300);
    const QString sTitle = pSurface->m_sName.isEmpty()
                               ? QStringLiteral("Свойства поверхности")
                               : QStringLiteral("Свойства поверхности (%1)").arg(pSurface->m_sName);
    CECompPropertySheet sheet(pProject, sTitle, this, CECompPropertySheet::kSurfaceMode);
    sheet.SetSurface(pSurface);
    if (sheet.DoModal() != 1) {
        RefreshTree();
        return;
    }
    const CECompPropertyValues& values = sheet.Values();
    if (values.sName != pSurface->m_sName) {
        const CESurface* pSibling = pSurface->GetBox()->GetSurfaceByName(values.sName);
        if (pSibling && pSibling != pSurface) {
            ShowError(QStringLiteral("Уже есть поверхность ") + values.sName + QStringLiteral("!"),
                      m_hWnd);
            return;
        }
        m_pSelected->setText(values.sName);
    }
    CopyValues(values, *pSurface);
    const bool bLinkChanged = values.bExternalLink != pSurface->m_bExternalLink;
    const bool bStripsChanged = values.bTerminals != pSurface->m_bTerminals;
    pSurface->m_bExternalLink = values.bExternalLink;
    pSurface->m_bTerminals = values.bTerminals;
    UpdateInfoPanel();
    if (bLinkChanged || bStripsChanged) {
        int nMode = 6;
        bool bRefresh = true;
        if (bStripsChanged && !pSurface->m_bTerminals) {
            const std::vector<CTerminal*> strips = pSurface->GetTerminals();
            const bool bOnCircuit = std::ranges::any_of(
                strips, [](const CTerminal* p) { return !p->GetUGOTerminals(1).empty(); });
            if (bOnCircuit &&
                CMessageBoxService::Show(
                    QStringLiteral("Клеммы находящиеся в составе клеммников данной поверхности "
                                   "представлены на принципиальной схеме графическими символами. "
                                   "Удалить клеммник(и) с поверхности?"),
                    QStringLiteral("Сообщение"), EMsgButtons::YesNo, EMsgIcon::Question, 0,
                    m_hWnd) == EMsgResult::No) {
                pSurface->m_bTerminals = true;
                bRefresh = false;
            } else {
                for (int i = m_pSelected->rowCount() - 1; i >= 0; --i)
                    if (CProjectTree::Kind(m_pSelected->child(i)) == kTerminalStrip)
                        m_tree.RemoveItem(m_pSelected->child(i));
                pProject->GetTerminalContainer().DeleteTerminals(strips);
                nMode = 3;
            }
        }
        if (bRefresh)
            RefreshProject(*pProject, nMode, 0x416);
    }
    RefreshTree();
}

void CProjectManagerDlg::OnAddApparatus()
{
    const CAutoSave::CLock lock;
    auto* pSurface = static_cast<CESurface*>(CProjectTree::Object(m_pSelected));
    CProject* pProject = pSurface ? pSurface->GetProject() : nullptr;
    QStandardItem* pBoxItem = m_pSelected ? m_pSelected->parent() : nullptr;
    QStandardItem* pFolder = pBoxItem ? pBoxItem->parent() : nullptr;
    if (!pProject || !pFolder || m_nSelectedKind != kSurface)
        return;
    CProject::WaitForDataForming(pProject, 300);
    CSelMTRAppar selection(&CUGODBSave::Instance().Database(), nullptr, 1, false, this);
    CProject::SCatalogueChoice& last = pProject->LastCatalogueChoice();
    selection.m_values.catalogPath = last.sPath;
    selection.m_values.recordId = last.record;
    if (selection.DoModal() != 1)
        return;
    const QUuid chosen = selection.m_values.chosenRecordId;
    last = {selection.GetName(), chosen};
    CADContainer& descriptions = pProject->GetADContainer();
    if (const int nError = descriptions.AddFromDB(chosen); nError != 0) {
        CMessageBoxService::Show(GetDBErrorText(nError), QStringLiteral("Ошибка"),
                                 EMsgButtons::Ok, EMsgIcon::Warning, 0, m_hWnd);
    } else {
        CAppContainer& container = pProject->GetAppContainer();
        const std::uint32_t nID = pProject->GetNewID(kApparatusItemKind);
        CApparatus made(nID, descriptions.Find(chosen), &container);
        made.m_nRelated = 1;
        CUGOPropertiesDlg dialog(pProject, this, true, true, false);
        dialog.SetNewApparatus(&made);
        dialog.DoModal();
        // The dialog took the apparatus into the project when it was accepted.
        if (CApparatus* pAdded = container.Find(nID))
            if (QStandardItem* pItem =
                    m_tree.MoveToSurface(*pProject, {pAdded}, nullptr, pSurface, pFolder))
                SelectItem(pItem);
    }
    RefreshProject(*pProject, 1, 0x7FE);
}

void CProjectManagerDlg::OnTakeOffSurface()
{
    const CAutoSave::CLock lock;
    auto* pApparatus = static_cast<CApparatus*>(CProjectTree::Object(m_pSelected));
    QStandardItem* pSurfaceItem = m_pSelected ? m_pSelected->parent() : nullptr;
    auto* pSurface = static_cast<CESurface*>(CProjectTree::Object(pSurfaceItem));
    QStandardItem* pFolder =
        pSurfaceItem && pSurfaceItem->parent() ? pSurfaceItem->parent()->parent() : nullptr;
    CProject* pProject = GetSelectedProject();
    if (!pApparatus || !pSurface || !pFolder || !pProject || m_nSelectedKind != kPlacedApparatus)
        return;
    CProject::WaitForDataForming(pProject, 300);
    if (!pApparatus->GetUGOs(3, true, false).empty()) {
        ShowError(QStringLiteral("Аппарат с поверхности удалить нельзя!\nЧтобы удалить аппарат с "
                                 "поверхности предварительно удалите его изображение из "
                                 "документов: \n"),
                  m_hWnd);
        return;
    }
    QStandardItem* pNew = m_tree.InsertItem(pFolder, m_pSelected->text(), kImageApparatus,
                                            kFreeApparatus, pApparatus->GetID(), pApparatus);
    pProject->GetPURefreshState().ResetPURefreshState(1);
    pSurface->RemoveApparatus(pApparatus);
    m_tree.RemoveItem(m_pSelected);
    m_pSelected = nullptr;
    m_tree.SortChildren(pFolder);
    SelectItem(pNew);
    RefreshProjectModel(pProject);
}

void CProjectManagerDlg::OnDeleteFreeApparatus()
{
    const CAutoSave::CLock lock;
    auto* pApparatus = static_cast<CApparatus*>(CProjectTree::Object(m_pSelected));
    CProject* pProject = GetSelectedProject();
    if (!pApparatus || !pProject || m_nSelectedKind != kFreeApparatus)
        return;
    CProject::WaitForDataForming(pProject, 300);
    if (!pApparatus->GetUGOs(2, true, false).empty() ||
        !pApparatus->GetUGOs(3, true, false).empty()) {
        ShowError(QStringLiteral("Аппарат удалить нельзя!\nЧтобы удалить аппарат предварительно "
                                 "удалите его изображение из документов:\n"),
                  m_hWnd);
        return;
    }
    QStandardItem* pFolder = m_pSelected->parent();
    m_tree.RemoveItem(m_pSelected);
    m_pSelected = nullptr;
    pProject->DeleteItem(kApparatusItemKind, pApparatus->GetID());
    if (pFolder)
        SelectItem(pFolder);
}

void CProjectManagerDlg::OnDeleteTerminalStrip()
{
    const CAutoSave::CLock lock;
    auto* pStrip = static_cast<CTerminal*>(CProjectTree::Object(m_pSelected));
    CProject* pProject = GetSelectedProject();
    if (!pStrip || !pProject || m_nSelectedKind != kTerminalStrip)
        return;
    CProject::WaitForDataForming(pProject, 300);
    const bool bConnector = pStrip->GetConnector() == 1;
    if (!pStrip->GetUGOTerminals(0).empty()) {
        ShowError(bConnector ? QStringLiteral("Разъём с поверхности удалить нельзя!\nЧтобы удалить "
                                              "разъём с поверхности, предварительно удалите его "
                                              "изображение из документов: \n")
                             : QStringLiteral("Клеммник с поверхности удалить нельзя!\nЧтобы "
                                              "удалить клеммник с поверхности, предварительно "
                                              "удалите его изображение из документов: \n"),
                  m_hWnd);
        return;
    }
    QStandardItem* pSurfaceItem = m_pSelected->parent();
    pProject->GetPURefreshState().ResetPURefreshState(3);
    pProject->GetTerminalContainer().DeleteTerminal(pStrip->GetID());
    m_tree.RemoveItem(m_pSelected);
    m_pSelected = nullptr;
    RefreshProject(*pProject, 3, 0x416);
    if (pSurfaceItem)
        SelectItem(pSurfaceItem);
}

namespace {

// The connection-diagram symbols follow the placement of their apparatus.
void RefreshConnectionSymbols(CProject& project, bool bOnlyE6)
{
    const CSheetBase* pSheet = CProjectContainer::Instance().GetActiveSheet();
    const bool bE6 = pSheet && typeid(*pSheet) == typeid(CSheetE6);
    const bool bConnection = dynamic_cast<const CSheetE4*>(pSheet) ||
                             dynamic_cast<const CSheetE5*>(pSheet) ||
                             dynamic_cast<const CSheetE6*>(pSheet);
    if (bOnlyE6 ? bE6 : bConnection)
        project.GetUGOE4Container().RefreshAll();
}

} // namespace

void CProjectManagerDlg::MoveToSurface(CProject& project, const std::vector<CApparatus*>& chosen,
                                       CESurface* pSource, CESurface* pTarget,
                                       QStandardItem* pFolder)
{
    if (QStandardItem* pLast = m_tree.MoveToSurface(project, chosen, pSource, pTarget, pFolder))
        m_pSelected = pLast;
    RefreshProjectModel(&project);
}

void CProjectManagerDlg::OnMoveApparatus(bool bPlaced)
{
    const CAutoSave::CLock lock;
    auto* pApparatus = static_cast<CApparatus*>(CProjectTree::Object(m_pSelected));
    CProject* pProject = GetSelectedProject();
    if (!pApparatus || !pProject ||
        m_nSelectedKind != (bPlaced ? kPlacedApparatus : kFreeApparatus))
        return;
    QStandardItem* pParent = m_pSelected->parent();
    auto* pSource = bPlaced ? static_cast<CESurface*>(CProjectTree::Object(pParent)) : nullptr;
    QStandardItem* pFolder =
        bPlaced ? (pParent->parent() ? pParent->parent()->parent() : nullptr) : pParent;
    if (!pFolder || (bPlaced && !pSource))
        return;
    CProject::WaitForDataForming(pProject, 300);
    CESurface* pLastTarget = nullptr;
    for (bool bAgain = true; bAgain;) {
        CECompMoveApparDlg dialog(pProject->GetEComponents(), pSource, this);
        const QStandardItem* pList =
            bPlaced ? CProjectTree::SurfaceItem(pFolder, pSource) : pFolder;
        for (int i = 0; pList && i < pList->rowCount(); ++i)
            if (CProjectTree::Kind(pList->child(i)) ==
                (bPlaced ? kPlacedApparatus : kFreeApparatus))
                dialog.m_offered.push_back(
                    static_cast<CApparatus*>(CProjectTree::Object(pList->child(i))));
        dialog.m_pSelected = pApparatus;
        dialog.m_pLastTarget = pLastTarget;
        if (dialog.m_offered.empty() || dialog.DoModal() != 1)
            break;
        pLastTarget = dialog.GetTarget();
        MoveToSurface(*pProject, dialog.GetChosen(), pSource, pLastTarget, pFolder);
        bAgain = dialog.IsReturnToDialog();
    }
    RefreshConnectionSymbols(*pProject, bPlaced);
    if (m_pSelected)
        SelectItem(m_pSelected);
}

void CProjectManagerDlg::OnMoveFreeApparatus()
{
    OnMoveApparatus(false);
}

void CProjectManagerDlg::OnMovePlacedApparatus()
{
    OnMoveApparatus(true);
}

void CProjectManagerDlg::OnAddTerminalStrip()
{
    const CAutoSave::CLock lock;
    auto* pSurface = static_cast<CESurface*>(CProjectTree::Object(m_pSelected));
    CProject* pProject = pSurface ? pSurface->GetProject() : nullptr;
    const int nKind = m_nCreateSelector >= 0 ? m_nCreateSelector : m_nStripSelector;
    m_nCreateSelector = -1;
    if (!pProject || m_nSelectedKind != kSurface)
        return;
    CProject::WaitForDataForming(pProject, 300);
    if (!pSurface->m_bTerminals) {
        ShowError(nKind != 0 ? QStringLiteral("На данную поверхность нельзя установить разъём.")
                             : QStringLiteral("На данную поверхность нельзя установить клеммник."),
                  m_hWnd);
        return;
    }
    const bool bConnector = nKind == 1;
    CTerminalContainer& strips = pProject->GetTerminalContainer();
    CTerminal* pStrip = strips.CreateTerminal(pSurface, QString(), false);
    if (!pStrip)
        return;
    if (bConnector)
        pStrip->SetConnector(1);
    CTerminalPropertyDlg dialog(pProject,
                                bConnector ? QStringLiteral("Добавление разъёма")
                                           : QStringLiteral("Добавление клеммника"),
                                this);
    dialog.m_nMode = 8;
    dialog.m_pTerminal = pStrip;
    dialog.Values().sDesignation = pStrip->GetDesignation();
    QStandardItem* pSurfaceItem = m_pSelected;
    const auto stripItem = [&]() -> QStandardItem* {
        for (int i = 0; i < pSurfaceItem->rowCount(); ++i)
            if (CProjectTree::Object(pSurfaceItem->child(i)) == pStrip)
                return pSurfaceItem->child(i);
        return nullptr;
    };
    if (dialog.DoModal() != 1) {
        // No empty strip stays behind a cancelled dialog.
        QStandardItem* pItem = stripItem();
        m_tree.RemoveItem(pItem);
        strips.DeleteTerminal(pStrip->GetID());
        if (pItem)
            RefreshTree();
        return;
    }
    pStrip->SetDesignation(dialog.Values().sDesignation);
    if (!stripItem())
        SelectItem(m_tree.InsertItem(pSurfaceItem, pStrip->GetDesignation(), StripImage(*pStrip),
                                     kTerminalStrip, pStrip->GetID(), pStrip));
}

void CProjectManagerDlg::OnTerminalStripProperties()
{
    const CAutoSave::CLock lock;
    auto* pStrip = static_cast<CTerminal*>(CProjectTree::Object(m_pSelected));
    CProject* pProject = GetSelectedProject();
    if (!pStrip || !pProject || m_nSelectedKind != kTerminalStrip)
        return;
    CProject::WaitForDataForming(pProject, 300);
    const bool bConnector = pStrip->GetConnector() == 1;
    CTerminalPropertyDlg dialog(
        pProject,
        (bConnector ? QStringLiteral("Свойства разъёма ") : QStringLiteral("Свойства клеммника ")) +
            pStrip->GetDesignation(),
        this);
    dialog.m_nMode = 11;
    dialog.m_pTerminal = pStrip;
    dialog.Values().sDesignation = pStrip->GetDesignation();
    if (dialog.DoModal() != 1) {
        RefreshTree();
        UpdateInfoPanel();
        return;
    }
    pStrip->SetDesignation(dialog.Values().sDesignation);
    m_pSelected->setText(pStrip->GetDesignation());
    // A strip the program made that the dialog left with neither clamps nor tables goes, with
    // every other such strip of the project.
    CTerminalContainer& strips = pProject->GetTerminalContainer();
    if (pStrip->IsAutoCreated() && pStrip->GetUGOTerminals(0).empty() &&
        pProject->GetClampContainer().CountClampsOfOwner(pStrip->GetID()) == 0) {
        m_tree.RemoveItem(m_pSelected);
        m_pSelected = nullptr;
        strips.DeleteTerminalFreeProg(strips.GetAllTerminal());
        auto* pCircuit = dynamic_cast<CSheetE3*>(m_projects.GetActiveSheet());
        if (pCircuit && pCircuit->GetProject() == pProject && pCircuit->IsMergeLinesPending()) {
            Draxon::IDocument* pDocument = pCircuit->GetHostDocument();
            pProject->GetLContainer().DrawCalculatedLines(pDocument, pCircuit);
            pProject->GetPContainer().MergeCollinearLinesAtFreePoints(pDocument, pCircuit);
            pCircuit->SetMergeLinesPending(false);
        }
    }
    // Always rebuilt: the clean-up may have taken strips of other surfaces too.
    RefreshTree();
    CUndoRecorder::Instance().PostUndoSave();
    UpdateInfoPanel();
}

void CProjectManagerDlg::OnApparatusProperties()
{
    VXWin::PostMessage(m_hWnd, PMMessages::Number(PMMessages::kShowApparatus), 0, 0);
}

void CProjectManagerDlg::OnShowApparatus()
{
    auto* pApparatus = m_nSelectedKind == kFreeApparatus || m_nSelectedKind == kPlacedApparatus
                           ? static_cast<CApparatus*>(CProjectTree::Object(m_pSelected))
                           : nullptr;
    CProject* pProject = GetSelectedProject();
    if (!pApparatus || !pProject) {
        UpdateInfoPanel();
        return;
    }
    CProject::WaitForDataForming(pProject, 300);
    CUGOPropertiesDlg dialog(pProject, this, true, true, false);
    dialog.SetApparatus(pApparatus);
    if (dialog.DoModal() == 1) {
        CProject::WaitForDataForming(pProject, 300);
        RefreshProject(*pProject, 2, 0x27F);
    }
    UpdateInfoPanel();
}

void CProjectManagerDlg::OnFindApparatus()
{
    VXWin::PostMessage(m_hWnd, PMMessages::Number(PMMessages::kEditFind), 0, 0);
}

void CProjectManagerDlg::OnFindInTree()
{
    CProject* pProject = GetSelectedProject();
    if (!pProject)
        return;
    CFindAppInTreeDlg dialog(pProject, this);
    if (dialog.DoModal() != 1)
        return;
    if (dialog.m_pFoundApparatus)
        SelectApparatusItem(dialog.m_pFoundApparatus, pProject);
    else if (dialog.m_pFoundTerminal)
        if (QStandardItem* pItem = m_tree.FindItem(pProject, dialog.m_pFoundTerminal->GetID(),
                                                   kTerminalStrip, 0, 0, {}))
            SelectItem(pItem);
    if (isMinimized())
        showNormal();
}
