#include "main/symbols/tests/earthingfixture.h"

#include "main/entry/host/hostobjects.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/bobushkacontainer.h"
#include "main/lines/groupline.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/pointstream.h"
#include "main/project/projectloadstruct.h"
#include "platform/core/vxerror.h"

#include <cmath>

namespace {

using Draxon::EObjType;

class BobushkaTest : public EarthingFixture
{
protected:
    CBobushkaContainer& Bosses() { return m_project.GetBobushkaContainer(); }

    bool LoadSection(const QByteArray& bytes, std::uint32_t nVersion,
                     QStringList* pMessages = nullptr, std::size_t* pLeft = nullptr)
    {
        imemstream in(bytes.constData(), std::size_t(bytes.size()));
        CProjectLoadStruct ls(in, nVersion, &m_project);
        const bool bRead = Bosses().Load(ls);
        if (pMessages)
            *pMessages = ls.m_messages;
        if (pLeft)
            *pLeft = in.remaining();
        return bRead;
    }

    // A boss record as a stream of the version holds it.
    QByteArray Record(std::uint32_t nID, std::uint32_t nSheet, const CDPoint& centre,
                      std::uint32_t nVersion)
    {
        omemstream out;
        WriteValue(out, nID);
        WriteValue(out, nSheet);
        WriteValue(out, 0.0);
        WriteCDPoint(out, CDPoint(0, 0));
        if (nVersion >= 218) {
            WriteCDPoint(out, CDPoint(centre.x, centre.y));
            WriteCDPoint(out, CDPoint(centre.x - 5, centre.y - 5));
            WriteCDPoint(out, CDPoint(centre.x + 5, centre.y + 5));
        }
        WriteCDPoint(out, centre);
        return out.bytes();
    }
};

TEST_F(BobushkaTest, DrawnBossIsTwoCirclesTwoStrokesAndACross)
{
    CBobushka* pBoss = Bosses().Create(m_pDoc, m_pSheet, CDPoint(50, 60));
    ASSERT_NE(pBoss, nullptr);
    Draxon::IDrawingObject* pMacro = HostDrawingObject(pBoss->GetReference());
    ASSERT_NE(pMacro, nullptr);
    EXPECT_EQ(pMacro->Data().props[0], 8211) << "the boss's host type";

    const auto circles = GroupObjects(pMacro, EObjType::Circle);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_DOUBLE_EQ(circles[0].dRadius, 5.0);
    EXPECT_DOUBLE_EQ(circles[1].dRadius, 3.0);
    for (const auto& circle : circles) {
        EXPECT_TRUE(Near(circle.points[0], CDPoint(50, 60)));
        EXPECT_EQ(circle.style.nLineStyle, 1);
    }
    const auto segments = GroupObjects(pMacro, EObjType::Segment);
    ASSERT_EQ(segments.size(), 4u);
    // The strokes: chords of the inner circle at 45 degrees, half a unit above and below the
    // centre.
    for (std::size_t i = 0; i < 2; ++i) {
        const QPointF a = segments[i].points[0];
        const QPointF b = segments[i].points[1];
        EXPECT_EQ(segments[i].style.nLineStyle, 1);
        EXPECT_NEAR(std::hypot(a.x() - 50, a.y() - 60), 3.0, 1e-9);
        EXPECT_NEAR(std::hypot(b.x() - 50, b.y() - 60), 3.0, 1e-9);
        EXPECT_NEAR(b.y() - a.y(), b.x() - a.x(), 1e-9) << "at 45 degrees";
        EXPECT_NEAR(a.y() - a.x(), i == 0 ? 10.5 : 9.5, 1e-9);
    }
    EXPECT_TRUE(Near(segments[2].points[0], CDPoint(50, 54)));
    EXPECT_TRUE(Near(segments[2].points[1], CDPoint(50, 66)));
    EXPECT_TRUE(Near(segments[3].points[0], CDPoint(44, 60)));
    EXPECT_TRUE(Near(segments[3].points[1], CDPoint(56, 60)));
    EXPECT_EQ(segments[3].style.nLineStyle, 3);
    EXPECT_NEAR(pBoss->GetBoxLow().x, 44, 1e-6);
    EXPECT_NEAR(pBoss->GetBoxHigh().y, 66, 1e-6);
}

TEST_F(BobushkaTest, ItsOnePointIsTheRoundedCentreForAnyNumber)
{
    CBobushka boss(3, m_pSheet, CDPoint(50.004, 60.006), &Bosses());
    EXPECT_DOUBLE_EQ(boss.GetBasePoint().x, 50.0);
    EXPECT_DOUBLE_EQ(boss.GetBasePoint().y, 60.01);
    EXPECT_DOUBLE_EQ(boss.GetCentre().x, 50.004) << "the centre keeps the given point";
    ASSERT_EQ(boss.GetClampPoints().size(), 1u);
    EXPECT_EQ(boss.GetClampPoints()[0].id, 10001u);
    for (const std::int32_t nClamp : {10001, 1, 0, -4})
        EXPECT_TRUE(boss.GetClampPoint(nClamp).Coincides(CDPoint(50.0, 60.01))) << nClamp;
    EXPECT_DOUBLE_EQ(Bosses().GetKindValue(), 3.0);
    CDPoint point(51, 60);
    EXPECT_DOUBLE_EQ(boss.SnapToClamp(4, point), -1.0);
}

TEST_F(BobushkaTest, APointThatRefusesTheBossLeavesNothing)
{
    // A group line ends at the point: the connection point there takes no symbol.
    CLContainer& lines = m_project.GetLContainer();
    CLineBase* pGroup = lines.AddLine(
        std::make_unique<CGroupLine>(CLineBase::kLineKindIndex, m_project.GetNewID(1), m_pSheet,
                                     CDPoint(20, 20), CDPoint(20, 40), &lines));
    CPContainer& points = m_project.GetPContainer();
    auto pGraphic = std::make_unique<CLCPUGOSimple>(
        CLCPUGOSimple::kKindIndex, m_project.GetNewID(CPContainer::kPointKind), m_pSheet);
    pGraphic->SetPosition(CDPoint(20, 20));
    auto pOwned = std::make_unique<CConPoint>(&points, std::move(pGraphic));
    points.AddToPointIndex(pOwned.get());
    static_cast<CConPoint*>(points.AppendConnection(std::move(pOwned)))->AddLine(pGroup);
    const std::size_t nObjects = m_pDoc->ObjectCount();

    EXPECT_EQ(Bosses().Create(m_pDoc, m_pSheet, CDPoint(20, 20)), nullptr);
    EXPECT_EQ(Bosses().GetCount(), 0u);
    EXPECT_EQ(m_pDoc->ObjectCount(), nObjects) << "nothing drawn";
    EXPECT_NE(Bosses().Create(m_pDoc, m_pSheet, CDPoint(80, 20)), nullptr) << "free elsewhere";
}

TEST_F(BobushkaTest, ALineEndingAtTheBossIsJoinedOnConnectionSheetsOnly)
{
    CBobushka* pFirst = Bosses().Create(m_pDoc, m_pSheet, CDPoint(50, 60));
    Bosses().Create(m_pDoc, m_pSheet, CDPoint(150, 60));
    CLineBase* pLine = AddLine(CDPoint(50, 60), CDPoint(50, 90));
    EXPECT_TRUE(Bosses().ConnectLine(m_pDoc, pLine)) << "the later boss took nothing";
    EXPECT_NE(m_project.GetPContainer().FindConPointOfObject(pFirst, 10001), nullptr);

    CLineBase* pOnCircuit = AddLine(CDPoint(50, 60), CDPoint(50, 90), m_pCircuit);
    EXPECT_FALSE(Bosses().ConnectLine(m_pDoc, pOnCircuit));
}

TEST_F(BobushkaTest, ASegmentCrossingTheBossSelectsItOneEndingThereDoesNot)
{
    Bosses().Create(m_pDoc, m_pSheet, CDPoint(50, 60));
    EXPECT_TRUE(Bosses().GetSymbolsInRect(m_pSheet, CDPoint(50, 60), CDPoint(200, 60)).empty());
    EXPECT_EQ(Bosses().GetSymbolsInRect(m_pSheet, CDPoint(30, 60), CDPoint(70, 60)).size(), 1u);
}

TEST_F(BobushkaTest, ThePointIsMarkedOnConnectionSheetsWhereBossesStand)
{
    Bosses().Create(m_pDoc, m_pSheet, CDPoint(50, 60));
    Bosses().TrackCursor(m_pDoc, m_pSheet, CDPoint(60, 70), 3, nullptr);
    EXPECT_EQ(MarkerCount(), 1u);
    Bosses().TrackCursor(m_pDoc, m_pSheet, CDPoint(90, 60), 3, nullptr);
    EXPECT_EQ(MarkerCount(), 0u) << "40 away the mark goes";
    Bosses().TrackCursor(m_pDoc, m_pSheet, CDPoint(55, 60), 3, nullptr);
    Bosses().ClearPointMarks(m_pDoc, m_pSheet);
    EXPECT_EQ(MarkerCount(), 0u);
    Bosses().TrackCursor(m_pDoc, m_pCircuit, CDPoint(55, 60), 3, nullptr);
    EXPECT_EQ(MarkerCount(), 0u);
}

TEST_F(BobushkaTest, RecordsBefore218HoldTheMacroObjectRecordFrom218TheSymbolRecord)
{
    struct Case
    {
        std::uint32_t nVersion;
        bool bBoxRead;
    };
    for (const Case c : {Case{205, false}, Case{217, false}, Case{218, true},
                         Case{CProject::kFormatVersion, true}}) {
        omemstream section;
        WriteValue(section, std::uint32_t(1));
        const QByteArray record = Record(9, m_pSheet->GetID(), CDPoint(12.5, 7.25), c.nVersion);
        std::size_t nLeft = 1;
        ASSERT_TRUE(LoadSection(section.bytes() + record, c.nVersion, nullptr, &nLeft))
            << c.nVersion;
        EXPECT_EQ(nLeft, 0u) << c.nVersion;
        const CBobushka* pBoss = Bosses().Find(9);
        ASSERT_NE(pBoss, nullptr) << c.nVersion;
        EXPECT_DOUBLE_EQ(pBoss->GetCentre().x, 12.5);
        EXPECT_DOUBLE_EQ(pBoss->GetCentre().y, 7.25);
        EXPECT_EQ(pBoss->IsBoxComputed(), c.bBoxRead) << c.nVersion;
        Bosses().DeleteSheetSymbols(m_pSheet);
    }
}

TEST_F(BobushkaTest, TheCurrentRecordIsReadBackAsWritten)
{
    CBobushka* pBoss = Bosses().Create(m_pDoc, m_pSheet, CDPoint(50.004, 60));
    omemstream record;
    pBoss->Save(record);
    omemstream expected;
    pBoss->CUGOBase::Save(expected);
    WriteCDPoint(expected, CDPoint(50.004, 60));
    EXPECT_EQ(record.bytes(), expected.bytes());

    omemstream section;
    Bosses().Save(section);
    Bosses().DeleteSheetSymbols(m_pSheet);
    ASSERT_TRUE(LoadSection(section.bytes(), CProject::kFormatVersion));
    omemstream again;
    Bosses().Save(again);
    EXPECT_EQ(again.bytes(), section.bytes());
}

TEST_F(BobushkaTest, MissingSheetsDropTheirBossesAndDamageRefusesTheSection)
{
    for (const std::uint32_t nVersion : {217u, 218u}) {
        omemstream section;
        WriteValue(section, std::uint32_t(2));
        QStringList messages;
        std::size_t nLeft = 1;
        const QByteArray bytes = section.bytes() + Record(4, 999, CDPoint(1, 1), nVersion) +
                                 Record(5, m_pSheet->GetID(), CDPoint(2, 2), nVersion);
        ASSERT_TRUE(LoadSection(bytes, nVersion, &messages, &nLeft)) << nVersion;
        EXPECT_EQ(nLeft, 0u);
        EXPECT_EQ(Bosses().GetCount(), 1u);
        EXPECT_NE(Bosses().Find(5), nullptr);
        EXPECT_EQ(messages,
                  QStringList{"Символ 4 (вид 37) ссылается на отсутствующий лист и удален."});
        Bosses().DeleteSheetSymbols(m_pSheet);

        EXPECT_THROW(LoadSection(bytes.left(bytes.size() - 5), nVersion), CVXError) << nVersion;
        EXPECT_EQ(Bosses().GetCount(), 0u) << "the first boss read is taken back";
    }
}

} // namespace
