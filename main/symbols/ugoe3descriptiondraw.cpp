// Drawing a description into host documents: the symbol itself, its marker points and its
// picture.

#include "main/symbols/ugoe3description.h"

#include "main/entry/host/hostpicture.h"
#include "main/entry/host/libraryattributes.h"
#include "main/project/graphsheet.h"
#include "main/project/projectcontainer.h"
#include "main/symgraphics/draw/symboldrawing.h"
#include "main/symgraphics/pointpairrecord.h"
#include "platform/draxon/idrawingobject.h"

using namespace Draxon;

namespace {

// Library attribute kinds of the marker points.
constexpr std::int32_t kClampPointKind = 3;
constexpr std::int32_t kMechanicalPointKind = 4;
// The layer kind of marker points on a sheet.
constexpr int kMarkerLayer = 1;

IDrawingObject* AddPoint(IDocument* pDocument, const QPointF& at, std::int32_t nLayer,
                         IDrawingObject* pParent)
{
    CObjectData point;
    point.eType = EObjType::Point;
    point.points = {at};
    point.style.nLayer = nLayer;
    IDrawingObject* pPoint = pDocument->AddObject(point, pParent);
    pPoint->Update();
    return pPoint;
}

} // namespace

void CUGOE3Description::DrawInActiveDocument(IDocument* pDocument, CPointPairRecord& request)
{
    DrawParser(m_Graphics, pDocument, request);
    if (request.bDrawMarkers)
        DrawPoints(pDocument, request);
}

void CUGOE3Description::DrawPoints(IDocument* pDocument, const CPointPairRecord& request) const
{
    auto* pSheet = dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet(true));
    const std::int32_t nLayer =
        pSheet ? pSheet->GetLayers().GetViewLayer(pDocument, kMarkerLayer) : 0;
    // Marker points go where the graphics went: into the group when asked, else the macro object.
    const std::uint32_t nParent =
        request.bAddToGroup && request.nGroup != 0 ? request.nGroup : request.nMacro;
    IDrawingObject* pParent = nParent != 0 ? pDocument->Object(nParent) : nullptr;
    const auto draw = [&](const std::vector<CDPointID>& points, std::int32_t nKind) {
        for (const CDPointID& p : points) {
            const CDPoint at = CDPoint::TransformByOrientation(p.point, request.nOrientation,
                                                               CDPoint(), false, 0) +
                               request.basePoint;
            const IDrawingObject* pPoint =
                AddPoint(pDocument, QPointF(at.x, at.y), nLayer, pParent);
            SetLibraryAttribute(pPoint->Reference(), nKind,
                                static_cast<std::int32_t>(request.nObjectId), p.id, false);
        }
    };
    draw(m_ClampPoints, kClampPointKind);
    draw(m_MechanicalPoints, kMechanicalPointKind);
    if (pSheet)
        pSheet->GetLayers().ResetViewLayer(pDocument, kMarkerLayer);
    if (pParent)
        pParent->Update();
}

template <typename Writer>
auto CUGOE3Description::DrawPicture(Writer write)
{
    const CTemporaryHostDocument temporary;
    IDocument* pDocument = temporary.Document();
    if (!pDocument)
        return decltype(write(pDocument))();
    CPointPairRecord request;
    request.bMakeGroup = true;
    request.bAddToGroup = true;
    request.nOrientation = FirstOrientation();
    DrawInActiveDocument(pDocument, request);
    CHostRect box;
    if (pDocument->ObjectRectangle(request.nGroup, box)) {
        const QPointF margin = (box.upperRight - box.lowerLeft) / 15.0;
        IDrawingObject* pGroup = pDocument->Object(request.nGroup);
        AddPoint(pDocument, box.lowerLeft - margin, 0, pGroup);
        AddPoint(pDocument, box.upperRight + margin, 0, pGroup);
        pGroup->Update();
    }
    return write(pDocument);
}

bool CUGOE3Description::RenderImage(bool bForce)
{
    if (!bForce && !m_Picture.isEmpty())
        return true;
    const std::optional<QByteArray> picture = DrawPicture(
        [](IDocument* pDocument) { return HostDocumentPicture(pDocument, EPictureFormat::Svg); });
    if (!picture)
        return false;
    m_Picture = *picture;
    return !m_Picture.isEmpty();
}

bool CUGOE3Description::SaveImageToFile(const QString& sPath)
{
    if (sPath.isEmpty())
        return false;
    const EPictureFormat eFormat = sPath.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)
                                       ? EPictureFormat::Png
                                       : EPictureFormat::Svg;
    return DrawPicture(
        [&](IDocument* pDocument) { return SaveHostDocumentPicture(pDocument, sPath, eFormat); });
}
