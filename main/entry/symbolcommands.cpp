#include "main/entry/symbolcommands.h"

#include "main/entry/commandswitch.h"
#include "main/entry/host/cda.h"
#include "main/entry/placementgates.h"
#include "main/entry/pointchanges.h"
#include "main/entry/projectmanagerwindow.h"
#include "main/entry/vxapp.h"
#include "main/items/bobushkacontainer.h"
#include "main/items/coaxial.h"
#include "main/items/coaxialcontainer.h"
#include "main/lines/crossrefugobase.h"
#include "main/lines/specsymbwithpoint.h"
#include "main/placement/creators/bobushkacreator.h"
#include "main/placement/creators/coaxialcreator.h"
#include "main/placement/creators/groupcabelcreator.h"
#include "main/placement/creators/plankacreator.h"
#include "main/placement/creators/specsymbcreator.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/undorecorder.h"
#include "main/symbols/bobushka.h"
#include "main/symbols/crossrefeditselected.h"
#include "main/symbols/crossrefugocontainer.h"
#include "main/symbols/gccontainer.h"
#include "main/symbols/groupcabel.h"
#include "main/symbols/planka.h"
#include "main/symbols/plankacontainer.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/messagebox.h"

#include <map>

namespace {

constexpr int kSwHide = 0;
constexpr int kDataFormingDelayMs = 300;
const QString kInsertionPrompt = QStringLiteral("Укажите точку вставки");
const QString kElementCaption = QStringLiteral("Невозможно создать элемент");
const QString kSchemeText =
    QStringLiteral("Для создания элемента необходимо открыть схему принципиальную или монтажную "
                   "схему, при помощи менеджера проектов.");
const QString kMountingText = QStringLiteral(
    "Для создания элемента необходимо открыть монтажную схему, при помощи менеджера проектов.");

Draxon::IDocument* ActiveDocument()
{
    return CDA::GetDraxonApplication()->ActiveDocument();
}

void HideProjectManager()
{
    if (IProjectManagerWindow* pManager = CVXApp::Instance().ProjectManager())
        pManager->Show(kSwHide);
}

std::optional<std::int32_t> IdOf(const CMacroObject* pObject)
{
    return pObject ? std::optional<std::int32_t>(std::int32_t(pObject->GetID())) : std::nullopt;
}

// One run of the special-symbol creator of the kind: its last symbol; an undo state when it
// created any.
std::optional<std::int32_t> PlaceSpecialSymbols(std::int32_t nKind, const QString& sPrompt,
                                                bool bWaitFirst)
{
    static const std::map<std::int32_t, std::pair<QString, QString>> gates{
        {CCrossRefUGOSpecSymb::kGround,
         {QStringLiteral("Невозможно создать заземление"),
          QStringLiteral("Для вставки заземления необходимо открыть документ, при помощи "
                         "менеджера проектов.")}},
        {CCrossRefUGOSpecSymb::kChassis,
         {QStringLiteral("Невозможно создать соединение с корпусом"),
          QStringLiteral("Для вставки соединения с корпусом необходимо открыть документ, при "
                         "помощи менеджера проектов.")}},
        {CSpecSymbWithPoint::kCordMark, {kElementCaption, kSchemeText}},
    };
    const auto& [sCaption, sText] = gates.at(nKind);
    CGraphSheet* pSheet = PassSheetGate(&IsSheetE3toE6, sCaption, sText);
    std::optional<std::int32_t> created;
    if (pSheet) {
        HideProjectManager();
        if (bWaitFirst)
            CProject::WaitForDataForming(pSheet->GetProject(), kDataFormingDelayMs);
        CSpecSymbCreator creator;
        created = IdOf(creator.Run(ActiveDocument(), sPrompt, nKind));
        if (creator.m_bCreated)
            CUndoRecorder::Instance().PostUndoSave();
    }
    EndPointCommand();
    return created;
}

// One symbol per point until the user cancels: the point's creator, then the builder; the
// last one built, and an undo state when a point was taken.
template <class Request, class Build>
std::optional<std::int32_t> PlacePerPoint(bool (*fnFits)(const CSheetBase*), const QString& sText,
                                          bool bCollectPoints, bool bWait, Request request,
                                          Build build)
{
    CGraphSheet* pSheet = PassSheetGate(fnFits, kElementCaption, sText);
    std::optional<std::int32_t> created;
    if (pSheet) {
        HideProjectManager();
        std::optional<CCollectPointChanges> collecting;
        if (bCollectPoints)
            collecting.emplace();
        bool bTaken = false;
        Draxon::IDocument* pDocument = ActiveDocument();
        for (;;) {
            if (bCollectPoints)
                FlushPendingPointChanges(0);
            CDPoint point;
            if (!request(pDocument, pSheet, point))
                break;
            bTaken = true;
            if (bWait)
                CVXApp::Instance().WaitForDataForming(pSheet->GetProject(), kDataFormingDelayMs);
            if (const std::optional<std::int32_t> id = build(pDocument, pSheet, point))
                created = id;
        }
        if (bTaken)
            CUndoRecorder::Instance().PostUndoSave();
    }
    EndPointCommand();
    return created;
}

} // namespace

std::optional<std::int32_t> CVXApp::CreateGround()
{
    return PlaceSpecialSymbols(CCrossRefUGOSpecSymb::kGround,
                               QStringLiteral("Укажите точку вставки символа заземления"), false);
}

std::optional<std::int32_t> CVXApp::CreateChassisConnection()
{
    return PlaceSpecialSymbols(CCrossRefUGOSpecSymb::kChassis,
                               QStringLiteral("Укажите точку вставки символа корпуса"), true);
}

std::optional<std::int32_t> CVXApp::CreateHarnessMark()
{
    return PlaceSpecialSymbols(CSpecSymbWithPoint::kCordMark, kInsertionPrompt, false);
}

std::optional<std::int32_t> CVXApp::CreateCableMark()
{
    if (PassSheetGate(&IsSheetE3toE6, kElementCaption, kSchemeText)) {
        HideProjectManager();
        // A run whose last point made a mark is followed by a new run at once.
        bool bUndo = false;
        for (;;) {
            CSpecSymbCreator creator;
            if (!creator.Run(ActiveDocument(), kInsertionPrompt, CSpecSymbWithPoint::kCableMark))
                break;
            bUndo = creator.m_bCreated;
        }
        if (bUndo)
            CUndoRecorder::Instance().PostUndoSave();
    }
    EndPointCommand();
    return std::nullopt;
}

std::optional<std::int32_t> CVXApp::CreateGroupSymbol(std::int32_t nKind)
{
    return PlacePerPoint(
        &IsSheetE3toE6, kSchemeText, true, nKind == CGroupCabel::kScreen,
        [nKind](Draxon::IDocument* pDocument, CGraphSheet* pSheet, CDPoint& point) {
            return CGroupCabelCreator().RequestPoint(pDocument, kInsertionPrompt, pSheet, nKind,
                                                     point);
        },
        [nKind](Draxon::IDocument* pDocument, CGraphSheet* pSheet, const CDPoint& point) {
            return IdOf(
                pSheet->GetProject()->GetGCContainer().Create(pDocument, pSheet, point, nKind));
        });
}

std::optional<std::int32_t> CVXApp::CreateCoaxialCable()
{
    return PlacePerPoint(
        &IsSheetE3toE6, kSchemeText, false, false,
        [](Draxon::IDocument* pDocument, CGraphSheet*, CDPoint& point) {
            return CCoaxialCreator().RequestPoint(pDocument, kInsertionPrompt, point);
        },
        [](Draxon::IDocument* pDocument, CGraphSheet* pSheet, const CDPoint& point) {
            return IdOf(
                pSheet->GetProject()->GetCoaxialContainer().Create(pDocument, pSheet, point));
        });
}

std::optional<std::int32_t> CVXApp::CreateGroundBar()
{
    return PlacePerPoint(
        &IsSheetE4toE6Family, kMountingText, false, true,
        [](Draxon::IDocument* pDocument, CGraphSheet*, CDPoint& point) {
            return CPlankaCreator().RequestPoint(pDocument, kInsertionPrompt, point);
        },
        [](Draxon::IDocument* pDocument, CGraphSheet* pSheet, const CDPoint& point) {
            // A new bar runs 10 to the right of the point.
            return IdOf(pSheet->GetProject()->GetPlankaContainer().Create(pDocument, pSheet, point,
                                                                          point + CDPoint(10, 0)));
        });
}

std::optional<std::int32_t> CVXApp::CreateGroundBoss()
{
    return PlacePerPoint(
        &IsSheetE4toE6Family, kMountingText, false, true,
        [](Draxon::IDocument* pDocument, CGraphSheet*, CDPoint& point) {
            return CBobushkaCreator().RequestPoint(pDocument, kInsertionPrompt, point);
        },
        [](Draxon::IDocument* pDocument, CGraphSheet* pSheet, const CDPoint& point) {
            ++g_nCreatedObjects;
            return IdOf(
                pSheet->GetProject()->GetBobushkaContainer().Create(pDocument, pSheet, point));
        });
}

std::optional<std::int32_t> CVXApp::EditSpecialSymbolObject()
{
    if (CProject* pProject = CProjectContainer::Instance().GetActiveProject())
        EditSelectedMark(pProject->GetCrossRefContainer(), ActiveDocument());
    else
        VXWin::CMessageBoxService::Show(
            QStringLiteral("Для выполнения команды необходимо открыть документ, при помощи "
                           "менеджера проектов."),
            QStringLiteral("Невозможно выполнить команду"), VXWin::EMsgButtons::Ok,
            VXWin::EMsgIcon::Warning, 0, GetDraxonMainWindow());
    g_bRestartPending = true;
    g_bStopOnRepost = false;
    RestartRunningCommand();
    return std::nullopt;
}

std::optional<std::int32_t> RunCreateGround()
{
    return CVXApp::Instance().CreateGround();
}

std::optional<std::int32_t> RunCreateChassisConnection()
{
    return CVXApp::Instance().CreateChassisConnection();
}

std::optional<std::int32_t> RunCreateCableMark()
{
    return CVXApp::Instance().CreateCableMark();
}

std::optional<std::int32_t> RunCreateHarnessMark()
{
    return CVXApp::Instance().CreateHarnessMark();
}

std::optional<std::int32_t> RunCreateShielding()
{
    return CVXApp::Instance().CreateGroupSymbol(CGroupCabel::kScreen);
}

std::optional<std::int32_t> RunCreateTwist()
{
    return CVXApp::Instance().CreateGroupSymbol(CGroupCabel::kTwist);
}

std::optional<std::int32_t> RunCreateCableGroup()
{
    return CVXApp::Instance().CreateGroupSymbol(CGroupCabel::kCable);
}

std::optional<std::int32_t> RunCreateCoaxialCable()
{
    return CVXApp::Instance().CreateCoaxialCable();
}

std::optional<std::int32_t> RunCreateGroundBar()
{
    return CVXApp::Instance().CreateGroundBar();
}

std::optional<std::int32_t> RunCreateGroundBoss()
{
    return CVXApp::Instance().CreateGroundBoss();
}

std::optional<std::int32_t> RunEditSpecialSymbolObject()
{
    return CVXApp::Instance().EditSpecialSymbolObject();
}
