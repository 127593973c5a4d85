// The messages between the editor and its owner.

#include "libs/geditor/ui/tests/editorfixture.h"

#include "libs/geditor/ui/geditmessages.h"

#include <QCoreApplication>

namespace VX_GEditor::Testing {

class EditorMessagesTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        BuildThreeDevices();
        m_owner->m_log.clear();
    }
    CGObject* WireWithId(std::uint32_t id) { return Shapes(GK_ARC)[id - 11]; }
    const GEditMessages& m = GetGEditMessages();
};

TEST_F(EditorMessagesTest, MessagesAreRegisteredByName)
{
    EXPECT_EQ(m.nGEditEvent, VXWin::RegisterWindowMessage("WM_USER_GEDIT_EVENT"));
    EXPECT_EQ(m.nGSelectMTEvent, VXWin::RegisterWindowMessage("WM_USER_GSELECT_MT_EVENT"));
    EXPECT_EQ(m.nGUnSelectAllEvent, VXWin::RegisterWindowMessage("WM_USER_GUNSELECT_ALL_EVENT"));
    EXPECT_EQ(m.nMTUnSelectAllEvent, VXWin::RegisterWindowMessage("WM_USER_MTUNSELECT_ALL_EVENT"));
    EXPECT_EQ(m.nMTGSelectEvent, VXWin::RegisterWindowMessage("WM_USER_MT_GSELECT_EVENT"));
}

TEST_F(EditorMessagesTest, ClickOnOneWireSendsItsIdentifierAndEmptySpaceUnselects)
{
    Click(MiddlePoint(WireWithId(12)));
    ASSERT_EQ(m_owner->Received(m.nGSelectMTEvent).size(), 1u);
    EXPECT_EQ(m_owner->Received(m.nGSelectMTEvent)[0].wParam, 12u);
    Click(QPoint(790, 590));
    EXPECT_EQ(m_owner->Received(m.nMTUnSelectAllEvent).size(), 1u);
    EXPECT_TRUE(m_editor->GetSelObjects().IsEmpty());
}

TEST_F(EditorMessagesTest, TwoWiresUnselectAndADeviceWithAWireSendsNothing)
{
    Click(MiddlePoint(WireWithId(11)));
    Click(MiddlePoint(WireWithId(12)), Qt::ShiftModifier);
    EXPECT_EQ(m_editor->GetSelObjects().GetCount(), 2u);
    EXPECT_EQ(m_owner->Received(m.nMTUnSelectAllEvent).size(), 1u);

    Click(BodyPoint(Apparatus("A1")));
    m_owner->m_log.clear();
    Click(MiddlePoint(WireWithId(11)), Qt::ShiftModifier);
    EXPECT_EQ(m_editor->GetSelObjects().GetCount(), 2u);
    EXPECT_TRUE(m_owner->m_log.empty());
}

TEST_F(EditorMessagesTest, OwnerSelectsByIdentifierAndClears)
{
    const VXWin::HWnd editor = VXWin::WindowHandle(m_editor);
    Click(MiddlePoint(WireWithId(11)));
    EXPECT_EQ(VXWin::SendMessage(editor, m.nMTGSelectEvent, 999, 0), 0);
    ASSERT_EQ(m_editor->GetSelObjects().GetCount(), 1u);
    EXPECT_TRUE(m_editor->GetSelObjects().Find(WireWithId(11)->GetID()));

    VXWin::SendMessage(editor, m.nMTGSelectEvent, 13, 0);
    ASSERT_EQ(m_editor->GetSelObjects().GetCount(), 1u);
    EXPECT_TRUE(m_editor->GetSelObjects().Find(WireWithId(13)->GetID()));

    ASSERT_TRUE(VXWin::PostMessage(editor, m.nGUnSelectAllEvent, 0, 0));
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_editor->GetSelObjects().IsEmpty());
}

} // namespace VX_GEditor::Testing
