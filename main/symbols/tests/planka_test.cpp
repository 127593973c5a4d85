#include "main/symbols/tests/earthingfixture.h"

#include "main/entry/host/hostobjects.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/tests/recordbytes.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/pointstream.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/plankacontainer.h"
#include "platform/core/vxerror.h"

namespace {

using Draxon::EObjType;

class PlankaTest : public EarthingFixture
{
protected:
    CPlankaContainer& Bars() { return m_project.GetPlankaContainer(); }

    CPlanka* Place(const CDPoint& start, double dLength, CGraphSheet* pSheet = nullptr)
    {
        return Bars().Create(m_pDoc, pSheet ? pSheet : m_pSheet, start,
                             start + CDPoint(dLength, 0));
    }

    static std::vector<std::uint32_t> Numbers(const std::vector<CDPointID>& points)
    {
        std::vector<std::uint32_t> ids;
        for (const CDPointID& p : points)
            ids.push_back(p.id);
        return ids;
    }

    static std::vector<double> Xs(const std::vector<CDPoint>& points)
    {
        std::vector<double> xs;
        for (const CDPoint& p : points)
            xs.push_back(p.x);
        return xs;
    }

    // Loads a bar section of the version into the project's container.
    bool LoadSection(const QByteArray& bytes, QStringList* pMessages = nullptr,
                     std::size_t* pLeft = nullptr)
    {
        imemstream in(bytes.constData(), std::size_t(bytes.size()));
        CProjectLoadStruct ls(in, CProject::kFormatVersion, &m_project);
        const bool bRead = Bars().Load(ls);
        if (pMessages)
            *pMessages = ls.m_messages;
        if (pLeft)
            *pLeft = in.remaining();
        return bRead;
    }
};

TEST_F(PlankaTest, ConnectionPointsFollowTheLength)
{
    struct Case
    {
        double dLength;
        std::vector<double> xs;
    };
    const Case cases[] = {
        {9.5, {}}, {9.7, {}}, {10, {105}}, {15, {105, 110}}, {20, {105, 110, 115}}};
    for (const Case& c : cases) {
        CPlanka bar(1, m_pSheet, CDPoint(100, 50), CDPoint(100 + c.dLength, 50), &Bars());
        bool bChanged = false;
        const std::vector<CDPoint> local = bar.UpdateConnectionPoints(bChanged);
        EXPECT_EQ(Xs(local), c.xs) << c.dLength;
        EXPECT_EQ(Xs(bar.GetConnectionPoints()), c.xs) << c.dLength;
        EXPECT_EQ(bChanged, !c.xs.empty()) << c.dLength;
        std::vector<std::uint32_t> expected;
        for (std::size_t i = 0; i < c.xs.size(); ++i)
            expected.push_back(std::uint32_t(10001 + i));
        EXPECT_EQ(Numbers(bar.GetClampPoints()), expected) << c.dLength;
        bar.UpdateConnectionPoints(bChanged);
        EXPECT_FALSE(bChanged) << "the same points again: " << c.dLength;
    }
}

TEST_F(PlankaTest, DrawnBarIsARectangleWithACrossAtEachPoint)
{
    CPlanka* pBar = Place(CDPoint(100, 50), 10);
    EXPECT_EQ(pBar->GetID(), 1u);
    EXPECT_EQ(m_project.GetIDCounter(CPlanka::kKindIndex), 2u);
    Draxon::IDrawingObject* pMacro = HostDrawingObject(pBar->GetReference());
    ASSERT_NE(pMacro, nullptr);
    EXPECT_EQ(pMacro->Data().props[0], 8210) << "the bar's host type";

    const auto outlines = GroupObjects(pMacro, EObjType::Polyline);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_TRUE(outlines[0].bClosed);
    EXPECT_EQ(outlines[0].style.nLineStyle, 1);
    ASSERT_EQ(outlines[0].points.size(), 4u);
    EXPECT_TRUE(Near(outlines[0].points[0], CDPoint(100, 45)));
    EXPECT_TRUE(Near(outlines[0].points[2], CDPoint(110, 55)));

    const auto strokes = GroupObjects(pMacro, EObjType::Segment);
    ASSERT_EQ(strokes.size(), 2u);
    for (const auto& stroke : strokes)
        EXPECT_EQ(stroke.style.nLineStyle, 3);
    EXPECT_TRUE(Near(strokes[0].points[0], CDPoint(103, 50)));
    EXPECT_TRUE(Near(strokes[0].points[1], CDPoint(107, 50)));
    EXPECT_TRUE(Near(strokes[1].points[0], CDPoint(105, 52)));
    EXPECT_TRUE(Near(strokes[1].points[1], CDPoint(105, 48)));

    EXPECT_NEAR(pBar->GetBoxLow().x, 100, 1e-6);
    EXPECT_NEAR(pBar->GetBoxLow().y, 45, 1e-6);
    EXPECT_NEAR(pBar->GetBoxHigh().x, 110, 1e-6);
    EXPECT_NEAR(pBar->GetBoxHigh().y, 55, 1e-6);
}

TEST_F(PlankaTest, StretchedBarHasThreePointsNumberedUpward)
{
    CPlanka* pBar = Place(CDPoint(100, 50), 10);
    const std::uint32_t nReference = pBar->GetReference();
    pBar->Rebuild(m_pDoc, CDPoint(100, 50), CDPoint(120, 50));

    EXPECT_EQ(pBar->GetReference(), nReference) << "the host object is refilled, not replaced";
    EXPECT_EQ(Xs(pBar->GetConnectionPoints()), (std::vector<double>{105, 110, 115}));
    EXPECT_EQ(Numbers(pBar->GetClampPoints()), (std::vector<std::uint32_t>{10001, 10002, 10003}));
    EXPECT_EQ(GroupObjects(HostDrawingObject(nReference), EObjType::Segment).size(), 6u);
    EXPECT_TRUE(pBar->GetClampPoint(10002).Coincides(CDPoint(110, 50)));
    EXPECT_TRUE(pBar->GetClampPoint(10009).Coincides(CDPoint(0, 0)));
}

TEST_F(PlankaTest, RebuildWithoutItsHostObjectTellsTheUserAndKeepsTheBar)
{
    CPlanka* pBar = Place(CDPoint(100, 50), 10);
    HostDrawingObject(pBar->GetReference())->Delete();
    pBar->Rebuild(m_pDoc, CDPoint(100, 50), CDPoint(130, 50));

    EXPECT_DOUBLE_EQ(pBar->GetEndPoint().x, 110);
    const auto shown = VXWin::CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].sText, "Невозможно найти фрагмент с идентификатором = 1");
    EXPECT_EQ(shown[0].sCaption, "Ошибка");
    EXPECT_EQ(shown[0].eIcon, VXWin::EMsgIcon::Warning);
}

TEST_F(PlankaTest, ASecondDrawOfAnUnchangedBarJoinsNothing)
{
    CPlanka* pBar = Place(CDPoint(100, 50), 10);
    AddLine(CDPoint(105, 80), CDPoint(105, 20));
    const std::size_t nLines = m_project.GetLContainer().GetItems().size();
    const std::size_t nPoints = m_project.GetPContainer().GetCount();
    pBar->Draw(m_pDoc, true);
    EXPECT_EQ(m_project.GetLContainer().GetItems().size(), nLines);
    EXPECT_EQ(m_project.GetPContainer().GetCount(), nPoints);
    EXPECT_TRUE(m_project.GetPContainer().GetPointsOfSymbol(pBar).empty());
    const std::vector<Draxon::IDrawingObject*> objects = m_pDoc->Objects();
    EXPECT_EQ(std::count_if(objects.begin(), objects.end(),
                            [](Draxon::IDrawingObject* p) { return p->Data().props[0] == 8210; }),
              1)
        << "a second drawing refills the bar's one host object";
}

TEST_F(PlankaTest, SnapToClampTakesTheNearestPointWithinTheMaximum)
{
    CPlanka* pBar = Place(CDPoint(100, 50), 15);
    CDPoint point(108, 50);
    EXPECT_DOUBLE_EQ(pBar->SnapToClamp(4, point), 2.0);
    EXPECT_TRUE(point.Coincides(CDPoint(110, 50)));

    CDPoint far(108, 50);
    EXPECT_DOUBLE_EQ(pBar->SnapToClamp(1.5, far), -1.0);
    EXPECT_TRUE(far.Coincides(CDPoint(108, 50)));
}

TEST_F(PlankaTest, SymbolsInRectLeaveOutABarHoldingACorner)
{
    Place(CDPoint(100, 50), 10);
    struct Case
    {
        CDPoint p;
        CDPoint q;
        bool bListed;
    };
    const Case cases[] = {
        {CDPoint(90, 50), CDPoint(120, 50), true},   // crosses the bar
        {CDPoint(105, 50), CDPoint(130, 50), false}, // starts inside it
        {CDPoint(80, 60), CDPoint(105, 50), false},  // ends inside it
        {CDPoint(80, 70), CDPoint(130, 90), false},  // passes apart
    };
    for (const Case& c : cases)
        EXPECT_EQ(Bars().GetSymbolsInRect(m_pSheet, c.p, c.q).size(), c.bListed ? 1u : 0u)
            << c.p.x << "," << c.p.y;
    EXPECT_TRUE(Bars().GetSymbolsInRect(m_pCircuit, CDPoint(90, 50), CDPoint(120, 50)).empty());
}

TEST_F(PlankaTest, ConnectLineAnswersTrueWhenAnyBarTookTheLine)
{
    CPlanka* pFirst = Place(CDPoint(100, 50), 10);
    Place(CDPoint(200, 50), 10);
    CLineBase* pLine = AddLine(CDPoint(105, 50), CDPoint(105, 80));

    EXPECT_TRUE(Bars().ConnectLine(m_pDoc, pLine)) << "the later bar took nothing";
    const CConPoint* pPoint = m_project.GetPContainer().FindConPointOfObject(pFirst, 10001);
    ASSERT_NE(pPoint, nullptr);
    EXPECT_TRUE(pPoint->GetGraphic()->GetPosition().Coincides(CDPoint(105, 50)));

    CLineBase* pElsewhere = AddLine(CDPoint(150, 90), CDPoint(160, 90));
    EXPECT_FALSE(Bars().ConnectLine(m_pDoc, pElsewhere));
    CLineBase* pOnCircuit = AddLine(CDPoint(105, 50), CDPoint(105, 80), m_pCircuit);
    EXPECT_FALSE(Bars().ConnectLine(m_pDoc, pOnCircuit));
}

TEST_F(PlankaTest, TheLowestEndKeepsTheHighestPointInUse)
{
    CPlanka* pBar = Place(CDPoint(100, 50), 20);
    EXPECT_DOUBLE_EQ(pBar->GetMinimumEndX(), 0.0) << "nothing attached";
    Bars().ConnectLine(m_pDoc, AddLine(CDPoint(110, 50), CDPoint(110, 80)));
    EXPECT_DOUBLE_EQ(pBar->GetMinimumEndX(), 115.0);
}

TEST_F(PlankaTest, PointsAreMarkedNearTheCursorOnConnectionSheetsOnly)
{
    Place(CDPoint(100, 50), 15);
    Bars().TrackCursor(m_pDoc, m_pCircuit, CDPoint(105, 50), 3, nullptr);
    EXPECT_EQ(MarkerCount(), 0u) << "not on a circuit sheet";

    Bars().TrackCursor(m_pDoc, m_pSheet, CDPoint(105, 60), 3, nullptr);
    EXPECT_EQ(MarkerCount(), 2u) << "one marker per point";
    EXPECT_EQ(m_pDoc->Selection().size(), 2u) << "plain points show selected";
    Bars().TrackCursor(m_pDoc, m_pSheet, CDPoint(105, 60), 3, nullptr);
    EXPECT_EQ(MarkerCount(), 2u) << "shown markers are not drawn twice";

    Bars().TrackCursor(m_pDoc, m_pSheet, CDPoint(300, 300), 3, nullptr);
    EXPECT_EQ(MarkerCount(), 0u) << "far from the cursor they go";

    Bars().TrackCursor(m_pDoc, m_pSheet, CDPoint(105, 60), 3, nullptr);
    Bars().ClearPointMarks(m_pDoc, m_pSheet);
    EXPECT_EQ(MarkerCount(), 0u);
    EXPECT_TRUE(m_pDoc->Selection().empty());
}

TEST_F(PlankaTest, DeletingASheetRemovesItsBarsOnly)
{
    CPlanka* pDeleted = Place(CDPoint(100, 50), 10);
    CPlanka* pKept = Bars().Add(CPlanka(7, m_pCircuit, CDPoint(0, 0), CDPoint(10, 0), &Bars()));
    Bars().ConnectLine(m_pDoc, AddLine(CDPoint(105, 50), CDPoint(105, 80)));
    CConPoint* pPoint = m_project.GetPContainer().FindConPointOfObject(pDeleted, 10001);
    ASSERT_NE(pPoint, nullptr);
    Bars().DeleteSheetSymbols(m_pSheet);
    EXPECT_EQ(Bars().GetCount(), 1u);
    EXPECT_EQ(Bars().Find(7), pKept);
    EXPECT_EQ(Bars().Find(1), nullptr);
    EXPECT_FALSE(pPoint->HasSymbol()) << "the connection point let go of the bar";
}

TEST_F(PlankaTest, RecordIsTheMacroObjectRecordStartEndAndPoints)
{
    CPlanka* pBar = Place(CDPoint(100, 50), 15);
    omemstream out;
    pBar->Save(out);
    omemstream expected;
    WriteValue(expected, std::uint32_t(1));
    WriteValue(expected, m_pSheet->GetID());
    WriteValue(expected, 0.0);
    WriteCDPoint(expected, CDPoint(0, 0));
    WriteCDPoint(expected, CDPoint(100, 50));
    WriteCDPoint(expected, CDPoint(115, 50));
    WriteValue(expected, std::uint32_t(2));
    WriteCDPoint(expected, CDPoint(105, 50));
    WriteCDPoint(expected, CDPoint(110, 50));
    EXPECT_EQ(out.bytes(), expected.bytes());

    omemstream section;
    Bars().Save(section);
    Bars().DeleteSheetSymbols(m_pSheet);
    ASSERT_TRUE(LoadSection(section.bytes()));
    const CPlanka* pRead = Bars().Find(1);
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(pRead->GetSheet(), m_pSheet);
    EXPECT_EQ(pRead->GetItemContainer(), &Bars());
    EXPECT_EQ(Xs(pRead->GetConnectionPoints()), (std::vector<double>{105, 110}));
    EXPECT_DOUBLE_EQ(pRead->GetEndPoint().x, 115);
}

TEST_F(PlankaTest, ABarWithoutItsSheetIsReadToItsEndDroppedAndNamed)
{
    CPlanka orphan(4, nullptr, CDPoint(0, 0), CDPoint(10, 0), &Bars());
    bool bChanged = false;
    orphan.UpdateConnectionPoints(bChanged);
    CPlanka kept(5, m_pSheet, CDPoint(0, 0), CDPoint(10, 0), &Bars());
    omemstream section;
    WriteValue(section, std::uint32_t(2));
    orphan.Save(section);
    kept.Save(section);

    QStringList messages;
    std::size_t nLeft = 1;
    ASSERT_TRUE(LoadSection(section.bytes(), &messages, &nLeft));
    EXPECT_EQ(nLeft, 0u);
    EXPECT_EQ(Bars().GetCount(), 1u);
    EXPECT_NE(Bars().Find(5), nullptr);
    EXPECT_EQ(Bars().Find(4), nullptr);
    EXPECT_EQ(messages, QStringList{"Символ 4 (вид 38) ссылается на отсутствующий лист и удален."});
}

TEST_F(PlankaTest, ADamagedSectionRefusesTheLoadAndKeepsNoBar)
{
    CPlanka bar(5, m_pSheet, CDPoint(0, 0), CDPoint(20, 0), &Bars());
    bool bChanged = false;
    bar.UpdateConnectionPoints(bChanged);
    omemstream section;
    WriteValue(section, std::uint32_t(2));
    bar.Save(section);
    bar.Save(section);
    const QByteArray whole = section.bytes();
    // Cut inside the second record, and a point count beyond the bytes left.
    QByteArray huge = whole.left(4 + 64);
    huge += Le32(0x10000000);
    for (const QByteArray& bytes : {whole.left(whole.size() - 3), huge}) {
        EXPECT_THROW(LoadSection(bytes), CVXError);
        EXPECT_EQ(Bars().GetCount(), 0u);
    }
}

} // namespace
