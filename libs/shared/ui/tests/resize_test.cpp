#include "libs/shared/ui/controlid.h"
#include "libs/shared/ui/resize.h"

#include <gtest/gtest.h>

#include <QPushButton>

using namespace VX_Shared;

namespace {

// A window laid out by CResize, as the few dialogs that combine it themselves.
class CLayoutWindow : public QWidget, public CResize
{
public:
    explicit CLayoutWindow(std::uint32_t nFlags = 0) : CResize(this, nFlags)
    {
        resize(300, 200);
        for (int nId : {100, 101}) {
            auto* pControl = new QPushButton(this);
            SetControlId(pControl, nId);
            pControl->setGeometry(10, 10 + 30 * (nId - 100), 50, 20);
        }
    }
    using CResize::GetMinMaxInfo;
    using CResize::Init;
    using CResize::IsControlListEmpty;
    using CResize::SetResize;
    using CResize::Size;

    QWidget* Control(int nId) const { return FindControl(this, nId); }
};

SMinMaxInfo Limits(const CLayoutWindow& window)
{
    SMinMaxInfo info{QSize(1000, 1000), QSize(0, 0), QSize(1000, 1000)};
    window.GetMinMaxInfo(info);
    return info;
}

} // namespace

TEST(ResizeTest, TwoHalvesActLikeOneWholeShare)
{
    CLayoutWindow twice(CResize::eNoSizeGrip | CResize::eNoMinSize);
    CLayoutWindow once(CResize::eNoSizeGrip | CResize::eNoMinSize);
    twice.Init();
    once.Init();
    twice.SetResize(100, 0.5f, 0, 0.5f, 0);
    twice.SetResize(100, 0.5f, 0, 0.5f, 0);
    once.SetResize(100, 1, 0, 1, 0);
    ASSERT_EQ(twice.Items().size(), 1u);
    for (CLayoutWindow* pWindow : {&twice, &once}) {
        pWindow->resize(340, 200);
        pWindow->Size();
    }
    EXPECT_EQ(twice.Control(100)->geometry(), once.Control(100)->geometry());
    EXPECT_EQ(once.Control(100)->geometry(), QRect(50, 10, 50, 20));
}

TEST(ResizeTest, FractionalMovesAddUpBeforeTruncation)
{
    CLayoutWindow window(CResize::eNoSizeGrip);
    window.Init();
    window.SetResize(100, 0.5f, 0, 0.5f, 0);
    for (int i = 1; i <= 10; ++i) {
        window.resize(300 + 3 * i, 200);
        window.Size();
    }
    EXPECT_EQ(window.Control(100)->geometry(), QRect(25, 10, 50, 20));
}

TEST(ResizeTest, MinimumRectangleHoldsBackTheChange)
{
    CLayoutWindow window(CResize::eNoSizeGrip | CResize::eNoMinSize);
    window.resize(500, 200);
    window.Init();
    window.SetResize(100, 1, 0, 1, 0);
    const QRect minimum(0, 0, 400, 100);
    window.resize(350, 200);
    window.Size(&minimum);
    EXPECT_EQ(window.AppliedRect().width(), 500);
    EXPECT_EQ(window.Control(100)->x(), 10);
    window.resize(420, 200);
    window.Size(&minimum);
    EXPECT_EQ(window.AppliedRect().width(), 420);
    EXPECT_EQ(window.Control(100)->x(), 10 - 80);
}

TEST(ResizeTest, InitMakesTheFirstSizeTheSmallestAndRegistersTheGripFirst)
{
    CLayoutWindow window;
    EXPECT_TRUE(window.IsControlListEmpty());
    window.Init();
    EXPECT_FALSE(window.IsControlListEmpty());
    ASSERT_EQ(window.Items().size(), 1u);
    const CResize::CItem& grip = *window.Items().front();
    EXPECT_EQ(grip.nId, kIdSizeGrip);
    EXPECT_EQ(grip.fractions, CRealRect(1, 1, 1, 1));
    ASSERT_TRUE(grip.pWindow);
    EXPECT_EQ(grip.pWindow->geometry(), QRect(284, 184, 16, 16));
    EXPECT_EQ(Limits(window).minTrackSize, QSize(300, 200));
    window.resize(100, 100); // the window refuses to shrink below its first size
    EXPECT_EQ(window.size(), QSize(300, 200));
    window.resize(400, 260);
    window.Size();
    EXPECT_EQ(grip.pWindow->geometry(), QRect(384, 244, 16, 16));
}

TEST(ResizeTest, FixedWidthYieldsToALaterMaximum)
{
    CLayoutWindow window(CResize::eFixedWidth);
    window.Init();
    SMinMaxInfo info = Limits(window);
    EXPECT_EQ(info.maxSize.width(), 300);
    EXPECT_EQ(info.maxTrackSize.width(), 300);
    EXPECT_EQ(info.maxTrackSize.height(), 1000);
    window.SetMaxSize(QSize(500, 0));
    info = Limits(window);
    EXPECT_EQ(info.maxTrackSize, QSize(500, 1000));
    EXPECT_EQ(info.minTrackSize, QSize(300, 200));
    EXPECT_EQ(window.maximumWidth(), 500);
}

TEST(ResizeTest, ATableRegistersAtMostEightEntriesAndNeverReadsPastItsEnd)
{
    // Heap tables of their exact length, so that reading past the end is caught.
    const auto pShort = std::make_unique<SIZING[]>(2);
    pShort[0] = {100, {0, 0, 1, 0}};
    pShort[1] = {101, {0, 1, 0, 1}};
    CLayoutWindow window(CResize::eNoSizeGrip);
    window.Init();
    window.SetResize(pShort.get(), 2);
    ASSERT_EQ(window.Items().size(), 2u);
    EXPECT_EQ(window.Items()[1]->fractions, CRealRect(0, 1, 0, 1));

    const auto pLong = std::make_unique<SIZING[]>(10);
    for (std::uint32_t i = 0; i < 10; ++i)
        pLong[i] = {200 + i, {0, 0, 0, 0}};
    CLayoutWindow other(CResize::eNoSizeGrip);
    other.Init();
    other.SetResize(pLong.get(), 10);
    EXPECT_EQ(other.Items().size(), 8u);
    // An identifier that names no control is kept and never moved.
    EXPECT_FALSE(other.Items()[0]->pWindow);
}
