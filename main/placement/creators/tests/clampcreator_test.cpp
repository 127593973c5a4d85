#include "main/placement/creators/clampcreator.h"

#include "main/enclosures/tests/testsurface.h"
#include "main/items/apparatus.h"
#include "main/items/appcontainer.h"
#include "main/placement/creators/tests/creatorfixture.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/ugoclamp.h"
#include "main/terminals/ugoclampcontainer.h"
#include "platform/win/ui/dialogservice.h"

#include <cmath>

namespace {

const QString kPrompt = QStringLiteral("Укажите точку вставки клеммы");
const QString kStripChoice = QStringLiteral("Выбор клеммника");
const QString kSurfaceChoice = QStringLiteral("Выбор поверхности");

// A relay (clamp 2 at (10, 0)) whose line runs to (60, 0); its apparatus may stand on a surface.
class ClampCreatorTest : public CreatorFixture
{
protected:
    void SetUp() override
    {
        CreatorFixture::SetUp();
        VXWin::CDialogService::Clear();
        m_pRelay = Relay(CDPoint(0, 0));
        ASSERT_NE(Line(CDPoint(10, 0), CDPoint(60, 0)), nullptr);
        m_pRelay->ConnectClampsToLines(m_pDoc);
    }
    void TearDown() override
    {
        VXWin::CDialogService::Clear();
        CreatorFixture::TearDown();
    }

    // The node of the line at the relay: lines are cut and joined again as clamps come and go.
    CPU* Node()
    {
        std::vector<CLineBase*> through;
        m_project.GetLContainer().GetLinesThroughPoint(m_pSheet, CDPoint(10, 0), through);
        for (CLineBase* pLine : through)
            if (!pLine->GetWires().empty())
                return pLine->GetLastWire()->m_pPU;
        return nullptr;
    }
    CESurface* Mount(std::uint32_t nSurface, bool bTerminals = true)
    {
        CESurface* pSurface = AddTestSurface(m_project.GetEComponents(), nSurface,
                                             QStringLiteral("П%1").arg(nSurface));
        pSurface->m_bTerminals = bTerminals;
        CAppContainer& apparatus = m_project.GetAppContainer();
        CApparatus* pApparatus = apparatus.Add(CApparatus(900, nullptr, &apparatus));
        m_pRelay->SetApparatusPointer(pApparatus);
        pSurface->AddApparatus(pApparatus);
        pApparatus->SetSurface(pSurface);
        return pSurface;
    }
    CTerminal* Strip(CESurface* pSurface, const QString& sDesignation, std::int32_t nLimit,
                     const QString& sCircuit = QStringLiteral(" "))
    {
        CTerminal* pStrip =
            m_project.GetTerminalContainer().CreateTerminal(pSurface, sDesignation, false);
        for (const QString& s : QStringList(pStrip->GetFZList()))
            pStrip->RemoveFZ(s);
        pStrip->SetFZ(sCircuit);
        pStrip->SetClampLimit(nLimit);
        return pStrip;
    }
    // One insertion at the point as the command makes it.
    bool Insert(CDPoint at, std::int32_t nKind = 0, std::int32_t nType = 0)
    {
        Queue({QPointF(at.x, at.y)});
        CClampCreator creator(nKind, nType);
        CDPoint point;
        if (!creator.GetInsertPoint(m_pDoc, kPrompt, point))
            return false;
        return creator.InsertClamp(m_pDoc, m_pSheet, point);
    }
    static void Answer(const QString& sCaption, const QString& sButton)
    {
        VXWin::CDialogService::QueueAnswer({sCaption, {}, {sButton}});
    }
    static QStringList Dialogs()
    {
        QStringList captions;
        for (const VXWin::SDialogRun& run : VXWin::CDialogService::Shown())
            captions << run.sCaption;
        return captions;
    }
    std::vector<CClamp*> NodeClamps()
    {
        return m_project.GetClampContainer().GetClampsOfPU(Node());
    }
    std::size_t Symbols() { return m_project.GetUGOClampContainer().GetCount(); }

    CUGOE3* m_pRelay = nullptr;
};

struct SStroke
{
    bool bCircle;
    QPointF a;
    QPointF b;
};

std::vector<SStroke> Strokes(const std::vector<Draxon::CObjectData>& drawing)
{
    std::vector<SStroke> strokes;
    for (const Draxon::CObjectData& data : drawing) {
        const bool bCircle = data.eType == Draxon::EObjType::Circle;
        strokes.push_back({bCircle, data.points.at(0), bCircle ? QPointF() : data.points.at(1)});
    }
    return strokes;
}

bool Near(const QPointF& a, const QPointF& b)
{
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
}

std::string Describe(const std::vector<SStroke>& strokes)
{
    std::string s;
    for (const SStroke& stroke : strokes)
        s += stroke.bCircle
                 ? "circle "
                 : "(" + std::to_string(stroke.a.x()) + "," + std::to_string(stroke.a.y()) + ")-(" +
                       std::to_string(stroke.b.x()) + "," + std::to_string(stroke.b.y()) + ") ";
    return s;
}

} // namespace

TEST_F(ClampCreatorTest, EachTypeShowsItsFigureAndOnlyContactsTurnAlongTheLine)
{
    struct SCase
    {
        std::int32_t nKind;
        std::int32_t nType;
        std::vector<SStroke> expected;
    };
    // The cursor rests at (15, 0), nearer the line's start (10, 0): contacts point from its end
    // to its start, turned by 180 degrees.
    const std::vector<SCase> cases = {
        {0, 0, {{true, {0, 0}, {}}}},
        {0, 1, {{true, {0, 0}, {}}, {false, {-1, -1}, {1, 1}}}},
        {0, 2, {{true, {0, 0}, {}}, {false, {-1, 1}, {1, -1}}, {false, {1, 1}, {-1, -1}}}},
        {1,
         3,
         {{false, {-1, 0}, {1, -2}},
          {false, {-1, 0}, {1, 2}},
          {false, {1, 0}, {3, -2}},
          {false, {1, 0}, {3, 2}}}},
        {1, 4, {{false, {-2, -2}, {0, 0}}, {false, {-2, 2}, {0, 0}}}},
        {1, 5, {{false, {2, -2}, {0, 0}}, {false, {2, 2}, {0, 0}}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.nType);
        std::vector<Draxon::CObjectData> phantom;
        Host().SetPointSource([&](const QString&) -> std::optional<QPointF> {
            phantom = PhantomDrawing();
            return std::nullopt;
        });
        Host().QueueCursorMove(QPointF(15, 0));
        CClampCreator creator(c.nKind, c.nType);
        CDPoint point;
        EXPECT_FALSE(creator.GetInsertPoint(m_pDoc, kPrompt, point));
        Host().SetPointSource(nullptr);
        const std::vector<SStroke> strokes = Strokes(phantom);
        ASSERT_EQ(strokes.size(), c.expected.size()) << Describe(strokes);
        for (std::size_t i = 0; i < strokes.size(); ++i) {
            EXPECT_EQ(strokes[i].bCircle, c.expected[i].bCircle) << i;
            EXPECT_TRUE(Near(strokes[i].a, c.expected[i].a) && Near(strokes[i].b, c.expected[i].b))
                << Describe(strokes);
        }
        EXPECT_EQ(Host().Prompts().back(),
                  c.nKind == 1 ? QStringLiteral("Укажите точку вставки разъёма") : kPrompt);
    }
    EXPECT_EQ(CClampCreator::GetRunning(), nullptr);
    EXPECT_FALSE(HasPhantom());
    EXPECT_TRUE(EventSinks().empty());
}

TEST_F(ClampCreatorTest, APointWithoutALineIsRefusedAndAskedAgain)
{
    for (const auto& [nKind, sText] : {std::pair(0, QStringLiteral("Клемму установить нельзя")),
                                       std::pair(1, QStringLiteral("Контакт установить нельзя"))}) {
        VXWin::CMessageBoxService::Clear();
        Queue({QPointF(30, 30), std::nullopt});
        CClampCreator creator(nKind, nKind == 0 ? 0 : 3);
        CDPoint point;
        EXPECT_FALSE(creator.GetInsertPoint(m_pDoc, kPrompt, point));
        ASSERT_EQ(VXWin::CMessageBoxService::Shown().size(), 1u);
        EXPECT_EQ(VXWin::CMessageBoxService::Shown()[0].sText, sText);
        EXPECT_EQ(VXWin::CMessageBoxService::Shown()[0].sCaption, QStringLiteral("Ошибка"));
        EXPECT_EQ(Host().Prompts().size() % 2, 0) << "asked twice";
    }
    // Near the line the point lands on it.
    Queue({QPointF(30, 0.3)});
    CClampCreator creator(0, 0);
    CDPoint point;
    ASSERT_TRUE(creator.GetInsertPoint(m_pDoc, kPrompt, point));
    EXPECT_TRUE(point.Coincides(CDPoint(30, 0)));
}

TEST_F(ClampCreatorTest, AClampInsideALineCutsItAndStaysWithoutAStripWhenNoSurfaceHoldsTheNode)
{
    ASSERT_NE(Node(), nullptr);
    ASSERT_TRUE(Insert(CDPoint(30, 0)));
    ASSERT_EQ(Symbols(), 1u);
    const CUGOClamp& symbol = *m_project.GetUGOClampContainer().GetItems().front();
    EXPECT_TRUE(symbol.GetConnectionPoint().Coincides(CDPoint(30, 0)));
    std::vector<CLineBase*> through;
    m_project.GetLContainer().GetLinesThroughPoint(m_pSheet, CDPoint(30, 0), through);
    EXPECT_EQ(through.size(), 2u) << "the line is cut at the clamp";
    EXPECT_TRUE(NodeClamps().empty());
    EXPECT_EQ(m_project.GetTerminalContainer().GetCount(), 0u);
    EXPECT_TRUE(Dialogs().isEmpty());
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join('|').toStdString();
    // A second clamp on the same point is refused, and the point asked again.
    Queue({QPointF(30, 0), std::nullopt});
    CClampCreator creator(0, 0);
    CDPoint point;
    EXPECT_FALSE(creator.GetInsertPoint(m_pDoc, kPrompt, point));
    EXPECT_TRUE(Shown().contains(QStringLiteral("Клемму установить нельзя")));
}

TEST_F(ClampCreatorTest, OneStripOfTheCircuitIsUsedWithoutAsking)
{
    CESurface* pSurface = Mount(1);
    CTerminal* pOther =
        Strip(pSurface, QStringLiteral("XT9"), CClampContainer::kUnlimited, QStringLiteral("Ц"));
    CTerminal* pStrip = Strip(pSurface, QStringLiteral("XT1"), CClampContainer::kUnlimited);
    ASSERT_TRUE(Insert(CDPoint(30, 0)));
    ASSERT_EQ(NodeClamps().size(), 1u);
    EXPECT_EQ(NodeClamps().front()->GetTerminal(), pStrip);
    EXPECT_TRUE(NodeClamps().front()->IsUserDefined());
    EXPECT_TRUE(m_project.GetClampContainer().GetClampsOfOwner(pOther->GetID(), false).empty());
    EXPECT_TRUE(Dialogs().isEmpty()) << Dialogs().join('|').toStdString();
    // The next clamp symbol of the node already shows its strip clamp: nothing more is made.
    ASSERT_TRUE(Insert(CDPoint(45, 0)));
    EXPECT_EQ(Symbols(), 2u);
    EXPECT_EQ(NodeClamps().size(), 1u);
    EXPECT_TRUE(Dialogs().isEmpty());
}

TEST_F(ClampCreatorTest, TwoStripsWithRoomAreOfferedAndCancelLeavesTheModelAsBefore)
{
    CESurface* pSurface = Mount(1);
    CTerminal* pFirst = Strip(pSurface, QStringLiteral("XT1"), CClampContainer::kUnlimited);
    Strip(pSurface, QStringLiteral("XT2"), CClampContainer::kUnlimited);
    const std::size_t nLines = m_project.GetLContainer().GetCount();
    const std::size_t nClamps = m_project.GetClampContainer().GetCount();

    Answer(kStripChoice, QStringLiteral("cancel"));
    EXPECT_FALSE(Insert(CDPoint(30, 0)));
    EXPECT_EQ(Dialogs(), QStringList{kStripChoice});
    EXPECT_EQ(Symbols(), 0u);
    EXPECT_EQ(m_project.GetLContainer().GetCount(), nLines) << "the cut line is whole again";
    EXPECT_EQ(m_project.GetClampContainer().GetCount(), nClamps);
    EXPECT_EQ(m_project.GetTerminalContainer().GetCount(), 2u);

    // OK takes the ticked strip, the first one of the surface.
    Answer(kStripChoice, QStringLiteral("ok"));
    ASSERT_TRUE(Insert(CDPoint(30, 0)));
    ASSERT_EQ(NodeClamps().size(), 1u);
    EXPECT_EQ(NodeClamps().front()->GetTerminal(), pFirst);
    EXPECT_EQ(Symbols(), 1u);
}

TEST_F(ClampCreatorTest, ASurfaceWithoutAStripOfTheCircuitGetsANewStripWithTheNextFreeDesignation)
{
    CESurface* pSurface = Mount(1);
    Strip(pSurface, QStringLiteral("XT1"), 10, QStringLiteral("Ц"));
    ASSERT_TRUE(Insert(CDPoint(30, 0)));
    ASSERT_EQ(NodeClamps().size(), 1u);
    const CTerminal* pNew = NodeClamps().front()->GetTerminal();
    ASSERT_NE(pNew, nullptr);
    EXPECT_EQ(pNew->GetDesignation(), QStringLiteral("XT2"));
    EXPECT_EQ(pNew->GetSurface(), pSurface);
    EXPECT_EQ(pNew->GetConnector(), 0);
    EXPECT_TRUE(Dialogs().isEmpty());
}

TEST_F(ClampCreatorTest, AFullStripAsksAndAContactGetsAConnector)
{
    CESurface* pSurface = Mount(1);
    CTerminal* pStrip = Strip(pSurface, QStringLiteral("XT1"), 1);
    const QString kAddStrip = QStringLiteral("Создание клеммника");
    // A limited strip is asked about even with room; OK as offered lifts its limit.
    Answer(kAddStrip, QStringLiteral("ok"));
    ASSERT_TRUE(Insert(CDPoint(30, 0)));
    EXPECT_EQ(Dialogs(), QStringList{kAddStrip});
    ASSERT_EQ(NodeClamps().size(), 1u);
    EXPECT_EQ(NodeClamps().front()->GetTerminal(), pStrip);
    EXPECT_EQ(pStrip->GetClampLimit(), CClampContainer::kUnlimited);

    // Limited again and full: Cancel takes the new symbol back.
    VXWin::CDialogService::Clear();
    pStrip->SetClampLimit(1);
    m_project.GetClampContainer().DeleteClamp(NodeClamps().front()->GetID());
    m_project.GetClampContainer()
        .AddEmptyClamp(pStrip, -1, false)
        ->SetPU(m_project.GetPUContainer().AddPU());
    const std::size_t nSymbols = Symbols();
    Answer(kAddStrip, QStringLiteral("cancel"));
    EXPECT_FALSE(Insert(CDPoint(40, 0)));
    EXPECT_EQ(Dialogs(), QStringList{kAddStrip});
    EXPECT_EQ(Symbols(), nSymbols);
    EXPECT_EQ(m_project.GetTerminalContainer().GetCount(), 1u);

    // A contact at the line's end: the surface has no connector, so one is made.
    VXWin::CDialogService::Clear();
    ASSERT_TRUE(Insert(CDPoint(60, 0), 1, 5));
    ASSERT_EQ(NodeClamps().size(), 1u);
    const CTerminal* pConnector = NodeClamps().front()->GetTerminal();
    ASSERT_NE(pConnector, nullptr);
    EXPECT_EQ(pConnector->GetConnector(), 1);
    EXPECT_TRUE(Dialogs().isEmpty());
}

// Only surfaces that take strips are offered: the node's own surface does not, so the other
// surfaces of its enclosure that do are asked, or the user is told that no strip can be made.
TEST_F(ClampCreatorTest, OnlySurfacesThatTakeStripsAreOffered)
{
    Mount(1, false);
    ASSERT_TRUE(Insert(CDPoint(30, 0)));
    EXPECT_TRUE(NodeClamps().empty());
    EXPECT_TRUE(Dialogs().isEmpty());
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_TRUE(Shown()[0].contains(QStringLiteral("Наличие клеммника на поверхности")));
    EXPECT_EQ(m_project.GetTerminalContainer().GetCount(), 0u);

    // One surface that takes strips: used without a question.
    VXWin::CMessageBoxService::Clear();
    CESurface* pTakes = AddTestSurface(m_project.GetEComponents(), 2, QStringLiteral("П2"));
    ASSERT_TRUE(Insert(CDPoint(40, 0)));
    ASSERT_EQ(NodeClamps().size(), 1u);
    EXPECT_EQ(NodeClamps().front()->GetTerminal()->GetSurface(), pTakes);
    EXPECT_TRUE(Shown().isEmpty());

    // Two of them: the surface choice; Cancel takes the symbol back.
    for (CClamp* pClamp : NodeClamps())
        m_project.GetClampContainer().DeleteClamp(pClamp->GetID());
    AddTestSurface(m_project.GetEComponents(), 3, QStringLiteral("П3"));
    Answer(kSurfaceChoice, QStringLiteral("cancel"));
    const std::size_t nBefore = Symbols();
    EXPECT_FALSE(Insert(CDPoint(50, 0)));
    EXPECT_EQ(Dialogs(), QStringList{kSurfaceChoice});
    EXPECT_EQ(Symbols(), nBefore);
}
