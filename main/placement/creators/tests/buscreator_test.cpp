#include "main/placement/creators/buscreator.h"

#include "main/placement/creators/tests/creatorfixture.h"
#include "main/project/projectsettings.h"

namespace {

const QString kPrompt = QStringLiteral("Укажите точки линии связи");
const QString kGroundAndFrame = QStringLiteral(
    "Нельзя соединять линией ПУ-лы с символом заземления и корпусом\n\r в один потенциальный "
    "узел!");

class BusCreatorTest : public CreatorFixture
{
protected:
    std::vector<CDPoint> Run(std::vector<CDPoint> start = {})
    {
        CBusCreator creator(m_pDoc, nullptr);
        return creator.Run(kPrompt, std::move(start), m_pSheet, m_pSheet);
    }
};

} // namespace

TEST_F(BusCreatorTest, TheEndIsPushedPastTheMinimalLengthAndTurnedOntoAnAxis)
{
    struct SCase
    {
        QPointF click;
        CDPoint end;
    };
    for (const SCase& c : {
             SCase{{11, 10}, {13.0004, 10}},     // 1 to the right: pushed, on the start's line
             SCase{{11, 11}, {10, 13.0004}},     // 45 degrees goes up to vertical, pushed y kept
             SCase{{30, 30}, {10, 30}},          // far at 45 degrees: vertical at the click's y
             SCase{{-20, 14}, {-20, 10}},        // nearer horizontal: the click's x
             SCase{{10.004, -40.006}, {10, -40.01}}, // rounded, straight down
         }) {
        Queue({QPointF(10, 10), c.click});
        const auto points = Run();
        EXPECT_TRUE(Same(points, {{10, 10}, c.end}))
            << c.click.x() << ' ' << c.click.y() << ": " << Text(points);
    }
    EXPECT_EQ(Host().Prompts().front(), kPrompt);
    // The run leaves no sink, no callback and no phantom behind.
    EXPECT_TRUE(EventSinks().empty());
    EXPECT_EQ(GetCursorCallback(), nullptr);
    EXPECT_EQ(CBusCreator::GetRunning(), nullptr);
    EXPECT_EQ(m_pDoc->ObjectCount(), 0u);
}

TEST_F(BusCreatorTest, TheChainGoesOnFromTheCarriedEndAndEscapeKeepsWhatWasCollected)
{
    Queue({QPointF(10, 40)});
    auto points = Run({CDPoint(0, 0), CDPoint(10, 10)});
    EXPECT_TRUE(Same(points, {{10, 10}, {10, 40}})) << Text(points);
    Queue({QPointF(5, 5), std::nullopt});
    points = Run();
    EXPECT_TRUE(Same(points, {{5, 5}})) << Text(points);
    Queue({std::nullopt});
    EXPECT_TRUE(Run().empty());
}

TEST_F(BusCreatorTest, OnlyTheStartSnapsOntoALine)
{
    Line(CDPoint(0, 20), CDPoint(50, 20));
    Line(CDPoint(0, 40.3), CDPoint(50, 40.3));
    // The start lands on the line within 0.5; the end stays where it was put, near the other.
    Queue({QPointF(20, 20.4), QPointF(20, 40)});
    const auto points = Run();
    EXPECT_TRUE(Same(points, {{20, 20}, {20, 40}})) << Text(points);
}

TEST_F(BusCreatorTest, ThePhantomIsTheBarInTheSetWidthOnceTheCursorIsFarEnough)
{
    std::vector<std::vector<Draxon::CObjectData>> phantoms;
    std::optional<double> dHalfWidth;
    CBusCreator creator(m_pDoc, nullptr);
    Host().SetPointSource([&](const QString&) -> std::optional<QPointF> {
        phantoms.push_back(PhantomDrawing());
        dHalfWidth = creator.HalfWidth();
        return std::nullopt;
    });
    for (const char* szWidth : {"3", "5"}) {
        m_project.GetSettings().m_values.SetStringValue(5, QString::fromLatin1(szWidth));
        Queue({QPointF(10, 10)});
        // Within 3.0002 in both directions: no bar yet.
        Host().QueueCursorMove(QPointF(13, 12));
        creator.Run(kPrompt, {}, m_pSheet, m_pSheet);
        Queue({QPointF(10, 10)});
        Host().QueueCursorMove(QPointF(30, 11)); // horizontal
        creator.Run(kPrompt, {}, m_pSheet, m_pSheet);
    }
    Host().SetPointSource(nullptr);
    ASSERT_EQ(phantoms.size(), 4u);
    EXPECT_TRUE(phantoms[0].empty());
    EXPECT_TRUE(phantoms[2].empty());
    for (const auto& [nIndex, w] : {std::pair(1, 1.5), std::pair(3, 2.5)}) {
        const auto& bar = phantoms[std::size_t(nIndex)];
        ASSERT_EQ(bar.size(), 4u) << nIndex;
        const std::vector<QPointF> outline = {bar[0].points[0], bar[1].points[0],
                                              bar[2].points[0], bar[3].points[0]};
        EXPECT_EQ(outline, (std::vector<QPointF>{{10, 10 - w}, {10, 10 + w}, {30, 10 + w},
                                                 {30, 10 - w}}))
            << nIndex;
        EXPECT_EQ(bar[3].points[1], QPointF(10, 10 - w)) << "the outline is closed";
    }
    EXPECT_EQ(dHalfWidth, 2.5);
}

TEST_F(BusCreatorTest, OnlyAGroundSymbolMeetingAFrameSymbolRefusesAPoint)
{
    CLineBase* pGround = Line(CDPoint(0, 0), CDPoint(20, 0));
    CLineBase* pFrame = Line(CDPoint(0, 30), CDPoint(20, 30));
    Line(CDPoint(0, 60), CDPoint(20, 60));
    SpecSymbol(pGround, 1);
    SpecSymbol(pFrame, 2);
    ASSERT_FALSE(pGround->GetWires().empty());

    // Ground to frame: the end is refused with the message and asked again; then Escape.
    Queue({QPointF(10, 0), QPointF(10, 30), std::nullopt});
    auto points = Run();
    EXPECT_TRUE(Same(points, {{10, 0}})) << Text(points);
    EXPECT_EQ(Shown(), QStringList{kGroundAndFrame});

    // Frame to ground, the other order, is refused too.
    VXWin::CMessageBoxService::Clear();
    Queue({QPointF(15, 30), QPointF(15, 0), std::nullopt});
    EXPECT_EQ(Run().size(), 1u);
    EXPECT_EQ(Shown(), QStringList{kGroundAndFrame});

    // A line without a symbol meets either.
    VXWin::CMessageBoxService::Clear();
    Queue({QPointF(5, 0), QPointF(5, 60)});
    EXPECT_EQ(Run().size(), 2u);
    Queue({QPointF(12, 60), QPointF(12, 30)});
    EXPECT_EQ(Run().size(), 2u);
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join('|').toStdString();
}
