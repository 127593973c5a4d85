// Handles of a library object and their drags: the script steps, the host's calls on the
// library's hot-point object in and out of views, the window's mouse and a batch run of the
// program, all against the test library's bracket (two segments, (0, 0)-(20, 0)-(20, 10); handle
// 0 its insertion point, handle 1 the end of its upright, which refuses to go left of handle 0).

#include "platform/core/vxerror.h"
#include "platform/draxon/application.h"
#include "platform/draxon/program/hostsession.h"
#include "platform/draxon/program/mainwindow.h"
#include "platform/draxon/program/script.h"
#include "platform/draxon/program/sheetview.h"
#include "platform/draxon/program/tests/testpaths.h"
#include "platform/win/messagebox.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Draxon;

namespace {

constexpr std::int32_t kBracketType = 9001;
const QString kLibraryFile = QStringLiteral("libdraxontestlib.so");

CObjectData Segment(QPointF a, QPointF b)
{
    CObjectData data;
    data.eType = EObjType::Segment;
    data.points = {a, b};
    return data;
}

// A bracket of the test library as its command 8 draws it, here also turned and in any view.
IDrawingObject* AddBracket(IDocument& document, QPointF at, double dAngle = 0, int nView = 0,
                           const QString& sLibrary = kLibraryFile)
{
    CObjectData data;
    data.eType = EObjType::Macro;
    data.nView = nView;
    data.points = {at};
    data.dAngle = dAngle;
    data.sText = QStringLiteral("Уголок");
    data.sLibrary = sLibrary;
    data.props = {kBracketType, 1, 1, 1};
    IDrawingObject* pBracket = document.AddObject(data);
    document.AddObject(Segment({0, 0}, {20, 0}), pBracket);
    document.AddObject(Segment({20, 0}, {20, 10}), pBracket);
    return pBracket;
}

QPointF UprightEnd(IDrawingObject& bracket)
{
    return bracket.Children().at(1)->Data().points.at(1);
}

// Hot-point objects that the test library has handed out and the host not yet released.
int LiveHotPoints()
{
    using FnLive = std::int32_t (*)();
    const auto fnLive =
        reinterpret_cast<FnLive>(QLibrary::resolve(TestLibraryPath(), "DraxonTestLiveHotPoints"));
    return fnLive ? fnLive() : -1;
}

void ExpectNear(QPointF actual, QPointF expected, const char* szWhat)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << szWhat;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << szWhat;
}

class HotPointDragTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CApplication::Instance().CloseAllDocuments();
        VXWin::CMessageBoxService::Clear();
    }
    void TearDown() override
    {
        CApplication::Instance().CloseAllDocuments();
        VXWin::CMessageBoxService::Clear();
    }
    // Selects the object alone, as a click does, and lets the session follow.
    static void SelectAlone(CHostSession& session, IDrawingObject* pObject)
    {
        IDocument& document = *pObject->Document();
        document.ClearSelection();
        document.Select(pObject, true);
        session.Changed();
    }
};

} // namespace

TEST_F(HotPointDragTest, DragAndReleaseStepsAreRead)
{
    const auto steps = CScript::Parse("drag 1 20.5 -3\nrelease\n", "demo.vxs");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].eKind, EStep::Drag);
    EXPECT_EQ(steps[0].nHandle, 1);
    EXPECT_EQ(steps[0].point, QPointF(20.5, -3));
    EXPECT_EQ(steps[1].eKind, EStep::Release);
    const std::vector<std::pair<const char*, const char*>> bad{
        {"drag 1 2", "demo.vxs:1: неверное число аргументов шага «drag»"},
        {"drag x 1 2", "demo.vxs:1: номер точки объекта не число"},
        {"drag -1 1 2", "demo.vxs:1: номер точки объекта не число"},
        {"drag 0 1 nan", "demo.vxs:1: «nan» не число"},
        {"release 1", "demo.vxs:1: неверное число аргументов шага «release»"},
    };
    for (const auto& [szScript, szMessage] : bad) {
        try {
            CScript::Parse(QString::fromUtf8(szScript), "demo.vxs");
            ADD_FAILURE() << "accepted: " << szScript;
        } catch (const CVXError& error) {
            EXPECT_EQ(error.Message(), QString::fromUtf8(szMessage)) << szScript;
        }
    }
}

TEST_F(HotPointDragTest, TheLibrarysObjectSelectedAloneShowsItsHandlesInSheetCoordinates)
{
    QObject mainWindow;
    CHostSession session(TestLibraryPath(), &mainWindow);
    IDocument& sheet = *session.Application().AddDocument(EDocKind::Sheet);
    // A view at (100, 50) drawn twice as large; the bracket in it at (10, 10), turned by 90°.
    sheet.AddView({1, QStringLiteral("Вид 1"), {100, 50}, 2, 0});
    IDrawingObject* pBracket = AddBracket(sheet, {10, 10}, 90, 1);
    CHotPointDrag& hotPoints = session.HotPoints();

    SelectAlone(session, pBracket);
    ASSERT_EQ(hotPoints.Handles().size(), 2u);
    EXPECT_EQ(hotPoints.ObjectReference(), pBracket->Reference());
    EXPECT_EQ(hotPoints.DocumentReference(), sheet.Reference());
    const SHandle& insertion = hotPoints.Handles()[0];
    const SHandle& end = hotPoints.Handles()[1];
    ExpectNear(insertion.point, {120, 70}, "insertion point");
    ExpectNear(end.point, {100, 110}, "end of the upright"); // (20, 10) turned, scaled, moved
    EXPECT_EQ(insertion.sHint, "0");
    EXPECT_EQ(insertion.sCaption, "Точка вставки");
    EXPECT_EQ(end.sHint, "");
    EXPECT_EQ(end.sCaption, "Конец уголка");
    EXPECT_EQ(hotPoints.HandleAt({100.5, 109.5}, 1), 1);
    EXPECT_EQ(hotPoints.HandleAt({105, 105}, 1), -1);
    // The library told which object was meant, and its hot-point object went back.
    EXPECT_EQ(sheet.CurrentObject(), pBracket->Reference());
    EXPECT_EQ(LiveHotPoints(), 0);

    // No handles for two objects, for a plain drawing object, for another library's object.
    IDrawingObject* pOther = AddBracket(sheet, {200, 100});
    sheet.Select(pOther, true);
    session.Changed();
    EXPECT_TRUE(hotPoints.Handles().empty());
    EXPECT_EQ(hotPoints.ObjectReference(), 0u);
    SelectAlone(session, sheet.AddObject(Segment({0, 0}, {5, 5})));
    EXPECT_TRUE(hotPoints.Handles().empty());
    SelectAlone(session, AddBracket(sheet, {150, 100}, 0, 0, QStringLiteral("libother.so")));
    EXPECT_TRUE(hotPoints.Handles().empty());
    SelectAlone(session, pOther);
    EXPECT_EQ(hotPoints.Handles().size(), 2u);
    EXPECT_EQ(LiveHotPoints(), 0);
}

TEST_F(HotPointDragTest, AnAcceptedDragStaysACancelledOneIsPutBackARefusedPositionIsNotTaken)
{
    QObject mainWindow;
    CHostSession session(TestLibraryPath(), &mainWindow);
    IDocument& sheet = *session.Application().AddDocument(EDocKind::Sheet);
    sheet.AddView({1, QStringLiteral("Вид 1"), {100, 50}, 2, 0});
    IDrawingObject* pBracket = AddBracket(sheet, {10, 10}, 90, 1);
    CHotPointDrag& hotPoints = session.HotPoints();
    SelectAlone(session, pBracket);
    int nNotified = 0;
    hotPoints.SetObserver([&nNotified] { ++nNotified; });

    EXPECT_THROW(hotPoints.Complete(true), CVXError);  // no drag runs
    EXPECT_THROW(hotPoints.Drag(2, {0, 0}), CVXError); // no such handle
    EXPECT_EQ(LiveHotPoints(), 0);

    // Handle 0 through two moves to (130, 90): in the view's own units (15, 20).
    EXPECT_TRUE(hotPoints.Drag(0, {125, 80}));
    EXPECT_EQ(LiveHotPoints(), 1);
    EXPECT_TRUE(hotPoints.Drag(0, {130, 90}));
    EXPECT_THROW(hotPoints.Drag(1, {0, 0}), CVXError); // one handle at a time
    hotPoints.Complete(true);
    EXPECT_EQ(LiveHotPoints(), 0);
    EXPECT_EQ(nNotified, 1);
    ExpectNear(pBracket->Data().points[0], {15, 20}, "accepted insertion point");
    ASSERT_EQ(hotPoints.Handles().size(), 2u);
    ExpectNear(hotPoints.Handles()[0].point, {130, 90}, "handle read again");

    // The end of the upright to (30, 10) of its own; Escape puts it back.
    EXPECT_TRUE(hotPoints.Drag(1, {110, 150}));
    ExpectNear(UprightEnd(*pBracket), {30, 10}, "dragged end");
    // Left of the insertion point: refused, the end stays where the last move put it.
    EXPECT_FALSE(hotPoints.Drag(1, {130, 80}));
    ExpectNear(UprightEnd(*pBracket), {30, 10}, "refused end");
    ExpectNear(hotPoints.DragPoint(), {110, 150}, "last position taken");
    session.Windows().PostEscape();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hotPoints.IsDragging(); }));
    ExpectNear(UprightEnd(*pBracket), {20, 10}, "cancelled end");
    ExpectNear(pBracket->Data().points[0], {15, 20}, "insertion point kept");
    EXPECT_EQ(LiveHotPoints(), 0);

    // A command started while a drag runs cancels it; its sheet has nothing selected.
    EXPECT_TRUE(hotPoints.Drag(0, {170, 90}));
    session.ChooseCommand(3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hotPoints.IsDragging(); }));
    ExpectNear(pBracket->Data().points[0], {15, 20}, "cancelled by the command");
    EXPECT_TRUE(hotPoints.Handles().empty());
    EXPECT_EQ(LiveHotPoints(), 0);
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());
}

TEST_F(HotPointDragTest, TheMouseDragsAHandleAndEscapeCancelsTheDrag)
{
    CMainWindow window(TestLibraryPath());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.findChild<QAction*>("fileNewSheet")->trigger();
    QCoreApplication::processEvents();
    CSheetView* pView = window.View();
    ASSERT_NE(pView, nullptr);
    QWidget* pViewport = pView->viewport();
    IDocument& sheet = *CApplication::Instance().ActiveDocument();
    IDrawingObject* pBracket = AddBracket(sheet, {100, 100});
    CHotPointDrag& hotPoints = window.Session().HotPoints();
    auto at = [&](QPointF p) { return pView->View().WidgetPoint(p); };
    const double dMillimetresPerPixel = 1 / pView->View().Scale();

    QTest::mouseClick(pViewport, Qt::LeftButton, {}, at({110, 100}).toPoint());
    ASSERT_EQ(hotPoints.Handles().size(), 2u);
    // The handle is drawn where the upright ends; hovering it tells what it does.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return pViewport->grab().toImage().pixelColor(at({120, 110}).toPoint()) ==
               QColor(0, 160, 255);
    }));
    QTest::mouseMove(pViewport, at({120, 110}).toPoint());
    EXPECT_EQ(pViewport->toolTip(), "Конец уголка");

    // The insertion point pressed, moved 40 pixels right in two steps and released.
    const QPoint from = at({100, 100}).toPoint();
    QTest::mousePress(pViewport, Qt::LeftButton, {}, from);
    QTest::mouseMove(pViewport, from + QPoint(20, 0));
    QTest::mouseMove(pViewport, from + QPoint(40, 0));
    QTest::mouseRelease(pViewport, Qt::LeftButton, {}, from + QPoint(40, 0));
    EXPECT_FALSE(hotPoints.IsDragging());
    const QPointF moved = pBracket->Data().points[0];
    EXPECT_NEAR(moved.x(), 100 + 40 * dMillimetresPerPixel, dMillimetresPerPixel);
    EXPECT_NEAR(moved.y(), 100, dMillimetresPerPixel);
    EXPECT_EQ(sheet.Selection().size(), 1u); // a drag is no click: the selection stays

    // The end of the upright dragged, then Escape: it goes back and the rest of the move is none.
    const QPoint end = at(hotPoints.Handles()[1].point).toPoint();
    QTest::mousePress(pViewport, Qt::LeftButton, {}, end);
    QTest::mouseMove(pViewport, end + QPoint(30, -30));
    ASSERT_TRUE(hotPoints.IsDragging());
    EXPECT_GT(UprightEnd(*pBracket).y(), 10);
    QTest::keyClick(pView, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hotPoints.IsDragging(); }));
    ExpectNear(UprightEnd(*pBracket), {20, 10}, "cancelled end");
    QTest::mouseMove(pViewport, end + QPoint(60, -60));
    QTest::mouseRelease(pViewport, Qt::LeftButton, {}, end + QPoint(60, -60));
    ExpectNear(UprightEnd(*pBracket), {20, 10}, "no drag after the cancel");
    EXPECT_NEAR(pBracket->Data().points[0].x(), moved.x(), 1e-9);
    EXPECT_EQ(LiveHotPoints(), 0);
}

TEST_F(HotPointDragTest, BatchStepsDragReleaseAndCancelAndTheSavedSheetKeepsTheResult)
{
    QTemporaryDir dir;
    auto run = [&](const QString& sScript) {
        QFile file(dir.filePath("script.vxs"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(sScript.toUtf8());
        file.close();
        QProcess process;
        process.start(BinaryPath("draxon"), {"--library", TestLibraryPath(), "--script",
                                             file.fileName(), "--out", dir.filePath("out")});
        EXPECT_TRUE(process.waitForFinished(60000));
        return std::pair{process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
    };
    const auto [nStatus, sOut] = run(R"(
new sheet
command 8
point 50 60
select 40 50 80 80
drag 0 60 70
drag 0 70 80
release
drag 1 95 95
escape
drag 1 60 80
release
save bracket.dxd
)");
    ASSERT_EQ(nStatus, 0) << sOut.toStdString();
    EXPECT_TRUE(sOut.contains("select 40 50 80 80\nselected 1\nhandles 2\n"
                              "handle 0 50 60 \"0\" \"Точка вставки\"\n"
                              "handle 1 70 70 \"\" \"Конец уголка\"\n"))
        << sOut.toStdString();
    EXPECT_TRUE(sOut.contains("release\nhandles 2\nhandle 0 70 80 \"0\" \"Точка вставки\"\n"))
        << sOut.toStdString();
    EXPECT_TRUE(sOut.contains("escape\nhandles 2\nhandle 0 70 80 \"0\" \"Точка вставки\"\n"
                              "handle 1 90 90 \"\" \"Конец уголка\"\n"))
        << sOut.toStdString();
    EXPECT_TRUE(sOut.contains("drag 1 60 80\nrefused\nrelease\n")) << sOut.toStdString();

    IDocument* pSaved = CApplication::Instance().OpenDocument(dir.filePath("out/bracket.dxd"));
    ASSERT_NE(pSaved, nullptr);
    const std::vector<IDrawingObject*> objects = pSaved->Objects();
    ASSERT_EQ(objects.size(), 1u);
    ExpectNear(objects[0]->Data().points[0], {70, 80}, "saved insertion point");
    ExpectNear(UprightEnd(*objects[0]), {20, 10}, "saved upright");

    // Steps that do not suit the state end the script with their line.
    for (const auto& [sScript, sError] : std::vector<std::pair<QString, QString>>{
             {"new sheet\ndrag 0 1 1\n", "error 2: у выбранного объекта нет точки 0"},
             {"new sheet\nrelease\n", "error 2: никакая точка не перетаскивается"},
             {"new sheet\ncommand 8\npoint 50 60\nselect 40 50 80 80\ndrag 1 80 80\n",
              "error 5: сценарий кончился, а точка объекта перетаскивается"},
             {"new sheet\ncommand 1\ndrag 0 1 1\n", "error 3: библиотека ждёт точку"},
             {"new sheet\ncommand 8\npoint 50 60\nselect 40 50 80 80\ndrag 1 80 80\nclose\n",
              "error 6: точка объекта перетаскивается: сначала release или escape"},
         }) {
        const auto [nFailed, sFailed] = run(sScript);
        EXPECT_EQ(nFailed, 1) << sScript.toStdString();
        EXPECT_TRUE(sFailed.contains(sError)) << sFailed.toStdString();
    }
}
