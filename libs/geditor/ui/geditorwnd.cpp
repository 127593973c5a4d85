#include "libs/geditor/ui/geditorwnd.h"

#include "libs/geditor/arcchordconnect.h"
#include "libs/geditor/drawmng.h"
#include "libs/geditor/ui/geditmessages.h"

#include "platform/win/windowmessages.h"

#include <QPainter>
#include <QPixmap>

#include <tuple>

namespace VX_GEditor {

namespace {

// The selection and the contents of a dragged shape refer to shapes of the object list; a copy
// of a set never owns.
CGSelObjects NonOwning()
{
    const CGSelObjects owner;
    return CGSelObjects(owner);
}

// The cursor over a connection end: a hollow ring with a cross, hot spot in the middle.
QCursor ConnectCursor()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawEllipse(QPointF(15.5, 15.5), 6, 6);
    painter.drawLine(15, 2, 15, 29);
    painter.drawLine(2, 15, 29, 15);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawEllipse(QPointF(15.5, 15.5), 6, 6);
    painter.drawLine(15, 2, 15, 29);
    painter.drawLine(2, 15, 29, 15);
    painter.end();
    return QCursor(pixmap, 15, 15);
}

using ConnectionKey = std::tuple<QString, QString, int, QString, QString, int>;

ConnectionKey KeyOf(const CGDataConnection& c)
{
    return {c.GetApparatusFrom(), c.GetClampFrom(), c.GetNumberClampFrom(),
            c.GetApparatusTo(),   c.GetClampTo(),   c.GetNumberClampTo()};
}

} // namespace

CGEditorWnd::CGEditorWnd(QWidget* pParent)
    : QWidget(pParent), m_pParentWnd(pParent), m_hCursorConnect(ConnectCursor()),
      m_selObjects(NonOwning()), m_childObjects(NonOwning())
{
    setObjectName(QStringLiteral("GEditorWnd"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    const GEditMessages& messages = GetGEditMessages();
    VXWin::CreateWindowHandle(
        this, [this, messages](const VXWin::SMessage& msg, const VXWin::FnPrevious&) {
            if (msg.nMessage == messages.nMTGSelectEvent) {
                return OnWMUserMTGSelectEvent(msg.wParam, msg.lParam);
            }
            if (msg.nMessage == messages.nGUnSelectAllEvent) {
                return OnWMUserGUnSelectEvent(msg.wParam, msg.lParam);
            }
            return std::int64_t{0};
        });
    CGDrawMng::Init();
    QImage image;
    std::unique_ptr<QPainter> dc = BeginMeasure(image);
    CGDrawMng::SetFont(dc.get());
    m_bRedraw = true;
}

CGEditorWnd::~CGEditorWnd()
{
    ClearObjects();
}

bool CGEditorWnd::IsObjects()
{
    return !(m_selObjects.IsEmpty() && m_linkObjects.IsEmpty() && m_childObjects.IsEmpty() &&
             m_objects.IsEmpty());
}

void CGEditorWnd::ClearObjects()
{
    m_selObjects.DetachAll();
    m_linkObjects.DetachAll();
    m_childObjects.DetachAll();
    m_pLightApparatus = nullptr;
    m_objects.Clear();
    m_mapApparatus.clear();
}

CGApparatus* CGEditorWnd::FindApparatus(const QString& name)
{
    const auto pos = m_mapApparatus.find(name);
    return pos == m_mapApparatus.end() ? nullptr : pos->second;
}

std::vector<CGObject*> CGEditorWnd::ObjectsSnapshot()
{
    std::vector<CGObject*> shapes;
    shapes.reserve(m_objects.GetCount());
    for (CGObject* obj = m_objects.GetFirst(); obj; obj = m_objects.GetNext()) {
        shapes.push_back(obj);
    }
    return shapes;
}

std::unique_ptr<QPainter> CGEditorWnd::BeginMeasure(QImage& image) const
{
    image = QImage(1, 1, QImage::Format_RGB32);
    const int dpmX = qRound(logicalDpiX() / 0.0254);
    const int dpmY = qRound(logicalDpiY() / 0.0254);
    image.setDotsPerMeterX(dpmX);
    image.setDotsPerMeterY(dpmY);
    auto dc = std::make_unique<QPainter>(&image);
    // Windows gives a device context a white brush; the clamp names measure in the clamp font.
    dc->setBrush(Qt::white);
    if (CGDrawMng::s_ftTextClamp.HasHandle()) {
        dc->setFont(CGDrawMng::s_ftTextClamp.ToQFont(&image));
    }
    return dc;
}

void CGEditorWnd::InitGraphConnections(const GDataConnections& connections, bool bVisibleBCO)
{
    CGDrawMng::m_bVisibleBCO = bVisibleBCO;
    m_listDataConnections.clear();
    m_listDataConnections.insert(m_listDataConnections.end(), connections.begin(),
                                 connections.end());
    for (const CGDataConnection& record : connections) {
        CGApparatus* from = FindApparatus(record.GetApparatusFrom());
        if (!from) {
            continue;
        }
        from->SetOPName(record.GetApparatusOPFrom());
        CGApparatusClamp* clampFrom =
            from->GetApparatusClamps().Find(record.GetNumberClampFrom(), record.GetClampFrom());
        if (!clampFrom) {
            continue;
        }
        CGApparatus* to = FindApparatus(record.GetApparatusTo());
        if (!to) {
            continue;
        }
        to->SetOPName(record.GetApparatusOPTo());
        CGApparatusClamp* clampTo =
            to->GetApparatusClamps().Find(record.GetNumberClampTo(), record.GetClampTo());
        if (!clampTo) {
            continue;
        }
        CRectObject rect{CRect(clampFrom->GetPoint(), clampTo->GetPoint())};
        auto shape = std::make_unique<CGArcChordConnect>(
            NextID(), rect, from, clampFrom->GetNumber(), clampFrom->GetName(), to,
            clampTo->GetNumber(), clampTo->GetName());
        if (record.IsReadOnly()) {
            shape->SetReadOnly(true);
            shape->SetColor(0xFF0000);
        }
        if (record.GetVisible() == 0) {
            shape->SetLineStyle(GLS_NONE);
        }
        m_objects.Add(shape.release());
    }
    update();
}

void CGEditorWnd::CreateDataConnections(GDataConnections& list)
{
    for (CGObject* obj = m_objects.GetFirst(); obj; obj = m_objects.GetNext()) {
        const auto* connection = dynamic_cast<const CGConnection*>(obj);
        if (!connection) {
            continue;
        }
        CGDataConnection record;
        QString apparatus;
        QString clamp;
        int number = 0;
        connection->GetConnectFrom(apparatus, number, clamp);
        record.SetApparatusFrom(apparatus);
        record.SetNumberClampFrom(number);
        record.SetClampFrom(clamp);
        connection->GetConnectTo(apparatus, number, clamp);
        record.SetApparatusTo(apparatus);
        record.SetNumberClampTo(number);
        record.SetClampTo(clamp);
        list.push_back(record);
    }
}

bool CGEditorWnd::CompareDataConnections(const GDataConnections& a, const GDataConnections& b)
{
    std::map<ConnectionKey, int> present;
    for (const CGDataConnection& y : b) {
        present.emplace(KeyOf(y), 0);
    }
    for (const CGDataConnection& x : a) {
        if (!present.contains(KeyOf(x))) {
            return false;
        }
    }
    return true;
}

bool CGEditorWnd::SyncDataConnectionsID(GDataConnections& a, GDataConnections& b)
{
    // The first record of b for each routing, as the walk of a finds it.
    std::map<ConnectionKey, CGDataConnection*> first;
    for (CGDataConnection& y : b) {
        first.emplace(KeyOf(y), &y);
    }
    std::list<std::uint32_t> released;
    std::map<std::uint32_t, const CGDataConnection*> firstWithID;
    for (const CGDataConnection& x : a) {
        firstWithID.emplace(x.GetRC_ID(), &x);
        const auto pos = first.find(KeyOf(x));
        if (pos == first.end()) {
            released.push_back(x.GetRC_ID());
            continue;
        }
        pos->second->SetRC_ID(x.GetRC_ID());
        pos->second->SetCableID(x.GetCableID());
        pos->second->SetWireID(x.GetWireID());
    }
    for (CGDataConnection& y : b) {
        if (released.empty()) {
            break;
        }
        if (y.GetRC_ID() != 0) {
            continue;
        }
        const std::uint32_t id = released.front();
        released.pop_front();
        y.SetRC_ID(id);
        const CGDataConnection* source = firstWithID.at(id);
        y.SetCableID(source->GetCableID());
        y.SetWireID(source->GetWireID());
    }
    return true;
}

bool CGEditorWnd::IsRefreshConnections()
{
    m_listConnections.clear();
    CreateDataConnections(m_listConnections);
    m_bRefreshConnection = false;
    if (!CompareDataConnections(m_listDataConnections, m_listConnections)) {
        SyncDataConnectionsID(m_listDataConnections, m_listConnections);
        m_bRefreshConnection = true;
    }
    m_selObjects.DetachAll();
    return m_bRefreshConnection;
}

void CGEditorWnd::ResetDataConnections()
{
    if (m_listDataConnections.empty()) {
        return;
    }
    m_listDataConnections.clear();
    m_listDataConnections.insert(m_listDataConnections.end(), m_listConnections.begin(),
                                 m_listConnections.end());
}

void CGEditorWnd::OnObjectMove(CGSelObjects*) {}

bool CGEditorWnd::OnObjectMoving(CGSelObjects*)
{
    m_pLightApparatus = nullptr;
    return false;
}

void CGEditorWnd::OnObjectSelect(CGSelObjects*) {}

bool CGEditorWnd::OnObjectSelecting(CGSelObjects*)
{
    return false;
}

void CGEditorWnd::OnObjectSize(CGObject*) {}

bool CGEditorWnd::OnObjectSizing(CGObject*)
{
    return false;
}

} // namespace VX_GEditor
