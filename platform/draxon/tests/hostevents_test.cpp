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
