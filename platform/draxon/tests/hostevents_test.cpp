// The events that the host raises from its own operations: application, library manager,
// selection manager and property manager.

#include "platform/draxon/tests/hostfixture.h"

#include "platform/draxon/document.h"

using namespace Draxon;

namespace {

class HostEventsTest : public CHostTest
{
protected:
    void TearDown() override
    {
        for (auto& [pSource, nCookie] : m_cookies)
            pSource->Unadvise(nCookie);
        CHostTest::TearDown();
    }
    void Listen(IConnectionPoints& source, const QUuid& iid, CRecordingSink& sink)
    {
        const std::uint32_t nCookie = source.Advise(iid, &sink);
        ASSERT_NE(nCookie, 0u);
        m_cookies.emplace_back(&source, nCookie);
    }
    std::vector<std::pair<IConnectionPoints*, std::uint32_t>> m_cookies;
};

} // namespace

TEST_F(HostEventsTest, ApplicationTellsOfNewOpenedAndClosingDocuments)
{
    CRecordingSink sink;
    Listen(App().Events(), kApplicationEventIid, sink);
    // Only its own interface connects.
    EXPECT_EQ(App().Events().Advise(kSelectMngEventIid, &sink), 0u);

    IDocument* pSheet = NewSheet();
    const QString sPath = TempPath("a.dxd");
    pSheet->SaveAs(sPath);
    pSheet->Close();
    IDocument* pOpened = App().OpenDocument(sPath);
    App().AddDocument(EDocKind::Specification);
    CApplication::Instance().CloseAllDocuments();

    ASSERT_EQ(sink.events.size(), 4u);
    EXPECT_EQ(sink.events[0].nDispId, 1);
    EXPECT_EQ(sink.events[0].args[0].value<IDocument*>(), pSheet);
    EXPECT_EQ(sink.events[0].args[1].toInt(), 1);
    EXPECT_EQ(sink.events[1].nDispId, 3);
    EXPECT_EQ(sink.events[1].args[0].value<IDocument*>(), pOpened);
    EXPECT_EQ(sink.events[2].nDispId, 1);
    EXPECT_EQ(sink.events[2].args[1].toInt(), 3);
    EXPECT_EQ(sink.events[3].nDispId, 6);
    EXPECT_EQ(sink.events[3].args[0].toInt(), 2);

    sink.bAnswer = false;
    EXPECT_FALSE(CApplication::Instance().AnnounceQuit());
    EXPECT_EQ(sink.events.back().nDispId, 7);
}

TEST_F(HostEventsTest, LibraryManagerAsksBeforeALibraryGoes)
{
    CRecordingSink sink;
    ILibraryManager& libraries = App().Libraries();
    Listen(libraries.Events(), kLibraryManagerEventIid, sink);
    ILibrary* pLibrary = libraries.AddLibrary("Проба", "/lib/libprobe.so", {}, nullptr);
    ASSERT_EQ(sink.events.size(), 1u);
    EXPECT_EQ(sink.events[0].nDispId, 2);
    EXPECT_EQ(sink.events[0].args[0].value<ILibrary*>(), pLibrary);

    // A refusal keeps the library; the listener sees the library's name and file.
    sink.bAnswer = false;
    QString sSeen;
    sink.onEvent = [&](const QVariantList& a) {
        sSeen = a[0].value<ILibrary*>()->Name() + '|' + a[0].value<ILibrary*>()->FileName();
    };
    EXPECT_FALSE(libraries.Remove("Проба"));
    EXPECT_EQ(sSeen, "Проба|/lib/libprobe.so");
    EXPECT_EQ(libraries.ItemByName("Проба"), pLibrary);
    ASSERT_EQ(sink.events.size(), 2u);
    EXPECT_EQ(sink.events[1].nDispId, 3);

    sink.bAnswer = true;
    EXPECT_TRUE(libraries.Remove("Проба"));
    EXPECT_EQ(libraries.ItemByName("Проба"), nullptr);
    ASSERT_EQ(sink.events.size(), 4u);
    EXPECT_EQ(sink.events[2].nDispId, 3);
    EXPECT_EQ(sink.events[3].nDispId, 4);
    EXPECT_EQ(sSeen, "Проба|/lib/libprobe.so"); // still answers while event 4 is heard
}

TEST_F(HostEventsTest, SelectionManagerTellsOfSelectionChanges)
{
    IDocument* pSheet = NewSheet();
    ASSERT_NE(pSheet->SelectionManager(), nullptr);
    EXPECT_EQ(App().AddDocument(EDocKind::Specification)->SelectionManager(), nullptr);
    CRecordingSink sink;
    Listen(*pSheet->SelectionManager(), kSelectMngEventIid, sink);
    IDrawingObject* pObject = pSheet->AddObject(Make(EObjType::Point, {{1, 1}}));
    pSheet->Select(pObject, true);
    pSheet->Select(pObject, true); // no change, no event
    pSheet->Select(pObject, false);
    pSheet->Select(pObject, true);
    pSheet->ClearSelection();
    pSheet->ClearSelection(); // already empty
    std::vector<std::int32_t> ids;
    for (const auto& e : sink.events)
        ids.push_back(e.nDispId);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 1, 3}));
    EXPECT_EQ(sink.events[0].args[0].toUInt(), pObject->Reference());
}

TEST_F(HostEventsTest, ToolBarSetOnlyInDrawings)
{
    IDocument* pSheet = NewSheet();
    EXPECT_TRUE(pSheet->ApplyToolBarSet("Набор"));
    EXPECT_EQ(pSheet->ToolBarSet(), "Набор");
    EXPECT_FALSE(App().AddDocument(EDocKind::Specification)->ApplyToolBarSet("Набор"));
}

TEST_F(HostEventsTest, PropertyManagerReplacesPagesByCaptionAndRaisesControlChanges)
{
    IPropertyManager* pManager = App().PropertyManager();
    ASSERT_NE(pManager, nullptr);
    CRecordingSink sink;
    Listen(*pManager, kPropertyManagerEventIid, sink);
    int nChanges = 0;
    pManager->SetObserver([&] { ++nChanges; });
    pManager->AddPage("Параметры")->AddControl(27)->SetId(61718);
    IPropertyPage* pPage = pManager->AddPage("Параметры"); // replaces the first
    EXPECT_EQ(pManager->PageCount(), 1);
    EXPECT_EQ(pPage->ControlCount(), 0);
    IPropertyControl* pControl = pPage->AddControl(27);
    pControl->SetId(61718);
    pControl->SetText(0, "Стиль");
    EXPECT_THROW(pControl->SetText(3, "x"), CVXError);
    EXPECT_GT(nChanges, 0);

    EXPECT_FALSE(pManager->ChangeControl(5, 1));
    EXPECT_TRUE(sink.events.empty());
    EXPECT_TRUE(pManager->ChangeControl(61718, QVariant::fromValue(3u)));
    EXPECT_EQ(pControl->Value().toUInt(), 3u);
    ASSERT_EQ(sink.events.size(), 1u);
    EXPECT_EQ(sink.events[0].nDispId, 2);
    EXPECT_EQ(sink.events[0].args[0].value<IPropertyControl*>(), pControl);
    pManager->SetObserver(nullptr);

    // Closing every document empties the panel.
    CApplication::Instance().CloseAllDocuments();
    EXPECT_EQ(pManager->PageCount(), 0);
}

namespace {

std::vector<std::int32_t> Ids(const CRecordingSink& sink)
{
    std::vector<std::int32_t> ids;
    for (const auto& e : sink.events)
        ids.push_back(e.nDispId);
    return ids;
}

} // namespace

TEST_F(HostEventsTest, CommandsAreAnnouncedAndAListenerMayStopThem)
{
    auto* pSheet = static_cast<CDocument*>(NewSheet());
    CRecordingSink sink;
    Listen(pSheet->DocumentEvents(), kDocumentEventIid, sink);
    IDrawingObject* pPoint = pSheet->AddObject(Make(EObjType::Point, {{1, 1}}));

    // Delete needs a selection; a command that cannot run is not announced.
    EXPECT_FALSE(App().RunHostCommand(kHostCommandDelete));
    EXPECT_TRUE(sink.events.empty());
    pSheet->Select(pPoint, true);
    sink.onEvent = [&](const QVariantList&) {
        if (sink.events.back().nDispId == 9)
            App().StopCommand();
    };
    EXPECT_FALSE(App().RunHostCommand(kHostCommandDelete));
    EXPECT_TRUE(pPoint->Exists());
    EXPECT_EQ(Ids(sink), (std::vector<std::int32_t>{9, 10}));
    EXPECT_EQ(sink.events[0].args[0].toInt(), kHostCommandDelete);

    sink.onEvent = nullptr;
    EXPECT_TRUE(App().RunHostCommand(kHostCommandDelete));
    EXPECT_FALSE(pPoint->Exists());
    // A save without a file is not offered; one with a file is announced.
    EXPECT_FALSE(App().IsCommandEnabled(kHostCommandSave));
    pSheet->SaveAs(TempPath("s.dxd"));
    pSheet->SetModified(true);
    EXPECT_TRUE(App().RunHostCommand(kHostCommandSave));
    EXPECT_FALSE(pSheet->IsModified());
    EXPECT_EQ(Ids(sink), (std::vector<std::int32_t>{9, 10, 9, 10, 9, 10}));
}

TEST_F(HostEventsTest, ClosingAsksFirstAndTellsOfTheCloseWithoutAnEndOfCommand)
{
    auto* pSheet = static_cast<CDocument*>(NewSheet());
    CRecordingSink sink;
    Listen(pSheet->DocumentEvents(), kDocumentEventIid, sink);
    sink.onEvent = [&](const QVariantList&) { sink.bAnswer = sink.events.back().nDispId != 1; };
    EXPECT_FALSE(App().RunHostCommand(kHostCommandClose));
    EXPECT_TRUE(pSheet->IsOpen());
    EXPECT_EQ(Ids(sink), (std::vector<std::int32_t>{9, 1, 10}));

    sink.onEvent = nullptr;
    sink.bAnswer = true;
    EXPECT_TRUE(App().RunHostCommand(kHostCommandClose));
    EXPECT_FALSE(pSheet->IsOpen());
    // The closed document ends the command without its end event.
    EXPECT_EQ(Ids(sink), (std::vector<std::int32_t>{9, 1, 10, 9, 1, 2}));
}

TEST_F(HostEventsTest, DeletingAsksTheObjectListenersPerObject)
{
    auto* pSheet = static_cast<CDocument*>(NewSheet());
    EXPECT_EQ(App().AddDocument(EDocKind::Specification)->ObjectEvents(0), nullptr);
    pSheet->Activate();
    EXPECT_EQ(pSheet->ObjectEvents(999), nullptr);
    CRecordingSink all;
    CRecordingSink texts;
    Listen(*pSheet->ObjectEvents(0), kObject2DEventIid, all);
    Listen(*pSheet->ObjectEvents(std::int32_t(EObjType::Text)), kObject2DEventIid, texts);
    IDrawingObject* pPoint = pSheet->AddObject(Make(EObjType::Point, {{1, 1}}));
    IDrawingObject* pText = pSheet->AddObject(Make(EObjType::Text, {{5, 5}}, 0, "Т", 3.5));
    EXPECT_TRUE(all.events.empty()); // what a library adds is not told
    pSheet->Select(pPoint, true);
    pSheet->Select(pText, true);
    texts.bAnswer = false; // keeps the text
    EXPECT_EQ(pSheet->DeleteSelected(), 1u);
    EXPECT_FALSE(pPoint->Exists());
    EXPECT_TRUE(pText->Exists());
    EXPECT_FALSE(pSheet->IsSelected(pText->Reference())) << "a refused object leaves the operation";
    // Every object is asked before the first goes.
    EXPECT_EQ(Ids(all), (std::vector<std::int32_t>{16, 2, 2, 3, 18, 17}));
    EXPECT_EQ(all.events[1].args[0].toUInt(), pPoint->Reference());
    EXPECT_EQ(all.events[2].args[0].toUInt(), pText->Reference());
    EXPECT_EQ(all.events[3].args[0].toUInt(), pPoint->Reference());
    EXPECT_EQ(Ids(texts), (std::vector<std::int32_t>{2}));

    // The selection keeps the order of selecting.
    IDrawingObject* pLater = pSheet->AddObject(Make(EObjType::Point, {{2, 2}}));
    pSheet->ClearSelection();
    pSheet->Select(pLater, true);
    pSheet->Select(pText, true);
    EXPECT_EQ(pSheet->Selection(), (std::vector<IDrawingObject*>{pLater, pText}));
}

TEST_F(HostEventsTest, LayoutAndStampEditsTellTheirListenersAndTheFrame)
{
    auto* pSheet = static_cast<CDocument*>(NewSheet());
    ASSERT_NE(pSheet->FrameEvents(0), nullptr);
    EXPECT_EQ(pSheet->FrameEvents(1), nullptr);
    CRecordingSink layout;
    CRecordingSink frame;
    CRecordingSink stamp;
    Listen(*pSheet->LayoutSheetEvents(), kLayoutSheetsEventIid, layout);
    Listen(*pSheet->FrameEvents(0), kDocumentFrameEventIid, frame);
    Listen(*pSheet->StampEvents(), kStampEventIid, stamp);

    CSheetFormat a3;
    a3.nFormat = 3;
    EXPECT_EQ(pSheet->InsertLayoutSheet(a3), 1);
    pSheet->ChangeLayoutFormat(0, a3);
    pSheet->ChangeNumbering(CNumbering{false, 1});
    EXPECT_EQ(Ids(layout), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(layout.events[0].args[0].toInt(), 1);
    EXPECT_EQ(layout.events[2].args[0].toInt(), -1);
    EXPECT_EQ(Ids(frame), (std::vector<std::int32_t>{8, 8, 8}));
    EXPECT_EQ(frame.events[0].args[0].value<IDocument*>(), pSheet);

    // Two A3 sheets side by side, lower-left and upper-right corners.
    std::array<double, 6> corners{};
    ASSERT_TRUE(pSheet->LayoutSheetExtent(1, corners));
    EXPECT_EQ(corners, (std::array<double, 6>{420, 0, 0, 840, 297, 0}));
    EXPECT_FALSE(pSheet->LayoutSheetExtent(2, corners));

    pSheet->EditStampCell(2, "Схема");
    pSheet->EditStampCell(2, "Схема");
    ASSERT_EQ(Ids(stamp), (std::vector<std::int32_t>{2, 2}));
    EXPECT_TRUE(stamp.events[0].args[0].toBool());
    EXPECT_FALSE(stamp.events[1].args[0].toBool()); // nothing changed
    EXPECT_EQ(pSheet->StampCell(2), "Схема");
}
