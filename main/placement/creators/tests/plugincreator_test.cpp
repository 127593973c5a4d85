#include "main/placement/creators/plugincreator.h"

#include "main/placement/creators/tests/creatorfixture.h"
#include "main/nets/pucontainer.h"

namespace {

const QString kPrompt = QStringLiteral("Укажите точку ");

class PlugInCreatorTest : public CreatorFixture
{
protected:
    // The answer, the points and whether the node came back.
    bool Run(std::vector<CDPoint>& points, CPU*& pNode, Draxon::IDocument* pDoc = nullptr)
    {
        CPlugInCreator creator(pDoc ? pDoc : m_pDoc, m_pSheet, &m_project.GetLContainer(),
                               CLineBase::kPlugIn, 1);
        return creator.Run(kPrompt, points, pNode);
    }
};

} // namespace

TEST_F(PlugInCreatorTest, APointIsTakenOnlyWhereExactlyTwoClampsMeetWithoutAConnectionPoint)
{
    // Clamp 2 of the first relay and clamp 1 of the second meet at (10, 0).
    Relay(CDPoint(0, 0));
    Relay(CDPoint(10, 0));
    CPU& node = *m_project.GetPUContainer().AddPU();
    struct SCase
    {
        QPointF click;
        bool bTaken;
    };
    for (const SCase& c : {
             SCase{{10.004, 0.003}, true}, // two clamps: taken, rounded
             SCase{{0, 0}, false},         // one clamp
             SCase{{25, 25}, false},       // none
         }) {
        Queue({c.click});
        std::vector<CDPoint> points;
        CPU* pNode = &node;
        EXPECT_EQ(Run(points, pNode), c.bTaken) << c.click.x();
        const CDPoint at(std::round(c.click.x() * 100) / 100, std::round(c.click.y() * 100) / 100);
        // Taken or refused, the point comes back twice; the node only with a taken point.
        EXPECT_TRUE(Same(points, {at, at})) << Text(points);
        EXPECT_EQ(pNode, &node) << "the caller's node is written back unchanged or left";
    }
    EXPECT_EQ(Host().Prompts().front(), kPrompt);
    EXPECT_TRUE(EventSinks().empty());
    EXPECT_EQ(GetCursorCallback(), nullptr);
    EXPECT_EQ(CPlugInCreator::GetRunning(), nullptr);
}

TEST_F(PlugInCreatorTest, ThreeClampsOrAConnectionPointAlreadyThereRefuseThePoint)
{
    Relay(CDPoint(0, 0));
    Relay(CDPoint(10, 0));
    Relay(CDPoint(0, 0)); // a second relay over the first: three clamps at (10, 0)
    std::vector<CDPoint> points;
    CPU* pNode = nullptr;
    Queue({QPointF(10, 0)});
    EXPECT_FALSE(Run(points, pNode));
    EXPECT_EQ(points.size(), 2u);

    Relay(CDPoint(100, 0));
    Relay(CDPoint(110, 0));
    Line(CDPoint(110, 0), CDPoint(110, 30)); // the line end makes a connection point there
    Queue({QPointF(110, 0)});
    EXPECT_FALSE(Run(points, pNode));
    Queue({QPointF(10, 50)});
    EXPECT_FALSE(Run(points, pNode));
}

TEST_F(PlugInCreatorTest, CancelGivesNoPointAndAHiddenDocumentAnswersAsACancel)
{
    Relay(CDPoint(0, 0));
    Relay(CDPoint(10, 0));
    std::vector<CDPoint> points = {CDPoint(1, 1)};
    CPU& node = *m_project.GetPUContainer().AddPU();
    CPU* pNode = &node;
    Queue({std::nullopt});
    EXPECT_FALSE(Run(points, pNode));
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(pNode, &node) << "a cancel leaves the caller's node";

    // A document that is not shown has no interactive process: nothing is asked.
    Draxon::IDocument* pHidden = TestHost().AddDocument(Draxon::EDocKind::Sheet, false);
    Queue({QPointF(10, 0)});
    const int nPrompts = int(Host().Prompts().size());
    EXPECT_FALSE(Run(points, pNode, pHidden));
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(Host().Prompts().size(), nPrompts);
}

TEST_F(PlugInCreatorTest, TheCursorShowsTheClampsOfTheTwoSymbolsItTouches)
{
    CUGOE3* pFirst = Relay(CDPoint(0, 0));
    CUGOE3* pSecond = Relay(CDPoint(10, 0));
    for (CUGOE3* p : {pFirst, pSecond})
        p->Draw(m_pDoc, true);
    std::size_t nMarkers = 0;
    Host().SetPointSource([&](const QString&) -> std::optional<QPointF> {
        nMarkers = pFirst->Markers().size() + pSecond->Markers().size();
        return std::nullopt;
    });
    Host().QueueCursorMove(QPointF(10, 0));
    std::vector<CDPoint> points;
    CPU* pNode = nullptr;
    EXPECT_FALSE(Run(points, pNode));
    Host().SetPointSource(nullptr);
    EXPECT_GT(nMarkers, 0u);
}
