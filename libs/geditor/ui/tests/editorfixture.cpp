#include "libs/geditor/ui/tests/editorfixture.h"

#include "libs/geditor/arcchordconnect.h"

#include <QTest>

namespace VX_GEditor::Testing {

COwnerWindow::COwnerWindow()
{
    VXWin::CreateWindowHandle(this, [this](const VXWin::SMessage& msg, const VXWin::FnPrevious&) {
        m_log.push_back(msg);
        return std::int64_t{0};
    });
}

std::vector<VXWin::SMessage> COwnerWindow::Received(std::uint32_t nMessage) const
{
    std::vector<VXWin::SMessage> found;
    for (const VXWin::SMessage& msg : m_log) {
        if (msg.nMessage == nMessage) {
            found.push_back(msg);
        }
    }
    return found;
}

Element::ElementApparatus Device(int clamps, bool bApparatus)
{
    Element::ElementApparatus device;
    device.bApparatus = bApparatus;
    for (int n = 1; n <= clamps; ++n) {
        device.listClamps.push_back({n, QString::number(n), false});
    }
    return device;
}

CGDataConnection Wire(const QString& from, int clampFrom, const QString& to, int clampTo,
                      std::uint32_t id)
{
    CGDataConnection wire;
    wire.SetApparatusFrom(from);
    wire.SetNumberClampFrom(clampFrom);
    wire.SetClampFrom(QString::number(clampFrom));
    wire.SetApparatusTo(to);
    wire.SetNumberClampTo(clampTo);
    wire.SetClampTo(QString::number(clampTo));
    wire.SetRC_ID(id);
    wire.SetCableID(id * 10);
    wire.SetWireID(id * 100);
    return wire;
}

void EditorTest::SetUp()
{
    m_owner = std::make_unique<COwnerWindow>();
    m_owner->setObjectName("owner");
    m_owner->resize(800, 600);
    m_page = new QWidget(m_owner.get());
    m_page->setObjectName("page");
    m_page->setGeometry(0, 0, 800, 600);
    m_editor = new CGEditorWnd(m_page);
    m_editor->setGeometry(0, 0, 800, 600);
    m_owner->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_owner.get()));
}

void EditorTest::BuildThreeDevices()
{
    Element::MapElementBox boxes;
    boxes["B"]["S"]["A1"] = Device(2);
    boxes["B"]["S"]["A2"] = Device(2);
    boxes["B"]["S"]["A3"] = Device(2);
    m_editor->InitGraphObjects(boxes);
    m_editor->InitGraphConnections(
        {Wire("A1", 1, "A2", 1, 11), Wire("A3", 1, "A2", 2, 12), Wire("A1", 2, "A3", 2, 13)}, true);
    m_editor->grab();
}

CGApparatus* EditorTest::Apparatus(const QString& name)
{
    for (CGObject* obj : Shapes(GK_APPARATUS)) {
        if (static_cast<CGApparatus*>(obj)->GetName() == name) {
            return static_cast<CGApparatus*>(obj);
        }
    }
    return nullptr;
}

CGApparatusClamp* EditorTest::Clamp(const QString& apparatus, int number)
{
    return Apparatus(apparatus)->GetApparatusClamps().Find(number, QString::number(number));
}

std::vector<CGObject*> EditorTest::Shapes(unsigned long kind)
{
    std::vector<CGObject*> found;
    CGObjects& objects = m_editor->GetObjects();
    for (CGObject* obj = objects.GetFirst(); obj; obj = objects.GetNext()) {
        if (obj->GetKind() == kind) {
            found.push_back(obj);
        }
    }
    return found;
}

QPoint EditorTest::ToClient(const CPoint& drawing)
{
    const CSize scroll = m_editor->GetScrollOffset();
    const CSize zoom = m_editor->GetZoomOffset();
    const CSize negative = m_editor->GetNegativeOffset();
    const double s = m_editor->GetScale();
    const int ox = static_cast<int>(scroll.cx * s) + static_cast<int>(zoom.cx * s) -
                   static_cast<int>(negative.cx * s);
    const int oy = static_cast<int>(scroll.cy * s) + static_cast<int>(zoom.cy * s) -
                   static_cast<int>(negative.cy * s);
    return QPoint(drawing.x - ox, drawing.y - oy);
}

QPoint EditorTest::ClampPoint(const QString& apparatus, int number)
{
    const CRect& r = Clamp(apparatus, number)->GetRect();
    return ToClient(CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
}

QPoint EditorTest::StartPoint(CGObject* connection)
{
    const CRect r = connection->CalcRectScale(connection->GetRect(), m_editor->GetScale()).rect;
    return ToClient(r.TopLeft());
}

QPoint EditorTest::EndPoint(CGObject* connection)
{
    const CRect r = connection->CalcRectScale(connection->GetRect(), m_editor->GetScale()).rect;
    return ToClient(r.BottomRight());
}

QPoint EditorTest::MiddlePoint(CGObject* connection)
{
    return ToClient(connection->CalcRectScale(connection->GetRect(), m_editor->GetScale()).ptFirst);
}

QPoint EditorTest::BodyPoint(CGObject* shape)
{
    const CRect r = shape->CalcRectScale(shape->GetRect(), m_editor->GetScale()).rect;
    return ToClient(CPoint(r.left + 6, r.top + 6));
}

void EditorTest::Drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers keys)
{
    QTest::mousePress(m_editor, Qt::LeftButton, keys, from);
    QTest::mouseMove(m_editor, to);
    QTest::mouseRelease(m_editor, Qt::LeftButton, keys, to);
}

void EditorTest::Click(const QPoint& at, Qt::KeyboardModifiers keys)
{
    QTest::mouseClick(m_editor, Qt::LeftButton, keys, at);
}

} // namespace VX_GEditor::Testing
