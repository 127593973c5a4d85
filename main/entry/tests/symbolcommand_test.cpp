// The commands of the symbols on lines, grouping marks, coaxial cables, earthing bars and bosses
// on a project sheet open in the real host, with points and Escape queued, and the hot points
// of what they placed dragged as the host drags them.

#include "main/entry/commandswitch.h"
#include "main/entry/host/cda.h"
#include "main/entry/symbolcommands.h"
#include "main/entry/tests/commandfixture.h"
#include "main/items/coaxial.h"
#include "main/items/coaxialcontainer.h"
#include "main/lines/cablemarkspecsymb.h"
#include "main/lines/cordmarkspecsymb.h"
#include "main/lines/crossrefugobase.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/linecontainer.h"
#include "main/lines/linequeries.h"
#include "main/lines/pcontainer.h"
#include "main/placement/creators/groupcabelcreator.h"
#include "main/placement/creators/specsymbcreator.h"
#include "main/placement/events/baseevent.h"
#include "main/placement/hotpoints/placementhotpoints.h"
#include "main/placement/hotpoints/runtimeinterfacefactory.h"
#include "main/project/documentbase.h"
#include "main/settings/gdsettings.h"
#include "main/symbols/crossrefugocontainer.h"
#include "main/symbols/gccontainer.h"
#include "main/symbols/groupcabel.h"
#include "main/symbols/jumper.h"
#include "main/symbols/jumpercontainer.h"
#include "main/symbols/planka.h"
#include "main/symbols/plankacontainer.h"
#include "platform/draxon/application.h"
#include "platform/draxon/iapplication.h"
#include "platform/draxon/idrawingobject.h"
#include "platform/draxon/ilibhpobject.h"
#include "platform/win/messagebox.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QString kBothText = QStringLiteral(
    "Нельзя одновременно ставить символы заземления и корпуса\n\r на один потенциальный узел!");

class SymbolCommand : public CProjectCommandTest
{
protected:
    void SetUp() override
    {
        CProjectFileTest::SetUp();
        CloseHostDocuments();
        // The library's first call, long past in a session, would clean the new sheet's
        // attributes up.
        g_bFirstCall = false;
        RegisterSymbolHotPoints();
        m_pProject = CProjectContainer::Instance().AddProject();
        ASSERT_TRUE(m_pProject->GetProjectFile().CreateNew("Стенд"));
        VXWin::CMessageBoxService::Clear();
    }
    void TearDown() override
    {
        DetachAllEventSinks();
        CProjectCommandTest::TearDown();
    }
    CGraphSheet* Open(int nDocumentType)
    {
        m_pSheet = CProjectCommandTest::OpenSheet(m_pProject, nDocumentType);
        m_pDoc = m_pSheet ? m_pSheet->GetHostDocument() : nullptr;
        return m_pSheet;
    }
    // The command runs as the running command, whose end re-enters it.
    static std::optional<std::int32_t> Command(std::int32_t nCommand,
                                               std::optional<std::int32_t> (*fnRun)())
    {
        g_nRunningCommand = nCommand;
        return fnRun();
    }
    static void Queue(std::initializer_list<std::optional<QPointF>> answers)
    {
        for (const auto& answer : answers)
            Draxon::CApplication::Instance().QueuePointAnswer(answer);
    }
    CLineBase* Line(std::int32_t nKind, CDPoint a, CDPoint b)
    {
        std::vector<CDPoint> points{a, b};
        return m_pProject->GetLineContainers().AddLine(CLContainer::kContainerKind, m_pDoc,
                                                       m_pSheet, nKind, points, 1, nullptr, true,
                                                       false, true, true, nullptr);
    }
    std::vector<CCrossRefUGOBase*> Symbols(std::int32_t nKind) const
    {
        std::vector<CCrossRefUGOBase*> found;
        for (const auto& pSymbol : m_pProject->GetCrossRefContainer().GetSymbols())
            if (pSymbol->GetSymbolKind() == nKind)
                found.push_back(pSymbol.get());
        return found;
    }
    static QStringList HostMessages()
    {
        QStringList texts;
        for (const auto& box : VXWin::CMessageBoxService::Shown())
            if (box.sCaption == "Draxon")
                texts << box.sText;
        return texts;
    }
    static int Boxes(const QString& sText)
    {
        int n = 0;
        for (const auto& box : VXWin::CMessageBoxService::Shown())
            n += box.sText == sText;
        return n;
    }
    // The hot-point object the host gets for the host object of the model object.
    Draxon::ILibHPObject* HotPoints(std::int32_t nTypeCode, const CMacroObject& object)
    {
        m_pDoc->SetCurrentObject(object.GetReference());
        return static_cast<Draxon::ILibHPObject*>(
            CRuntimeInterfaceFactory(CRuntimeInterfaceFactory::kHotPoint, nTypeCode).Create());
    }
    static CDPoint HotPoint(Draxon::ILibHPObject* pObject, std::int32_t nIndex)
    {
        Draxon::SHotPoint record;
        EXPECT_EQ(pObject->GetHotPoint(&record, nIndex), 1) << nIndex;
        return CDPoint(record.x, record.y);
    }
    // A drag of the handle to the point, completed or cancelled.
    static void Drag(Draxon::ILibHPObject* pObject, std::int32_t nIndex, CDPoint to, bool bAccept)
    {
        pObject->BeginHotPoint(nIndex);
        double xy[2] = {to.x, to.y};
        pObject->LibHotPnt_Set(xy, nIndex);
        pObject->LibHotPnt_Complete(nIndex, bAccept ? 1 : 0);
    }
    static bool Near(const CDPoint& a, const CDPoint& b)
    {
        return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6;
    }

    CProject* m_pProject = nullptr;
    CGraphSheet* m_pSheet = nullptr;
    Draxon::IDocument* m_pDoc = nullptr;
};

} // namespace

TEST_F(SymbolCommand, GroundAndFrameSymbolsStandOnlyAtTheEndsOfSimpleLinesAndBuses)
{
    ASSERT_NE(Open(0), nullptr);
    CLineBase* pFramed = Line(CLineBase::kSimple, {10, 10}, {50, 10});
    CLineBase* pGrounded = Line(CLineBase::kSimple, {10, 30}, {50, 30});
    Line(CLineBase::kGroup, {10, 60}, {50, 60});
    Line(CLineBase::kSimple, {80, 10}, {120, 10});
    Line(CLineBase::kSimple, {100, 0}, {100, 20});
    ASSERT_NE(pFramed, nullptr);
    ASSERT_NE(pGrounded, nullptr);

    // Frame: the middle of a line makes nothing, its end makes the symbol, a group line is
    // refused with its text.
    const QString kGroupText = QStringLiteral(
        "Нельзя ставить символы заземления и корпуса на\n\r слитые и групповые электрические "
        "линии!");
    Queue({QPointF(30, 10), QPointF(50, 10), QPointF(10, 60), std::nullopt});
    const std::optional<std::int32_t> frame = Command(5, &RunCreateChassisConnection);
    ASSERT_EQ(Symbols(CCrossRefUGOSpecSymb::kChassis).size(), 1u);
    const CCrossRefUGOBase* pFrame = Symbols(CCrossRefUGOSpecSymb::kChassis).front();
    EXPECT_EQ(frame, std::nullopt) << "the last point made nothing";
    EXPECT_EQ(pFrame->GetLine(), pFramed);
    EXPECT_EQ(pFrame->GetLineEnd(), 0u);
    EXPECT_NE(m_pDoc->Object(pFrame->GetReference()), nullptr) << "drawn at once";
    EXPECT_EQ(HostMessages(), QStringList({kGroupText}));
    EXPECT_TRUE(g_bStopOnRepost);

    // Ground: near an end it moves onto it; a junction of two lines makes nothing and says
    // nothing; where the clamp rules refuse (no line) the user is told.
    VXWin::CMessageBoxService::Clear();
    Queue({QPointF(11, 30), QPointF(100, 10), QPointF(200, 200), std::nullopt});
    Command(4, &RunCreateGround);
    ASSERT_EQ(Symbols(CCrossRefUGOSpecSymb::kGround).size(), 1u);
    const CCrossRefUGOBase* pGround = Symbols(CCrossRefUGOSpecSymb::kGround).front();
    EXPECT_EQ(pGround->GetLine(), pGrounded);
    EXPECT_TRUE(Near(*pGround->GetAttachPoint(), {10, 30}));
    EXPECT_TRUE(HostMessages().isEmpty());
    EXPECT_EQ(Boxes(QStringLiteral("Заземление установить нельзя")), 1);

    // A frame symbol on the grounded net is refused, aloud in a command and silently for the
    // line hot points.
    ASSERT_NE(LineNode(pGrounded), nullptr);
    VXWin::CMessageBoxService::Clear();
    Queue({QPointF(50, 30), std::nullopt});
    Command(5, &RunCreateChassisConnection);
    EXPECT_EQ(HostMessages(), QStringList({kBothText}));
    VXWin::CMessageBoxService::Clear();
    CSpecSymbCreator silent;
    silent.m_pDocument = m_pDoc;
    silent.m_nKind = CCrossRefUGOSpecSymb::kChassis;
    EXPECT_EQ(silent.CreateAt(CDPoint(50, 30), false), nullptr);
    EXPECT_TRUE(HostMessages().isEmpty());
    EXPECT_FALSE(silent.m_bCreated);
    EXPECT_EQ(Symbols(CCrossRefUGOSpecSymb::kChassis).size(), 1u);
}

TEST_F(SymbolCommand, MarksStandOnGroupLinesAndACableMarkTakesTheDocumentsSize)
{
    ASSERT_NE(Open(0), nullptr);
    Line(CLineBase::kSimple, {10, 10}, {50, 10});
    Line(CLineBase::kGroup, {10, 40}, {90, 40});

    // A harness mark on a simple line is refused with its text; on a group line it stands.
    Queue({QPointF(30, 10), QPointF(30, 40), std::nullopt});
    const std::optional<std::int32_t> mark = Command(49, &RunCreateHarnessMark);
    EXPECT_EQ(HostMessages(), QStringList({QStringLiteral(
                                  "Нельзя ставить обозначение жгута на простые линии связи и "
                                  "шины.")}));
    ASSERT_EQ(Symbols(CSpecSymbWithPoint::kCordMark).size(), 1u);
    auto* pCord = static_cast<CSpecSymbWithPoint*>(Symbols(CSpecSymbWithPoint::kCordMark).front());
    EXPECT_EQ(mark, std::int32_t(pCord->GetID()));
    EXPECT_NE(m_pProject->GetPContainer().FindPointOfSpecSymbol(pCord), nullptr)
        << "a connection point links the mark";

    // The cable mark's radius: the document's size from 2 to 100, else 6.
    CGDSettings* pSettings = m_pSheet->GetDocument()->GetSettings();
    ASSERT_NE(pSettings, nullptr);
    struct SCase
    {
        QString sSize;
        double dRadius;
        double x;
    };
    for (const SCase& c : {SCase{"1", 6, 45}, SCase{"150", 6, 55}, SCase{"", 6, 65},
                           SCase{"8", 8, 75}, SCase{"abc", 6, 85}}) {
        pSettings->SetStringValue(26, c.sSize);
        EXPECT_EQ(CSpecSymbCreator::CableMarkRadius(m_pSheet), c.dRadius) << c.sSize.toStdString();
        Queue({QPointF(c.x, 40), std::nullopt, std::nullopt});
        Command(34, &RunCreateCableMark);
        const auto cables = Symbols(CSpecSymbWithPoint::kCableMark);
        ASSERT_FALSE(cables.empty()) << c.sSize.toStdString();
        EXPECT_EQ(static_cast<CCableMarkSpecSymb*>(cables.back())->GetRadius(), c.dRadius)
            << c.sSize.toStdString();
        EXPECT_TRUE(Near(*cables.back()->GetAttachPoint(), {c.x, 40}));
    }
    EXPECT_EQ(Symbols(CSpecSymbWithPoint::kCableMark).size(), 5u);
    // The phantom is a circle of the size.
    const auto phantom = CSpecSymbCreator::Phantom(CSpecSymbWithPoint::kCableMark, 8);
    ASSERT_EQ(phantom.size(), 1u);
    EXPECT_EQ(phantom[0].dRadius, 8);
}

TEST_F(SymbolCommand, TheAssignmentCommandWorksOnOneSelectedMarkOnly)
{
    ASSERT_NE(Open(0), nullptr);
    Line(CLineBase::kGroup, {10, 40}, {90, 40});
    CSpecSymbCreator creator;
    creator.m_pDocument = m_pDoc;
    creator.m_nKind = CSpecSymbWithPoint::kCableMark;
    CCrossRefUGOBase* pMark = creator.CreateAt(CDPoint(50, 40), true);
    ASSERT_NE(pMark, nullptr);
    EXPECT_TRUE(creator.m_bCreated);
    const QString kNoCable = QStringLiteral("Не назначен тип кабеля.");
    EXPECT_EQ(Boxes(kNoCable), 1) << "the new mark was assigned";

    // Nothing selected: no change. The mark selected: its cable is assigned again.
    VXWin::CMessageBoxService::Clear();
    m_pDoc->ClearSelection();
    Command(8021, &RunEditSpecialSymbolObject);
    EXPECT_EQ(Boxes(kNoCable), 0);
    EXPECT_FALSE(g_bStopOnRepost);
    m_pDoc->Select(m_pDoc->Object(pMark->GetReference()), true);
    Command(8021, &RunEditSpecialSymbolObject);
    EXPECT_EQ(Boxes(kNoCable), 1);
}

TEST_F(SymbolCommand, ABarRunsTenToTheRightAndItsEndStretchesInStepsOfFive)
{
    ASSERT_NE(Open(0), nullptr);
    Command(35, &RunCreateGroundBar); // refused on a circuit diagram before any point is asked
    EXPECT_EQ(Boxes(QStringLiteral("Для создания элемента необходимо открыть монтажную схему, "
                                   "при помощи менеджера проектов.")),
              1);
    ASSERT_NE(Open(1), nullptr);
    Queue({QPointF(100, 50), std::nullopt});
    Command(35, &RunCreateGroundBar);
    ASSERT_EQ(m_pProject->GetPlankaContainer().GetCount(), 1u);
    CPlanka* pBar = &*m_pProject->GetPlankaContainer().begin();
    EXPECT_TRUE(Near(pBar->GetStartPoint(), {100, 50}));
    EXPECT_TRUE(Near(pBar->GetEndPoint(), {110, 50}));

    struct SCase
    {
        double dRight;
        double dLength;
    };
    for (const SCase& c : {SCase{12, 10}, SCase{17.5, 15}, SCase{17.6, 20}, SCase{-30, 10}}) {
        Draxon::ILibHPObject* pHot = HotPoints(8210, *pBar);
        ASSERT_NE(pHot, nullptr);
        const char* szHint = nullptr;
        EXPECT_EQ(pHot->GetHotPointHint(1, &szHint), 1);
        EXPECT_STREQ(szHint, "Деформировать");
        Drag(pHot, 1, CDPoint(pBar->GetStartPoint().x + c.dRight, 50), true);
        pHot->Release();
        EXPECT_TRUE(Near(pBar->GetEndPoint(), {100 + c.dLength, 50})) << c.dRight;
        EXPECT_TRUE(Near(pBar->GetStartPoint(), {100, 50}));
    }
    // The start moves the whole bar; a cancelled drag leaves it.
    Draxon::ILibHPObject* pHot = HotPoints(8210, *pBar);
    Drag(pHot, 0, CDPoint(120, 70), false);
    EXPECT_TRUE(Near(pBar->GetStartPoint(), {100, 50}));
    Drag(pHot, 0, CDPoint(120, 70), true);
    pHot->Release();
    EXPECT_TRUE(Near(pBar->GetStartPoint(), {120, 70}));
    EXPECT_TRUE(Near(pBar->GetEndPoint(), {130, 70}));
}

TEST_F(SymbolCommand, ATwistsHandlesLieBelowItsStartAndAShortenedTwistKeepsItsLength)
{
    ASSERT_NE(Open(0), nullptr);
    Queue({QPointF(40, 40), std::nullopt});
    Command(38, &RunCreateTwist);
    ASSERT_EQ(m_pProject->GetGCContainer().GetCount(), 1u);
    CGroupCabel* pTwist = &*m_pProject->GetGCContainer().begin();
    EXPECT_EQ(pTwist->GetMarkKind(), CGroupCabel::kTwist);
    Draxon::ILibHPObject* pHot = HotPoints(8220, *pTwist);
    ASSERT_NE(pHot, nullptr);
    // The handles lie below the start, turned with the mark.
    const CDPoint start = HotPoint(pHot, 0);
    const double dSpan = pTwist->GetSpan();
    const double dAngle = pTwist->GetMarkAngle() * M_PI / 180;
    const auto turned = [&](double dx, double dy) {
        return CDPoint::RotateAbout(CDPoint(start.x + dx, start.y + dy), dAngle, start);
    };
    EXPECT_TRUE(Near(HotPoint(pHot, 1), turned(0, -dSpan)));
    EXPECT_TRUE(Near(HotPoint(pHot, 2), turned(0, -dSpan - 5)));
    Draxon::SHotPoint record;
    ASSERT_EQ(pHot->GetHotPoint(&record, 2), 1);
    EXPECT_EQ(record.nCursor, 8037);
    EXPECT_EQ(pHot->GetHotPoint(&record, 3), 0);
    // Above the start the length would be negative: nothing changes.
    Drag(pHot, 1, turned(0, 3), true);
    EXPECT_EQ(pTwist->GetSpan(), dSpan);
    // Below it the length follows.
    Drag(pHot, 1, turned(0, -12), true);
    EXPECT_NEAR(pTwist->GetSpan(), 12, 0.02);
    pHot->Release();

    // The twist phantom leans: its long stroke tilts 15 degrees clockwise from the vertical.
    const auto phantom = CGroupCabelCreator::Phantom(CGroupCabel::kTwist);
    ASSERT_EQ(phantom.size(), 3u);
    const CDPoint a = phantom[0].points[0], b = phantom[0].points[1];
    EXPECT_GT(b.x, a.x);
    EXPECT_NEAR(std::atan2(b.x - a.x, b.y - a.y) * 180 / M_PI, 15, 0.2);
}

TEST_F(SymbolCommand, ACancelledCoaxialDragPutsTheMarkBack)
{
    ASSERT_NE(Open(0), nullptr);
    Queue({QPointF(30, 30), QPointF(60, 30), std::nullopt});
    const std::optional<std::int32_t> last = Command(33, &RunCreateCoaxialCable);
    ASSERT_EQ(m_pProject->GetCoaxialContainer().GetCount(), 2u);
    ASSERT_TRUE(last.has_value());
    CCoaxial* pMark = m_pProject->GetCoaxialContainer().FindByNumber(std::uint32_t(*last));
    ASSERT_NE(pMark, nullptr);
    EXPECT_TRUE(Near(pMark->GetBasePoint(), {60, 30}));

    Draxon::ILibHPObject* pHot = HotPoints(8208, *pMark);
    ASSERT_NE(pHot, nullptr);
    const auto drawnAt = [&] {
        return m_pDoc->Object(pMark->GetReference())->BoundingBox().center();
    };
    const QPointF before = drawnAt();
    const CDPoint at = HotPoint(pHot, 0);
    pHot->BeginHotPoint(0);
    double xy[2] = {at.x + 10, at.y + 5};
    pHot->LibHotPnt_Set(xy, 0);
    EXPECT_NEAR(drawnAt().x(), before.x() + 10, 1e-6) << "the copy is drawn where it is dragged";
    pHot->LibHotPnt_Complete(0, 0);
    EXPECT_TRUE(Near(pMark->GetBasePoint(), {60, 30}));
    EXPECT_NEAR(drawnAt().x(), before.x(), 1e-6);
    EXPECT_NEAR(drawnAt().y(), before.y(), 1e-6);
    Drag(pHot, 0, at + CDPoint(10, 5), true);
    EXPECT_TRUE(Near(pMark->GetBasePoint(), {70, 35}));
    pHot->Release();
}

TEST_F(SymbolCommand, ACancelledJumperDragPutsTheHostObjectBackAndKeepsTheModel)
{
    ASSERT_NE(Open(0), nullptr);
    CJumper* pJumper = m_pProject->GetJumperContainer().Create(m_pSheet, CDPoint(20, 20));
    ASSERT_NE(pJumper, nullptr);
    pJumper->Draw(m_pDoc, true);
    const CDPoint placement = pJumper->GetPoint();
    const CDPoint start = pJumper->GetStart();
    Draxon::ILibHPObject* pHot = HotPoints(8023, *pJumper);
    ASSERT_NE(pHot, nullptr);
    const CDPoint at = HotPoint(pHot, 0);
    pHot->BeginHotPoint(0);
    double xy[2] = {at.x + 15, at.y + 5};
    pHot->LibHotPnt_Set(xy, 0);
    const QPointF moved = m_pDoc->Object(pJumper->GetReference())->Data().points.front();
    const CDPoint to = pJumper->ToSheet(CDPoint(at.x + 15, at.y + 5));
    EXPECT_NEAR(moved.x(), to.x, 1e-6);
    EXPECT_NEAR(moved.y(), to.y, 1e-6);
    pHot->LibHotPnt_Complete(0, 0);
    const QPointF back = m_pDoc->Object(pJumper->GetReference())->Data().points.front();
    EXPECT_NEAR(back.x(), placement.x, 1e-6);
    EXPECT_NEAR(back.y(), placement.y, 1e-6);
    EXPECT_TRUE(Near(pJumper->GetPoint(), placement));
    EXPECT_TRUE(Near(pJumper->GetStart(), start));
    pHot->Release();
}

TEST_F(SymbolCommand, ACancelledTurnOfASymbolOnALineTurnsItBack)
{
    ASSERT_NE(Open(0), nullptr);
    Line(CLineBase::kSimple, {10, 10}, {50, 10});
    Queue({QPointF(50, 10), std::nullopt});
    Command(5, &RunCreateChassisConnection);
    ASSERT_EQ(Symbols(CCrossRefUGOSpecSymb::kChassis).size(), 1u);
    auto* pFrame =
        static_cast<CCrossRefUGOSpecSymb*>(Symbols(CCrossRefUGOSpecSymb::kChassis).front());
    const std::int32_t nOrientation = pFrame->GetOrientation();
    Draxon::ILibHPObject* pHot = HotPoints(8021, *pFrame);
    ASSERT_NE(pHot, nullptr);
    const CDPoint handle = HotPoint(pHot, 1);
    const char* szHint = nullptr;
    ASSERT_EQ(pHot->GetHotPointHint(1, &szHint), 1);
    EXPECT_STREQ(szHint, "Повернуть");
    const CDPoint centre = HotPoint(pHot, 0);
    // Turned towards +x and cancelled: back where the drag began.
    Drag(pHot, 1, centre + CDPoint(4, 0), false);
    EXPECT_EQ(pFrame->GetOrientation(), nOrientation);
    EXPECT_TRUE(Near(HotPoint(pHot, 1), handle));
    Drag(pHot, 1, centre + CDPoint(4, 0), true);
    EXPECT_EQ(pFrame->GetOrientation(), 0);
    pHot->Release();
}

TEST_F(SymbolCommand, ALineEndTakesASymbolOnceAndOnlyOnItsKindOfLine)
{
    ASSERT_NE(Open(0), nullptr);
    CLineBase* pSimple = Line(CLineBase::kSimple, {10, 10}, {50, 10});
    CLineBase* pGroup = Line(CLineBase::kGroup, {10, 40}, {50, 40});
    ASSERT_NE(pSimple, nullptr);
    ASSERT_NE(pGroup, nullptr);
    CSpecSymbCreator creator;
    EXPECT_TRUE(creator.CreateAtLineEnd(m_pDoc, m_pSheet, pSimple, false,
                                        CCrossRefUGOSpecSymb::kGround, 1, false));
    EXPECT_TRUE(creator.m_bCreated);
    ASSERT_EQ(Symbols(CCrossRefUGOSpecSymb::kGround).size(), 1u);
    auto* pGround =
        static_cast<CCrossRefUGOSpecSymb*>(Symbols(CCrossRefUGOSpecSymb::kGround).front());
    EXPECT_EQ(pGround->GetOrientation(), 1) << "the stored direction";
    EXPECT_TRUE(Near(*pGround->GetAttachPoint(), {50, 10}));
    // The end holds one already; a group line takes no ground; a frame on the grounded net is
    // refused silently.
    EXPECT_FALSE(creator.CreateAtLineEnd(m_pDoc, m_pSheet, pSimple, false,
                                         CCrossRefUGOSpecSymb::kGround, 3, false));
    EXPECT_FALSE(creator.CreateAtLineEnd(m_pDoc, m_pSheet, pGroup, true,
                                         CCrossRefUGOSpecSymb::kGround, 3, false));
    EXPECT_FALSE(creator.CreateAtLineEnd(m_pDoc, m_pSheet, pSimple, true,
                                         CCrossRefUGOSpecSymb::kChassis, 3, false));
    EXPECT_TRUE(HostMessages().isEmpty());
    // A cable mark at a group line's end is linked to a connection point there.
    EXPECT_TRUE(creator.CreateAtLineEnd(m_pDoc, m_pSheet, pGroup, false,
                                        CSpecSymbWithPoint::kCableMark, 3, false));
    ASSERT_EQ(Symbols(CSpecSymbWithPoint::kCableMark).size(), 1u);
    auto* pMark = static_cast<CSpecSymbWithPoint*>(Symbols(CSpecSymbWithPoint::kCableMark).front());
    EXPECT_NE(m_pProject->GetPContainer().FindPointOfSpecSymbol(pMark), nullptr);
    EXPECT_EQ(Symbols(CCrossRefUGOSpecSymb::kGround).size(), 1u);
}
