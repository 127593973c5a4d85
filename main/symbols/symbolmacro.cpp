#include "main/symbols/symbolmacro.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/hostobjects.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idocument.h"
#include "platform/win/messagebox.h"

using namespace Draxon;

namespace {

IDrawingObject* AddToGroup(IDocument* pDocument, std::uint32_t nGroup, CObjectData data,
                           std::int32_t nLineStyle)
{
    data.style.nLineStyle = nLineStyle;
    IDrawingObject* pObject = pDocument->AddObject(data, pDocument->Object(nGroup));
    pObject->Update();
    return pObject;
}

} // namespace

std::uint32_t DrawSymbolMacro(CMacroObject& object, IDocument* pDocument, bool bBind,
                              const CSymbolGroupFiller& fill)
{
    if (!pDocument)
        throw CVXError(errHostPointer, QStringLiteral("Нет документа"));
    IDrawingObject* pMacro = HostDrawingObject(object.GetReference());
    if (pMacro && pMacro->Type() == EObjType::Macro) {
        CMacroObject::ClearMacroSubObjects(pMacro->Reference());
    } else {
        CObjectData macro;
        macro.eType = EObjType::Macro;
        macro.points = {QPointF(object.GetPoint().x, object.GetPoint().y)};
        pMacro = pDocument->AddObject(macro);
    }
    const std::uint32_t nReference = pMacro->Reference();
    fill(CMacroObject::AddDrawingGroup(pDocument, nReference));
    pMacro->Update();
    object.UpdateHostObject(pDocument, nReference, bBind);
    return nReference;
}

void RefillSymbolMacro(CMacroObject& object, IDocument* pDocument, std::uint32_t nReference,
                       const CSymbolGroupFiller& fill)
{
    if (!pDocument)
        throw CVXError(errHostPointer, QStringLiteral("Нет документа"));
    CMacroObject::ClearMacroSubObjects(nReference);
    fill(CMacroObject::AddDrawingGroup(pDocument, nReference));
    if (IDrawingObject* pMacro = HostDrawingObject(nReference))
        pMacro->Update();
    object.UpdateHostObject(pDocument, nReference, true);
}

void ReportMissingFragment(std::uint32_t nID)
{
    VXWin::CMessageBoxService::Show(
        QStringLiteral("Невозможно найти фрагмент с идентификатором = %1").arg(nID),
        QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning, 0,
        GetDraxonMainWindow());
}

void AddGroupSegment(IDocument* pDocument, std::uint32_t nGroup, const CDPoint& from,
                     const CDPoint& to, std::int32_t nLineStyle)
{
    CObjectData segment;
    segment.eType = EObjType::Segment;
    segment.points = {QPointF(from.x, from.y), QPointF(to.x, to.y)};
    AddToGroup(pDocument, nGroup, segment, nLineStyle);
}

void AddGroupCircle(IDocument* pDocument, std::uint32_t nGroup, const CDPoint& centre,
                    double dRadius, std::int32_t nLineStyle)
{
    CObjectData circle;
    circle.eType = EObjType::Circle;
    circle.points = {QPointF(centre.x, centre.y)};
    circle.dRadius = dRadius;
    AddToGroup(pDocument, nGroup, circle, nLineStyle);
}

void AddGroupRectangle(IDocument* pDocument, std::uint32_t nGroup, const CDPoint& corner,
                       double dWidth, double dHeight, std::int32_t nLineStyle)
{
    CObjectData rectangle;
    rectangle.eType = EObjType::Polyline;
    rectangle.bClosed = true;
    rectangle.points = {QPointF(corner.x, corner.y), QPointF(corner.x + dWidth, corner.y),
                        QPointF(corner.x + dWidth, corner.y + dHeight),
                        QPointF(corner.x, corner.y + dHeight)};
    AddToGroup(pDocument, nGroup, rectangle, nLineStyle);
}
