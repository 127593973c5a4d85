// Window mode as a user works in it: the host's own menus, documents in tabs, the view's zoom,
// pan, cursor position and selection, and keys reaching the library.

#include "platform/draxon/application.h"
#include "platform/draxon/program/mainwindow.h"
#include "platform/draxon/program/sheetview.h"
#include "platform/draxon/program/tests/testpaths.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/dialogservice.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLibrary>
#include <QMenuBar>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <unistd.h>

using namespace Draxon;

namespace {

CObjectData Segment(QPointF a, QPointF b)
{
    CObjectData data;
    data.eType = EObjType::Segment;
    data.points = {a, b};
    return data;
}

// Mouse events as the window system delivers them, with the buttons held.
void SendMouse(QWidget* pWidget, QEvent::Type eType, QPointF position, Qt::MouseButton eButton,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {})
{
    QMouseEvent event(eType, position, pWidget->mapToGlobal(position), eButton, buttons, modifiers);
    QApplication::sendEvent(pWidget, &event);
}

void Click(QWidget* pWidget, QPointF position, Qt::KeyboardModifiers modifiers = {})
{
    SendMouse(pWidget, QEvent::MouseButtonPress, position, Qt::LeftButton, Qt::LeftButton,
              modifiers);
    SendMouse(pWidget, QEvent::MouseButtonRelease, position, Qt::LeftButton, Qt::NoButton,
              modifiers);
}

const QString kOpenCaption = QStringLiteral("Открыть документ");
const QString kSaveCaption = QStringLiteral("Сохранить документ как");
const QString kExportCaption = QStringLiteral("Экспорт документа");

// The next file dialog of that caption gets the name typed and OK pressed, as a script's
// `dialog "Caption" fileNameEdit=NAME ok` does.
void AnswerFileDialog(const QString& sCaption, const QString& sPath)
{
    VXWin::CDialogService::QueueAnswer({sCaption, {{"fileNameEdit", sPath}}, {"ok"}});
}

std::set<std::uint32_t> Selected(IDocument& document)
{
    std::set<std::uint32_t> references;
    for (IDrawingObject* pObject : document.Selection())
        references.insert(pObject->Reference());
    return references;
}

QString LibraryKeys()
{
    using FnKeys = const char* (*)();
    const auto fnKeys =
        reinterpret_cast<FnKeys>(QLibrary::resolve(TestLibraryPath(), "DraxonTestKeys"));
    return fnKeys ? QString::fromUtf8(fnKeys()) : QString();
}

// Paint areas of a widget, as the window system asks for them.
class CPaintLog : public QObject
{
public:
    explicit CPaintLog(QWidget* pWidget) { pWidget->installEventFilter(this); }
    std::vector<QRect> rects;

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            rects.push_back(static_cast<QPaintEvent*>(pEvent)->rect());
        return false;
    }
};

class WindowModeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CApplication::Instance().CloseAllDocuments();
        VXWin::CMessageBoxService::Clear();
        VXWin::CDialogService::Clear();
    }
    void TearDown() override
    {
        CApplication::Instance().CloseAllDocuments();
        VXWin::CMessageBoxService::Clear();
        VXWin::CDialogService::Clear();
    }

    // A window on the screen with one sheet open in it.
    std::unique_ptr<CMainWindow> ShownWindow()
    {
        auto pWindow = std::make_unique<CMainWindow>(TestLibraryPath());
        pWindow->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(pWindow.get()));
        Trigger(*pWindow, "fileNewSheet");
        // The new tab's layout settles.
        QCoreApplication::processEvents();
        return pWindow;
    }
    static void Trigger(CMainWindow& window, const char* szAction)
    {
        auto* pAction = window.findChild<QAction*>(szAction);
        ASSERT_NE(pAction, nullptr) << szAction;
        pAction->trigger();
    }
    static IDocument& Active() { return *CApplication::Instance().ActiveDocument(); }
    static QTabWidget* Tabs(CMainWindow& window)
    {
        return window.findChild<QTabWidget*>("documentTabs");
    }
    QString Path(const QString& sName) const { return m_dir.filePath(sName); }
    // Saves the active document through the save dialog as sName; returns the file's bytes.
    QByteArray SaveAs(CMainWindow& window, const QString& sName) const
    {
        AnswerFileDialog(kSaveCaption, Path(sName));
        Trigger(window, "fileSaveAs");
        return Bytes(sName);
    }
    // The bytes of the file sName in the test folder; a file that cannot be read fails the test.
    QByteArray Bytes(const QString& sName) const
    {
        QFile file(Path(sName));
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << sName.toStdString();
            return {};
        }
        return file.readAll();
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(WindowModeTest, FileMenuMakesEachKindOfDocumentInATabOfItsOwn)
{
    CMainWindow window(TestLibraryPath());
    const struct
    {
        const char* szAction;
        EDocKind eKind;
    } cases[] = {{"fileNewSheet", EDocKind::Sheet},
                 {"fileNewFragment", EDocKind::Fragment},
                 {"fileNewSpecification", EDocKind::Specification}};
    int nCount = 0;
    for (const auto& c : cases) {
        Trigger(window, c.szAction);
        ASSERT_EQ(CApplication::Instance().DocumentCount(), ++nCount) << c.szAction;
        EXPECT_EQ(Active().Kind(), c.eKind) << c.szAction;
        EXPECT_EQ(Tabs(window)->count(), nCount);
        EXPECT_EQ(Tabs(window)->currentWidget(), window.ViewOf(&Active()));
    }
}

TEST_F(WindowModeTest, SavedDocumentReloadsEqualThroughSaveAsCloseAndOpen)
{
    CMainWindow window(TestLibraryPath());
    Trigger(window, "fileNewSheet");
    Active().AddObject(Segment({10, 20}, {110, 20}));
    Active().AddObject(Segment({10, 50}, {110, 80}));
    AnswerFileDialog(kSaveCaption, Path("sheet.dxd"));
    Trigger(window, "fileSaveAs");
    EXPECT_FALSE(Active().IsModified());
    EXPECT_EQ(Active().PathName(), Path("sheet.dxd"));
    EXPECT_TRUE(Tabs(window)->tabText(0).startsWith("sheet.dxd"));

    Trigger(window, "fileClose"); // nothing to ask: no changes
    EXPECT_EQ(CApplication::Instance().DocumentCount(), 0);
    EXPECT_EQ(Tabs(window)->count(), 0);
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());

    AnswerFileDialog(kOpenCaption, Path("sheet.dxd"));
    Trigger(window, "fileOpen");
    ASSERT_EQ(CApplication::Instance().DocumentCount(), 1);
    const auto objects = Active().Objects();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]->Data().points, (std::vector<QPointF>{{10, 20}, {110, 20}}));
    EXPECT_EQ(objects[1]->Data().points, (std::vector<QPointF>{{10, 50}, {110, 80}}));
    const auto dialogs = VXWin::CDialogService::Shown();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].sObjectName, QStringLiteral("SaveDocumentDialog"));
    EXPECT_EQ(dialogs[1].sObjectName, QStringLiteral("OpenDocumentDialog"));
    for (const auto& dialog : dialogs)
        EXPECT_TRUE(dialog.bAnswered && dialog.bAccepted) << dialog.sError.toStdString();
    EXPECT_EQ(Tabs(window)->count(), 1);
}

TEST_F(WindowModeTest, ExportWritesAValidPictureOfEachKind)
{
    CMainWindow window(TestLibraryPath());
    Trigger(window, "fileNewSheet");
    Active().AddObject(Segment({10, 20}, {110, 20}));
    for (const char* szName : {"sheet.svg", "sheet.png", "sheet.pdf"}) {
        AnswerFileDialog(kExportCaption, Path(szName));
        Trigger(window, "fileExport");
    }
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());

    QFile svg(Path("sheet.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QStringLiteral("svg"));
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();

    const QImage png(Path("sheet.png"));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.width(), qRound(297 * 96 / 25.4));

    QFile pdf(Path("sheet.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray data = pdf.readAll();
    EXPECT_TRUE(data.startsWith("%PDF-"));
    EXPECT_TRUE(data.trimmed().endsWith("%%EOF"));
}

TEST_F(WindowModeTest, AFailedSaveOrOpenNamesTheFileAndLeavesEverythingAsItWas)
{
    CMainWindow window(TestLibraryPath());
    Trigger(window, "fileNewSheet");
    IDocument& sheet = Active();
    const QByteArray saved = SaveAs(window, "good.dxd");

    sheet.AddObject(Segment({1, 1}, {2, 2}));
    const QString sMissing = Path("no such folder/sheet.dxd");
    AnswerFileDialog(kSaveCaption, sMissing);
    Trigger(window, "fileSaveAs");
    EXPECT_EQ(sheet.PathName(), Path("good.dxd"));
    EXPECT_TRUE(sheet.IsModified());
    EXPECT_FALSE(QFile::exists(sMissing));

    if (::geteuid() != 0) { // root writes into any folder
        ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        Trigger(window, "fileSave");
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(Bytes("good.dxd"), saved);
        EXPECT_TRUE(sheet.IsModified());
    }

    QFile damaged(Path("damaged.dxd"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a document");
    damaged.close();
    AnswerFileDialog(kOpenCaption, Path("damaged.dxd"));
    Trigger(window, "fileOpen");
    EXPECT_EQ(CApplication::Instance().DocumentCount(), 1);
    EXPECT_EQ(&Active(), &sheet);
    EXPECT_EQ(Tabs(window)->count(), 1);
    // A batch run's open dialog lets a missing name through: opening it reports it.
    AnswerFileDialog(kOpenCaption, Path("absent.dxd"));
    Trigger(window, "fileOpen");
    EXPECT_EQ(CApplication::Instance().DocumentCount(), 1);

    const auto boxes = VXWin::CMessageBoxService::Shown();
    ASSERT_EQ(boxes.size(), ::geteuid() != 0 ? 4u : 3u);
    EXPECT_TRUE(boxes.front().sText.contains(sMissing)) << boxes.front().sText.toStdString();
    EXPECT_TRUE(boxes[boxes.size() - 2].sText.contains(Path("damaged.dxd")));
    EXPECT_TRUE(boxes.back().sText.contains(Path("absent.dxd")))
        << boxes.back().sText.toStdString();
    for (const auto& box : boxes)
        EXPECT_EQ(box.eIcon, VXWin::EMsgIcon::Error);
}

TEST_F(WindowModeTest, SavingOverAFileAsksFirstAndACancelledDialogChangesNothing)
{
    CMainWindow window(TestLibraryPath());
    Trigger(window, "fileNewSheet");
    IDocument& sheet = Active();
    const QByteArray saved = SaveAs(window, "kept.dxd");
    ASSERT_TRUE(VXWin::CMessageBoxService::Shown().empty());

    sheet.AddObject(Segment({1, 1}, {2, 2}));
    VXWin::CDialogService::QueueAnswer({kSaveCaption, {}, {"cancel"}});
    Trigger(window, "fileSaveAs");
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());
    EXPECT_TRUE(sheet.IsModified());

    VXWin::CMessageBoxService::QueueAnswer(VXWin::EMsgResult::No);
    AnswerFileDialog(kSaveCaption, Path("kept.dxd"));
    Trigger(window, "fileSaveAs");
    ASSERT_EQ(VXWin::CMessageBoxService::Shown().size(), 1u);
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown()[0].sText.contains("kept.dxd"));
    EXPECT_EQ(VXWin::CMessageBoxService::Shown()[0].eButtons, VXWin::EMsgButtons::YesNo);
    EXPECT_TRUE(sheet.IsModified());
    EXPECT_EQ(Bytes("kept.dxd"), saved);

    VXWin::CMessageBoxService::QueueAnswer(VXWin::EMsgResult::Yes);
    AnswerFileDialog(kSaveCaption, Path("kept.dxd"));
    Trigger(window, "fileSaveAs");
    EXPECT_FALSE(sheet.IsModified());
    EXPECT_NE(Bytes("kept.dxd"), saved);

    // A name typed without a suffix gets the document's one.
    AnswerFileDialog(kSaveCaption, Path("plain"));
    Trigger(window, "fileSaveAs");
    EXPECT_EQ(sheet.PathName(), Path("plain.dxd"));
    EXPECT_TRUE(QFile::exists(Path("plain.dxd")));
    EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 0u);
}

TEST_F(WindowModeTest, ClosingAChangedDocumentAsksToSaveIt)
{
    CMainWindow window(TestLibraryPath());
    Trigger(window, "fileNewSheet");
    IDocument& sheet = Active();
    sheet.AddObject(Segment({1, 1}, {2, 2}));

    VXWin::CMessageBoxService::QueueAnswer(VXWin::EMsgResult::Cancel);
    Trigger(window, "fileClose");
    ASSERT_TRUE(sheet.IsOpen());
    const auto boxes = VXWin::CMessageBoxService::Shown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].sText,
              QStringLiteral("Сохранить изменения в документе «%1»?").arg(sheet.Name()));
    EXPECT_EQ(boxes[0].eButtons, VXWin::EMsgButtons::YesNoCancel);

    // Yes saves under a name asked for, then closes; a cancelled name keeps it open.
    VXWin::CMessageBoxService::QueueAnswer(VXWin::EMsgResult::Yes);
    Trigger(window, "fileClose");
    EXPECT_TRUE(sheet.IsOpen());
    VXWin::CMessageBoxService::QueueAnswer(VXWin::EMsgResult::Yes);
    AnswerFileDialog(kSaveCaption, Path("closed.dxd"));
    Trigger(window, "fileClose");
    EXPECT_EQ(CApplication::Instance().DocumentCount(), 0);
    AnswerFileDialog(kOpenCaption, Path("closed.dxd"));
    Trigger(window, "fileOpen");
    EXPECT_EQ(Active().ObjectCount(), 1u);

    // No closes without saving; the window's close asks the same and Cancel keeps it open.
    Active().AddObject(Segment({5, 5}, {6, 6}));
    window.show();
    VXWin::CMessageBoxService::QueueAnswer(VXWin::EMsgResult::Cancel);
    EXPECT_FALSE(window.close());
    EXPECT_EQ(CApplication::Instance().DocumentCount(), 1);
    VXWin::CMessageBoxService::QueueAnswer(VXWin::EMsgResult::No);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(CApplication::Instance().DocumentCount(), 0);
    AnswerFileDialog(kOpenCaption, Path("closed.dxd"));
    Trigger(window, "fileOpen");
    EXPECT_EQ(Active().ObjectCount(), 1u);
}

TEST_F(WindowModeTest, TheActiveDocumentFollowsTheFocusedView)
{
    auto pWindow = ShownWindow();
    IDocument& first = Active();
    Trigger(*pWindow, "fileNewSheet");
    IDocument& second = Active();
    ASSERT_NE(&first, &second);
    QTabWidget* pTabs = Tabs(*pWindow);
    EXPECT_EQ(pTabs->currentWidget(), pWindow->ViewOf(&second));

    pTabs->setCurrentWidget(pWindow->ViewOf(&first));
    EXPECT_TRUE(first.IsActive());
    pWindow->ViewOf(&first)->setFocus();
    EXPECT_TRUE(first.IsActive());

    // A document the library activates brings its view to the front.
    second.Activate();
    pWindow->Session().Changed();
    EXPECT_EQ(pTabs->currentWidget(), pWindow->ViewOf(&second));
}

TEST_F(WindowModeTest, WheelMenuKeysAndMiddleButtonZoomAndPan)
{
    auto pWindow = ShownWindow();
    CSheetView* pView = pWindow->View();
    ASSERT_NE(pView, nullptr);
    const double dFitted = pView->View().Scale();
    EXPECT_GT(dFitted, 0);

    const QPointF cursor(200, 150);
    const QPointF under = *pView->SheetPoint(cursor);
    QWheelEvent wheel(cursor, pView->viewport()->mapToGlobal(cursor), {}, QPoint(0, 240),
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pView->viewport(), &wheel);
    EXPECT_DOUBLE_EQ(pView->View().Scale(), dFitted * 1.25 * 1.25);
    EXPECT_NEAR(pView->SheetPoint(cursor)->x(), under.x(), 1e-9);
    EXPECT_NEAR(pView->SheetPoint(cursor)->y(), under.y(), 1e-9);

    Trigger(*pWindow, "viewZoomOut");
    EXPECT_DOUBLE_EQ(pView->View().Scale(), dFitted * 1.25);
    Trigger(*pWindow, "viewZoomFit");
    EXPECT_DOUBLE_EQ(pView->View().Scale(), dFitted);

    // Keys go to the library first and come back to the view.
    QTest::keyClick(pView, Qt::Key_Plus);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pView->View().Scale() > dFitted; }));
    EXPECT_DOUBLE_EQ(pView->View().Scale(), dFitted * 1.25);
    QTest::keyClick(pView, Qt::Key_Home);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pView->View().Scale() == dFitted; }));

    const QPointF origin = pView->View().Origin();
    SendMouse(pView->viewport(), QEvent::MouseButtonPress, {100, 100}, Qt::MiddleButton,
              Qt::MiddleButton);
    SendMouse(pView->viewport(), QEvent::MouseMove, {130, 80}, Qt::NoButton, Qt::MiddleButton);
    SendMouse(pView->viewport(), QEvent::MouseButtonRelease, {130, 80}, Qt::MiddleButton,
              Qt::NoButton);
    EXPECT_EQ(pView->View().Origin(), origin + QPointF(30, -20));
    EXPECT_EQ(pView->horizontalScrollBar()->value(), qRound(-pView->View().Origin().x()));
    EXPECT_EQ(pView->verticalScrollBar()->value(), qRound(-pView->View().Origin().y()));

    // Zoomed in, the sheet reaches beyond the view and the scroll bars move it.
    for (int i = 0; i < 4; ++i)
        Trigger(*pWindow, "viewZoomIn");
    QScrollBar* pBar = pView->verticalScrollBar();
    const int nValue = pBar->value();
    pBar->setValue(nValue + 40);
    ASSERT_EQ(pBar->value(), nValue + 40);
    EXPECT_EQ(pView->View().Origin().y(), -pBar->value());
}

TEST_F(WindowModeTest, StatusBarShowsTheCursorPositionInSheetMillimetres)
{
    auto pWindow = ShownWindow();
    CSheetView* pView = pWindow->View();
    const QPointF position = pView->View().WidgetPoint(QPointF(100.25, 50.5));
    SendMouse(pView->viewport(), QEvent::MouseMove, position, Qt::NoButton, Qt::NoButton);
    const auto* pLabel = pWindow->findChild<QLabel*>("cursorPosition");
    ASSERT_NE(pLabel, nullptr);
    EXPECT_EQ(pLabel->text(), "X 100.25  Y 50.50 мм");
}

TEST_F(WindowModeTest, ClickShiftClickRubberBandAndDeleteWorkOnTheDocumentsSelection)
{
    auto pWindow = ShownWindow();
    IDocument& sheet = Active();
    const std::uint32_t nLow = sheet.AddObject(Segment({10, 10}, {30, 10}))->Reference();
    const std::uint32_t nHigh = sheet.AddObject(Segment({10, 50}, {30, 50}))->Reference();
    const std::uint32_t nFar = sheet.AddObject(Segment({200, 150}, {220, 160}))->Reference();
    CSheetView* pView = pWindow->View();
    QWidget* pViewport = pView->viewport();
    auto at = [&](double x, double y) { return pView->View().WidgetPoint(QPointF(x, y)); };

    Click(pViewport, at(20, 10) + QPointF(0, 3)); // within the tolerance of 5 pixels
    EXPECT_EQ(Selected(sheet), (std::set{nLow}));
    Click(pViewport, at(20, 50), Qt::ShiftModifier);
    EXPECT_EQ(Selected(sheet), (std::set{nLow, nHigh}));
    Click(pViewport, at(120, 100));
    EXPECT_TRUE(Selected(sheet).empty());

    SendMouse(pViewport, QEvent::MouseButtonPress, at(5, 60), Qt::LeftButton, Qt::LeftButton);
    SendMouse(pViewport, QEvent::MouseMove, at(20, 30), Qt::NoButton, Qt::LeftButton);
    SendMouse(pViewport, QEvent::MouseMove, at(40, 0), Qt::NoButton, Qt::LeftButton);
    SendMouse(pViewport, QEvent::MouseButtonRelease, at(40, 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Selected(sheet), (std::set{nLow, nHigh}));

    QTest::keyClick(pView, Qt::Key_Delete);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet.ObjectCount() == 1; }));
    EXPECT_NE(sheet.Object(nFar), nullptr);
    EXPECT_TRUE(Selected(sheet).empty());
    EXPECT_TRUE(Tabs(*pWindow)->tabText(0).endsWith("*"));
}

TEST_F(WindowModeTest, DraggingASelectedObjectMovesTheSelectionAndElsewhereDrawsABand)
{
    auto pWindow = ShownWindow();
    IDocument& sheet = Active();
    IDrawingObject* pLow = sheet.AddObject(Segment({10, 10}, {30, 10}));
    IDrawingObject* pHigh = sheet.AddObject(Segment({10, 50}, {30, 50}));
    IDrawingObject* pFar = sheet.AddObject(Segment({200, 150}, {220, 160}));
    CSheetView* pView = pWindow->View();
    QWidget* pViewport = pView->viewport();
    auto at = [&](double x, double y) { return pView->View().WidgetPoint(QPointF(x, y)); };
    sheet.Select(pLow, true);
    sheet.Select(pHigh, true);

    SendMouse(pViewport, QEvent::MouseButtonPress, at(20, 10), Qt::LeftButton, Qt::LeftButton);
    SendMouse(pViewport, QEvent::MouseMove, at(40, 20), Qt::NoButton, Qt::LeftButton);
    SendMouse(pViewport, QEvent::MouseMove, at(60, 30), Qt::NoButton, Qt::LeftButton);
    SendMouse(pViewport, QEvent::MouseButtonRelease, at(60, 30), Qt::LeftButton, Qt::NoButton);
    const auto expectAt = [](IDrawingObject* pObject, QPointF a, QPointF b) {
        EXPECT_NEAR(pObject->Data().points[0].x(), a.x(), 0.5);
        EXPECT_NEAR(pObject->Data().points[0].y(), a.y(), 0.5);
        EXPECT_NEAR(pObject->Data().points[1].x(), b.x(), 0.5);
        EXPECT_NEAR(pObject->Data().points[1].y(), b.y(), 0.5);
    };
    expectAt(pLow, {50, 30}, {70, 30});
    expectAt(pHigh, {50, 70}, {70, 70});
    expectAt(pFar, {200, 150}, {220, 160});
    EXPECT_EQ(Selected(sheet), (std::set{pLow->Reference(), pHigh->Reference()}));
    EXPECT_TRUE(Tabs(*pWindow)->tabText(0).endsWith("*"));

    // A press on an object that is not selected selects as before; nothing moves.
    SendMouse(pViewport, QEvent::MouseButtonPress, at(210, 155), Qt::LeftButton, Qt::LeftButton);
    SendMouse(pViewport, QEvent::MouseButtonRelease, at(210, 155), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Selected(sheet), (std::set{pFar->Reference()}));
    expectAt(pFar, {200, 150}, {220, 160});
}

TEST_F(WindowModeTest, RealKeyPressesReachTheLibrarysHookAndSubclass)
{
    auto pWindow = ShownWindow();
    CSheetView* pView = pWindow->View();
    const qsizetype nBefore = LibraryKeys().size();
    QTest::keyClick(pView, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(pView, Qt::Key_F2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return LibraryKeys().endsWith("subclass up 113\n"); }));
    const QStringList keys = LibraryKeys().mid(nBefore).split('\n', Qt::SkipEmptyParts);
    // Modifiers go down before the key and up after it, as a keyboard sends them; each
    // message passes the hook, then the subclass.
    const qsizetype nZ = keys.indexOf("hook down 90 ctrl shift");
    ASSERT_GE(nZ, 0) << keys.join('|').toStdString();
    EXPECT_EQ(keys[nZ + 1], "subclass down 90 ctrl shift");
    EXPECT_EQ(keys[nZ + 2], "hook up 90 ctrl shift");
    EXPECT_EQ(keys.mid(keys.size() - 4), (QStringList{"hook down 113", "subclass down 113",
                                                      "hook up 113", "subclass up 113"}));
    for (const QString sModifier : {"16", "17"}) {
        qsizetype nDown = -1;
        qsizetype nUp = -1;
        for (qsizetype i = 0; i < keys.size(); ++i) {
            if (keys[i].startsWith("hook down " + sModifier + " ") && nDown < 0)
                nDown = i;
            if (keys[i].startsWith("hook up " + sModifier))
                nUp = i;
        }
        EXPECT_GE(nDown, 0) << sModifier.toStdString();
        EXPECT_LT(nDown, nZ) << sModifier.toStdString();
        EXPECT_GT(nUp, nZ) << sModifier.toStdString();
    }
}

TEST_F(WindowModeTest, OneChangedObjectRedrawsOnlyItsPlace)
{
    auto pWindow = ShownWindow();
    CSheetView* pView = pWindow->View();
    CPaintLog log(pView->viewport());
    pView->viewport()->update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.rects.empty(); }));
    log.rects.clear();
    Active().AddObject(Segment({100, 100}, {110, 105}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.rects.empty(); }));
    const QRect painted = log.rects.back();
    const QRectF expected = pView->View().WidgetRect(QRectF(QPointF(100, 100), QPointF(110, 105)));
    EXPECT_TRUE(QRectF(painted).contains(expected));
    EXPECT_LT(painted.width() * painted.height(),
              pView->viewport()->width() * pView->viewport()->height() / 20);

    log.rects.clear();
    Active().SetSheetSize(QSizeF(420, 297));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.rects.empty(); }));
    EXPECT_EQ(log.rects.back(), pView->viewport()->rect());
    EXPECT_EQ(pView->View().SheetSize(), QSizeF(420, 297));
}

TEST_F(WindowModeTest, FirstWindowIs1280By800AndTheNextOneKeepsTheLastGeometry)
{
    {
        CMainWindow window(TestLibraryPath());
        EXPECT_EQ(window.size(), CMainWindow::kFirstSize);
        window.show();
        window.resize(900, 700);
        ASSERT_TRUE(window.close());
    }
    CMainWindow window(TestLibraryPath());
    EXPECT_EQ(window.size(), QSize(900, 700));
}
