#include "main/symbols/tests/outlinesymbolfixture.h"

#include <functional>

namespace {

using GroupCabelTest = OutlineSymbolFixture;

struct CArc
{
    CDPoint centre, from, to; // counter-clockwise from `from` to `to`
};
struct CSegment
{
    CDPoint a, b;
};

bool SamePoint(const QPointF& p, const CDPoint& q)
{
    return std::abs(p.x() - q.x) < 1e-6 && std::abs(p.y() - q.y) < 1e-6;
}

// A mark record of the version: the kind before the record in 215, the base record from 218,
// the angle above 250.
QByteArray MarkRecord(std::uint32_t v, std::uint32_t nID, std::uint32_t nSheet, std::int32_t nKind,
                      std::int32_t nAngle)
{
    omemstream out;
    if (v == 215)
        WriteValue(out, nKind);
    if (v >= 218)
        WriteSymbolBase(out, nID, nSheet, v);
    else
        WriteMacroBase(out, nID, nSheet);
    if (v != 215)
        WriteValue(out, nKind);
    WriteCDPoint(out, CDPoint(40, 30));
    WriteCDPoint(out, CDPoint(40, 36));
    if (v > 250)
        WriteValue(out, nAngle);
    return out.bytes();
}

QByteArray Section(std::initializer_list<QByteArray> records)
{
    omemstream out;
    WriteValue(out, std::uint32_t(records.size()));
    QByteArray bytes = out.bytes();
    for (const QByteArray& record : records)
        bytes += record;
    return bytes;
}

} // namespace

// Each kind draws its own figure about its start point, turned by its angle; a screen answers
// its tab as its one clamp point, the other kinds none.
TEST_F(GroupCabelTest, EachKindDrawsItsFigureTurnedAboutTheStartPoint)
{
    const struct
    {
        const char* pszName;
        std::function<CGroupCabel*()> make;
        std::int32_t nStyle;
        std::vector<CSegment> segments;
        std::vector<CArc> arcs;
        CDPoint end, handle;
        std::vector<CDPoint> clamps;
    } cases[] = {
        // Slanted by -15 degrees and 5 long; the end and handle points stay unturned.
        {"twist",
         [&] { return Marks().Create(m_pDoc, m_pSheet, CDPoint(100, 50), CGroupCabel::kTwist); },
         1,
         {{{98.71, 45.17}, {101.29, 54.83}},
          {{98.71, 45.17}, {93.88, 46.46}},
          {{101.29, 54.83}, {106.12, 53.54}}},
         {},
         {100, 45},
         {100, 40},
         {}},
        // Span 0: both half-circles about the same centre, no straight sides.
        {"screen",
         [&] { return Marks().Create(m_pDoc, m_pSheet, CDPoint(30, 40), CGroupCabel::kScreen); },
         4,
         {},
         {{{30, 40}, {28, 40}, {32, 40}}, {{30, 40}, {32, 40}, {28, 40}}},
         {30, 40},
         {30, 43},
         {{30, 38}}},
        // Pasted 10 long and turned by 90 degrees.
        {"cable",
         [&] {
             return Marks().CreateAt(m_pDoc, m_pSheet, CDPoint(50, 50), CDPoint(50, 60), 90,
                                     CGroupCabel::kCable);
         },
         1,
         {{{50, 48}, {40, 48}}, {{50, 52}, {40, 52}}},
         {{{50, 50}, {50, 48}, {50, 52}}, {{40, 50}, {40, 52}, {40, 48}}},
         {50, 60},
         {50, 63},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        CGroupCabel* pMark = c.make();
        ASSERT_TRUE(pMark);
        EXPECT_EQ(Marks().Find(pMark->GetID()), pMark);
        Draxon::IDrawingObject* pMacro = m_pDoc->Object(pMark->GetReference());
        ASSERT_TRUE(pMacro) << "drawn and bound";
        const auto drawn = Drawn(pMacro);
        std::size_t nSegments = 0;
        std::size_t nArcs = 0;
        for (Draxon::IDrawingObject* p : drawn) {
            EXPECT_EQ(p->Data().style.nLineStyle, c.nStyle);
            const auto& pts = p->Data().points;
            if (p->Type() == Draxon::EObjType::Segment) {
                ++nSegments;
                EXPECT_TRUE(
                    std::any_of(c.segments.begin(), c.segments.end(),
                                [&](const CSegment& s) {
                                    return (SamePoint(pts[0], s.a) && SamePoint(pts[1], s.b)) ||
                                           (SamePoint(pts[0], s.b) && SamePoint(pts[1], s.a));
                                }))
                    << pts[0].x() << "," << pts[0].y() << " - " << pts[1].x() << "," << pts[1].y();
            } else if (p->Type() == Draxon::EObjType::Arc) {
                ++nArcs;
                EXPECT_DOUBLE_EQ(p->Data().dRadius, 2.0);
                EXPECT_TRUE(std::any_of(c.arcs.begin(), c.arcs.end(),
                                        [&](const CArc& a) {
                                            return SamePoint(pts[0], a.centre) &&
                                                   SamePoint(pts[1], a.from) &&
                                                   SamePoint(pts[2], a.to);
                                        }))
                    << pts[0].x() << "," << pts[0].y() << " from " << pts[1].x() << ","
                    << pts[1].y();
            } else {
                ADD_FAILURE() << "an object of type " << int(p->Type());
            }
        }
        EXPECT_EQ(nSegments, c.segments.size());
        EXPECT_EQ(nArcs, c.arcs.size());
        EXPECT_TRUE(NearPoint(pMark->GetEndPoint(), c.end.x, c.end.y));
        EXPECT_TRUE(NearPoint(pMark->GetHandlePoint(), c.handle.x, c.handle.y));
        std::vector<CDPointID> clamps;
        pMark->CreatePointCollector()->CollectPoints(3, clamps);
        ASSERT_EQ(clamps.size(), c.clamps.size());
        for (std::size_t i = 0; i < clamps.size(); ++i) {
            EXPECT_EQ(clamps[i].id, CGroupCabel::kTabPointID);
            EXPECT_TRUE(NearPoint(clamps[i].point, c.clamps[i].x, c.clamps[i].y));
            EXPECT_TRUE(NearPoint(pMark->GetClampPoint(10001), c.clamps[i].x, c.clamps[i].y));
        }
        EXPECT_TRUE(pMark->IsBoxComputed()) << "the box comes from the host object";
    }
}

TEST_F(GroupCabelTest, RedrawingRefillsItsOwnHostObjectAndAnUndrawnMarkAnswersZero)
{
    CGroupCabel* pMark = Marks().Create(m_pDoc, m_pSheet, CDPoint(30, 40), CGroupCabel::kCable);
    const std::uint32_t nReference = pMark->GetReference();
    Draxon::IDrawingObject* pForeign = AddForeignSegment();
    const std::size_t nObjects = m_pDoc->ObjectCount();
    EXPECT_EQ(pMark->Rebuild(m_pDoc), nReference);
    EXPECT_EQ(m_pDoc->ObjectCount(), nObjects);
    EXPECT_TRUE(pForeign->Exists());
    EXPECT_EQ(CountOfType(m_pDoc->Object(nReference), Draxon::EObjType::Arc), 2u);

    CGroupCabel undrawn(77, m_pSheet, CDPoint(0, 0), &Marks(), CGroupCabel::kScreen);
    EXPECT_EQ(undrawn.Rebuild(m_pDoc), 0u);
    EXPECT_EQ(m_pDoc->ObjectCount(), nObjects);
}

// The gates of the record: the kind before the record in 215, the symbol base record from 218,
// the angle above 250, stored as a direction code below 284.
TEST_F(GroupCabelTest, RecordsOfEveryFormatAreReadToTheirEnd)
{
    const struct
    {
        std::uint32_t v;
        std::int32_t nStored;
        std::int32_t nAngle;
        bool bBaseRecord;
    } cases[] = {{CProject::kFormatVersion, 5, 5, true},
                 {284, 5, 5, true},
                 {283, 5, 135, true},
                 {251, 3, 270, true},
                 {251, 9, 9, true},
                 {250, 3, 0, true},
                 {218, 3, 0, true},
                 {217, 3, 0, false},
                 {215, 3, 0, false},
                 {205, 3, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        CGCContainer marks;
        marks.SetOwner(&m_project);
        const QByteArray bytes =
            Section({MarkRecord(c.v, 12, m_pSheet->GetID(), CGroupCabel::kTwist, c.nStored)});
        std::size_t nRemaining = 1;
        ASSERT_TRUE(LoadSection(marks, bytes, c.v, nullptr, &nRemaining));
        EXPECT_EQ(nRemaining, 0u);
        const CGroupCabel* pMark = marks.Find(12);
        ASSERT_TRUE(pMark);
        EXPECT_EQ(pMark->GetSheet(), m_pSheet);
        EXPECT_EQ(pMark->GetMarkKind(), CGroupCabel::kTwist);
        EXPECT_EQ(pMark->GetMarkAngle(), c.nAngle);
        EXPECT_DOUBLE_EQ(pMark->GetSpan(), 6.0);
        EXPECT_TRUE(NearPoint(pMark->GetStartPoint(), 40, 30));
        EXPECT_TRUE(NearPoint(pMark->GetHandlePoint(), 40, 31)) << "5 below the end of a twist";
        EXPECT_EQ(pMark->GetBasePoint().x, c.bBaseRecord ? 10.0 : 0.0);
    }
}

TEST_F(GroupCabelTest, SavedMarksReadBackAsTheyWereWritten)
{
    CGroupCabel* pScreen = Marks().CreateAt(m_pDoc, m_pSheet, CDPoint(20, 20), CDPoint(20, 28), 45,
                                            CGroupCabel::kScreen);
    omemstream out;
    Marks().Save(out);
    CGCContainer read;
    read.SetOwner(&m_project);
    ASSERT_TRUE(LoadSection(read, out.bytes(), CProject::kFormatVersion));
    const CGroupCabel* pRead = read.Find(pScreen->GetID());
    ASSERT_TRUE(pRead);
    EXPECT_EQ(pRead->GetMarkKind(), CGroupCabel::kScreen);
    EXPECT_EQ(pRead->GetMarkAngle(), 45);
    EXPECT_DOUBLE_EQ(pRead->GetSpan(), 8.0);
    EXPECT_TRUE(
        NearPoint(pRead->GetTabPoint(), pScreen->GetTabPoint().x, pScreen->GetTabPoint().y));
    EXPECT_EQ(pRead->GetBoxHigh().x, pScreen->GetBoxHigh().x);
    omemstream again;
    read.Save(again);
    EXPECT_EQ(again.bytes().toHex(), out.bytes().toHex());
}

// A pasted screen joins the end of a simple line at its tab through a new connection point; a
// line end beside the tab is left alone.
TEST_F(GroupCabelTest, APastedScreenJoinsTheLineEndingAtItsTab)
{
    const struct
    {
        double dOffset;
        double y;
    } cases[] = {{0.0, 20}, {0.01, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dOffset);
        // The tab lies 2 below the start point.
        CLineBase* pLine = AddLine(CDPoint(-20, c.y - 2), CDPoint(20 + c.dOffset, c.y - 2));
        CGroupCabel* pMark = Marks().CreateAt(m_pDoc, m_pSheet, CDPoint(20, c.y),
                                              CDPoint(20, c.y + 10), 0, CGroupCabel::kScreen);
        CConPoint* pPoint = Points().FindConPointOfObject(pMark, 10001);
        EXPECT_EQ(pPoint != nullptr, c.dOffset == 0.0);
        if (pPoint) {
            EXPECT_EQ(pPoint->GetLines(), std::vector<CLineBase*>{pLine});
        }
    }
}

// The line joins a screen that takes it even when a later screen does not; cable marks take
// no lines.
TEST_F(GroupCabelTest, ALineJoinsWhicheverScreenTakesItNotOnlyTheLast)
{
    CGroupCabel* pCable = Marks().Create(m_pDoc, m_pSheet, CDPoint(0, 60), CGroupCabel::kCable);
    CGroupCabel* pFirst = Marks().Create(m_pDoc, m_pSheet, CDPoint(0, 20), CGroupCabel::kScreen);
    Marks().Create(m_pDoc, m_pSheet, CDPoint(100, 20), CGroupCabel::kScreen);
    EXPECT_TRUE(Marks().ConnectLine(m_pDoc, AddLine(CDPoint(0, 18), CDPoint(-30, 18))));
    EXPECT_TRUE(Points().FindConPointOfObject(pFirst, 10001));
    EXPECT_FALSE(Marks().ConnectLine(m_pDoc, AddLine(CDPoint(0, 62), CDPoint(-30, 62))));
    EXPECT_FALSE(Points().FindConPointOfObject(pCable, 10001));
    // The project's registry asks the marks too.
    EXPECT_EQ(m_project.GetUGOContainer().FindSymbol(CGroupCabel::kKindIndex, pFirst->GetID()),
              pFirst);
}

// Unlike circuit symbols, a mark is reported only when both corners lie outside its box.
TEST_F(GroupCabelTest, BoxSelectionSkipsAMarkWithACornerInsideIt)
{
    CGroupCabel* pMark = Marks().Create(m_pDoc, m_pSheet, CDPoint(30, 40), CGroupCabel::kCable);
    const CDPoint low = pMark->GetBoxLow();
    const CDPoint high = pMark->GetBoxHigh();
    ASSERT_LT(low.x, high.x);
    const CDPoint mid((low.x + high.x) / 2, (low.y + high.y) / 2);
    const CDPoint left(low.x - 5, mid.y);
    const CDPoint right(high.x + 5, mid.y);
    const struct
    {
        CDPoint c1, c2;
        bool bReported;
    } cases[] = {{left, right, true},
                 {right, left, true},
                 {mid, right, false},
                 {left, mid, false},
                 {CDPoint(low.x, high.y), right, false},
                 {CDPoint(high.x + 1, 0), CDPoint(high.x + 9, 100), false}};
    auto* pOther = AddSheetOfKind(0);
    for (const auto& c : cases) {
        const auto found = Marks().GetSymbolsInRect(m_pSheet, c.c1, c.c2);
        EXPECT_EQ(found.size(), c.bReported ? 1u : 0u) << c.c1.x << "," << c.c1.y;
        EXPECT_TRUE(Marks().GetSymbolsInRect(pOther, c.c1, c.c2).empty());
    }
}

TEST_F(GroupCabelTest, DeletingASheetsMarksDetachesTheirPointsFirst)
{
    AddLine(CDPoint(-20, 18), CDPoint(20, 18));
    CGroupCabel* pMark = Marks().CreateAt(m_pDoc, m_pSheet, CDPoint(20, 20), CDPoint(20, 30), 0,
                                          CGroupCabel::kScreen);
    CConPoint* pPoint = Points().FindConPointOfObject(pMark, 10001);
    ASSERT_TRUE(pPoint);
    auto* pOther = AddSheetOfKind(0);
    const std::uint32_t nKept =
        Marks()
            .CreateAt(m_pDoc, pOther, CDPoint(20, 20), CDPoint(20, 30), 0, CGroupCabel::kTwist)
            ->GetID();
    const std::uint32_t nGone = pMark->GetID();
    Marks().DeleteSheetSymbols(m_pSheet);
    EXPECT_EQ(Marks().Find(nGone), nullptr);
    EXPECT_NE(Marks().Find(nKept), nullptr);
    EXPECT_EQ(pPoint->GetSymbol(), nullptr) << "the point no longer names the mark";
    EXPECT_TRUE(Marks().RemoveByID(999));
    EXPECT_EQ(Marks().GetCount(), 1u);
}
