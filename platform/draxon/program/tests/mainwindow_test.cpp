#include "platform/draxon/application.h"
#include "platform/draxon/program/mainwindow.h"
#include "platform/draxon/program/propertypanel.h"
#include "platform/draxon/program/sheetview.h"
#include "platform/draxon/program/tests/testpaths.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using namespace Draxon;

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override { CApplication::Instance().CloseAllDocuments(); }
    void TearDown() override { CApplication::Instance().CloseAllDocuments(); }
};

TEST_F(MainWindowTest, MenuAndToolbarCarryTheLibraryCommands)
{
    CMainWindow window(TestLibraryPath());
    const QList<QAction*> menus = window.menuBar()->actions();
    ASSERT_EQ(menus.size(), 4);
    EXPECT_EQ(menus[0]->text(), "Файл");
    EXPECT_EQ(menus[1]->text(), "Вид");
    EXPECT_EQ(menus[2]->text(), "Черчение");
    EXPECT_EQ(menus[3]->text(), "Проверка");
    QStringList texts;
    for (QAction* pAction : menus[3]->menu()->actions())
        texts << (pAction->menu() ? pAction->menu()->title() : pAction->text());
    EXPECT_EQ(texts, (QStringList{"Рисование", "", "Новый лист", "Лист по таймеру"}));
    const auto* pToolBar = window.findChild<QToolBar*>("libraryToolBar");
    ASSERT_NE(pToolBar, nullptr);
    ASSERT_EQ(pToolBar->actions().size(), 3);
    EXPECT_EQ(pToolBar->actions()[0], window.CommandAction(1));
    EXPECT_FALSE(window.CommandAction(1)->icon().isNull());
}

TEST_F(MainWindowTest, TheDrawingMenuAsksForTheCornersOfARectangle)
{
    CMainWindow window(TestLibraryPath());
    IDocument* pSheet = CApplication::Instance().AddDocument(EDocKind::Sheet);
    CApplication::Instance().QueuePointAnswer(QPointF(10, 20));
    CApplication::Instance().QueuePointAnswer(QPointF(60, 50));
    auto* pRectangle = window.findChild<QAction*>("drawRectangle");
    ASSERT_NE(pRectangle, nullptr);
    pRectangle->trigger();
    const auto polylines = pSheet->Objects(-1, false, EObjType::Polyline);
    ASSERT_EQ(polylines.size(), 1u);
    EXPECT_TRUE(polylines[0]->Data().bClosed);
    EXPECT_EQ(polylines[0]->Data().points,
              (std::vector<QPointF>{{10, 20}, {60, 20}, {60, 50}, {10, 50}}));
    EXPECT_NE(window.findChild<QAction*>("drawClosedPolyline"), nullptr);
}

TEST_F(MainWindowTest, MenuCommandRunsInTheLibraryAndMouseClicksAnswerItsPoints)
{
    CMainWindow window(TestLibraryPath());
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    window.CommandAction(3)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([] { return CApplication::Instance().DocumentCount() == 1; }));
    IDocument* pSheet = CApplication::Instance().ActiveDocument();
    EXPECT_NE(pSheet->FrameWindow(0), 0u);

    // The clicks are made from inside the point requests' event loops.
    CSheetView* pView = window.View();
    ASSERT_NE(pView, nullptr);
    std::vector<QPoint> clicks{{200, 200}, {500, 300}, {300, 400}};
    QStringList prompts;
    bool bEscaped = false;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (bEscaped || !window.Session().Input().IsWaiting())
            return;
        prompts << window.statusBar()->currentMessage();
        if (prompts.size() <= static_cast<qsizetype>(clicks.size()))
            QTest::mouseClick(pView->viewport(), Qt::LeftButton, {}, clicks[prompts.size() - 1]);
        else
            QTest::keyClick(pView, Qt::Key_Escape);
        bEscaped = prompts.size() > static_cast<qsizetype>(clicks.size());
    });
    driver.start(5);
    window.CommandAction(1)->trigger();
    // Two clicks make a segment, the command runs again, the third click and Escape end it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return prompts.size() == 4 && !window.Session().Input().IsWaiting(); }));
    driver.stop();
    EXPECT_EQ(prompts, (QStringList{"Первая точка отрезка", "Вторая точка отрезка",
                                    "Первая точка отрезка", "Вторая точка отрезка"}));
    const auto objects = pSheet->Objects();
    ASSERT_EQ(objects.size(), 1u);
    const auto& points = objects[0]->Data().points;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], *pView->SheetPoint(clicks[0]));
    EXPECT_EQ(points[1], *pView->SheetPoint(clicks[1]));
}

TEST_F(MainWindowTest, TimerTickPostsACommandThatReachesTheLibrary)
{
    CMainWindow window(TestLibraryPath());
    window.CommandAction(4)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([] { return CApplication::Instance().DocumentCount() == 1; }));
}

TEST_F(MainWindowTest, PropertyPanelShowsTheControlsAndHandsTheUsersChangeToTheManager)
{
    IPropertyManager& manager = *CApplication::Instance().PropertyManager();
    CPropertyPanel panel(manager, nullptr);
    EXPECT_FALSE(panel.isVisibleTo(nullptr));
    manager.SetCaption("Параметры линии");
    IPropertyControl* pControl = manager.AddPage("Параметры линии")->AddControl(27);
    pControl->SetId(61718);
    pControl->SetText(0, "Стиль");
    pControl->SetText(2, "Основная");
    pControl->SetValue(QVariant::fromValue(1u));
    panel.Rebuild();
    auto* pValue = panel.findChild<QSpinBox*>("control61718");
    ASSERT_NE(pValue, nullptr);
    EXPECT_EQ(pValue->value(), 1);
    EXPECT_EQ(panel.findChild<QLabel*>("controlText61718")->text(), "Основная");
    EXPECT_EQ(panel.windowTitle(), "Параметры линии");

    struct CSink final : IEventSink
    {
        bool Invoke(std::int32_t nDispId, const QVariantList&) override
        {
            dispIds.push_back(nDispId);
            return true;
        }
        std::vector<std::int32_t> dispIds;
    } sink;
    const std::uint32_t nCookie = manager.Advise(kPropertyManagerEventIid, &sink);
    pValue->setValue(3);
    EXPECT_EQ(pControl->Value().toUInt(), 3u);
    EXPECT_EQ(sink.dispIds, std::vector<std::int32_t>{2});
    manager.Unadvise(nCookie);
}

TEST_F(MainWindowTest, ClosingAnnouncesTheQuitAndARefusalKeepsTheWindowOpen)
{
    struct CSink final : IEventSink
    {
        bool Invoke(std::int32_t nDispId, const QVariantList&) override
        {
            dispIds.push_back(nDispId);
            return bAnswer;
        }
        std::vector<std::int32_t> dispIds;
        bool bAnswer = false;
    } sink;
    IConnectionPoints& events = CApplication::Instance().Events();
    const std::uint32_t nCookie = events.Advise(kApplicationEventIid, &sink);
    ASSERT_NE(nCookie, 0u);
    CMainWindow window(TestLibraryPath());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(sink.dispIds, std::vector<std::int32_t>{7});

    sink.bAnswer = true;
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(sink.dispIds, (std::vector<std::int32_t>{7, 7}));
    events.Unadvise(nCookie);
}
