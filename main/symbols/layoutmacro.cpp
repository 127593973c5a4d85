#include "main/symbols/layoutmacro.h"

#include "main/entry/host/hostobjects.h"
#include "main/items/textfields/textfieldvaluepoint.h"
#include "main/symgraphics/draw/symboldrawing.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idocument.h"

using namespace Draxon;

std::uint32_t DrawLayoutMacro(CMacroObject& object, IDocument* pDocument, bool bBind,
                              const CGroupFiller& fill)
{
    if (!pDocument)
        throw CVXError(errHostPointer, QStringLiteral("Нет документа"));
    CObjectData macro;
    macro.eType = EObjType::Macro;
    macro.points = {QPointF(0, 0)};
    IDrawingObject* pMacro = pDocument->AddObject(macro);
    fill(CMacroObject::AddDrawingGroup(pDocument, pMacro->Reference()));
    pMacro->Update();
    const std::uint32_t nReference = pMacro->Reference();
    object.UpdateHostObject(pDocument, nReference, bBind);
    return nReference;
}

std::uint32_t RedrawLayoutMacro(const CMacroObject& object, IDocument* pDocument,
                                const CGroupFiller& fill)
{
    if (!pDocument)
        throw CVXError(errHostPointer, QStringLiteral("Нет документа"));
    const std::uint32_t nReference = object.GetReference();
    IDrawingObject* pMacro = RequireHostMacro(nReference);
    PlaceHostMacro(pMacro, object.GetPoint());
    CMacroObject::ClearMacroSubObjects(nReference);
    fill(CMacroObject::AddDrawingGroup(pDocument, nReference));
    pMacro->Update();
    return nReference;
}

IDrawingObject* RequireHostMacro(std::uint32_t nReference)
{
    IDrawingObject* pMacro = HostDrawingObject(nReference);
    if (!pMacro || pMacro->Type() != EObjType::Macro)
        throw CVXError(errHostPointer, QStringLiteral("Нет макрообъекта на листе"));
    return pMacro;
}

void PlaceHostMacro(IDrawingObject* pMacro, const CDPoint& point, int nLayer)
{
    CObjectData data = pMacro->Data();
    data.points = {QPointF(point.x, point.y)};
    data.dAngle = 0.0;
    if (nLayer >= 0)
        data.style.nLayer = nLayer;
    pMacro->SetData(data);
    pMacro->Update();
}

void AddLayoutSegment(IDocument* pDocument, std::uint32_t nGroup, const CDPoint& from,
                      const CDPoint& to, std::int32_t nLineStyle)
{
    CObjectData segment;
    segment.eType = EObjType::Segment;
    segment.points = {QPointF(from.x, from.y), QPointF(to.x, to.y)};
    segment.style.nLineStyle = nLineStyle;
    pDocument->AddObject(segment, pDocument->Object(nGroup));
}

void AddLayoutText(IDocument* pDocument, std::uint32_t nGroup, const QString& sText,
                   const CDPoint& at, const CFontSettings& style, double dAngle,
                   std::int32_t nAlign)
{
    CTextFieldValuePoint value(sText, true);
    value.SetStyle(style);
    value.SetPosition(at);
    DrawTextFieldValue(pDocument, value, dAngle, nAlign, nGroup);
}
