// Connection tables at the clamps of a connection-diagram symbol on a project sheet open in the
// real host: offered after a group line by the line command, and asked for by the host-window
// message. The host's main window records what reaches it.

#include "main/entry/host/libraryattributes.h"
#include "main/entry/librarymessages.h"
#include "main/entry/pendingwork.h"
#include "main/entry/placementcommands.h"
#include "main/entry/subclassdraxonwindow.h"
#include "main/entry/tablepointoffer.h"
#include "main/entry/tests/commandfixture.h"
#include "main/items/ugoe4container.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/linebase.h"
#include "main/lines/mctablepoint.h"
#include "main/lines/pcontainer.h"
#include "main/lines/tablepointrequest.h"
#include "main/nets/conpoint.h"
#include "main/placement/events/baseevent.h"
#include "main/symbols/tests/connectionsymbolfixture.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

const QString kTablePrompt = QStringLiteral("Укажите точку вставки таблицы подключений");
constexpr std::uint32_t kLeftButtonDown = 0x0201;
constexpr std::uint32_t kLeftButtonUp = 0x0202;

// The symbol of A1 with clamp 1 at (50, 50) and clamp 2 at (60, 50) on a connection diagram.
class TablePointOffer : public CProjectCommandTest
{
protected:
    void SetUp() override
    {
        CProjectFileTest::SetUp();
        CloseHostDocuments();
        // The library's first call, long past in a session, would clean the new sheet's
        // attributes up.
        g_bFirstCall = false;
        ASSERT_TRUE(RegisterLibraryMessages());
        m_hMain = VXWin::CreateWindowHandle(
            &m_mainWindow, [this](const VXWin::SMessage& msg, const VXWin::FnPrevious&) {
                m_reachedHost.push_back(msg.nMessage);
                return std::int64_t(0);
            });
        Host().SetMainWindow(m_hMain);
        DestroyMainWindowSubclass();
        ASSERT_TRUE(AttachMainWindowSubclass(GetMainWindowSubclass()));

        m_pProject = CProjectContainer::Instance().AddProject();
        ASSERT_TRUE(m_pProject->GetProjectFile().CreateNew("Стенд"));
        m_pSheet = OpenSheet(m_pProject, 1);
        ASSERT_NE(m_pSheet, nullptr);
        m_pDoc = m_pSheet->GetHostDocument();
        CUGOE3Description description;
        BuildConnectionDescription(description);
        m_pProject->GetUE4DContainer().Add(description)->AddUse();
        CApparatus& apparatus = AddTestApparatus(*m_pProject, 1, QStringLiteral("A1"));
        CAppDescription* pDescription = apparatus.GetDescription();
        const CPartDescription& part = pDescription->GetParts().front();
        CUGOInAppDescription& image = pDescription->AddImage(2);
        image.SetID(QUuid::createUuid());
        image.m_symbol = kConnectionSymbolGuid;
        image.m_ClampReferences = {{1, "1", part.GetClampGUID("1")},
                                   {2, "2", part.GetClampGUID("2")}};
        CUGOE4Container& symbols = m_pProject->GetUGOE4Container();
        m_pSymbol = symbols.Add(CUGOE4(m_pProject->GetNewID(CUGOE4Container::kIDKind), m_pSheet,
                                       CDPoint(50, 50), &symbols));
        m_pSymbol->SetDescription(m_pProject->GetUE4DContainer().Find(kConnectionSymbolGuid));
        m_pSymbol->SetApparatus(&apparatus);
        m_pSymbol->Draw(m_pDoc, true);
    }
    void TearDown() override
    {
        DetachAllEventSinks();
        DetachMainWindowSubclass(GetMainWindowSubclass());
        DestroyMainWindowSubclass();
        Host().SetMainWindow(0);
        VXWin::DestroyWindowHandle(m_hMain);
        CProjectCommandTest::TearDown();
    }
    static Draxon::CApplication& Host() { return Draxon::CApplication::Instance(); }
    static void Queue(std::initializer_list<std::optional<QPointF>> answers)
    {
        for (const auto& answer : answers)
            Host().QueuePointAnswer(answer);
    }
    static void QueueCancels(int nCount)
    {
        for (int n = 0; n < nCount; ++n)
            Host().QueuePointAnswer(std::nullopt);
    }
    CConPoint* PointAt(const CDPoint& at) const
    {
        for (const auto& pItem : m_pProject->GetPContainer().GetItems())
            if (auto* pPoint = dynamic_cast<CConPoint*>(pItem.get());
                pPoint && pPoint->GetPoint(0).Coincides(at))
                return pPoint;
        return nullptr;
    }
    CMCTablePoint* TableAt(const CDPoint& at) const
    {
        CConPoint* pPoint = PointAt(at);
        return pPoint && pPoint->GetGraphic() ? pPoint->GetGraphic()->GetTablePoint() : nullptr;
    }
    static int TablePrompts() { return int(Host().Prompts().count(kTablePrompt)); }
    bool ClickReachedHost() const
    {
        for (const std::uint32_t nMessage : m_reachedHost)
            if (nMessage == kLeftButtonDown || nMessage == kLeftButtonUp)
                return true;
        return false;
    }
    // The table is the point symbol's, drawn at the point and bound to its host drawing.
    void ExpectDrawnAt(const CMCTablePoint* pTable, const CDPoint& at) const
    {
        ASSERT_NE(pTable, nullptr);
        EXPECT_EQ(pTable->GetKind(), CMCTablePoint::kKindIndex);
        EXPECT_NE(pTable->GetID(), 0u);
        EXPECT_EQ(pTable->Mode(), CMCTablePoint::kModeAllClamps);
        EXPECT_EQ(pTable->GetSheet(), m_pSheet);
        EXPECT_TRUE(pTable->ToSheet(pTable->GetOrigin()).Coincides(at));
        ASSERT_NE(m_pDoc->Object(pTable->GetReference()), nullptr);
        EXPECT_EQ(ReadAttributeValue(pTable->GetReference(), CMCTablePoint::kKindIndex, 0),
                  pTable->GetID());
        EXPECT_EQ(pTable->GetCells().front(),
                  (std::vector<QString>{"Номер зажима", "Номер провода"}));
    }

    QObject m_mainWindow;
    VXWin::HWnd m_hMain = 0;
    std::vector<std::uint32_t> m_reachedHost;
    CProject* m_pProject = nullptr;
    CGraphSheet* m_pSheet = nullptr;
    Draxon::IDocument* m_pDoc = nullptr;
    CUGOE4* m_pSymbol = nullptr;
};

} // namespace

// A group line from a clamp gets the clamp's table where the user points; its free end and a
// simple line from the other clamp get none.
TEST_F(TablePointOffer, AGroupLineAtASymbolClampGetsATable)
{
    Queue({QPointF(50, 50), QPointF(50, 80), QPointF(80.004, 90), std::nullopt, std::nullopt});
    ASSERT_TRUE(RunCreateGroupLine().has_value());
    EXPECT_EQ(TablePrompts(), 1);
    ExpectDrawnAt(TableAt(CDPoint(50, 50)), CDPoint(80, 90));
    EXPECT_EQ(TableAt(CDPoint(50, 80)), nullptr);
    EXPECT_FALSE(ClickReachedHost());
    EXPECT_TRUE(EventSinks().empty());

    Queue({QPointF(60, 50), QPointF(60, 80), std::nullopt, std::nullopt});
    ASSERT_TRUE(RunCreateLine().has_value());
    EXPECT_EQ(TablePrompts(), 1) << "a simple line takes no table";
    EXPECT_EQ(TableAt(CDPoint(60, 50)), nullptr);
    ASSERT_NE(PointAt(CDPoint(60, 50)), nullptr);
    EXPECT_FALSE(PointAt(CDPoint(60, 50))->GetGraphic()->GetNewFlag()) << "the mark is taken";
}

// Escape asks for the table again; only the eleventh in a row leaves the clamp without one, and
// the line command goes on with the next answers.
TEST_F(TablePointOffer, TablesAfterOneAndElevenCancels)
{
    struct
    {
        int nCancels;
        bool bPlaced;
    } cases[] = {{1, true}, {11, false}};
    double x = 50;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nCancels);
        const int nBefore = TablePrompts();
        Queue({QPointF(x, 50), QPointF(x, 20)});
        QueueCancels(c.nCancels);
        if (c.bPlaced)
            Queue({QPointF(x + 5, 10)});
        Queue({std::nullopt, std::nullopt});
        ASSERT_TRUE(RunCreateGroupLine().has_value());
        EXPECT_EQ(TablePrompts() - nBefore, c.bPlaced ? c.nCancels + 1 : 11);
        if (c.bPlaced)
            ExpectDrawnAt(TableAt(CDPoint(x, 50)), CDPoint(x + 5, 10));
        else
            EXPECT_EQ(TableAt(CDPoint(x, 50)), nullptr);
        std::vector<CLineBase*> lines;
        m_pProject->GetLContainer().GetLinesOnSheet(m_pSheet, lines);
        EXPECT_EQ(lines.size(), c.bPlaced ? 1u : 2u) << "the line stays either way";
        EXPECT_FALSE(ClickReachedHost());
        x += 10;
    }
}

// The message names the symbol: its table is asked for and made; a symbol with a table, an entry
// of another project and a stale number ask nothing.
TEST_F(TablePointOffer, TheMessageAsksForTheTableOfTheSymbolItNames)
{
    Queue({QPointF(50, 50), QPointF(50, 80)});
    QueueCancels(11);
    Queue({std::nullopt, std::nullopt});
    RunCreateGroupLine();
    CConPoint* pPoint = PointAt(CDPoint(50, 50));
    ASSERT_TRUE(pPoint && pPoint->GetGraphic());
    ASSERT_EQ(pPoint->GetGraphic()->GetTablePoint(), nullptr);
    EXPECT_TRUE(TakesTablePoint(*pPoint->GetGraphic()));
    const int nBefore = TablePrompts();
    m_reachedHost.clear();

    // One Escape, then the point.
    Queue({std::nullopt, QPointF(20, 70)});
    ASSERT_TRUE(PostTablePointRequest(*m_pProject, *pPoint->GetGraphic()));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(TablePrompts() - nBefore, 2);
    ExpectDrawnAt(pPoint->GetGraphic()->GetTablePoint(), CDPoint(20, 70));
    EXPECT_FALSE(ClickReachedHost());
    EXPECT_EQ(std::count(m_reachedHost.begin(), m_reachedHost.end(), g_nMsgCreateMcTablePoint), 0)
        << "the subclass handles the message";
    EXPECT_EQ(CPendingWork::Instance().Count(), 0u);

    const CMCTablePoint* pTable = pPoint->GetGraphic()->GetTablePoint();
    ASSERT_TRUE(PostTablePointRequest(*m_pProject, *pPoint->GetGraphic()));
    CProject other;
    ASSERT_TRUE(PostTablePointRequest(other, *pPoint->GetGraphic()));
    const std::uint64_t nStale = CPendingWork::Instance().Put(
        CTablePointRequest{m_pProject->GetGUID(), pPoint->GetGraphic()->GetID() + 1000});
    EXPECT_EQ(HandleCreateTablePointMessage(nStale), 1);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(TablePrompts() - nBefore, 2) << "nothing more is asked";
    EXPECT_EQ(pPoint->GetGraphic()->GetTablePoint(), pTable);
    EXPECT_EQ(CPendingWork::Instance().Count(), 0u);
}
