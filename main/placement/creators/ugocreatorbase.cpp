#include "main/placement/creators/ugocreatorbase.h"

#include "main/compdb/dbconnectionsettings.h"
#include "main/entry/host/cda.h"
#include "main/entry/host/hostlibraryinfo.h"
#include "main/entry/host/libraryattributes.h"
#include "main/placement/creators/insertingsignal.h"
#include "main/placement/creators/placementrequest.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete3.h"
#include "main/project/sheetkinds.h"
#include "main/propdialogs/ugofieldsdlg.h"
#include "main/settings/settingstable.h"
#include "main/symbols/ue3dcontainer.h"
#include "main/symbols/ugoe3description.h"
#include "main/symgraphics/pointpairrecord.h"
#include "main/wizards/selectugodlg.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/iapplication.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idrawingobject.h"
#include "platform/win/messagebox.h"
#include "platform/win/windowmessages.h"

#include <QWidget>

namespace {

constexpr std::int32_t kCarriedPhantom = 1;
constexpr std::int32_t kOrientationCount = 16;
constexpr int kDefaultOrientationSetting = 11;
constexpr int kKeepOpenSetting = 12;
// Lines, drawn lines, points, cable marks, forming, clamp and connection symbols, empty strips.
constexpr std::uint32_t kInsertRefresh = 639;
// The attribute of a symbol inserted as plain graphics.
constexpr std::int32_t kConditionalAttributeKind = 47;

} // namespace

CUGOE3Description* CUGOCreatorBase::LoadDescription(CUE3DContainer& descriptions, const QUuid& guid)
{
    if (const int nCode = descriptions.LoadDescription(guid); nCode != 0) {
        VXWin::CMessageBoxService::Show(GetDBErrorText(nCode), QStringLiteral("Ошибка"),
                                        VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning, 0,
                                        GetDraxonMainWindow());
        return nullptr;
    }
    return descriptions.Find(guid);
}

int CUGOCreatorBase::RequestPoint(Draxon::IDocument* pDocument, CUGOE3Description& description,
                                  CDPoint& point, std::int32_t nOrientation)
{
    CPlacementRequest request(pDocument);
    CPointPairRecord drawing;
    InitPointPairRecord(drawing);
    drawing.basePoint = CDPoint();
    drawing.nOrientation = nOrientation;
    drawing.bMakeGroup = true;
    drawing.bAddToGroup = true;
    description.DrawInActiveDocument(pDocument, drawing);
    request.SetPhantom(kCarriedPhantom, pDocument->Object(drawing.nGroup));
    if (!request.Process())
        throw CVXError(Draxon::errHostPointer, QStringLiteral("Нет процесса запроса точки"));
    request.Start(QString(), true, nullptr);
    bool bFixed = false;
    {
        const CInsertingSignal inserting;
        point = CDPoint();
        bFixed = request.Run(point);
    }
    request.Finish();
    return bFixed ? -1 : 0;
}

std::int32_t CUGOCreatorBase::DefaultOrientation()
{
    const std::int32_t nCode = GetSetting(kDefaultOrientationSetting);
    return nCode >= 0 && nCode < kOrientationCount ? nCode : 0;
}

QWidget* CUGOCreatorBase::ProjectManagerWidget()
{
    return qobject_cast<QWidget*>(
        VXWin::WindowObject(CProjectContainer::Instance().GetProjectManagerWindow()));
}

void CUGOCreatorBase::HideProjectManager()
{
    if (QWidget* pManager = ProjectManagerWidget())
        pManager->hide();
}

CUGOBase* CUGOCreatorBase::Run()
{
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    Draxon::IDocument* pDocument = pHost ? pHost->ActiveDocument() : nullptr;
    auto* pSheet = dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet(false));
    const bool bCircuit = dynamic_cast<CSheetE3*>(pSheet) != nullptr;
    if (!pDocument || !(bCircuit || IsSheetE4toE6(pSheet))) {
        VXWin::CMessageBoxService::Show(
            QStringLiteral("Для вставки УГО необходимо открыть документ\nпри помощи менеджера "
                           "проектов."),
            QStringLiteral("Невозможно вставить УГО"), VXWin::EMsgButtons::Ok,
            VXWin::EMsgIcon::Warning, 0, GetDraxonMainWindow());
        return nullptr;
    }
    CSelectUGODlg choice(bCircuit ? 1 : 2, ProjectManagerWidget());
    CUGOBase* pLast = nullptr;
    do {
        if (choice.DoModal() != 1)
            break;
        pLast = Create(pDocument, pSheet, choice.GetChosenGUID(), choice.IsConditional(), 0);
        if (pLast) {
            CProject::WaitForDataForming(pSheet->GetProject(), 300);
            pSheet->GetProject()->Refresh(pDocument, pSheet, 2, kInsertRefresh);
        }
    } while (GetSetting(kKeepOpenSetting) != 0);
    return pLast;
}

// The sheet's attribute index is the active sheet's, which the attribute goes into.
void CUGOCreatorBase::InsertConditional(Draxon::IDocument* pDocument, CGraphSheet* /*pSheet*/,
                                        const CDPoint& point, CUGOE3Description& description)
{
    CPointPairRecord drawing;
    InitPointPairRecord(drawing);
    drawing.basePoint = point;
    drawing.nOrientation = DefaultOrientation();
    drawing.bMakeGroup = true;
    drawing.bAddToGroup = true;
    CUGOFieldsDlg fields(description, ProjectManagerWidget());
    // The symbol stands on the sheet while its texts are asked for.
    description.DrawInActiveDocument(pDocument, drawing);
    const std::uint32_t nShown = drawing.nGroup;
    fields.DoModal();
    // The texts replace the drawing shown meanwhile rather than standing beside it.
    if (Draxon::IDrawingObject* pShown = pDocument->Object(nShown))
        pShown->Delete();
    CTextFieldValueMap values;
    fields.FillValueMap(values);
    drawing.pValues = &values;
    drawing.nGroup = 0;
    description.DrawInActiveDocument(pDocument, drawing);

    Draxon::IDrawingObject* pGroup = pDocument->Object(drawing.nGroup);
    if (!pGroup)
        throw CVXError(Draxon::errHostPointer, QStringLiteral("Нет группы УГО"));
    Draxon::CObjectData data = pGroup->Data();
    data.sLibrary = CHostLibraryInfo::GetLibraryFileName();
    data.sText = CHostLibraryInfo::LibraryName();
    data.props = {0, 0, 0, 0};
    pGroup->SetData(data);
    pGroup->Update();
    SetLibraryAttribute(drawing.nGroup, kConditionalAttributeKind, 0, 0, true);
}
