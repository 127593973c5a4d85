// Editing library objects in place: picking drawing objects at any depth, the editable copy of
// a macro object and the host's text editor.

#include "platform/core/vxerror.h"
#include "platform/draxon/application.h"
#include "platform/draxon/document.h"

#include <cmath>
#include <numbers>

namespace Draxon {

namespace {

bool IsContainer(const CDrawObject& object)
{
    return object.Type() == EObjType::Macro || object.Type() == EObjType::Group;
}

// The placement of an object's own points in its view: those of all its owners.
QTransform OwnersPlacement(const CDrawObject& object)
{
    QTransform t;
    for (const CDrawObject* p = object.ParentObject(); p; p = p->ParentObject())
        t = t * p->Placement();
    return t;
}

// The object's data as the placement shows it (turns and shifts only).
CObjectData Placed(const CObjectData& data, const QTransform& t)
{
    CObjectData placed = data;
    for (QPointF& p : placed.points)
        p = t.map(p);
    placed.dAngle += std::atan2(t.m12(), t.m11()) * 180.0 / std::numbers::pi;
    return placed;
}

// Depth first, in drawing order; fn answers false to stop.
template <class Fn>
bool ForEachLeaf(const std::vector<std::unique_ptr<CDrawObject>>& objects, Fn&& fn)
{
    for (const auto& pObject : objects) {
        if (!pObject->Exists())
            continue;
        if (IsContainer(*pObject) ? !ForEachLeaf(pObject->ChildList(), fn) : !fn(*pObject))
            return false;
    }
    return true;
}

} // namespace

IDrawingObject* CDocument::ObjectAt(const QPointF& point, double dMaxDistance)
{
    const auto isShown = [this](const CDrawObject& object) {
        for (const CDrawObject* p = &object; p; p = p->ParentObject())
            if (!IsLayerVisible(p->Data().style.nLayer))
                return false;
        return true;
    };
    CDrawObject* pBest = nullptr;
    double dBest = dMaxDistance;
    // A drawing object lies within its top-level object's box: only the tops near the point
    // are walked, in the order of the walk over all of them.
    const std::vector<std::uint32_t> near =
        CurrentGrid().Within(point, dMaxDistance, [this](std::uint32_t nRef, QRectF& box) {
            return GridBox(nRef, box);
        });
    for (const std::uint32_t nRef : near) {
        const auto it = m_objects.find(nRef);
        if (it == m_objects.end())
            continue;
        CDrawObject* pTop = it->second.get();
        const auto visit = [&](CDrawObject& object) {
            const double d = DistanceToBox(point, object.BoundingBox());
            if (d <= dBest && (!pBest || d < dBest) && isShown(object)) {
                pBest = &object;
                dBest = d;
            }
            return true;
        };
        if (!pTop->Exists())
            continue;
        if (IsContainer(*pTop))
            ForEachLeaf(pTop->ChildList(), visit);
        else
            visit(*pTop);
    }
    return pBest;
}

IDrawingObject* CDocument::CopyForEditing(std::uint32_t nMacro, IDrawingObject* pParent)
{
    RequireGraphic();
    const CDrawObject* pMacro = FindObject(nMacro);
    if (!pMacro || !pMacro->Exists() || pMacro->Type() != EObjType::Macro)
        throw CVXError(errHostArgument,
                       QStringLiteral("Объект %1 не является макрообъектом документа").arg(nMacro));
    CObjectData group;
    group.eType = EObjType::Group;
    group.points = {QPointF(0, 0)};
    group.nView = pMacro->Data().nView;
    IDrawingObject* pCopy = AddObject(group, pParent);
    const CDrawObject& copy = *FindObject(pCopy->Reference());
    // From the view into the copy, wherever its parent stands.
    const QTransform toCopy = (copy.Placement() * OwnersPlacement(copy)).inverted();
    ForEachLeaf(pMacro->ChildList(), [&](const CDrawObject& object) {
        AddObject(Placed(object.Data(), OwnersPlacement(object) * toCopy), pCopy);
        return true;
    });
    return pCopy;
}

bool CDocument::EditText(IDrawingObject* pText)
{
    RequireGraphic();
    CDrawObject* pObject = pText ? FindObject(pText->Reference()) : nullptr;
    if (!pObject || !pObject->Exists() || pObject->Type() != EObjType::Text)
        throw CVXError(errHostArgument, QStringLiteral("Объект не является текстом документа"));
    const std::optional<QString> answer = m_pApplication->AskText(pObject->Data().sText);
    if (!answer)
        return false;
    CObjectData data = pObject->Data();
    data.sText = *answer;
    pObject->SetData(data);
    pObject->Update();
    return true;
}

} // namespace Draxon
