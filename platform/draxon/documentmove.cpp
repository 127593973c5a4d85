// Moving drawing objects into macro objects and groups.

#include "platform/core/vxerror.h"
#include "platform/draxon/document.h"
#include "platform/draxon/drawobject.h"

#include <algorithm>

namespace Draxon {

namespace {

int Depth(const CDrawObject* pObject)
{
    int nDepth = 0;
    for (; pObject; pObject = pObject->ParentObject())
        ++nDepth;
    return nDepth;
}

int Height(const CDrawObject& object)
{
    int nHeight = 0;
    for (const auto& pChild : object.ChildList())
        nHeight = std::max(nHeight, Height(*pChild));
    return nHeight + 1;
}

[[noreturn]] void Refuse(const QString& sText)
{
    throw CVXError(errHostArgument, sText);
}

} // namespace

void CDocument::MoveIntoObject(IDrawingObject* pObject, IDrawingObject* pOwner)
{
    RequireGraphic();
    CDrawObject* pMoved = pObject ? FindObject(pObject->Reference()) : nullptr;
    CDrawObject* pNewOwner = pOwner ? FindObject(pOwner->Reference()) : nullptr;
    if (!pMoved || !pNewOwner || !pMoved->Exists() || !pNewOwner->Exists())
        Refuse(QStringLiteral("Объект не принадлежит документу"));
    if (pNewOwner->Type() != EObjType::Macro && pNewOwner->Type() != EObjType::Group)
        Refuse(QStringLiteral("Владелец объекта не является макрообъектом или группой"));
    for (const CDrawObject* p = pNewOwner; p; p = p->ParentObject())
        if (p == pMoved)
            Refuse(QStringLiteral("Объект нельзя поместить внутрь него самого"));
    if (Depth(pNewOwner) + Height(*pMoved) > kMaxObjectNesting)
        Refuse(QStringLiteral("Слишком глубокая вложенность объектов"));

    ReportRedraw(pMoved->BoundingBox());
    std::unique_ptr<CDrawObject> pHeld;
    if (CDrawObject* pOldOwner = pMoved->ParentObject()) {
        auto& siblings = pOldOwner->ChildList();
        const auto pos = std::find_if(siblings.begin(), siblings.end(),
                                      [pMoved](const auto& p) { return p.get() == pMoved; });
        pHeld = std::move(*pos);
        siblings.erase(pos);
    } else {
        pHeld = std::move(m_objects.extract(pMoved->Reference()).mapped());
    }
    pMoved->SetParentObject(pNewOwner, pNewOwner->Data().nView);
    pNewOwner->ChildList().push_back(std::move(pHeld));
    GeometryChanged(nullptr);
    m_bModified = true;
    ReportRedraw(pMoved->BoundingBox());
}

} // namespace Draxon
