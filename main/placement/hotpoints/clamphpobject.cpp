#include "main/placement/hotpoints/clamphpobject.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/hostobjects.h"
#include "main/entry/host/libraryattributes.h"
#include "main/items/apparatusmarking.h"
#include "main/placement/editors/editortable.h"
#include "main/placement/hotpoints/hotpointsupport.h"
#include "main/placement/hotpoints/runtimeinterfacefactory.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/terminals/ugoclamp.h"
#include "main/terminals/ugoclampcontainer.h"
#include "platform/draxon/idrawingobject.h"
#include "platform/win/beep.h"
#include "platform/win/messagebox.h"

namespace {

constexpr int kMissing = 3;
constexpr int kFormingWaitMs = 300;
constexpr int kRefreshMode = 2;
constexpr std::uint32_t kRefreshFlags = 639;
constexpr std::int32_t kLabelIndex = 1;
constexpr std::int32_t kTurnIndex = 2;
constexpr std::uint32_t kMismatchTone = 1000;
constexpr std::uint32_t kMismatchToneMs = 30;

const char* const kCaptions[] = {"Точка вставки", "Переместить текст", "Повернуть текст"};

} // namespace

CClampHPObject::CClampHPObject() = default;

CClampHPObject::~CClampHPObject() = default;

CUGOClamp* CClampHPObject::Find()
{
    return HotPointSupport::FindEdited(
        m_pSymbol, CUGOClamp::kKindIndex,
        [](CProject& project, std::uint32_t nID) {
            return project.GetUGOClampContainer().FindUGOClamp(nID);
        },
        kMissing, true);
}

void CClampHPObject::Remember(std::int32_t nIndex)
{
    SStart start;
    start.nIndex = nIndex;
    if (Draxon::IDrawingObject* pHost = HostDrawingObject(m_pSymbol->GetReference()))
        start.hostPlacement = pHost->Data().points;
    start.label = m_pSymbol->GetLabel().GetPosition();
    start.dLabelAngle = m_pSymbol->GetLabelAngle();
    m_Start = std::move(start);
}

std::int32_t CClampHPObject::BeginHotPoint(std::int32_t nIndex)
{
    if (!Find())
        return 0;
    Remember(nIndex);
    CProject::WaitForDataForming(HotPointSupport::ActiveProject(), kFormingWaitMs);
    return 0;
}

std::int32_t CClampHPObject::GetHotPoint(Draxon::SHotPoint* pPoint, std::int32_t nIndex)
{
    if (!pPoint)
        return 1;
    if (!Find())
        return 0;
    double x = 0;
    double y = 0;
    std::int32_t nCursor = 0;
    if (!m_pSymbol->GetHotPoint(nIndex, x, y, &nCursor))
        return 0;
    HotPointSupport::Fill(*pPoint, CDPoint(x, y), nCursor);
    return 1;
}

std::int32_t CClampHPObject::GetHotPointHint(std::int32_t nIndex, const char** pszHint)
{
    if (!Find())
        return 0;
    // A symbol kept from an earlier object while the host shows another one's handles.
    if (FindAttributeValue(CRuntimeInterfaceFactory::EditedReference(), CUGOClamp::kKindIndex, 0) !=
        m_pSymbol->GetID())
        VXWin::CBeepService::Beep(kMismatchTone, kMismatchToneMs);
    if (nIndex < 0 || nIndex > kTurnIndex)
        return 0;
    *pszHint = kCaptions[nIndex];
    return 1;
}

std::int32_t CClampHPObject::PrepareHotPoints()
{
    Find();
    return 0;
}

std::int32_t CClampHPObject::LibHotPnt_Set(double* pXY, std::int32_t nIndex)
{
    if (!Find())
        return 0;
    // The host may drag without announcing the drag.
    if (!m_Start || m_Start->nIndex != nIndex)
        Remember(nIndex);
    return m_pSymbol->SetHotPoint(HotPointSupport::ActiveDocument(), nIndex,
                                  CDPoint(pXY[0], pXY[1])) != 0
               ? 1
               : 0;
}

void CClampHPObject::PutBack(const SStart& start)
{
    Draxon::IDocument* pDocument = HotPointSupport::ActiveDocument();
    switch (start.nIndex) {
    case 0:
        if (Draxon::IDrawingObject* pHost = HostDrawingObject(m_pSymbol->GetReference());
            pHost && !start.hostPlacement.empty()) {
            Draxon::CObjectData data = pHost->Data();
            data.points = start.hostPlacement;
            pHost->SetData(data);
            pHost->Update();
        }
        break;
    case kLabelIndex:
        m_pSymbol->MoveLabel(pDocument, start.label);
        break;
    case kTurnIndex:
        m_pSymbol->TurnLabel(pDocument, start.dLabelAngle);
        break;
    default:
        break;
    }
}

bool CClampHPObject::CompleteInModel()
{
    CEditorRef editor = CEditorTable::Instance().QueryEditor(m_pSymbol);
    if (!editor) {
        VXWin::CMessageBoxService::Show(
            QStringLiteral("CClampHPObject::LibHotPnt_Complete: интерфейс IEditor не "
                           "поддерживается."),
            QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning, 0,
            GetDraxonMainWindow());
        return false;
    }
    editor->ReadFromHost(IEditor::kOwnReference);
    // A strip choice the user cancelled takes the symbol away.
    if (editor->CompleteEdit(1) != 0)
        m_pSymbol = nullptr;
    return true;
}

void CClampHPObject::EndRefresh()
{
    FlushDocumentRefresh();
    ResetMacroObjectUpdateGuard();
}

std::int32_t CClampHPObject::LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept)
{
    const std::optional<SStart> start = std::move(m_Start);
    m_Start.reset();
    if (!Find()) {
        EndRefresh();
        return 0;
    }
    if (!nAccept) {
        if (start && start->nIndex == nIndex)
            PutBack(*start);
        EndRefresh();
        return 0;
    }
    if (nIndex == kLabelIndex)
        return 0;
    CGraphSheet* pSheet = m_pSymbol->GetSheet();
    CProject* pProject = pSheet ? pSheet->GetProject() : nullptr;
    if (CompleteInModel() && pProject)
        pProject->Refresh(HotPointSupport::ActiveDocument(), pSheet, kRefreshMode, kRefreshFlags);
    EndRefresh();
    return 0;
}
