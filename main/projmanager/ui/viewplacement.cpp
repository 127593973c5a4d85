// The project manager's placement of apparatus and terminal-strip views on the open layout sheet.

#include "main/projmanager/ui/viewplacement.h"

#include "main/entry/host/cda.h"
#include "main/entry/vxapp.h"
#include "main/items/ae7dcontainer.h"
#include "main/items/apparatus.h"
#include "main/items/appe7description.h"
#include "main/items/ugoe7container.h"
#include "main/project/documentbase.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete7.h"
#include "main/project/undorecorder.h"
#include "main/projmanager/treekinds.h"
#include "main/projmanager/ui/projectmanagerdlg.h"
#include "main/symbols/ugoe7.h"
#include "main/symbols/ugoe7creator.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminallayoutview.h"
#include "main/wizards/e7_backsidedlg.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/messagebox.h"

using namespace PMTree;

namespace {

constexpr int kLayoutDocument = 4;
// Above this fastening kind both templates exist and the side is asked.
constexpr std::int32_t kOneTemplateAtMost = 2;

CSheetE7* OpenLayoutSheet(CProjectContainer& projects)
{
    auto* pSheet = dynamic_cast<CSheetE7*>(projects.GetActiveSheet());
    const CDocumentBase* pDocument = pSheet ? pSheet->GetDocument() : nullptr;
    return pSheet && pSheet->IsOpen() && pDocument && pDocument->GetType() == kLayoutDocument
               ? pSheet
               : nullptr;
}

// The layout views the apparatus' description names, when the project holds them.
CAppE7Description* LayoutViewsOf(const CApparatus& apparatus)
{
    const CAppDescription* pDescription = apparatus.GetDescription();
    CProject* pProject = apparatus.GetContainer() ? apparatus.GetContainer()->GetOwner() : nullptr;
    const QUuid guid = pDescription ? pDescription->GetE7DescriptionGUID() : QUuid();
    return pProject && !guid.isNull() ? pProject->GetAE7DContainer().Find(guid) : nullptr;
}

// A main view of the apparatus that is no copy of another: the pattern of the next copy.
CUGOE7* PatternView(CProject& project, const CApparatus& apparatus)
{
    for (CUGOE7* pImage : project.GetUGOE7Container().GetUGOsOfApparatusView(&apparatus, 1))
        if (!pImage->IsDuplicate())
            return pImage;
    return nullptr;
}

} // namespace

bool CanPlaceLayoutView(CProjectContainer& projects, int nKind, const QStandardItem* pItem)
{
    if ((nKind != kPlacedApparatus && nKind != kTerminalStrip) || !OpenLayoutSheet(projects))
        return false;
    void* pObject = CProjectTree::Object(pItem);
    if (!pObject)
        return false;
    if (nKind == kTerminalStrip)
        return HasLayoutImage(*static_cast<const CTerminal*>(pObject));
    return LayoutViewsOf(*static_cast<const CApparatus*>(pObject)) != nullptr;
}

void CProjectManagerDlg::OnPlaceView()
{
    const bool bStrip = m_nSelectedKind == kTerminalStrip;
    if (!bStrip && m_nSelectedKind != kPlacedApparatus)
        return;
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    Draxon::IDocument* pDocument = pHost ? pHost->ActiveDocument() : nullptr;
    if (!pDocument) {
        VXWin::CMessageBoxService::Show(QStringLiteral("Нет активного документа"),
                                        QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok,
                                        VXWin::EMsgIcon::Error, 0, m_hWnd);
        return;
    }
    if (!CVXApp::Instance().CheckProjectDocument())
        return;
    CProject* pProject = GetSelectedProject();
    if (!pProject)
        return;
    CProject::WaitForDataForming(pProject, 300);
    auto* pApparatus =
        bStrip ? nullptr : static_cast<CApparatus*>(CProjectTree::Object(m_pSelected));
    auto* pStrip = bStrip ? static_cast<CTerminal*>(CProjectTree::Object(m_pSelected)) : nullptr;
    CAppE7Description* pViews = nullptr;
    if (pApparatus) {
        pViews = LayoutViewsOf(*pApparatus);
        if (!pViews) {
            VXWin::CMessageBoxService::Show(
                QStringLiteral("У аппарата нет изображения в базе данных!"),
                QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Error, 0,
                m_hWnd);
            return;
        }
    } else if (pStrip) {
        // Composed of the clamps' images when the strip has no views of its own.
        const CTerminalLayoutView layout = BuildLayoutView(*pStrip, 0);
        pViews = layout.bSuccess ? layout.pDescription : nullptr;
    }
    if (!pViews)
        return;

    const std::int32_t nFastening = pViews->GetViewKind();
    CE7_BackSideDlg side(this);
    side.SetFasteningKind(nFastening);
    std::int32_t nSide = CE7_BackSideDlg::InitialChoice(nFastening);
    bool bPlacedAny = false;
    for (;;) {
        if (nFastening > kOneTemplateAtMost) {
            if (side.DoModal() != 1)
                break;
            nSide = side.GetChoice();
        }
        CUGOE7Creator::SetInsertionMode(bStrip ? CUGOE7Creator::kStripInsertion
                                               : CUGOE7Creator::kApparatusInsertion);
        CUGOE7* pPattern = pApparatus ? PatternView(*pProject, *pApparatus) : nullptr;
        const bool bShown = isVisible();
        hide();
        CUGOE7* pPlaced = nullptr;
        {
            CUGOE7Creator creator(pDocument);
            creator.m_pApparatus = pApparatus;
            creator.m_pTerminal = pStrip;
            pPlaced =
                pPattern ? creator.InsertByImage(
                               dynamic_cast<CGraphSheet*>(m_projects.GetActiveSheet()), pPattern, 0)
                         : creator.InsertImage(nSide == CE7_BackSideDlg::kRear ? 1 : 0, 0, 0, 1);
        }
        if (bShown)
            show();
        if (!pPlaced)
            break;
        bPlacedAny = true;
        // A copy follows its pattern when the pattern goes.
        if (pPattern)
            pPlaced->SetDuplicate(true);
    }
    if (bPlacedAny)
        CUndoRecorder::Instance().PostUndoSave();
    RefreshTree();
}
