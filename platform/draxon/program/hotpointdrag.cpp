#include "platform/draxon/program/hotpointdrag.h"

#include "platform/core/vxerror.h"
#include "platform/draxon/iapplication.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/ilibhpobject.h"
#include "platform/draxon/program/librarymodule.h"
#include "platform/win/messagebox.h"

#include <QFileInfo>
#include <QLineF>
#include <QTransform>

#include <algorithm>

namespace Draxon {

namespace {

constexpr std::int32_t kHotPointRequest = 1;
// A library that answers for every index is not asked without end.
constexpr std::int32_t kMaxHandles = 256;

QString TextOf(const char* szText)
{
    return szText ? QString::fromUtf8(szText) : QString();
}

QTransform Placement(const CObjectData& data)
{
    QTransform t;
    t.translate(data.points.at(0).x(), data.points.at(0).y());
    t.rotate(data.dAngle);
    return t;
}

// From the macro object's own coordinates (those of the hot-point calls) to the sheet's: its own
// placement, those of the objects it lies in, then its view.
QTransform LocalToSheet(IDrawingObject& object)
{
    QTransform t = Placement(object.Data());
    for (IDrawingObject* pParent = object.Parent(); pParent; pParent = pParent->Parent())
        t = t * Placement(pParent->Data());
    const IDocument& document = *object.Document();
    const std::int32_t nView = object.Data().nView;
    const QPointF origin = document.ViewToSheet(nView, {0, 0});
    const QPointF x = document.ViewToSheet(nView, {1, 0}) - origin;
    const QPointF y = document.ViewToSheet(nView, {0, 1}) - origin;
    return t * QTransform(x.x(), x.y(), y.x(), y.y(), origin.x(), origin.y());
}

// Every call into the library goes through here: what a library lets escape becomes the host's
// own error, so that the window and the script report it and the host goes on.
template <typename Fn>
auto CallLibrary(const CLibraryModule& library, Fn call)
{
    try {
        return call();
    } catch (const CVXError&) {
        throw;
    } catch (const std::exception& error) {
        throw CVXError(errHostState, QStringLiteral("Сбой точек объекта библиотеки %1: %2")
                                         .arg(library.Name(), QString::fromUtf8(error.what())));
    }
}

bool SameHandles(const std::vector<SHandle>& a, const std::vector<SHandle>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const SHandle& x, const SHandle& y) {
                          return x.nIndex == y.nIndex && x.point == y.point && x.sHint == y.sHint &&
                                 x.sCaption == y.sCaption && x.nCursor == y.nCursor;
                      });
}

} // namespace

void CHotPointDrag::SRelease::operator()(ILibHPObject* pObject) const
{
    pObject->Release();
}

CHotPointDrag::CHotPointDrag(IApplication& application, const CLibraryModule& library)
    : m_application(application), m_library(library)
{
}

CHotPointDrag::~CHotPointDrag()
{
    m_observer = nullptr;
    Drop();
}

IDrawingObject* CHotPointDrag::SelectedObject(IDocument*& pDocument) const
{
    pDocument = m_application.ActiveDocument();
    if (!pDocument || !pDocument->IsOpen())
        return nullptr;
    const std::vector<IDrawingObject*> selection = pDocument->Selection();
    if (selection.size() != 1)
        return nullptr;
    IDrawingObject* pObject = selection.front();
    // A library knows its objects by the library file they name.
    const QString sLibrary = QFileInfo(m_library.FileName()).fileName();
    if (pObject->Type() != EObjType::Macro ||
        pObject->Data().sLibrary.compare(sLibrary, Qt::CaseInsensitive) != 0)
        return nullptr;
    return pObject;
}

IDrawingObject* CHotPointDrag::EditedObject() const
{
    IHostObject* pDocument = m_application.ObjectByReference(m_nDocument);
    IDocument* pOpen = pDocument ? pDocument->AsDocument() : nullptr;
    if (!pOpen || !pOpen->IsOpen())
        return nullptr;
    IDrawingObject* pObject = pOpen->Object(m_nObject);
    return pObject && pObject->Exists() ? pObject : nullptr;
}

CHotPointDrag::CObjectRef CHotPointDrag::Request(IDocument& document, IDrawingObject& object) const
{
    const FnLibObjInterfaceEntry fnEntry = m_library.ObjInterfaceEntry();
    if (!fnEntry)
        return nullptr;
    // The library learns which object it is asked about as the document's current object.
    document.SetCurrentObject(object.Reference());
    void* pAnswer = nullptr;
    CallLibrary(m_library, [&] { fnEntry(kHotPointRequest, object.Data().props[0], &pAnswer); });
    if (!pAnswer)
        return nullptr;
    const CObjectRef pGiven(static_cast<ILibHPObject*>(pAnswer));
    void* pChecked = nullptr;
    if (pGiven->QueryInterface(kLibHPObjectIid, &pChecked) != kSOk || !pChecked)
        return nullptr;
    return CObjectRef(static_cast<ILibHPObject*>(pChecked));
}

std::vector<SHandle> CHotPointDrag::ReadHandles(ILibHPObject& hotPoints,
                                                IDrawingObject& object) const
{
    std::vector<SHandle> handles;
    CallLibrary(m_library, [&] {
        hotPoints.PrepareHotPoints();
        if (hotPoints.GetHotPoint(nullptr, 0) == 0)
            return;
        const QTransform toSheet = LocalToSheet(object);
        for (std::int32_t i = 0; i < kMaxHandles; ++i) {
            SHotPoint record;
            if (hotPoints.GetHotPoint(&record, i) == 0)
                break;
            SHandle handle;
            handle.nIndex = i;
            handle.point = toSheet.map(QPointF(record.x, record.y));
            handle.sHint = TextOf(record.szHint);
            handle.nCursor = record.nCursor;
            const char* szCaption = nullptr;
            if (hotPoints.GetHotPointHint(i, &szCaption) != 0)
                handle.sCaption = TextOf(szCaption);
            handles.push_back(std::move(handle));
        }
    });
    return handles;
}

void CHotPointDrag::Follow()
{
    if (IsDragging())
        return;
    try {
        ReadSelection(false);
    } catch (const CVXError& error) {
        ShowFailure(error.Message());
    }
}

void CHotPointDrag::Cancel()
{
    if (!IsDragging())
        return;
    try {
        Complete(false);
    } catch (const CVXError& error) {
        ShowFailure(error.Message());
    }
}

void CHotPointDrag::ShowFailure(const QString& sText) const
{
    VXWin::CMessageBoxService::Show(sText, QStringLiteral("Draxon"), VXWin::EMsgButtons::Ok,
                                    VXWin::EMsgIcon::Error, 0, m_application.MainWindow());
}

void CHotPointDrag::ReadSelection(bool bNotify)
{
    IDocument* pDocument = nullptr;
    IDrawingObject* pObject = SelectedObject(pDocument);
    std::vector<SHandle> handles;
    if (pObject)
        if (const CObjectRef pHotPoints = Request(*pDocument, *pObject))
            handles = ReadHandles(*pHotPoints, *pObject);
    const std::uint32_t nDocument = handles.empty() ? 0 : pDocument->Reference();
    const std::uint32_t nObject = handles.empty() ? 0 : pObject->Reference();
    if (!bNotify && nDocument == m_nDocument && nObject == m_nObject &&
        SameHandles(handles, m_handles))
        return;
    m_nDocument = nDocument;
    m_nObject = nObject;
    m_handles = std::move(handles);
    Notify();
}

void CHotPointDrag::Drop()
{
    Cancel();
    if (m_nObject == 0)
        return;
    m_nDocument = 0;
    m_nObject = 0;
    m_handles.clear();
    Notify();
}

std::int32_t CHotPointDrag::HandleAt(const QPointF& point, double dTolerance) const
{
    std::int32_t nFound = -1;
    double dBest = dTolerance;
    for (const SHandle& handle : m_handles) {
        const double d = QLineF(handle.point, point).length();
        if (d <= dBest) {
            dBest = d;
            nFound = handle.nIndex;
        }
    }
    return nFound;
}

bool CHotPointDrag::Drag(std::int32_t nIndex, const QPointF& point)
{
    if (IsDragging() && nIndex != m_nDragged)
        throw CVXError(errHostState,
                       QStringLiteral("уже перетаскивается точка %1").arg(m_nDragged));
    IDrawingObject* pObject = EditedObject();
    if (!IsDragging()) {
        const bool bShown = std::any_of(m_handles.begin(), m_handles.end(),
                                        [&](const SHandle& h) { return h.nIndex == nIndex; });
        if (!pObject || !bShown)
            throw CVXError(errHostArgument,
                           QStringLiteral("у выбранного объекта нет точки %1").arg(nIndex));
        m_pObject = Request(*pObject->Document(), *pObject);
        if (!m_pObject)
            throw CVXError(
                errHostState,
                QStringLiteral("библиотека %1 не дала точек объекта").arg(m_library.Name()));
        try {
            CallLibrary(m_library, [&] {
                m_pObject->PrepareHotPoints();
                m_pObject->BeginHotPoint(nIndex);
            });
        } catch (const CVXError&) {
            m_pObject.reset();
            throw;
        }
        m_nDragged = nIndex;
        m_dragPoint = point;
    }
    // The object's own coordinates follow its placement as the library moves it.
    if (pObject)
        m_localToSheet = LocalToSheet(*pObject);
    const QPointF local = m_localToSheet.inverted().map(point);
    double xy[2] = {local.x(), local.y()};
    const bool bTaken =
        CallLibrary(m_library, [&] { return m_pObject->LibHotPnt_Set(xy, nIndex) != 0; });
    if (bTaken)
        m_dragPoint = point;
    return bTaken;
}

void CHotPointDrag::Complete(bool bAccept)
{
    if (!IsDragging())
        throw CVXError(errHostState, QStringLiteral("никакая точка не перетаскивается"));
    // The object is released whatever the library does at the end.
    CObjectRef pObject = std::move(m_pObject);
    const std::int32_t nIndex = m_nDragged;
    m_nDragged = -1;
    try {
        CallLibrary(m_library, [&] { pObject->LibHotPnt_Complete(nIndex, bAccept ? 1 : 0); });
    } catch (const CVXError&) {
        pObject.reset();
        ReadSelection(true);
        throw;
    }
    pObject.reset();
    ReadSelection(true);
}

void CHotPointDrag::Notify() const
{
    if (m_observer)
        m_observer();
}

} // namespace Draxon
