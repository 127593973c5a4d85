#pragma once

// An editor window inside a page inside an owner: the owner is a real window with a handle of
// the message layer and records the messages it gets.

#include "libs/geditor/ui/geditorwnd.h"

#include "platform/win/windowmessages.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <vector>

namespace VX_GEditor::Testing {

class COwnerWindow : public QWidget
{
public:
    COwnerWindow();
    std::vector<VXWin::SMessage> m_log;
    // The messages of one number.
    std::vector<VXWin::SMessage> Received(std::uint32_t nMessage) const;
};

// A device of the element map with clamps numbered 1..n and named by their numbers.
Element::ElementApparatus Device(int clamps, bool bApparatus = true);

CGDataConnection Wire(const QString& from, int clampFrom, const QString& to, int clampTo,
                      std::uint32_t id);

class EditorTest : public ::testing::Test
{
protected:
    void SetUp() override;

    // One box "B" with one surface "S" and the devices A1, A2, A3 of two clamps each, and wires
    // A1:1→A2:1 (id 11), A3:1→A2:2 (12), A1:2→A3:2 (13).
    void BuildThreeDevices();
    CGApparatus* Apparatus(const QString& name);
    CGApparatusClamp* Clamp(const QString& apparatus, int number);
    // The connection shapes in drawing order.
    std::vector<CGObject*> Shapes(unsigned long kind);
    // Client points: a clamp's middle, a connection's start or end, a shape's body.
    QPoint ClampPoint(const QString& apparatus, int number);
    QPoint StartPoint(CGObject* connection);
    QPoint EndPoint(CGObject* connection);
    QPoint BodyPoint(CGObject* shape);
    QPoint MiddlePoint(CGObject* connection);
    QPoint ToClient(const CPoint& drawing);
    // Left-button drag from one client point to another in one move.
    void Drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers keys = {});
    void Click(const QPoint& at, Qt::KeyboardModifiers keys = {});

    std::unique_ptr<COwnerWindow> m_owner;
    QWidget* m_page = nullptr;
    CGEditorWnd* m_editor = nullptr;
};

} // namespace VX_GEditor::Testing
