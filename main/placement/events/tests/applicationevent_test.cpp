// The application, library-manager and selection-manager sinks against the real host.

#include "main/placement/events/applicationevent.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/hostlibraryinfo.h"
#include "main/entry/host/tests/hosttesting.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectmanagerstate.h"
#include "platform/draxon/application.h"
#include "platform/win/messagebox.h"

#include <gtest/gtest.h>

namespace {

const QString kUnloadText = QStringLiteral(
    "Нельзя выгрузить библиотеку!\nСначала закройте проекты и диалог менеджера проектов.");

class HostSinksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHost();
        VXWin::CMessageBoxService::Clear();
        CProjectManagerState::Instance() = CProjectManagerState();
    }
    void TearDown() override
    {
        DetachAllEventSinks();
        g_pHostApplicationObject = nullptr;
        CProjectManagerState::Instance() = CProjectManagerState();
        CProjectContainer::Instance().SetProjectManagerHooks(nullptr, nullptr);
        Host().CloseAllDocuments();
    }
    static Draxon::CApplication& Host() { return Draxon::CApplication::Instance(); }
    static int Boxes(const QString& sText)
    {
        int n = 0;
        for (const auto& box : VXWin::CMessageBoxService::Shown())
            n += box.sText == sText;
        return n;
    }
    // The project manager is open and a sheet is about to open its document.
    static void SheetOpening()
    {
        CProjectManagerState::Instance().m_bExists = true;
        CProjectManagerState::Instance().MarkAttachPending();
    }
};

} // namespace

TEST_F(HostSinksTest, MatchingByInterfaceOwnerAndKind)
{
    Draxon::IDocument* pFirst = Host().AddDocument(Draxon::EDocKind::Sheet);
    Draxon::IDocument* pSecond = Host().AddDocument(Draxon::EDocKind::Sheet);
    ASSERT_EQ(AdviseApplicationEvent(), 1);
    ASSERT_EQ(AdviseSelectMngEvent(pFirst, 1), 1);
    ASSERT_EQ(AdviseSelectMngEvent(pSecond, -1), 1); // the active document's type
    EXPECT_EQ(AdviseSelectMngEvent(pSecond, 1), 0);  // there is one already
    EXPECT_EQ(AdviseApplicationEvent(), 1);          // found, not made again
    // Each selection sink comes with its document's document and frame sinks.
    EXPECT_EQ(EventSinks().size(), 7u);

    struct SCase
    {
        QUuid iid;
        const Draxon::IHostObject* pOwner;
        bool bFound;
    };
    for (const SCase& c :
         {SCase{QUuid(), nullptr, true}, SCase{Draxon::kApplicationEventIid, nullptr, true},
          SCase{Draxon::kApplicationEventIid, pFirst, false},
          SCase{Draxon::kSelectMngEventIid, pSecond, true},
          SCase{Draxon::kLibraryManagerEventIid, nullptr, false}})
        EXPECT_EQ(FindEventSink(c.iid, c.pOwner, -1), c.bFound) << c.iid.toString().toStdString();
    EXPECT_FALSE(FindEventSink(QUuid(), nullptr, 4)); // no sink of kind 4

    DetachEventSinks(Draxon::kSelectMngEventIid, pFirst, -1);
    EXPECT_FALSE(FindEventSink(Draxon::kSelectMngEventIid, pFirst, -1));
    EXPECT_TRUE(FindEventSink(Draxon::kSelectMngEventIid, pSecond, -1));
    DetachEventSinks(QUuid(), nullptr, -1);
    EXPECT_TRUE(EventSinks().empty());
}

TEST_F(HostSinksTest, SelectionSinkOnlyOnDrawingsThatHaveASelectionManager)
{
    Draxon::IDocument* pTable = Host().AddDocument(Draxon::EDocKind::Specification);
    EXPECT_EQ(AdviseSelectMngEvent(nullptr, 1), 0);
    EXPECT_EQ(AdviseSelectMngEvent(pTable, 3), 0);
    EXPECT_EQ(AdviseSelectMngEvent(pTable, -1), 0);
    EXPECT_EQ(AdviseSelectMngEvent(pTable, 1), 0); // no selection manager: nothing is left
    EXPECT_TRUE(EventSinks().empty());

    // A sink hears selections and answers TRUE; an event without a row changes nothing.
    Draxon::IDocument* pSheet = Host().AddDocument(Draxon::EDocKind::Sheet);
    ASSERT_EQ(AdviseSelectMngEvent(pSheet, 1), 1);
    Draxon::IDrawingObject* pObject = pSheet->AddObject(TestPointObject());
    pSheet->Select(pObject, true);
    pSheet->ClearSelection();
    EXPECT_TRUE(EventSinks().front()->Invoke(2, {1}));
}

TEST_F(HostSinksTest, OnlyTheFirstDocumentOpenedAfterASheetOpeningIsAttached)
{
    ASSERT_EQ(AdviseApplicationEvent(), 1);
    // Without a pending sheet opening nothing is attached.
    Host().AddDocument(Draxon::EDocKind::Sheet);
    EXPECT_EQ(EventSinks().size(), 1u);

    SheetOpening();
    Draxon::IDocument* pFirst = Host().AddDocument(Draxon::EDocKind::Sheet);
    Draxon::IDocument* pSecond = Host().AddDocument(Draxon::EDocKind::Sheet);
    EXPECT_TRUE(FindEventSink(Draxon::kSelectMngEventIid, pFirst, -1));
    EXPECT_FALSE(FindEventSink(Draxon::kSelectMngEventIid, pSecond, -1));
    EXPECT_EQ(pSecond->ToolBarSet(), QString());
    EXPECT_FALSE(CProjectManagerState::Instance().m_bAttachPending);

    // While documents are exported (hidden mode) the flag is not set at all.
    CProjectManagerState::Instance().m_nHiddenMode = 1;
    CProjectManagerState::Instance().MarkAttachPending();
    Draxon::IDocument* pExported = Host().AddDocument(Draxon::EDocKind::Sheet);
    EXPECT_FALSE(FindEventSink(Draxon::kSelectMngEventIid, pExported, -1));

    // A table document is attached without drawing sinks.
    CProjectManagerState::Instance().m_nHiddenMode = 0;
    CProjectManagerState::Instance().MarkAttachPending();
    Host().AddDocument(Draxon::EDocKind::Specification);
    EXPECT_FALSE(CProjectManagerState::Instance().m_bAttachPending);
    // The application's, six of the drawing and the table document's document and frame sinks.
    EXPECT_EQ(EventSinks().size(), 9u);
}

TEST_F(HostSinksTest, AttachedDrawingGetsTheToolbarSet)
{
    ASSERT_EQ(AdviseApplicationEvent(), 1);
    SheetOpening();
    Draxon::IDocument* pSheet = Host().AddDocument(Draxon::EDocKind::Sheet);
    EXPECT_EQ(pSheet->ToolBarSet(), "Voltrix_ToolBarSet");
}

TEST_F(HostSinksTest, TheHandedOverApplicationIsTheSourceWhenThereIsOne)
{
    g_pHostApplicationObject = &Host();
    ASSERT_EQ(AdviseApplicationEvent(), 1);
    SheetOpening();
    Draxon::IDocument* pSheet = Host().AddDocument(Draxon::EDocKind::Sheet);
    EXPECT_TRUE(FindEventSink(Draxon::kSelectMngEventIid, pSheet, -1));
}

TEST_F(HostSinksTest, ThisLibraryCannotBeUnloadedWhileTheProjectManagerIsOpen)
{
    CHostLibraryInfo::SetLibraryPath(QStringLiteral("/opt/vx/libVX.so"));
    Draxon::ILibraryManager& libraries = Host().Libraries();
    libraries.Remove("Voltrix");
    libraries.Remove("Другая");
    libraries.AddLibrary("Voltrix", "/opt/vx/libVX.so", {}, nullptr);
    libraries.AddLibrary("Другая", "/opt/other/libOther.so", {}, nullptr);
    ASSERT_EQ(AdviseLibraryManagerEvent(&libraries), 1);
    EXPECT_EQ(AdviseLibraryManagerEvent(&libraries), 1);
    EXPECT_EQ(EventSinks().size(), 1u);

    CProjectContainer::Instance().SetProjectManagerHooks([] { return std::uint64_t(77); }, {});
    EXPECT_TRUE(libraries.Remove("Другая"));
    EXPECT_FALSE(libraries.Remove("Voltrix"));
    EXPECT_NE(libraries.ItemByName("Voltrix"), nullptr);
    EXPECT_EQ(Boxes(kUnloadText), 1);
    EXPECT_EQ(VXWin::CMessageBoxService::Shown().back().sCaption, "Предупреждение");

    CProjectContainer::Instance().SetProjectManagerHooks(nullptr, nullptr);
    EXPECT_TRUE(libraries.Remove("Voltrix"));
    EXPECT_EQ(Boxes(kUnloadText), 1);
}

TEST_F(HostSinksTest, AFailedConnectionLeavesNoSink)
{
    EXPECT_EQ(AdviseLibraryManagerEvent(nullptr), 0);
    EXPECT_FALSE(FindEventSink(Draxon::kLibraryManagerEventIid, nullptr, -1));
    EXPECT_TRUE(EventSinks().empty());
}
