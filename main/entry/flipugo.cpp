#include "main/entry/flipugo.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/namedevents.h"
#include "main/entry/vxapp.h"
#include "main/items/ugoe4container.h"
#include "main/lines/lineendtracker.h"
#include "main/placement/editors/editortable.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete3.h"
#include "main/project/sheetkinds.h"
#include "main/symbols/ugoe3container.h"
#include "main/symbols/ugoe3description.h"
#include "main/terminals/ugoclamp.h"
#include "main/terminals/ugoclampcontainer.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/messagebox.h"
#include "platform/win/namedevent.h"

#include <QObject>
#include <QVariant>

#include <cstdlib>

namespace {

constexpr std::int32_t kHalf = 8;
constexpr std::uint32_t kFlipRefreshFlags = 639;
// Only the single contact chevrons turn round with the flip.
constexpr std::int32_t kTurnedClampType = 3;

// A window without an object of its own, or one whose object is no widget, counts as active:
// the batch host has no window that could take the focus from it.
bool IsActiveOrAbsent(VXWin::HWnd hWnd)
{
    QObject* pWindow = hWnd ? VXWin::WindowObject(hWnd) : nullptr;
    if (!pWindow)
        return true;
    const QVariant active = pWindow->property("isActiveWindow");
    return !active.isValid() || active.toBool();
}

void TurnContact(CUGOClamp& clamp, Draxon::IDocument* pDocument)
{
    if (clamp.GetSymbolClass() != CUGOClamp::kContactClass ||
        clamp.GetTypeCode() != kTurnedClampType)
        return;
    clamp.SetDirection(clamp.GetDirection() + 180.0);
    if (clamp.GetReference() != 0)
        clamp.Rebuild(pDocument);
}

CUGOOnSheet* FlipTargetSymbol(CProject& project, const CSheetBase* pSheet, std::uint32_t nId)
{
    if (dynamic_cast<const CSheetE3*>(pSheet))
        return project.GetUGOE3Container().Find(nId);
    if (IsSheetE4toE6(pSheet))
        return project.GetUGOE4Container().Find(nId);
    return nullptr;
}

} // namespace

std::optional<std::int32_t> FlippedOrientation(const std::array<bool, 16>& available,
                                               std::int32_t nCurrent)
{
    const std::int32_t nFirst = nCurrent < kHalf ? kHalf : 0;
    std::optional<std::int32_t> best;
    int nBestDistance = kHalf;
    for (std::int32_t n = nFirst; n < nFirst + kHalf; ++n) {
        if (!available[std::size_t(n)])
            continue;
        const int nDistance = std::abs(n % kHalf - nCurrent % kHalf);
        if (nDistance < nBestDistance) {
            best = n;
            nBestDistance = nDistance;
        }
    }
    return best;
}

void CVXApp::FlipUGO()
{
    if (!IsActiveOrAbsent(GetDraxonMainWindow()))
        return;
    if (g_pFlipEvent)
        g_pFlipEvent->Reset();
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    Draxon::IDocument* pDocument = pHost ? pHost->ActiveDocument() : nullptr;
    if (!pDocument)
        return;
    CSheetBase* pSheet = CProjectContainer::Instance().GetActiveSheet();
    CProject* pProject = pSheet ? pSheet->GetProject() : nullptr;

    const std::vector<Draxon::IDrawingObject*> selection = pDocument->Selection();
    int nSymbols = 0;
    for (Draxon::IDrawingObject* pObject : selection) {
        std::int32_t nKind = 0;
        const std::uint32_t nId = GetLibraryAttribute(pObject->Reference(), &nKind);
        if (nKind == CUGOE3::kKindIndex || nKind == CUGOE4::kKindIndex)
            ++nSymbols;
        else if (nKind == CUGOClamp::kKindIndex && pProject)
            if (CUGOClamp* pClamp = pProject->GetUGOClampContainer().FindUGOClamp(nId))
                TurnContact(*pClamp, pDocument);
    }
    if (selection.size() != 1 || nSymbols != 1 || m_nFlipTargetId == 0 || !pProject)
        return;

    CUGOOnSheet* pSymbol = FlipTargetSymbol(*pProject, pSheet, std::uint32_t(m_nFlipTargetId));
    CUGOE3Description* pDescription = pSymbol ? pSymbol->GetDescription() : nullptr;
    const std::optional<std::int32_t> flipped =
        pDescription ? FlippedOrientation(pDescription->m_Orientations, pSymbol->GetOrientation())
                     : std::nullopt;
    if (!flipped)
        return;
    const std::uint32_t nReference = pSymbol->SetOrientation(pDocument, *flipped);
    CEditorRef editor = CEditorTable::Instance().QueryEditor(pSymbol);
    if (!editor) {
        VXWin::CMessageBoxService::Show(
            QStringLiteral("CVXApp::FlipUGO: интерфейс IEditor не поддерживается."),
            QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning,
            0, GetDraxonMainWindow());
    } else {
        editor->ReadFromHost(std::int32_t(nReference));
        editor->CompleteEdit(1);
        pProject->GetLineEndTracker().RecalcLineNetwork();
        editor->SetTransferFlag(0);
        m_nRedrawAfterFlip = 1;
        pProject->Refresh(pDocument, dynamic_cast<CGraphSheet*>(pSheet), 2, kFlipRefreshFlags);
    }
    if (Draxon::IDrawingObject* pObject = pDocument->Object(pSymbol->GetReference()))
        pDocument->Select(pObject, true);
    SetFlipTarget(0, 0);
}
