// The text-point collectors over a schematic symbol and an apparatus view drawn into the real
// host: the records are the symbol's own, coincident fields are pulled apart, and a moved field
// moves only its host text unless the symbol has to be drawn again.

#include "main/placement/collectors/textpointsugo.h"
#include "main/placement/collectors/textpointsugoe7.h"
#include "main/symbols/tests/hostedsymbolfixture.h"
#include "main/symbols/tests/ugoe7fixture.h"

namespace {

std::vector<Draxon::IDrawingObject*> HostTexts(Draxon::IDrawingObject* pObject)
{
    std::vector<Draxon::IDrawingObject*> texts;
    for (Draxon::IDrawingObject* pChild : pObject->Children()) {
        if (pChild->Type() == Draxon::EObjType::Text)
            texts.push_back(pChild);
        for (Draxon::IDrawingObject* pText : HostTexts(pChild))
            texts.push_back(pText);
    }
    return texts;
}

QPointF At(Draxon::IDrawingObject* pText)
{
    return pText->Data().points.front();
}

void ExpectPoint(const CDPoint& p, double x, double y, const char* pszWhat)
{
    EXPECT_NEAR(p.x, x, 1e-9) << pszWhat;
    EXPECT_NEAR(p.y, y, 1e-9) << pszWhat;
}

class TextPointsUGOTest : public HostedSymbolFixture
{
};

} // namespace

TEST_F(TextPointsUGOTest, RecordsAreTheSymbolsOwnOnePerFieldOfTheDescription)
{
    const auto pSymbol = NewSymbol(5, CDPoint(40, 30));
    CTextPointsUGO texts(pSymbol.get());
    ASSERT_EQ(texts.GetTextPointCount(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(texts.GetTextPoint(i).id, i) << "the field's index in the description";
        EXPECT_EQ(&texts.GetTextPoint(i), &pSymbol->TextPoints()[i]);
    }
    ExpectPoint(texts.GetTextPoint(2).point, 5, 5, "the designation's offset");

    // Two fields on one spot: the lower index moves off, once.
    texts.GetTextPoint(3).point = texts.GetTextPoint(2).point;
    EXPECT_TRUE(texts.SeparateCoincidentPoints());
    ExpectPoint(pSymbol->GetTextPoints()[2].point, 5.001, 5.001, "moved off");
    ExpectPoint(pSymbol->GetTextPoints()[3].point, 5, 5, "stays");
    EXPECT_FALSE(texts.SeparateCoincidentPoints());

    const auto pBare = NewSymbol(6, CDPoint(0, 0), false);
    EXPECT_EQ(CTextPointsUGO(pBare.get()).GetTextPointCount(), 0u) << "no description";
}

// The designation moves to an offset in sheet axes from the base point; the host text follows by
// the difference and, on the host's 0.01 grid, reads back as the same record, turned or not.
TEST_F(TextPointsUGOTest, AMovedFieldMovesOnlyItsHostText)
{
    struct Case
    {
        const char* pszName;
        std::int32_t nOrientation;
        CDPoint target;   // offset from the base point, in sheet axes
        CDPoint expected; // where the text lands, from the base point
        bool bOnGrid;
    };
    const Case cases[] = {
        {"free spot", 0, CDPoint(5, 8), CDPoint(5, 8), true},
        {"onto the note's place: a step off", 0, CDPoint(5, -5), CDPoint(5.001, -4.999), false},
        {"turned a quarter", 2, CDPoint(-4, 6), CDPoint(-4, 6), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        const auto pSymbol = NewSymbol(5, CDPoint(40, 30));
        pSymbol->GetHolder().SetValue(1, QStringLiteral("БЦО"), "-K1", false);
        pSymbol->SetOrientation(m_pDoc, c.nOrientation);
        const std::uint32_t nMacro = pSymbol->Draw(m_pDoc, true);
        Draxon::IDrawingObject* pMacro = m_pDoc->Object(nMacro);
        ASSERT_TRUE(pMacro);
        ASSERT_EQ(HostTexts(pMacro).size(), 1u);
        Draxon::IDrawingObject* pText = HostTexts(pMacro).front();
        const std::uint32_t nText = pText->Reference();
        const QPointF before = At(pText);
        const CDPoint old = CDPoint::TransformByOrientation(pSymbol->GetTextPoints()[2].point,
                                                            c.nOrientation, CDPoint(), false, 0);

        CTextPointsUGO texts(pSymbol.get());
        texts.MoveTextPoint(m_pDoc, nMacro, 2,
                            pSymbol->ToLocal(pSymbol->GetBasePoint() + c.target));

        ASSERT_EQ(HostTexts(pMacro).size(), 1u);
        EXPECT_EQ(HostTexts(pMacro).front()->Reference(), nText) << "not drawn again";
        EXPECT_NEAR(At(pText).x() - before.x(), c.expected.x - old.x, 1e-9);
        EXPECT_NEAR(At(pText).y() - before.y(), c.expected.y - old.y, 1e-9);
        const CTextPointRecords moved = pSymbol->GetTextPoints();
        ExpectPoint(
            CDPoint::TransformByOrientation(moved[2].point, c.nOrientation, CDPoint(), false, 0),
            c.expected.x, c.expected.y, "the record in sheet axes");
        if (!c.bOnGrid)
            continue;
        pSymbol->SyncFromHost(m_pDoc, nMacro);
        ExpectPoint(pSymbol->GetTextPoints()[2].point, moved[2].point.x, moved[2].point.y,
                    "the host reads back the record");
    }
}

TEST_F(TextPointsUGOTest, AFieldWithoutAHostTextRedrawsTheSymbol)
{
    const auto pSymbol = NewSymbol(5, CDPoint(40, 30));
    pSymbol->GetHolder().SetValue(1, QStringLiteral("БЦО"), "-K1", false);
    const std::uint32_t nMacro = pSymbol->Draw(m_pDoc, true);
    Draxon::IDrawingObject* pMacro = m_pDoc->Object(nMacro);
    ASSERT_TRUE(pMacro);
    const std::uint32_t nText = HostTexts(pMacro).front()->Reference();

    // The note has no value and so no text.
    CTextPointsUGO(pSymbol.get())
        .MoveTextPoint(m_pDoc, nMacro, 3,
                       pSymbol->ToLocal(pSymbol->GetBasePoint() + CDPoint(1, 9)));
    ExpectPoint(pSymbol->GetTextPoints()[3].point, 1, 9, "stored");
    ASSERT_EQ(m_pDoc->Object(nMacro), pMacro) << "the same macro object";
    ASSERT_EQ(HostTexts(pMacro).size(), 1u);
    EXPECT_NE(HostTexts(pMacro).front()->Reference(), nText) << "drawn again";
}

namespace {

class TextPointsUGOE7Test : public UGOE7Fixture
{
};

} // namespace

TEST_F(TextPointsUGOE7Test, TheViewsFieldsAreCountedSeparatedAndMoved)
{
    CUGOE7& image = Place(CDPoint(30, 40));
    image.SetLabelField(QStringLiteral("Пуск"), true, true);
    const std::uint32_t nMacro = image.Draw(m_pDoc, true);
    Draxon::IDrawingObject* pMacro = m_pDoc->Object(nMacro);
    ASSERT_TRUE(pMacro);
    CTextPointsUGOE7 texts(&image);
    ASSERT_EQ(texts.GetTextPointCount(), 2u) << "the designation and the label of view 1";
    EXPECT_EQ(&texts.GetTextPoint(1), &image.TextPositionsRef()[1]);
    EXPECT_EQ(texts.GetTextPoint(1).id, 1u);
    EXPECT_FALSE(texts.SeparateCoincidentPoints());

    // The label goes to a free place and reads back from the host as it was stored.
    const std::vector<Draxon::IDrawingObject*> before = HostTexts(pMacro);
    Draxon::IDrawingObject* pLabel = image.FindFieldText(nMacro, 1);
    ASSERT_TRUE(pLabel);
    const QPointF at = At(pLabel);
    const CDPoint label = texts.GetTextPoint(1).point;
    texts.MoveTextPoint(m_pDoc, nMacro, 1, image.ToLocal(image.GetBasePoint() + CDPoint(3, 7)));
    ExpectPoint(texts.GetTextPoint(1).point, 3, 7, "the label");
    EXPECT_EQ(HostTexts(pMacro), before) << "not drawn again";
    EXPECT_NEAR(At(pLabel).x() - at.x(), 3 - label.x, 1e-9);
    EXPECT_NEAR(At(pLabel).y() - at.y(), 7 - label.y, 1e-9);
    image.SyncFromHost(m_pDoc, nMacro);
    ExpectPoint(image.GetTextPositions()[1].point, 3, 7, "the host reads back the record");

    // Onto the designation's place: a step off.
    const CDPoint designation = texts.GetTextPoint(0).point;
    texts.MoveTextPoint(m_pDoc, nMacro, 1, image.ToLocal(image.GetBasePoint() + designation));
    ExpectPoint(texts.GetTextPoint(1).point, designation.x + 0.001, designation.y + 0.001,
                "the label");
    ExpectPoint(texts.GetTextPoint(0).point, designation.x, designation.y, "the designation");
    EXPECT_EQ(HostTexts(pMacro), before) << "not drawn again";

    // Both on one spot: the lower index moves off.
    texts.GetTextPoint(1).point = designation;
    EXPECT_TRUE(texts.SeparateCoincidentPoints());
    ExpectPoint(texts.GetTextPoint(0).point, designation.x + 0.001, designation.y + 0.001,
                "the designation");
}
