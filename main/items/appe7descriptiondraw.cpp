// Drawing a view description into host documents: one view, and the picture of all views.

#include "main/items/appe7description.h"

#include "main/entry/host/hostpicture.h"
#include "main/symgraphics/draw/symboldrawing.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idrawingobject.h"
#include "platform/win/messagebox.h"

using namespace Draxon;

namespace {

// The picture is a raster: scale 3 first, scale 1 when the host cannot write that.
constexpr double kPictureScale = 3.0;
constexpr double kFallbackScale = 1.0;
// The picture reaches this part of the drawing's width and height beyond it on each side.
constexpr double kMargin = 3.0 / 150.0;

CPictureParams PictureParams(double dScale)
{
    CPictureParams params;
    params.eFormat = EPictureFormat::Png;
    params.dResolution *= dScale;
    return params;
}

void AddCorner(IDocument* pDocument, const QPointF& at, IDrawingObject* pGroup)
{
    CObjectData point;
    point.eType = EObjType::Point;
    point.points = {at};
    pDocument->AddObject(point, pGroup)->Update();
}

} // namespace

void CAppE7Description::DrawView(IDocument* pDocument, CE7DrawContext& context,
                                 std::uint32_t nIndex)
{
    CObjectParserE7* pView = GetView(nIndex);
    if (!pView)
        return;
    if (!pDocument)
        throw CVXError(errHostPointer, QStringLiteral("Нет документа"));
    if (context.bMakeView) {
        CViewData view;
        view.origin = QPointF(0, 0);
        view.dScale = 1;
        context.nView = pDocument->AddView(view);
    }
    // The graphics go into the context's view; the view active before is active again after.
    const std::int32_t nActive = pDocument->ActiveView();
    if (context.nView != 0)
        pDocument->SetActiveView(context.nView);
    try {
        DrawParser(*pView, pDocument, context.request);
    } catch (...) {
        pDocument->SetActiveView(nActive);
        throw;
    }
    pDocument->SetActiveView(nActive);
}

bool CAppE7Description::DrawAllViews(IDocument* pDocument)
{
    CE7DrawContext context;
    context.bMakeView = true;
    context.request.bMakeGroup = true;
    context.request.bAddToGroup = true;
    bool bDrawn = false;
    for (std::uint32_t n = 1; n <= kFrontFastening; ++n) {
        const CObjectParserE7* pView = GetView(n);
        if (!pView || !pView->IsDrawn())
            continue;
        DrawView(pDocument, context, n);
        // All views share the first one's host view and group.
        context.bMakeView = false;
        context.request.bMakeGroup = false;
        bDrawn = true;
    }
    if (!bDrawn)
        return false;
    CHostRect box;
    if (pDocument->ObjectRectangle(context.request.nGroup, box)) {
        const QPointF size = box.upperRight - box.lowerLeft;
        const QPointF margin(size.x() * kMargin, size.y() * kMargin);
        IDrawingObject* pGroup = pDocument->Object(context.request.nGroup);
        AddCorner(pDocument, box.lowerLeft - margin, pGroup);
        AddCorner(pDocument, box.upperRight + margin, pGroup);
        pGroup->Update();
    }
    return true;
}

bool CAppE7Description::BuildImage(bool bForce)
{
    if (!bForce && !m_Picture.isEmpty())
        return true;
    const CTemporaryHostDocument temporary;
    IDocument* pDocument = temporary.Document();
    if (!pDocument || !DrawAllViews(pDocument))
        return false;
    // The host writes the file into a folder of this process's own, never a fixed name in the
    // shared temporary folder.
    std::optional<QByteArray> picture =
        HostDocumentPicture(pDocument, PictureParams(kPictureScale));
    if (!picture) {
        VXWin::CMessageBoxService::Show(QStringLiteral("!pDocument1->SaveAsToRasterFormat"),
                                        QString());
        picture = HostDocumentPicture(pDocument, PictureParams(kFallbackScale));
    }
    if (!picture || picture->isEmpty())
        return false;
    m_Picture = *picture;
    return true;
}

bool CAppE7Description::SaveImageToFile(const QString& strPath)
{
    if (strPath.isEmpty())
        return false;
    const CTemporaryHostDocument temporary;
    IDocument* pDocument = temporary.Document();
    return pDocument && DrawAllViews(pDocument) &&
           SaveHostDocumentPicture(pDocument, strPath, PictureParams(kPictureScale));
}
