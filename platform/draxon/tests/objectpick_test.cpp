// Picking objects point by point until Escape.

#include "platform/draxon/objectpick.h"
#include "platform/draxon/tests/hostfixture.h"

using namespace Draxon;

namespace {

class ObjectPick : public CHostTest
{
protected:
    static bool ClosedPolyline(IDrawingObject& object)
    {
        return object.Type() == EObjType::Polyline && object.Data().bClosed;
    }
    void Queue(std::initializer_list<QPointF> points)
    {
        for (const QPointF& p : points)
            App().QueuePointAnswer(p);
        App().QueuePointAnswer(std::nullopt); // Escape
    }
};

} // namespace

TEST_F(ObjectPick, PicksHitTheLinesOfAcceptedObjectsOnly)
{
    IDocument* pDoc = NewSheet();
    CObjectData square = Make(EObjType::Polyline, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    square.bClosed = true;
    IDrawingObject* pSquare = pDoc->AddObject(square);
    CObjectData open = Make(EObjType::Polyline, {{200, 0}, {300, 0}, {300, 100}});
    pDoc->AddObject(open);
    IDrawingObject* pInside = pDoc->AddObject(Make(EObjType::Segment, {{40, 50}, {60, 50}}));
    pDoc->Select(pInside, true);

    // Inside the square but far from its lines; on the segment inside; on the open polyline;
    // on the closing side of the square, twice.
    const qsizetype nAsked = App().Prompts().size();
    Queue({{30, 30}, {50, 50}, {250, 1}, {0.5, 50}, {1, 60}});
    EXPECT_EQ(PickObjects(*pDoc, QStringLiteral("Укажите"), &ClosedPolyline), 1u);
    const std::vector<IDrawingObject*> selection = pDoc->Selection();
    ASSERT_EQ(selection.size(), 1u) << "the picking starts with an empty selection";
    EXPECT_EQ(selection[0], pSquare);
    EXPECT_EQ(App().Prompts().size() - nAsked, 6) << "five picks and Escape";
}

TEST_F(ObjectPick, APickIsTakenInSheetCoordinatesOfTheObjectsView)
{
    IDocument* pDoc = NewSheet();
    const int nView = pDoc->AddView(CViewData{0, "Вид 1", {100, 100}, 2, 0});
    CObjectData square = Make(EObjType::Polyline, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    square.bClosed = true;
    square.nView = nView;
    IDrawingObject* pSquare = pDoc->AddObject(square);
    // (10, 5) in the view is (120, 110) on the sheet; (10, 5) on the sheet hits nothing.
    Queue({{10, 5}});
    EXPECT_EQ(PickObjects(*pDoc, QStringLiteral("Укажите"), &ClosedPolyline), 0u);
    Queue({{120, 110}});
    EXPECT_EQ(PickObjects(*pDoc, QStringLiteral("Укажите"), &ClosedPolyline), 1u);
    EXPECT_EQ(pDoc->Selection().front(), pSquare);
}

TEST_F(ObjectPick, ADocumentWithoutDrawingCannotBePickedIn)
{
    IDocument* pSpec = App().AddDocument(EDocKind::Specification);
    EXPECT_THROW(PickObjects(*pSpec, QStringLiteral("Укажите"), &ClosedPolyline), CVXError);
}
