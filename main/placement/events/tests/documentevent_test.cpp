// The document, frame, object, layout-sheet and stamp sinks on project sheets open in the real
// host, driven by the host's own commands and edits.

#include "main/placement/events/applicationevent.h"
#include "main/placement/events/documentevent.h"
#include "main/placement/events/layoutevents.h"
#include "main/placement/events/object2devent.h"

#include "main/entry/host/autosavelock.h"
#include "main/entry/host/librarycopy.h"
#include "main/entry/host/storagemng.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/project/projectmanagerstate.h"
#include "main/project/sheetwork.h"
#include "main/project/tests/sheetfixture.h"
#include "main/project/undorecorder.h"
#include "main/projmanager/managermessages.h"
#include "platform/draxon/application.h"
#include "platform/win/namedevent.h"

#include <QCoreApplication>
#include <QObject>

namespace {

constexpr std::int32_t kCopy = 57634;
constexpr std::int32_t kPaste = 57637;

class DocumentSinksTest : public CProjectFileTest
{
protected:
    void SetUp() override
    {
        CProjectFileTest::SetUp();
        ResetTestHost();
        m_hManager = VXWin::CreateWindowHandle(&m_manager, Recorder(m_toManager));
        m_hMain = VXWin::CreateWindowHandle(&m_main, Recorder(m_toMain));
        Draxon::CApplication::Instance().SetMainWindow(m_hMain);
        CProjectContainer::Instance().SetProjectManagerHooks([this] { return m_hManager; },
                                                             nullptr);
        m_pProject = CProjectContainer::Instance().AddProject();
        ASSERT_TRUE(m_pProject->GetProjectFile().CreateNew("Стенд"));
        m_pSheet = OpenNewSheet(*m_pProject, 0);
        ASSERT_NE(m_pSheet, nullptr);
        m_pDoc = static_cast<Draxon::CDocument*>(m_pSheet->GetHostDocument());
        m_nLocks = AutoSaveLock::Count();
    }
    void TearDown() override
    {
        DetachAllEventSinks();
        Draxon::CApplication::Instance().CloseAllDocuments();
        Draxon::CApplication::Instance().SetMainWindow(0);
        CProjectContainer& container = CProjectContainer::Instance();
        container.SetActiveSheet(nullptr);
        container.SetProjectManagerHooks(nullptr, nullptr);
        while (!container.GetProjects().empty())
            container.RemoveProject(container.GetProjects().front()->GetProjectNumber());
        VXWin::DestroyWindowHandle(m_hManager);
        VXWin::DestroyWindowHandle(m_hMain);
        LibraryCopyFlag() = false;
        CUndoRecorder::Instance().SetPendingChange(false);
        CProjectManagerState::Instance() = CProjectManagerState();
        CProjectFileTest::TearDown();
    }
    static VXWin::FnWindowProc Recorder(std::vector<VXWin::SMessage>& into)
    {
        return [&into](const VXWin::SMessage& msg, const VXWin::FnPrevious&) {
            into.push_back(msg);
            return std::int64_t(1);
        };
    }
    // Delivers what was posted.
    static void Deliver() { QCoreApplication::sendPostedEvents(); }
    static Draxon::CApplication& App() { return Draxon::CApplication::Instance(); }

    QObject m_manager;
    QObject m_main;
    VXWin::HWnd m_hManager = 0;
    VXWin::HWnd m_hMain = 0;
    std::vector<VXWin::SMessage> m_toManager;
    std::vector<VXWin::SMessage> m_toMain;
    CProject* m_pProject = nullptr;
    CGraphSheet* m_pSheet = nullptr;
    Draxon::CDocument* m_pDoc = nullptr;
    std::int32_t m_nLocks = 0;
};

} // namespace

TEST_F(DocumentSinksTest, AProjectDocumentOpenedGetsEverySinkAndLosesThemWhenItCloses)
{
    ASSERT_EQ(AdviseApplicationEvent(), 1);
    CProjectManagerState::Instance().m_bExists = true;
    CProjectManagerState::Instance().MarkAttachPending();
    Draxon::IDocument* pOpened = App().AddDocument(Draxon::EDocKind::Sheet);
    for (const QUuid& iid :
         {Draxon::kDocumentEventIid, Draxon::kDocumentFrameEventIid, Draxon::kStampEventIid,
          Draxon::kLayoutSheetsEventIid, Draxon::kSelectMngEventIid})
        EXPECT_TRUE(FindEventSink(iid, pOpened, -1)) << iid.toString().toStdString();
    EXPECT_TRUE(FindEventSink(Draxon::kObject2DEventIid, pOpened, 0));
    EXPECT_FALSE(AdviseObject2DEvent(pOpened, 0)); // there is one
    EXPECT_TRUE(AdviseStampEvent(pOpened->StampEvents(), pOpened));
    EXPECT_EQ(EventSinks().size(), 7u);

    pOpened->Close();
    EXPECT_EQ(EventSinks().size(), 1u); // the application's stays
}

TEST_F(DocumentSinksTest, ThreeLayoutEventsPostSixMessagesNamingTheActiveSheet)
{
    ASSERT_TRUE(AdviseLayoutSheetsEvent(m_pDoc->LayoutSheetEvents(), m_pDoc));
    ASSERT_TRUE(AdviseStampEvent(m_pDoc->StampEvents(), m_pDoc));
    Draxon::CSheetFormat a3;
    a3.nFormat = 3;
    m_pDoc->InsertLayoutSheet(a3);
    m_pDoc->ChangeLayoutFormat(0, a3);
    m_pDoc->ChangeNumbering(Draxon::CNumbering{false, 1});
    Deliver();
    ASSERT_EQ(m_toManager.size(), 6u);
    for (std::size_t i = 0; i < m_toManager.size(); ++i) {
        EXPECT_EQ(m_toManager[i].nMessage,
                  PMMessages::Number(i % 2 == 0 ? PMMessages::kUpdateSheetFormats
                                                : PMMessages::kUpdateGraphSheet));
        EXPECT_EQ(TakeSheetWork(m_toManager[i].wParam), m_pSheet);
    }

    // A stamp edit that changes nothing posts nothing.
    m_toManager.clear();
    m_pDoc->EditStampCell(2, "Схема");
    m_pDoc->EditStampCell(2, "Схема");
    Deliver();
    EXPECT_EQ(m_toManager.size(), 2u);

    // The library's own layout change tells nobody.
    m_toManager.clear();
    m_pSheet->AddLayoutSheet();
    Deliver();
    EXPECT_TRUE(m_toManager.empty());
}

TEST_F(DocumentSinksTest, EveryProjectDocumentClosesThroughTheProjectManager)
{
    // Another sheet of the project, open but not the active one.
    CSheetBase* pActive = m_pSheet;
    CGraphSheet* pOther = OpenNewSheet(*m_pProject, 0);
    ASSERT_NE(pOther, nullptr);
    CProjectContainer::Instance().SetActiveSheet(pActive);
    Draxon::IDocument* pStranger = App().AddDocument(Draxon::EDocKind::Sheet);
    for (Draxon::IDocument* pDoc :
         {pActive->GetHostDocument(), pOther->GetHostDocument(), pStranger})
        ASSERT_TRUE(AdviseDocumentEvents(pDoc));

    // A document of no project closes at once.
    pStranger->Activate();
    EXPECT_TRUE(App().RunHostCommand(Draxon::kHostCommandClose));
    EXPECT_FALSE(pStranger->IsOpen());

    for (CSheetBase* pSheet : {pActive, static_cast<CSheetBase*>(pOther)}) {
        pSheet->GetHostDocument()->Activate();
        EXPECT_FALSE(App().RunHostCommand(Draxon::kHostCommandClose));
        EXPECT_TRUE(pSheet->GetHostDocument()->IsOpen());
    }
    Deliver();
    std::vector<std::uint64_t> closes;
    for (const VXWin::SMessage& msg : m_toMain)
        if (msg.nMessage == VXWin::RegisterWindowMessage("WM_VX_BEGINCLOSEDOCUMENT"))
            closes.push_back(msg.wParam);
    ASSERT_EQ(closes.size(), 2u);
    EXPECT_EQ(closes[0], 0u); // the active sheet's
    EXPECT_EQ(TakeSheetWork(closes[1]), pOther);
    EXPECT_EQ(AutoSaveLock::Count(), m_nLocks);

    // Without a window to close it through, the host closes it.
    App().SetMainWindow(0);
    EXPECT_TRUE(App().RunHostCommand(Draxon::kHostCommandClose));
    EXPECT_FALSE(pOther->GetHostDocument()->IsOpen());
}

TEST_F(DocumentSinksTest, HostCommandsRunUnderTheAutosaveLockGivenBackWithoutAnEnd)
{
    ASSERT_TRUE(AdviseDocumentEvents(m_pDoc));
    BaseEvent* pSink = EventSinks().back();
    ASSERT_EQ(pSink->EventIid(), Draxon::kDocumentEventIid);
    pSink->Invoke(9, {Draxon::kHostCommandDelete});
    EXPECT_EQ(AutoSaveLock::Count(), m_nLocks + 1);
    // The end of the first never came: the next start takes its place.
    pSink->Invoke(9, {Draxon::kHostCommandDelete});
    EXPECT_EQ(AutoSaveLock::Count(), m_nLocks + 1);
    pSink->Invoke(10, {Draxon::kHostCommandDelete});
    EXPECT_EQ(AutoSaveLock::Count(), m_nLocks);

    // A command that closes its document ends with the close.
    Draxon::IDocument* pStranger = App().AddDocument(Draxon::EDocKind::Sheet);
    ASSERT_TRUE(AdviseDocumentEvents(pStranger));
    EXPECT_TRUE(App().RunHostCommand(Draxon::kHostCommandClose));
    EXPECT_FALSE(pStranger->IsOpen());
    EXPECT_EQ(AutoSaveLock::Count(), m_nLocks);
    EXPECT_FALSE(FindEventSink(QUuid(), pStranger, -1));
}

TEST_F(DocumentSinksTest, CommandsRefusedOnLibraryObjectsAndCopyPasteTakenOver)
{
    ASSERT_TRUE(AdviseDocumentEvents(m_pDoc));
    BaseEvent* pSink = EventSinks().back();
    Draxon::IDrawingObject* pPlain = m_pDoc->AddObject(TestPointObject());
    Draxon::IDrawingObject* pLibrary = m_pDoc->AddObject(TestPointObject());
    SetLibraryAttribute(pLibrary->Reference(), 1, 0, 42, false);

    // Not in project documents, even with nothing selected; plain objects only.
    struct SCase
    {
        std::int32_t nCommand;
        Draxon::IDrawingObject* pSelected;
        int nBoxes;
    };
    for (const SCase& c :
         {SCase{10132, nullptr, 1}, SCase{10141, nullptr, 1}, SCase{10125, pPlain, 0},
          SCase{10125, pLibrary, 1}, SCase{57635, pLibrary, 1}}) {
        VXWin::CMessageBoxService::Clear();
        m_pDoc->ClearSelection();
        if (c.pSelected)
            m_pDoc->Select(c.pSelected, true);
        EXPECT_TRUE(pSink->Invoke(9, {c.nCommand}));
        EXPECT_EQ(int(VXWin::CMessageBoxService::Shown().size()), c.nBoxes) << c.nCommand;
        pSink->Invoke(10, {c.nCommand});
    }

    // A copy of plain objects stays the host's, and so does the paste after it.
    LibraryCopyFlag() = true;
    m_pDoc->ClearSelection();
    m_pDoc->Select(pPlain, true);
    pSink->Invoke(9, {kCopy});
    EXPECT_FALSE(LibraryCopyFlag());
    pSink->Invoke(9, {kPaste});
    // A library object's copy goes to the project manager; the paste after it as well, unless
    // another paste holds the guard.
    m_pDoc->Select(pLibrary, true);
    pSink->Invoke(9, {kCopy});
    LibraryCopyFlag() = true; // as the library's copy leaves it
    auto pHeld = VXWin::CNamedEvent::Create("VXBusyPasteEvent", true, true);
    ASSERT_NE(pHeld, nullptr);
    pHeld->Reset();
    EXPECT_TRUE(pSink->Invoke(9, {kPaste}));
    pHeld->Set();
    pSink->Invoke(9, {kPaste});
    pSink->Invoke(10, {kPaste});
    Deliver();
    ASSERT_EQ(m_toManager.size(), 2u);
    EXPECT_EQ(m_toManager[0].nMessage, PMMessages::Number(PMMessages::kCopy));
    EXPECT_EQ(m_toManager[1].nMessage, PMMessages::Number(PMMessages::kPaste));
    EXPECT_EQ(AutoSaveLock::Count(), m_nLocks);
}

TEST_F(DocumentSinksTest, HostDeletionDropsStoredDataButALibraryChangeRaisesNoEvent)
{
    ASSERT_TRUE(AdviseObject2DEvent(m_pDoc, 0));
    auto addLibraryObject = [this](std::int32_t nKind, std::uint32_t nID) {
        Draxon::CObjectData macro;
        macro.eType = Draxon::EObjType::Macro;
        macro.points = {{0, 0}};
        Draxon::IDrawingObject* pMacro = m_pDoc->AddObject(macro);
        m_pDoc->AddObject(TestPointObject(), pMacro);
        SetLibraryAttribute(pMacro->Reference(), nKind, 0, nID, true);
        return pMacro;
    };
    Draxon::IDrawingObject* pByHost = addLibraryObject(1, 7);
    Draxon::IDrawingObject* pByLibrary = addLibraryObject(1, 8);
    CStorageMng& index = m_pSheet->GetStorage();
    ASSERT_EQ(index.FindObject(1, 0, 7), pByHost->Reference());

    // The library deletes its own drawing: nothing is heard, the index entry stays.
    pByLibrary->Delete();
    EXPECT_TRUE(index.RemoveEntry(1, 0, 8));
    EXPECT_FALSE(CUndoRecorder::Instance().IsPendingChange());

    // The host's deletion takes the entry with the object.
    m_pDoc->Select(pByHost, true);
    EXPECT_EQ(m_pDoc->DeleteSelected(), 1u);
    EXPECT_FALSE(pByHost->Exists());
    EXPECT_FALSE(index.RemoveEntry(1, 0, 7));
    EXPECT_TRUE(CUndoRecorder::Instance().IsPendingChange());
    EXPECT_EQ(AutoSaveLock::Count(), m_nLocks);

    // The symbol-design object is never deleted by the host; it leaves the selection.
    Draxon::IDrawingObject* pDesign = m_pDoc->AddObject(TestPointObject());
    SetLibraryAttribute(pDesign->Reference(), 6, 0, 3, false);
    m_pDoc->Select(pDesign, true);
    EXPECT_EQ(m_pDoc->DeleteSelected(), 0u);
    EXPECT_TRUE(pDesign->Exists());
    EXPECT_TRUE(m_pDoc->Selection().empty());

    // Host changes of library objects, also inside a macro object, are refused with a message.
    BaseEvent* pSink = EventSinks().back();
    ASSERT_EQ(pSink->EventIid(), Draxon::kObject2DEventIid);
    Draxon::CObjectData group;
    group.eType = Draxon::EObjType::Group;
    group.points = {{0, 0}};
    Draxon::IDrawingObject* pGroup = m_pDoc->AddObject(group);
    Draxon::IDrawingObject* pInner = m_pDoc->AddObject(TestPointObject(), pGroup);
    EXPECT_TRUE(pSink->Invoke(20, {pGroup->Reference()}));
    SetLibraryAttribute(pInner->Reference(), 1, 0, 9, false);
    VXWin::CMessageBoxService::Clear();
    EXPECT_FALSE(pSink->Invoke(20, {pGroup->Reference()}));
    ASSERT_EQ(VXWin::CMessageBoxService::Shown().size(), 1u);
    EXPECT_EQ(VXWin::CMessageBoxService::Shown()[0].sText,
              "Команда может быть применена только к объектам Draxon-График.");
}

TEST_F(DocumentSinksTest, LaidOutSheetsAreRecordedForTheEventFormats)
{
    ASSERT_TRUE(AdviseDocumentEvents(m_pDoc));
    Draxon::CSheetFormat a4;
    a4.nFormat = 4;
    m_pDoc->ChangeLayoutFormat(0, a4);
    m_pDoc->InsertLayoutSheet(a4);
    ASSERT_EQ(EventSheetRectangles().size(), 2u);
    const QSizeF size = Draxon::FormatPaperSize(a4);
    EXPECT_EQ(EventSheetRectangles()[1],
              (CFormatRect{size.width(), size.height(), 2 * size.width(), 0}));
    ASSERT_TRUE(m_pSheet->AdoptEventFormats());
    EXPECT_EQ(m_pSheet->GetFormats(), EventSheetRectangles());

    // A frame event for no document records nothing.
    BaseEvent* pFrame = EventSinks().front();
    ASSERT_EQ(pFrame->EventIid(), Draxon::kDocumentFrameEventIid);
    EXPECT_TRUE(pFrame->Invoke(8, {QVariant::fromValue<Draxon::IDocument*>(nullptr)}));
    EXPECT_EQ(EventSheetRectangles().size(), 2u);
    EXPECT_FALSE(pFrame->Invoke(3, {1, 2, 0, 0}));
    EXPECT_TRUE(pFrame->Invoke(3, {2, 1, 0, 0}));
}

TEST_F(DocumentSinksTest, ACopyOrMoveTakesLinesAfterTheOtherObjectsAndBusesLast)
{
    ASSERT_TRUE(AdviseObject2DEvent(m_pDoc, 0));
    BaseEvent* pSink = EventSinks().back();
    CLContainer& lines = m_pProject->GetLContainer();
    CLineBase* pBus = lines.CreateLine(CLineBase::kBus, 201, m_pSheet, {10, 10}, {50, 10});
    CLineBase* pLine = lines.CreateLine(CLineBase::kSimple, 202, m_pSheet, {10, 30}, {50, 30});
    ASSERT_TRUE(pBus && pLine);
    Draxon::IDrawingObject* pBusHost = m_pDoc->Object(pBus->Draw(m_pDoc, true));
    Draxon::IDrawingObject* pLineHost = m_pDoc->Object(pLine->Draw(m_pDoc, true));
    Draxon::IDrawingObject* pPlain = m_pDoc->AddObject(TestPointObject());
    ASSERT_TRUE(pBusHost && pLineHost);
    for (Draxon::IDrawingObject* pObject : {pBusHost, pPlain, pLineHost})
        m_pDoc->Select(pObject, true);

    EXPECT_TRUE(pSink->Invoke(4, {pBusHost->Reference()}));
    std::vector<std::uint32_t> order;
    for (const Draxon::IDrawingObject* pObject : m_pDoc->Selection())
        order.push_back(pObject->Reference());
    EXPECT_EQ(order, (std::vector<std::uint32_t>{pPlain->Reference(), pLineHost->Reference(),
                                                 pBusHost->Reference()}));
    EXPECT_EQ(App().State(8), 1);
}
