#include "main/symbols/tests/layoutsheetfixture.h"

#include "main/entry/streams/streamvalues.h"
#include "main/symbols/esurfview.h"
#include "main/symbols/zonepartition.h"
#include "main/symbols/zpaxis.h"
#include "main/symgraphics/objectparsere7.h"

namespace {

CPolylineObject Contour(std::initializer_list<CDPoint> points)
{
    CPolylineObject contour;
    contour.m_points = points;
    contour.SetClosed(true);
    return contour;
}

// Two squares side by side: (0,0)-(50,50) and (100,0)-(150,50).
void AddTwoSquares(CESurfView& view)
{
    view.AddContour(Contour({{0, 0}, {50, 0}, {50, 50}, {0, 50}}));
    view.AddContour(Contour({{100, 0}, {150, 0}, {150, 50}, {100, 50}}));
}

class ESurfViewTest : public LayoutSheetFixture
{
protected:
    std::int32_t InvisibleLayer() const
    {
        return m_pSheet->GetLayers().GetLayerNumber(CLayers::kInvisible);
    }
};

} // namespace

TEST_F(ESurfViewTest, ContoursAnswerWhatLiesUnderAPointOrAnOutline)
{
    CESurfView view(3, m_pSheet, nullptr, 1);
    EXPECT_EQ(view.FindContourAt(CDPoint(10, 10)), nullptr) << "no contours";
    AddTwoSquares(view);
    EXPECT_EQ(view.FindContourAt(CDPoint(10, 10)), &view.GetContours()[0]);
    EXPECT_EQ(view.FindContourAt(CDPoint(120, 10)), &view.GetContours()[1]);
    EXPECT_EQ(view.FindContourAt(CDPoint(75, 10)), nullptr);
    CESurfView thin(4, m_pSheet, nullptr, 1);
    thin.AddContour(Contour({{0, 0}, {100, 0}, {100, 100}}));
    thin.AddContour(Contour({{0, 0}, {200, 200}}));
    EXPECT_EQ(thin.FindContourAt(CDPoint(80, 20)), &thin.GetContours()[0]);
    EXPECT_EQ(thin.FindContourAt(CDPoint(150, 150)), nullptr) << "fewer than three points";

    const COutline box = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const struct
    {
        CDPoint at;
        std::vector<std::size_t> contours;
    } cases[] = {
        {CDPoint(20, 20), {0}},  // inside the first
        {CDPoint(45, 20), {0}},  // crossing its right side
        {CDPoint(60, 20), {}},   // between the two
        {CDPoint(95, 20), {1}},  // crossing the second
        {CDPoint(200, 200), {}}, // far away
    };
    CObjectParserE7 parser;
    parser.m_pZone =
        std::make_unique<CPolylineObject>(Contour({{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    for (const auto& c : cases) {
        std::vector<const CPolylineObject*> expected;
        for (const std::size_t i : c.contours)
            expected.push_back(&view.GetContours()[i]);
        EXPECT_EQ(view.FindOverlappedContours(box, c.at), expected) << c.at.x;
        EXPECT_EQ(view.FindContoursUnderOutline(parser, c.at), expected) << c.at.x;
    }
    // An outline spanning both squares crosses both, in contour order.
    const COutline wide = {{0, 0}, {120, 0}, {120, 10}, {0, 10}};
    EXPECT_EQ(
        view.FindOverlappedContours(wide, CDPoint(10, 20)),
        std::vector<const CPolylineObject*>({&view.GetContours()[0], &view.GetContours()[1]}));
    EXPECT_TRUE(view.FindContoursUnderOutline(CObjectParserE7(), CDPoint(20, 20)).empty())
        << "a view without outline";
}

TEST_F(ESurfViewTest, DrawAndRedrawFollowTheShownFlag)
{
    CESurfView empty(2, m_pSheet, nullptr, 1);
    Draxon::IDrawingObject* pEmpty = m_pDoc->Object(empty.Draw(m_pDoc, true));
    ASSERT_TRUE(pEmpty);
    ASSERT_EQ(pEmpty->Children().size(), 1u);
    EXPECT_EQ(pEmpty->Children().front()->Type(), Draxon::EObjType::Group);
    EXPECT_TRUE(Drawn(pEmpty).empty());

    CESurfView view(3, m_pSheet, nullptr, 1);
    AddTwoSquares(view);
    const std::uint32_t nReference = view.Draw(m_pDoc, true);
    Draxon::IDrawingObject* pMacro = m_pDoc->Object(nReference);
    ASSERT_TRUE(pMacro);
    EXPECT_EQ(view.GetReference(), nReference);
    EXPECT_EQ(CountOfType(pMacro, Draxon::EObjType::Polyline), 2u);
    Draxon::IDrawingObject* pForeign = AddForeignSegment();

    view.SetShown(false);
    EXPECT_EQ(view.Redraw(m_pDoc), nReference);
    EXPECT_TRUE(Drawn(pMacro).empty());
    EXPECT_NE(InvisibleLayer(), 0);
    EXPECT_EQ(pMacro->Data().style.nLayer, InvisibleLayer());
    EXPECT_FALSE(m_pDoc->Layer(InvisibleLayer()).bVisible);

    view.SetShown(true);
    EXPECT_EQ(view.Redraw(m_pDoc), nReference);
    EXPECT_EQ(pMacro->Data().style.nLayer, 0);
    EXPECT_EQ(CountOfType(pMacro, Draxon::EObjType::Polyline), 2u);
    EXPECT_TRUE(pForeign->Exists());
    EXPECT_EQ(Drawn(pEmpty).size(), 0u);
    EXPECT_TRUE(pEmpty->Exists());
}

TEST_F(ESurfViewTest, HighlightSelectsAShownViewOnce)
{
    CESurfView view(3, m_pSheet, nullptr, 1);
    AddTwoSquares(view);
    Draxon::IDrawingObject* pMacro = m_pDoc->Object(view.Draw(m_pDoc, true));
    view.Highlight(m_pDoc);
    view.Highlight(m_pDoc);
    EXPECT_TRUE(view.IsSelected());
    ASSERT_EQ(m_pDoc->Selection().size(), 1u);
    EXPECT_EQ(m_pDoc->Selection().front(), pMacro);
    EXPECT_TRUE(view.GetHighlightCopies().empty());
    EXPECT_FALSE(view.Unhighlight(m_pDoc)) << "nothing deleted";
    EXPECT_FALSE(view.IsSelected());
    EXPECT_TRUE(m_pDoc->Selection().empty());
}

TEST_F(ESurfViewTest, HighlightOfAHiddenViewDrawsSelectedCopiesOnce)
{
    CESurfView view(3, m_pSheet, nullptr, 1);
    AddTwoSquares(view);
    const std::uint32_t nReference = view.Draw(m_pDoc, true);
    view.SetShown(false);
    view.Redraw(m_pDoc);
    Draxon::IDrawingObject* pMacro = m_pDoc->Object(nReference);

    view.Highlight(m_pDoc);
    view.Highlight(m_pDoc);
    ASSERT_EQ(view.GetHighlightCopies().size(), 2u);
    EXPECT_EQ(CountOfType(pMacro, Draxon::EObjType::Polyline), 2u) << "drawn once";
    EXPECT_EQ(pMacro->Data().style.nLayer, 0) << "shown while highlighted";
    EXPECT_EQ(m_pDoc->Selection().size(), 2u);

    EXPECT_TRUE(view.Unhighlight(m_pDoc));
    EXPECT_TRUE(view.GetHighlightCopies().empty());
    EXPECT_TRUE(Drawn(pMacro).empty());
    EXPECT_EQ(pMacro->Data().style.nLayer, InvisibleLayer());
    EXPECT_FALSE(view.Unhighlight(m_pDoc)) << "nothing left to delete";
}

TEST_F(ESurfViewTest, RecordRoundTripsWithContoursPartitionAndShownFlag)
{
    CESurfView view(3, m_pSheet, nullptr, 4);
    AddTwoSquares(view);
    view.SetShown(false);
    auto pPartition = std::make_unique<CZonePartition>(6, m_pSheet);
    pPartition->AddColumnBorder(25);
    pPartition->RebuildLabels();
    pPartition->SetAxis(std::make_unique<CZPAxis>(8, m_pSheet, nullptr));
    view.SetZonePartition(std::move(pPartition));
    omemstream out;
    view.Save(out);

    CESurfView loaded(0, nullptr, nullptr, 0);
    std::size_t nRemaining = 1;
    ASSERT_TRUE(LoadRecord(loaded, out.bytes(), kCurrentVersion, &nRemaining));
    EXPECT_EQ(nRemaining, 0u);
    EXPECT_EQ(loaded.GetID(), 3u);
    EXPECT_EQ(loaded.GetSheet(), m_pSheet);
    EXPECT_EQ(loaded.GetViewNumber(), 4u);
    EXPECT_FALSE(loaded.IsShown());
    ASSERT_EQ(loaded.GetContours().size(), 2u);
    EXPECT_TRUE(loaded.GetContours()[1].IsEqual(view.GetContours()[1]));
    EXPECT_TRUE(loaded.GetContours()[1].IsClosed());
    ASSERT_TRUE(loaded.GetZonePartition());
    EXPECT_EQ(loaded.GetZonePartition()->GetID(), 6u);
    EXPECT_EQ(loaded.GetZonePartition()->GetColumnLabel(2, 1), "B");
    ASSERT_TRUE(loaded.GetZonePartition()->GetAxis());

    // A copy is deep: its own contours and partition with its own axes.
    const CESurfView copy(loaded);
    ASSERT_TRUE(copy.GetZonePartition());
    EXPECT_NE(copy.GetZonePartition(), loaded.GetZonePartition());
    EXPECT_EQ(copy.GetZonePartition()->GetAxis()->GetOwner(), copy.GetZonePartition());
    EXPECT_EQ(copy.GetContours().size(), 2u);
}

TEST_F(ESurfViewTest, OlderAndBrokenRecords)
{
    CESurfView view(3, m_pSheet, nullptr, 2);
    AddTwoSquares(view);
    view.SetShown(false);
    omemstream out;
    view.Save(out);
    const QByteArray whole = out.bytes();

    // Before 141 no shown flag is stored: the view stays shown and the flag is not read.
    CESurfView old(0, nullptr, nullptr, 0);
    std::size_t nRemaining = 0;
    ASSERT_TRUE(LoadRecord(old, whole, 140, &nRemaining));
    EXPECT_TRUE(old.IsShown());
    EXPECT_EQ(nRemaining, 4u);

    // Cut inside the second contour: the first stays, the load fails.
    CESurfView cut(0, nullptr, nullptr, 0);
    EXPECT_FALSE(LoadRecord(cut, whole.left(whole.size() - 20), kCurrentVersion));
    EXPECT_EQ(cut.GetContours().size(), 2u) << "the contour being read was appended";
    EXPECT_FALSE(cut.GetZonePartition());

    // A partition flag with a broken partition behind it.
    QByteArray broken = whole.left(whole.size() - 8);
    broken.append(QByteArray::fromHex("0100000007"));
    CESurfView withBroken(0, nullptr, nullptr, 0);
    EXPECT_FALSE(LoadRecord(withBroken, broken, kCurrentVersion));
    EXPECT_FALSE(withBroken.GetZonePartition());
}
