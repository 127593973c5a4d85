#include "main/entry/arrangesymbols.h"

#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/entry/commandswitch.h"
#include "main/entry/host/cda.h"
#include "main/entry/host/documentrefresh.h"
#include "main/entry/placementgates.h"
#include "main/entry/projectmanagerwindow.h"
#include "main/entry/vxapp.h"
#include "main/items/ugoe4container.h"
#include "main/placement/creators/ugoe4creator.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete7.h"
#include "main/project/undorecorder.h"
#include "main/symbols/esurfview.h"
#include "main/wizards/selectsurfacedlg.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/messagebox.h"

#include <algorithm>

namespace {

constexpr int kSwHide = 0;
constexpr int kSwShow = 5;
const QString kRefusalCaption = QStringLiteral("Невозможно расставить УГО");

void Warn(const QString& sText, const QString& sCaption)
{
    VXWin::CMessageBoxService::Show(sText, sCaption, VXWin::EMsgButtons::Ok,
                                    VXWin::EMsgIcon::Warning, 0, GetDraxonMainWindow());
}

void RefuseSheet()
{
    Warn(QStringLiteral("Для расстановки УГО необходимо открыть лист схемы соединения, "
                        "подключения или схемы общей, при помощи менеджера проектов."),
         kRefusalCaption);
}

void HideProjectManager()
{
    if (IProjectManagerWindow* pManager = CVXApp::Instance().ProjectManager())
        pManager->Show(kSwHide);
}

// The surfaces that have a main view on a layout sheet, in the enclosures' order.
std::vector<CESurface*> SurfacesWithMainView(CProject& project)
{
    std::vector<CESurface*> surfaces;
    project.GetEComponents().GetAllSurfaces(surfaces);
    std::erase_if(surfaces, [](const CESurface* pSurface) {
        const auto& views = pSurface->GetViews();
        return std::none_of(views.begin(), views.end(),
                            [](const auto& pView) { return pView->GetViewNumber() == 1; });
    });
    return surfaces;
}

std::vector<CSheetE7*> LayoutSheets(const CProject& project)
{
    std::vector<CSheetE7*> layouts;
    for (const auto& pDocument : project.GetDocuments().GetDocuments()) {
        std::vector<CSheetBase*> sheets;
        pDocument->GetSheets(sheets);
        for (CSheetBase* pSheet : sheets)
            if (auto* pLayout = dynamic_cast<CSheetE7*>(pSheet))
                layouts.push_back(pLayout);
    }
    return layouts;
}

void AfterArrangement(CGraphSheet& sheet)
{
    sheet.GetProject()->GetUGOE4Container().RefreshAll();
    RequestDocumentRefresh();
    CUndoRecorder::Instance().PostUndoSave();
}

void ArrangeByMainView(CGraphSheet& sheet)
{
    const std::vector<CESurface*> surfaces = SurfacesWithMainView(*sheet.GetProject());
    if (surfaces.empty()) {
        // Arranging after the coordinates of an exported XML file is not part of the library.
        Warn(QStringLiteral("В проекте отсутствуют схемы расположения или главные виды "
                            "поверхностей.\nАвтоматическая расстановка УГО МКС по схеме "
                            "расположения не может быть выполнена."),
             QStringLiteral("Автоматическая расстановка УГО МКС"));
        return;
    }
    HideProjectManager();
    CSelectSurfaceDlg choice(surfaces, CUGOCreatorBase::ProjectManagerWidget());
    if (choice.DoModal() != 1 || !choice.GetChosenSurface())
        return;
    CUGOE4Creator creator;
    creator.ArrangeFromSurface(*choice.GetChosenSurface(), choice.GetRotation());
    AfterArrangement(sheet);
}

void ArrangeByLayoutSheet(CGraphSheet& sheet)
{
    const std::vector<CSheetE7*> layouts = LayoutSheets(*sheet.GetProject());
    if (layouts.empty()) {
        Warn(QStringLiteral("В проекте нет схемы расположения с главным видом этой "
                            "поверхности.\nАвтоматическая расстановка УГО МКС невозможна!"),
             kRefusalCaption);
        return;
    }
    HideProjectManager();
    CSelectSurfaceDlg choice(layouts, CUGOCreatorBase::ProjectManagerWidget());
    if (choice.DoModal() != 1 || !choice.GetChosenSheet())
        return;
    CUGOE4Creator creator;
    creator.ArrangeFromLayoutSheet(*choice.GetChosenSheet(), choice.GetRotation());
    AfterArrangement(sheet);
}

} // namespace

void CVXApp::ArrangeMKSSymbols(int /*nMode*/)
{
    CGraphSheet* pSheet = OpenActiveSheet();
    const int nKind = pSheet && pSheet->GetDocument() ? pSheet->GetDocument()->GetType() : -1;
    switch (nKind) {
    case 1:
    case 2:
        ArrangeByMainView(*pSheet);
        break;
    case 3:
        ArrangeByLayoutSheet(*pSheet);
        break;
    default:
        RefuseSheet();
        break;
    }
    // Also after a refusal: a restart would bring the refusal or the choice back at once.
    g_nRunningCommand = 0;
    if (IProjectManagerWindow* pManager = ProjectManager())
        pManager->Show(kSwShow);
    CProjectContainer::Instance().NotifyProjectManager();
}

std::optional<std::int32_t> RunArrangeMKSSymbols()
{
    CVXApp::Instance().ArrangeMKSSymbols(0);
    return std::nullopt;
}
