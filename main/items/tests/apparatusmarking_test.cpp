#include "main/items/apparatusmarking.h"

#include "main/entry/host/hostobjects.h"
#include "main/entry/host/libraryattributes.h"
#include "main/symbols/tests/hostedsymbolfixture.h"

namespace {

// A symbol whose marking is shown or not as the test says; the symbols that show markings
// carry that flag of their own.
class CMarkedSymbol : public CTestSymbol
{
public:
    using CTestSymbol::CTestSymbol;
    bool IsMarkingShown() const override { return m_bShown; }
    bool m_bShown = true;
};

class ApparatusMarkingTest : public HostedSymbolFixture
{
protected:
    void SetUp() override
    {
        HostedSymbolFixture::SetUp();
        m_pOwner =
            std::make_unique<CMarkedSymbol>(7, m_pSheet, CDPoint(40, 30), &m_owner, &m_description);
        m_pOwner->SetDescription(&m_description);
        m_nMacro = m_pOwner->Draw(m_pDoc, true);
        ASSERT_NE(m_nMacro, 0u);
    }
    // The marking's objects found in the owner's macro object by their tags.
    std::vector<Draxon::IDrawingObject*> Tagged() const
    {
        const std::array<std::int32_t, 8> types = {1, 1, 4, 4, 3, 3, 1, 1};
        std::vector<Draxon::IDrawingObject*> found;
        for (std::size_t i = 0; i < types.size(); ++i)
            if (const std::uint32_t n = m_pOwner->FindSubObjectByAttribute(
                    m_nMacro, types[i], CApparatusMarking::kTagKey,
                    std::uint32_t(CApparatusMarking::kTags[i])))
                found.push_back(m_pDoc->Object(n));
            else
                found.push_back(nullptr);
        return found;
    }
    static std::size_t Count(const std::vector<Draxon::IDrawingObject*>& objects)
    {
        return std::size_t(std::count_if(objects.begin(), objects.end(),
                                         [](const auto* p) { return p != nullptr; }));
    }

    std::unique_ptr<CMarkedSymbol> m_pOwner;
    std::uint32_t m_nMacro = 0;
};

} // namespace

TEST_F(ApparatusMarkingTest, EightTaggedObjectsFormTheOval)
{
    CApparatusMarking marking(m_pOwner.get());
    marking.SetAnchor(CDPoint(3, 4));
    marking.GetFirstText().SetText(QStringLiteral("12"));
    marking.GetSecondText().SetText(QStringLiteral("PA1"));
    marking.Draw(m_pDoc, m_nMacro, true);
    EXPECT_TRUE(marking.IsDrawn());
    const auto objects = Tagged();
    ASSERT_EQ(Count(objects), 8u);
    // (x, y) is the anchor beside the owner's own reference point.
    const CDPoint at = m_pOwner->ToLocal(m_pOwner->GetBasePoint()) + CDPoint(3, 4);
    const auto& middle = objects[0]->Data().points;
    EXPECT_EQ(middle.at(0), QPointF(at.x - 2, at.y - 2));
    EXPECT_EQ(middle.at(1), QPointF(at.x + 13, at.y - 2));
    EXPECT_EQ(objects[1]->Data().points.at(0), QPointF(at.x + 5.5, at.y - 2));
    EXPECT_EQ(objects[2]->Data().sText, "12");
    EXPECT_EQ(objects[2]->Data().nAlign, 2);
    EXPECT_EQ(objects[2]->Data().points.at(0), QPointF(at.x + 5, at.y - 1));
    EXPECT_EQ(objects[3]->Data().sText, "PA1");
    EXPECT_EQ(objects[3]->Data().nAlign, 0);
    EXPECT_EQ(objects[4]->Data().points.at(0), QPointF(at.x + 3, at.y - 2));
    EXPECT_EQ(objects[4]->Data().dRadius, 5.0);
    EXPECT_EQ(objects[5]->Data().points.at(0), QPointF(at.x + 8, at.y - 2));
    EXPECT_EQ(objects[7]->Data().points.at(0), QPointF(at.x + 3, at.y - 7));

    marking.Erase(m_pDoc);
    EXPECT_FALSE(marking.IsDrawn());
    EXPECT_EQ(Count(Tagged()), 0u);
}

TEST_F(ApparatusMarkingTest, EmptyTextsGetNoObjects)
{
    CApparatusMarking marking(m_pOwner.get());
    marking.GetFirstText().SetText(QString());
    marking.GetSecondText().SetText(QString());
    marking.Draw(m_pDoc, m_nMacro, true);
    EXPECT_TRUE(marking.IsDrawn());
    const auto objects = Tagged();
    EXPECT_EQ(Count(objects), 6u);
    EXPECT_FALSE(objects[2] || objects[3]);
}

TEST_F(ApparatusMarkingTest, UpdateFollowsWhetherTheOwnerShowsIt)
{
    CApparatusMarking marking(m_pOwner.get());
    marking.GetFirstText().SetText(QStringLiteral("1"));
    marking.Update(m_pDoc, false);
    EXPECT_TRUE(marking.IsDrawn()) << "shown and not drawn: drawn with tags";
    EXPECT_GE(Count(Tagged()), 7u);

    marking.GetFirstText().SetText(QStringLiteral("2"));
    marking.Update(m_pDoc, false);
    EXPECT_EQ(Tagged()[2]->Data().sText, "2");

    m_pOwner->m_bShown = false;
    marking.Update(m_pDoc, false);
    EXPECT_FALSE(marking.IsDrawn());
    EXPECT_EQ(Count(Tagged()), 0u);
}

TEST_F(ApparatusMarkingTest, MovingAnUndrawnMarkingMovesOnlyItsPoints)
{
    CApparatusMarking marking(m_pOwner.get());
    marking.SetAnchor(CDPoint(1, 1));
    marking.GetFirstText().SetPosition(CDPoint(5, 5));
    const std::size_t nObjects = m_pDoc->ObjectCount();
    marking.MoveBy(m_pDoc, CDPoint(2, -1));
    EXPECT_EQ(QPointF(marking.GetAnchor().x, marking.GetAnchor().y), QPointF(3, 0));
    EXPECT_EQ(
        QPointF(marking.GetFirstText().GetPosition().x, marking.GetFirstText().GetPosition().y),
        QPointF(7, 4));
    EXPECT_EQ(m_pDoc->ObjectCount(), nObjects);

    marking.Draw(m_pDoc, m_nMacro, true);
    const QPointF before = Tagged()[0]->Data().points.at(0);
    marking.MoveBy(m_pDoc, CDPoint(2, -1));
    EXPECT_EQ(Tagged()[0]->Data().points.at(0), before + QPointF(2, -1));
}

TEST_F(ApparatusMarkingTest, AssignmentKeepsTheOwnerAndTheRecordTravels)
{
    CApparatusMarking source(m_pOwner.get());
    source.SetAnchor(CDPoint(2, 3));
    source.GetSecondText().SetText(QStringLiteral("PV2"));
    source.Draw(m_pDoc, m_nMacro, true);
    CMarkedSymbol other(8, m_pSheet, CDPoint(90, 30), &m_owner, &m_description);
    CApparatusMarking target(&other);
    target = source;
    EXPECT_TRUE(target.IsDrawn());
    EXPECT_EQ(target.GetAnchor().x, source.GetAnchor().x);
    EXPECT_EQ(target.GetAnchor().y, source.GetAnchor().y);
    EXPECT_EQ(target.GetSecondText().GetText(), "PV2");
    // The target erases from its own owner, which holds nothing of the source's drawing.
    target.Erase(m_pDoc);
    EXPECT_EQ(Count(Tagged()), 7u);

    omemstream out;
    source.Save(out);
    const QByteArray bytes = out.bytes();
    imemstream in(bytes.constData(), std::size_t(bytes.size()));
    CProjectLoadStruct ls(in, 313, &m_project);
    CApparatusMarking loaded(m_pOwner.get());
    EXPECT_TRUE(loaded.Load(ls));
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_TRUE(loaded.IsDrawn());
    EXPECT_EQ(QPointF(loaded.GetAnchor().x, loaded.GetAnchor().y), QPointF(2, 3));
    EXPECT_EQ(loaded.GetSecondText().GetText(), "PV2");
}
