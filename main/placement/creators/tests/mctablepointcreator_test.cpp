#include "main/placement/creators/mctablepointcreator.h"

#include "main/placement/creators/tests/creatorfixture.h"

namespace {

const QString kPrompt = QStringLiteral("Укажите точку вставки таблицы подключений");

class MCTablePointCreatorTest : public CreatorFixture
{
protected:
    // The request's phantom group and what it holds, at this moment.
    struct SPhantom
    {
        QPointF origin;
        std::vector<Draxon::CObjectData> strokes;
    };
    std::optional<SPhantom> Phantom() const
    {
        for (Draxon::IDrawingObject* pObject : m_pDoc->Objects())
            if (pObject->Type() == Draxon::EObjType::Group && pObject->Data().sText == "1") {
                SPhantom phantom{pObject->Data().points.front(), {}};
                for (Draxon::IDrawingObject* pChild : pObject->Children())
                    phantom.strokes.push_back(pChild->Data());
                return phantom;
            }
        return std::nullopt;
    }
};

} // namespace

// Escape asks again at once; only more than ten in a row give the table up. Nothing but the
// request itself reaches the host: no clicks, no drawing left behind.
TEST_F(MCTablePointCreatorTest, EscapeAsksAgainUntilMoreThanTenInARow)
{
    struct
    {
        int nCancels;
        bool bPlaced;
    } cases[] = {{0, true}, {1, true}, {10, true}, {11, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nCancels);
        const int nPromptsBefore = Host().Prompts().size();
        const std::size_t nObjects = m_pDoc->ObjectCount();
        for (int n = 0; n < c.nCancels; ++n)
            Queue({std::nullopt});
        Queue({QPointF(40.004, -20.006)});
        CMCTablePointCreator creator;
        CDPoint position(-1, -1);
        EXPECT_EQ(creator.GetTablePoint(m_pDoc, kPrompt, CDPoint(5, 6), position), c.bPlaced);
        EXPECT_TRUE(creator.GetReferencePoint().Coincides(CDPoint(5, 6)));
        const QStringList prompts = Host().Prompts().mid(nPromptsBefore);
        EXPECT_EQ(prompts, QStringList(std::min(c.nCancels + 1, 11), kPrompt));
        if (c.bPlaced) {
            EXPECT_DOUBLE_EQ(position.x, 40.0);
            EXPECT_DOUBLE_EQ(position.y, -20.01);
        } else {
            EXPECT_TRUE(position.Coincides(CDPoint(-1, -1))) << "the position is left alone";
            // The point meant for a twelfth request is still waiting: take it out.
            CDPoint unused;
            EXPECT_TRUE(CPhantomPointRequest::AskOnce(m_pDoc, {}, QString(), unused));
        }
        EXPECT_EQ(m_pDoc->ObjectCount(), nObjects);
        EXPECT_TRUE(EventSinks().empty());
    }
}

// The 30 by 20 outline hangs below and right of the cursor and follows it.
TEST_F(MCTablePointCreatorTest, TheOutlineFollowsTheCursor)
{
    Host().QueueCursorMove(QPointF(12, 34));
    std::optional<SPhantom> seen;
    Host().SetPointSource([&](const QString&) -> std::optional<QPointF> {
        seen = Phantom();
        return QPointF(12, 34);
    });
    CMCTablePointCreator creator;
    CDPoint position;
    ASSERT_TRUE(creator.GetTablePoint(m_pDoc, kPrompt, CDPoint(), position));
    Host().SetPointSource(nullptr);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->origin, QPointF(12, 34));
    std::vector<std::pair<QPointF, QPointF>> sides;
    for (const Draxon::CObjectData& stroke : seen->strokes) {
        EXPECT_EQ(stroke.eType, Draxon::EObjType::Segment);
        EXPECT_EQ(stroke.style.nLineStyle, 0);
        ASSERT_EQ(stroke.points.size(), 2u);
        sides.emplace_back(stroke.points[0], stroke.points[1]);
    }
    const std::vector<std::pair<QPointF, QPointF>> expected = {{QPointF(0, 0), QPointF(30, 0)},
                                                               {QPointF(0, -20), QPointF(30, -20)},
                                                               {QPointF(0, 0), QPointF(0, -20)},
                                                               {QPointF(30, 0), QPointF(30, -20)}};
    EXPECT_EQ(sides, expected);
    EXPECT_FALSE(Phantom().has_value()) << "the outline goes with the request";
}

// A document without a point request asks nothing and answers no point, and no document at all
// is the same.
TEST_F(MCTablePointCreatorTest, NoProcessAnswersNoPoint)
{
    Draxon::IDocument* pHidden = TestHost().AddDocument(Draxon::EDocKind::Sheet, false);
    const int nPrompts = Host().Prompts().size();
    CMCTablePointCreator creator;
    CDPoint position(3, 4);
    EXPECT_FALSE(creator.GetTablePoint(pHidden, kPrompt, CDPoint(), position));
    EXPECT_FALSE(creator.GetTablePoint(nullptr, kPrompt, CDPoint(), position));
    EXPECT_EQ(Host().Prompts().size(), nPrompts);
    EXPECT_TRUE(position.Coincides(CDPoint(3, 4)));
    EXPECT_TRUE(EventSinks().empty());
}
