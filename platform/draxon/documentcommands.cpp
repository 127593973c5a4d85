// The user's edits of the selection through the host: moving, mirroring, copying, pasting and
// the calls of the libraries' external objects that keep their models in step.

#include "platform/core/vxerror.h"
#include "platform/draxon/application.h"
#include "platform/draxon/document.h"

#include <QFileInfo>
#include <QLineF>

#include <cmath>
#include <numbers>

namespace Draxon {

namespace {

constexpr std::int32_t kExternalRequest = 2;
constexpr std::int32_t kPreparing = 4;
constexpr std::int32_t kOperationStarts = 16;
constexpr std::int32_t kOperationEnds = 17;
constexpr std::int32_t kChanged = 18;

double Normal(double dDegrees)
{
    const double d = std::fmod(dDegrees, 360.0);
    return d < 0 ? d + 360.0 : d;
}

// The direction the transform gives to the one at the angle (degrees).
double MappedAngle(const QTransform& t, double dAngle)
{
    const double dRad = dAngle * std::numbers::pi / 180.0;
    const QPointF v = t.map(QPointF(std::cos(dRad), std::sin(dRad))) - t.map(QPointF(0, 0));
    return Normal(std::atan2(v.y(), v.x()) * 180.0 / std::numbers::pi);
}

bool IsContainer(EObjType eType)
{
    return eType == EObjType::Macro || eType == EObjType::Group;
}

// The object's own data moved or mirrored by an isometry of its frame. The contents of a
// mirrored macro object or group are mirrored about its own x axis (TransformObject).
CObjectData Transformed(CObjectData data, const QTransform& t)
{
    const bool bMirror = t.determinant() < 0;
    for (QPointF& p : data.points)
        p = t.map(p);
    switch (data.eType) {
    case EObjType::Text:
        // A mirrored text stays readable: it runs the other way from its anchor.
        data.dAngle = Normal(MappedAngle(t, data.dAngle) + (bMirror ? 180.0 : 0.0));
        if (bMirror)
            data.nAlign = 2 - data.nAlign;
        break;
    case EObjType::Arc:
        // Counter-clockwise from start to end once more.
        if (bMirror)
            std::swap(data.points[1], data.points[2]);
        break;
    case EObjType::Macro:
    case EObjType::Group:
    case EObjType::Hatch:
        data.dAngle = MappedAngle(t, data.dAngle);
        break;
    default:
        break;
    }
    return data;
}

const QTransform kMirrorAboutX(1, 0, 0, -1, 0, 0);

// The placements of the object's owners: its own points into the document's top.
QTransform OwnersPlacement(const CDrawObject& object)
{
    QTransform t;
    for (const CDrawObject* p = object.ParentObject(); p; p = p->ParentObject())
        t = t * p->Placement();
    return t;
}

CClipObject Capture(const CDrawObject& object, const QTransform& t)
{
    CClipObject clip{Transformed(object.Data(), t), {}};
    // The copy is the host's drawing only: no library answers for it.
    if (clip.data.eType == EObjType::Macro)
        clip.data.props = {};
    for (const auto& pChild : object.ChildList())
        if (pChild->Exists())
            clip.children.push_back(Capture(*pChild, QTransform()));
    return clip;
}

} // namespace

void CDocument::TransformObject(CDrawObject& object, const QTransform& t)
{
    object.SetData(Transformed(object.Data(), t));
    if (IsContainer(object.Type()) && t.determinant() < 0)
        for (const auto& pChild : object.ChildList())
            if (pChild->Exists())
                TransformObject(*pChild, kMirrorAboutX);
}

std::vector<CDrawObject*> CDocument::TopSelection() const
{
    std::vector<CDrawObject*> tops;
    for (const std::uint32_t nReference : m_selectionOrder) {
        CDrawObject* pObject = FindObject(nReference);
        if (!pObject || !pObject->Exists())
            continue;
        bool bInSelected = false;
        for (const CDrawObject* p = pObject->ParentObject(); p && !bInSelected; p = p->ParentObject())
            bInSelected = IsSelected(p->Reference());
        if (!bInSelected)
            tops.push_back(pObject);
    }
    return tops;
}

bool CDocument::CallExternalObject(CDrawObject& object, std::int32_t (ILibExternalObject::*call)())
{
    if (object.Type() != EObjType::Macro || object.Data().sLibrary.isEmpty())
        return false;
    ILibraryManager& libraries = m_pApplication->Libraries();
    ILibrary* pLibrary = nullptr;
    for (int i = 0; i < libraries.Count() && !pLibrary; ++i)
        if (QFileInfo(libraries.Item(i)->FileName())
                .fileName()
                .compare(object.Data().sLibrary, Qt::CaseInsensitive) == 0)
            pLibrary = libraries.Item(i);
    if (!pLibrary)
        return false;
    // The library learns which object the call is about as the document's current object.
    m_nCurrentObject = object.Reference();
    auto* pGiven =
        static_cast<ILibExternalObject*>(pLibrary->ObjectInterface(kExternalRequest,
                                                                   object.Data().props[0]));
    if (!pGiven)
        return false;
    void* pChecked = nullptr;
    const bool bAnswers = pGiven->QueryInterface(kLibExternalObjectIid, &pChecked) == kSOk &&
                          pChecked;
    pGiven->Release();
    if (!bAnswers)
        return false;
    auto* pExternal = static_cast<ILibExternalObject*>(pChecked);
    (pExternal->*call)();
    pExternal->Release();
    return true;
}

std::size_t CDocument::TransformSelection(const QTransform& sheet,
                                          std::int32_t (ILibExternalObject::*call)())
{
    RequireGraphic();
    if (m_selectionOrder.empty())
        return 0;
    FireObjectEvent(kOperationStarts, 0, 0);
    // The listeners may order the selection anew, or take the operation over.
    CDrawObject* pFirst = FindObject(m_selectionOrder.front());
    if (pFirst && !FireObjectEvent(kPreparing, *pFirst)) {
        FireObjectEvent(kOperationEnds, 0, 0);
        return 0;
    }
    const std::vector<CDrawObject*> tops = TopSelection();
    for (CDrawObject* pObject : tops) {
        const QTransform toSheet = pObject->ToSheet();
        TransformObject(*pObject, toSheet * sheet * toSheet.inverted());
    }
    if (!tops.empty())
        m_bModified = true;
    // Every selected library object is told, one inside another too: its library counts them.
    const std::vector<std::uint32_t> selected = m_selectionOrder;
    for (const std::uint32_t nReference : selected)
        if (CDrawObject* pObject = FindObject(nReference); pObject && pObject->Exists())
            CallExternalObject(*pObject, call);
    if (!tops.empty())
        FireObjectEvent(kChanged, 0, 0);
    FireObjectEvent(kOperationEnds, 0, 0);
    return tops.size();
}

std::size_t CDocument::MoveSelected(const QPointF& offset)
{
    return TransformSelection(QTransform::fromTranslate(offset.x(), offset.y()),
                              &ILibExternalObject::SyncPlacementA);
}

std::size_t CDocument::MirrorSelected(const QPointF& from, const QPointF& to)
{
    if (QLineF(from, to).length() == 0)
        throw CVXError(errHostArgument,
                       QStringLiteral("Ось отражения задаётся двумя разными точками"));
    const QPointF axis = to - from;
    const double dAxis = std::atan2(axis.y(), axis.x()) * 180.0 / std::numbers::pi;
    // The axis turned onto the x axis, mirrored there and turned back.
    const QTransform mirror = QTransform::fromTranslate(-from.x(), -from.y()) *
                              QTransform().rotate(-dAxis) * kMirrorAboutX *
                              QTransform().rotate(dAxis) *
                              QTransform::fromTranslate(from.x(), from.y());
    return TransformSelection(mirror, &ILibExternalObject::SyncObjects);
}

std::size_t CDocument::CopySelected()
{
    RequireGraphic();
    std::vector<CClipObject> clips;
    for (const CDrawObject* pObject : TopSelection())
        clips.push_back(Capture(*pObject, OwnersPlacement(*pObject)));
    if (clips.empty())
        return 0;
    const std::size_t nCopied = clips.size();
    m_pApplication->SetClipboard(std::move(clips));
    return nCopied;
}

std::size_t CDocument::PasteClipboard(const QPointF& offset)
{
    RequireGraphic();
    const std::vector<CClipObject>& clips = m_pApplication->Clipboard();
    if (clips.empty())
        return 0;
    FireObjectEvent(kOperationStarts, 0, 0);
    ClearSelection();
    const auto paste = [this](const auto& self, const CClipObject& clip,
                              IDrawingObject* pParent) -> IDrawingObject* {
        IDrawingObject* pObject = AddObject(clip.data, pParent);
        for (const CClipObject& child : clip.children)
            self(self, child, pObject);
        return pObject;
    };
    for (const CClipObject& clip : clips) {
        CObjectData data = clip.data;
        // From another document the copy goes into the active view.
        if (!HasView(data.nView))
            data.nView = m_nActiveView;
        const QTransform view = ViewTransform(data.nView);
        data = Transformed(data, view * QTransform::fromTranslate(offset.x(), offset.y()) *
                                     view.inverted());
        Select(paste(paste, CClipObject{data, clip.children}, nullptr), true);
    }
    FireObjectEvent(kChanged, 0, 0);
    FireObjectEvent(kOperationEnds, 0, 0);
    return clips.size();
}

} // namespace Draxon
