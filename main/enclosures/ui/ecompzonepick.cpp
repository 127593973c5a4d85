// The pick of a surface's installation zone on the active layout sheet.

#include "main/enclosures/esurface.h"
#include "main/enclosures/ui/ecomppropertysheet.h"
#include "main/entry/host/cda.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete7.h"
#include "main/project/undorecorder.h"
#include "main/symbols/esurfview.h"
#include "platform/draxon/iapplication.h"
#include "platform/draxon/objectpick.h"
#include "platform/win/messagebox.h"

namespace {

void ShowError(const QString& sText)
{
    VXWin::CMessageBoxService::Show(sText, QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok,
                                    VXWin::EMsgIcon::Error, 0, GetDraxonMainWindow());
}

// The active layout sheet of the surface's project shown in the host document; null otherwise.
CSheetE7* ActiveLayoutSheet(const CProject* pProject, Draxon::IDocument& document)
{
    auto* pSheet = dynamic_cast<CSheetE7*>(CProjectContainer::Instance().GetActiveSheet());
    const bool bShown = pSheet && pSheet->IsOpen() && pSheet->GetProject() == pProject &&
                        GetDocumentLibraryID(document.Reference()) == pSheet->GetDocumentID();
    return bShown ? pSheet : nullptr;
}

bool IsClosedPolyline(Draxon::IDrawingObject& object)
{
    return object.Type() == Draxon::EObjType::Polyline && object.Data().bClosed &&
           object.Data().points.size() > 2;
}

// The contour of a picked polyline in sheet coordinates.
CPolylineObject Contour(Draxon::IDocument& document, const Draxon::IDrawingObject& object)
{
    const Draxon::CObjectData& data = object.Data();
    CPolylineObject contour;
    contour.SetClosed(true);
    contour.m_nStyle = data.style.nLineStyle;
    contour.m_nColour = data.style.nColour == 0xFF000000u ? 0 : (data.style.nColour & 0xFFFFFF);
    for (const QPointF& p : data.points) {
        const QPointF onSheet = document.ViewToSheet(data.nView, p);
        contour.m_points.emplace_back(onSheet.x(), onSheet.y());
    }
    return contour;
}

} // namespace

void CECompPropertySheet::PickInstallationZone(int nSlot)
{
    // Only a free slot takes a zone: the picked polylines are not to be lost.
    if (!m_pSurface || unsigned(nSlot) >= CESurface::kSlotCount || m_pSurface->GetView(nSlot))
        return;
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    Draxon::IDocument* pDocument = pHost ? pHost->ActiveDocument() : nullptr;
    if (!pDocument) {
        ShowError(QStringLiteral("Нет активного документа"));
        return;
    }
    CSheetE7* pSheet = ActiveLayoutSheet(m_pSurface->GetProject(), *pDocument);
    if (!pSheet) {
        ShowError(QStringLiteral("Невозможно выполнить операцию!\nТекущий лист не принадлежит "
                                 "схеме электрической расположения!"));
        return;
    }
    const std::size_t nPicked = Draxon::PickObjects(
        *pDocument,
        QStringLiteral("Укажите замкнутые ломаные для зоны установки поверхности. Для "
                       "завершения нажмите Esc."),
        &IsClosedPolyline);
    if (nPicked == 0)
        return;
    const std::vector<Draxon::IDrawingObject*> picked = pDocument->Selection();
    auto pView = std::make_unique<CESurfView>(m_pSurface->GetProject()->GetNewID(CESurfView::kKind),
                                              pSheet, m_pSurface, 0);
    for (const Draxon::IDrawingObject* pObject : picked)
        pView->AddContour(Contour(*pDocument, *pObject));
    // The polylines become the view's own drawing.
    for (Draxon::IDrawingObject* pObject : picked) {
        if (!pObject->Delete()) {
            ShowError(QStringLiteral("Ошибка удаления объекта!"));
            return;
        }
    }
    if (m_pSurface->AddView(pDocument, std::move(pView), nSlot)) {
        CUndoRecorder::Instance().PostUndoSave();
        m_bChanged = true;
    }
}
