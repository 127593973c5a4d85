#pragma once

// The handles of a library object and their drags, one implementation for the window's mouse and
// the script steps `drag` and `release`. When one macro object of the session's library is
// selected alone in the active document, the host asks the library for the object's hot-point
// object (LibObjInterfaceEntry, request kind 1, the object's host type code) and shows the
// handles it names. A drag asks for a fresh hot-point object, begins the handle, moves it (the
// library moves the drawing) and ends it accepted or cancelled; then the object is released and
// the handles are read again. No hot-point object outlives the call that asked for it or the
// drag it serves, so the library never keeps a hold on a model object the user changes otherwise.

#include <QPointF>
#include <QString>
#include <QTransform>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Draxon {

class CLibraryModule;
class IApplication;
class IDocument;
class IDrawingObject;
class ILibHPObject;

struct SHandle
{
    std::int32_t nIndex = 0;
    QPointF point;    // sheet coordinates
    QString sHint;    // the record's text: "0" at an insertion point, the angle at a rotation one
    QString sCaption; // the object's hint for the handle; empty when it gives none
    std::int32_t nCursor = 0;
};

class CHotPointDrag
{
public:
    CHotPointDrag(IApplication& application, const CLibraryModule& library);
    // An open drag is cancelled.
    ~CHotPointDrag();
    CHotPointDrag(const CHotPointDrag&) = delete;
    CHotPointDrag& operator=(const CHotPointDrag&) = delete;

    // Reads the handles of what the active document's selection holds: the library's macro
    // object selected alone has its handles, anything else none. An open drag is left alone.
    // These three never throw: a failure of the library is shown in a message box.
    void Follow();
    // No handles any more; an open drag is cancelled first.
    void Drop();
    // Cancels the open drag, if any (Escape).
    void Cancel();

    const std::vector<SHandle>& Handles() const { return m_handles; }
    // The document and the object whose handles are shown; 0 when none.
    std::uint32_t DocumentReference() const { return m_nDocument; }
    std::uint32_t ObjectReference() const { return m_nObject; }
    // The handle within dTolerance (millimetres) of a sheet point, the nearest; -1 when none.
    std::int32_t HandleAt(const QPointF& point, double dTolerance) const;

    bool IsDragging() const { return m_pObject != nullptr; }
    std::int32_t DraggedHandle() const { return m_nDragged; }
    // Where the dragged handle was last moved to (sheet coordinates).
    QPointF DragPoint() const { return m_dragPoint; }
    // Moves handle nIndex to the sheet point; the first move begins the drag. False when the
    // object refuses the position. Throws CVXError when no such handle is shown, another handle
    // is being dragged, or the library hands out no hot-point object.
    bool Drag(std::int32_t nIndex, const QPointF& point);
    // Ends the drag, accepted or cancelled. Throws CVXError when no drag runs.
    void Complete(bool bAccept);

    // Called whenever the handles shown change, and at the end of every drag.
    void SetObserver(std::function<void()> observer) { m_observer = std::move(observer); }

private:
    struct SRelease
    {
        void operator()(ILibHPObject* pObject) const;
    };
    using CObjectRef = std::unique_ptr<ILibHPObject, SRelease>;

    // The library's macro object that the active document's selection holds alone; null else.
    IDrawingObject* SelectedObject(IDocument*& pDocument) const;
    IDrawingObject* EditedObject() const;
    // A hot-point object of the object with one reference of our own; null when the library
    // refuses.
    CObjectRef Request(IDocument& document, IDrawingObject& object) const;
    std::vector<SHandle> ReadHandles(ILibHPObject& hotPoints, IDrawingObject& object) const;
    // Follow; bNotify tells the observer even when the handles stayed as they were.
    void ReadSelection(bool bNotify);
    void ShowFailure(const QString& sText) const;
    void Notify() const;

    IApplication& m_application;
    const CLibraryModule& m_library;
    std::uint32_t m_nDocument = 0;
    std::uint32_t m_nObject = 0;
    std::vector<SHandle> m_handles;
    CObjectRef m_pObject; // while a drag runs
    std::int32_t m_nDragged = -1;
    QPointF m_dragPoint;
    QTransform m_localToSheet; // of the dragged object, as its last move left it
    std::function<void()> m_observer;
};

} // namespace Draxon
