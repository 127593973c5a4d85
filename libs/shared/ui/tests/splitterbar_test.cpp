#include "libs/shared/ui/splitterbar.h"
#include "platform/win/windowmessages.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace VX_Shared;

namespace {

class SplitterBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_parent.resize(200, 300);
        m_hParent = VXWin::CreateWindowHandle(
            &m_parent, [](const VXWin::SMessage&, const VXWin::FnPrevious&) { return 0; });
        m_pFirst = new QWidget(&m_parent);
        m_pFirst->setGeometry(10, 20, 180, 80); // ends at y = 100
        m_pSecond = new QWidget(&m_parent);
        m_pSecond->setGeometry(10, 100, 180, 150); // ends at y = 250
        ASSERT_TRUE(m_bar.Create(QRect(), &m_parent, 501, true));
        m_bar.SetPanes(m_pFirst, m_pSecond);
        m_parent.show();
        m_nHook = VXWin::SetMessageHook([this](VXWin::SMessage& message) {
            if (message.hWnd == m_hParent && message.nMessage == kWmSplitterMoved)
                ++m_nNotified;
            return true;
        });
    }
    void TearDown() override { VXWin::RemoveMessageHook(m_nHook); }

    // Drags the bar from its middle to a point of the parent and delivers the posted messages.
    void Drag(int y)
    {
        const QPoint grab(m_bar.width() / 2, m_bar.height() / 2);
        QTest::mousePress(&m_bar, Qt::LeftButton, {}, grab);
        QTest::mouseMove(&m_bar, QPoint(grab.x(), y - m_bar.y()));
        QTest::mouseRelease(&m_bar, Qt::LeftButton, {}, QPoint(grab.x(), y - m_bar.y()));
        QCoreApplication::sendPostedEvents();
    }

    QWidget m_parent;
    VXWin::HWnd m_hParent = 0;
    QWidget* m_pFirst = nullptr;
    QWidget* m_pSecond = nullptr;
    CSplitterBar m_bar;
    std::uint64_t m_nHook = 0;
    int m_nNotified = 0;
};

} // namespace

TEST_F(SplitterBarTest, BarLiesOnTheBorderAndThePanesMeetIt)
{
    EXPECT_EQ(m_bar.geometry(), QRect(10, 98, 180, 4));
    EXPECT_EQ(m_pFirst->geometry(), QRect(10, 20, 180, 78));
    EXPECT_EQ(m_pSecond->geometry(), QRect(10, 102, 180, 148));
    EXPECT_EQ(m_bar.Minimum(), 20);
    EXPECT_EQ(m_bar.Maximum(), 250);
}

TEST_F(SplitterBarTest, DragsMoveThePanesWithinTheirLimitsAndNotifyOncePerDrag)
{
    const struct
    {
        int nReleaseY;
        int nBarTop;
    } cases[] = {
        {150, 150}, // inside: the bar's top follows the mouse
        {249, 246}, // near the end: the bar still ends on the second pane's bottom
        {150, 150},
    };
    for (const auto& c : cases) {
        const int nBefore = m_nNotified;
        Drag(c.nReleaseY);
        EXPECT_EQ(m_nNotified, nBefore + 1) << c.nReleaseY;
        EXPECT_FALSE(m_bar.IsDragging());
        EXPECT_EQ(m_bar.y(), c.nBarTop) << c.nReleaseY;
        EXPECT_EQ(m_pFirst->geometry().bottom() + 1, c.nBarTop);
        EXPECT_EQ(m_pSecond->y(), c.nBarTop + 4);
        EXPECT_EQ(m_pSecond->geometry().bottom() + 1, 250);
    }
}

TEST_F(SplitterBarTest, ReleaseOutsideThePanesIsClampedToTheirOuterEdges)
{
    // A move outside both panes draws nothing new.
    const QPoint grab(m_bar.width() / 2, 2);
    QTest::mousePress(&m_bar, Qt::LeftButton, {}, grab);
    QTest::mouseMove(&m_bar, QPoint(grab.x(), 60 - m_bar.y()));
    const QRect shaded = m_bar.LastDragRect();
    QTest::mouseMove(&m_bar, QPoint(grab.x(), 5 - m_bar.y()));
    EXPECT_EQ(m_bar.LastDragRect(), shaded);
    QTest::mouseRelease(&m_bar, Qt::LeftButton, {}, QPoint(grab.x(), 5 - m_bar.y()));
    EXPECT_EQ(m_bar.y(), 20);
    EXPECT_EQ(m_pFirst->height(), 0);

    Drag(290);
    EXPECT_EQ(m_bar.geometry().bottom() + 1, 250);
    EXPECT_EQ(m_pSecond->height(), 0);
    EXPECT_EQ(m_nNotified, 2);
}
