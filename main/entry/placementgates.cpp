#include "main/entry/placementgates.h"

#include "main/entry/commandswitch.h"
#include "main/entry/host/cda.h"
#include "main/project/graphsheet.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete3.h"
#include "main/project/sheete4.h"
#include "main/project/sheete5.h"
#include "main/project/sheete6.h"
#include "main/project/sheete7.h"
#include "main/project/sheetkinds.h"
#include "main/project/undorecorder.h"
#include "main/symbols/specobjects.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/messagebox.h"

bool IsSheetE3toE6(const CSheetBase* pSheet)
{
    return dynamic_cast<const CSheetE3*>(pSheet) || IsSheetE4toE6Family(pSheet);
}

bool IsSheetE4toE6Family(const CSheetBase* pSheet)
{
    return dynamic_cast<const CSheetE4*>(pSheet) || dynamic_cast<const CSheetE5*>(pSheet) ||
           dynamic_cast<const CSheetE6*>(pSheet);
}

bool IsSheetE3Only(const CSheetBase* pSheet)
{
    return dynamic_cast<const CSheetE3*>(pSheet) != nullptr;
}

bool IsSheetE7(const CSheetBase* pSheet)
{
    return dynamic_cast<const CSheetE7*>(pSheet) != nullptr;
}

CGraphSheet* OpenActiveSheet()
{
    auto* pSheet = dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet(false));
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    Draxon::IDocument* pActive = pHost ? pHost->ActiveDocument() : nullptr;
    const bool bOpen = pSheet && pSheet->IsOpen() && pActive &&
                       GetDocumentLibraryID(pActive->Reference()) == pSheet->GetDocumentID();
    return bOpen ? pSheet : nullptr;
}

CGraphSheet* PassSheetGate(bool (*fnFits)(const CSheetBase*), const QString& sCaption,
                           const QString& sText)
{
    if (CGraphSheet* pSheet = OpenActiveSheet(); pSheet && fnFits(pSheet))
        return pSheet;
    VXWin::CMessageBoxService::Show(sText, sCaption, VXWin::EMsgButtons::Ok,
                                    VXWin::EMsgIcon::Warning, 0, GetDraxonMainWindow());
    return nullptr;
}

void EndPointCommand()
{
    g_bRestartPending = true;
    g_bStopOnRepost = true;
    RestartRunningCommand();
}

std::optional<std::int32_t> RunCreateSpecificationRecord()
{
    CGraphSheet* pSheet = PassSheetGate(
        &IsSheetE7, QStringLiteral("Невозможно создать объект СП"),
        QStringLiteral("Для создания объекта спецификации, необходимо открыть лист схемы "
                       "расположения, при помощи менеджера проектов."));
    if (pSheet) {
        CreateSpecObjectsFromSelection(*static_cast<CSheetE7*>(pSheet),
                                       CDA::GetDraxonApplication()->ActiveDocument());
        CUndoRecorder::Instance().PostUndoSave();
    }
    g_bRestartPending = true;
    g_bStopOnRepost = false;
    RestartRunningCommand();
    return std::nullopt;
}
