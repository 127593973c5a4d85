#include "main/symbols/tests/outlinesymbolfixture.h"

#include "main/enclosures/tests/testsurface.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"

#include <numbers>

namespace {

using JumperTest = OutlineSymbolFixture;

// A jumper record of the version: the surface from 111, the clamp list above 111.
QByteArray JumperRecord(std::uint32_t v, std::uint32_t nID, std::uint32_t nSheet,
                        std::uint32_t nSurface, const std::vector<std::uint32_t>& clamps)
{
    omemstream out;
    WriteSymbolBase(out, nID, nSheet, v, CDPoint(50, 20));
    if (v >= 111)
        WriteValue(out, nSurface);
    if (v > 111) {
        WriteValue(out, std::uint32_t(clamps.size()));
        for (const std::uint32_t n : clamps)
            WriteValue(out, n);
    }
    WriteCDPoint(out, CDPoint(50, 20));
    WriteCDPoint(out, CDPoint(60, 20));
    WriteValue(out, std::int32_t(90));
    return out.bytes();
}

QByteArray Section(const std::vector<QByteArray>& records)
{
    omemstream out;
    WriteValue(out, std::uint32_t(records.size()));
    QByteArray bytes = out.bytes();
    for (const QByteArray& record : records)
        bytes += record;
    return bytes;
}

} // namespace

// Two rings of radius 1 joined by a line, 10 long in all, from the insertion point in the
// direction angle + 270; the connection points are its two ends.
TEST_F(JumperTest, DrawsTwoRingsJoinedByALineInItsDirection)
{
    const struct
    {
        std::int32_t nAngle;
        CDPoint ring1, ring2, line1, line2, end;
    } cases[] = {
        {0, {50, 19}, {50, 11}, {50, 18}, {50, 12}, {50, 10}},
        {90, {51, 20}, {59, 20}, {52, 20}, {58, 20}, {60, 20}},
        {135, {50.71, 20.71}, {56.36, 26.36}, {51.41, 21.41}, {55.66, 25.66}, {57.07, 27.07}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nAngle);
        CJumper* pJumper = Jumpers().Create(m_pSheet, CDPoint(50, 20));
        EXPECT_EQ(pJumper->GetAuxiliary1(), 0);
        EXPECT_EQ(pJumper->GetAuxiliary2(), 0);
        EXPECT_EQ(pJumper->GetSurface(), nullptr);
        pJumper->SetJumperAngle(c.nAngle);
        pJumper->UpdateGeometry();
        Draxon::IDrawingObject* pMacro = m_pDoc->Object(pJumper->Draw(m_pDoc, true));
        ASSERT_TRUE(pMacro);
        EXPECT_EQ(pJumper->GetReference(), pMacro->Reference());
        std::vector<QPointF> rings;
        for (Draxon::IDrawingObject* p : Drawn(pMacro))
            if (p->Type() == Draxon::EObjType::Circle) {
                rings.push_back(p->Data().points[0]);
                EXPECT_DOUBLE_EQ(p->Data().dRadius, 1.0);
                EXPECT_EQ(p->Data().style.nLineStyle, 1);
            }
        ASSERT_EQ(rings.size(), 2u);
        EXPECT_TRUE(Near(rings[0], c.ring1.x, c.ring1.y)) << rings[0].x() << "," << rings[0].y();
        EXPECT_TRUE(Near(rings[1], c.ring2.x, c.ring2.y)) << rings[1].x() << "," << rings[1].y();
        Draxon::IDrawingObject* pLine =
            FindSegment(pMacro, c.line1.x, c.line1.y, c.line2.x, c.line2.y);
        ASSERT_TRUE(pLine);
        EXPECT_EQ(pLine->Data().style.nLineStyle, 7);
        EXPECT_EQ(CountOfType(pMacro, Draxon::EObjType::Segment), 1u);
        EXPECT_TRUE(NearPoint(pJumper->GetEnd(), c.end.x, c.end.y));
        EXPECT_TRUE(NearPoint(pJumper->GetClampPoint(10001), 50, 20));
        EXPECT_TRUE(NearPoint(pJumper->GetClampPoint(10002), c.end.x, c.end.y));
        EXPECT_TRUE(NearPoint(pJumper->GetClampPoint(3), 0, 0));
        EXPECT_TRUE(pJumper->IsBoxComputed());
    }
}

TEST_F(JumperTest, SnapsToTheNearestOfItsPointsWithinTheDistance)
{
    CJumper* pJumper = Jumpers().Create(m_pSheet, CDPoint(50, 20));
    const struct
    {
        CDPoint at;
        double dMaximum;
        double dDistance;
        CDPoint snapped;
    } cases[] = {{{50.3, 10.4}, 1.0, 0.5, {50, 10}},
                 {{50, 16}, 5.0, 4.0, {50, 20}},
                 {{50, 15}, 5.0, -1.0, {50, 15}},
                 {{50.3, 10.4}, 0.4, -1.0, {50.3, 10.4}}};
    for (const auto& c : cases) {
        CDPoint point = c.at;
        EXPECT_NEAR(pJumper->SnapToClamp(c.dMaximum, point), c.dDistance, 1e-9);
        EXPECT_TRUE(NearPoint(point, c.snapped.x, c.snapped.y)) << c.at.x << "," << c.at.y;
    }
}

// Turning towards the cursor snaps its direction to 45-degree steps: the stored angle is
// (k + 2) * 45 for k the direction over 45 rounded half up.
TEST_F(JumperTest, TurnsTowardsTheCursorInStepsOf45Degrees)
{
    const struct
    {
        double dDirection;
        std::int32_t nAngle;
        CDPoint line1, line2, end;
    } cases[] = {{30, 135, {51.41, 21.41}, {55.66, 25.66}, {57.07, 27.07}},
                 {22.6, 135, {51.41, 21.41}, {55.66, 25.66}, {57.07, 27.07}},
                 {22.4, 90, {52, 20}, {58, 20}, {60, 20}},
                 {180, 270, {48, 20}, {42, 20}, {40, 20}},
                 {350, 450, {52, 20}, {58, 20}, {60, 20}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dDirection);
        CJumper* pJumper = Jumpers().Create(m_pSheet, CDPoint(50, 20));
        pJumper->Draw(m_pDoc, true);
        const std::size_t nObjects = m_pDoc->ObjectCount();
        const double a = c.dDirection * std::numbers::pi / 180;
        ASSERT_TRUE(pJumper->RotateTowards(m_pDoc, 1,
                                           CDPoint(50 + 20 * std::cos(a), 20 + 20 * std::sin(a))));
        EXPECT_EQ(pJumper->GetJumperAngle(), c.nAngle);
        EXPECT_EQ(m_pDoc->ObjectCount(), nObjects) << "the old host object went";
        Draxon::IDrawingObject* pMacro = m_pDoc->Object(pJumper->GetReference());
        ASSERT_TRUE(pMacro);
        EXPECT_TRUE(FindSegment(pMacro, c.line1.x, c.line1.y, c.line2.x, c.line2.y))
            << "drawn anew in the new direction";
        EXPECT_TRUE(NearPoint(pJumper->GetEnd(), c.end.x, c.end.y));
        EXPECT_TRUE(NearPoint(pJumper->GetClampPoint(10002), c.end.x, c.end.y));
    }
    CJumper* pJumper = Jumpers().Create(m_pSheet, CDPoint(0, 0));
    EXPECT_FALSE(pJumper->RotateTowards(m_pDoc, 2, CDPoint(10, 10)));
    EXPECT_EQ(pJumper->GetJumperAngle(), 0);
}

// Format 110 stores neither surface nor clamps, 111 the surface only, later formats both; the
// clamps are found once the project has read its clamps, and those it lacks are skipped.
TEST_F(JumperTest, RecordsOfEveryFormatAreReadToTheirEnd)
{
    CESurface* pSurface = AddTestSurface(m_project.GetEComponents(), 7, QStringLiteral("П"));
    CClampContainer& clamps = m_project.GetClampContainer();
    CClamp* pClamp = clamps.Append(CClamp(&clamps, 100));
    const struct
    {
        std::uint32_t v;
        bool bSurface;
        bool bClamps;
    } cases[] = {{110, false, false},
                 {111, true, false},
                 {112, true, true},
                 {216, true, true},
                 {CProject::kFormatVersion, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        CJumperContainer jumpers;
        jumpers.SetOwner(&m_project);
        std::size_t nRemaining = 1;
        ASSERT_TRUE(LoadSection(jumpers,
                                Section({JumperRecord(c.v, 5, m_pSheet->GetID(), 7, {555, 100})}),
                                c.v, nullptr, &nRemaining));
        EXPECT_EQ(nRemaining, 0u);
        CJumper* pJumper = jumpers.Find(5);
        ASSERT_TRUE(pJumper);
        EXPECT_EQ(pJumper->GetJumperAngle(), 90);
        EXPECT_TRUE(NearPoint(pJumper->GetEnd(), 60, 20));
        EXPECT_EQ(pJumper->GetSurface(), c.bSurface ? pSurface : nullptr);
        jumpers.ResolveClamps(clamps);
        EXPECT_EQ(pJumper->GetClamps(),
                  c.bClamps ? std::vector<CClamp*>{pClamp} : std::vector<CClamp*>());
    }
}

TEST_F(JumperTest, SavedJumpersReadBackAsTheyWereWritten)
{
    CESurface* pSurface = AddTestSurface(m_project.GetEComponents(), 7, QStringLiteral("П"));
    CJumper* pJumper = Jumpers().Create(m_pSheet, CDPoint(50, 20));
    pJumper->SetSurface(pSurface);
    pJumper->Draw(m_pDoc, true);
    pJumper->RotateTowards(m_pDoc, 1, CDPoint(60, 20));
    omemstream out;
    Jumpers().Save(out);
    CJumperContainer read;
    read.SetOwner(&m_project);
    ASSERT_TRUE(LoadSection(read, out.bytes(), CProject::kFormatVersion));
    const CJumper* pRead = read.Find(pJumper->GetID());
    ASSERT_TRUE(pRead);
    EXPECT_EQ(pRead->GetJumperAngle(), 90);
    EXPECT_EQ(pRead->GetSurface(), pSurface);
    EXPECT_TRUE(NearPoint(pRead->GetEnd(), 60, 20));
    omemstream again;
    read.Save(again);
    EXPECT_EQ(again.bytes().toHex(), out.bytes().toHex());
}

// Jumpers take lines only off connection-type sheets, where they show no points either; a line
// joins whichever jumper takes it, not only the last one asked.
TEST_F(JumperTest, LinesJoinJumpersOnlyOffConnectionTypeSheets)
{
    CJumper* pFirst = Jumpers().Create(m_pSheet, CDPoint(50, 20));
    Jumpers().Create(m_pSheet, CDPoint(150, 20));
    EXPECT_TRUE(Jumpers().ConnectLine(m_pDoc, AddLine(CDPoint(50, 10), CDPoint(80, 10))));
    EXPECT_TRUE(Points().FindConPointOfObject(pFirst, 10002));
    EXPECT_FALSE(Jumpers().ConnectLine(m_pDoc, AddLine(CDPoint(51, 15), CDPoint(80, 15))));

    for (const std::int32_t nKind : {1, 2, 3}) {
        SCOPED_TRACE(nKind);
        CGraphSheet* pSheet = AddSheetOfKind(nKind);
        CJumper* pJumper = Jumpers().Create(pSheet, CDPoint(50, 20));
        EXPECT_FALSE(
            Jumpers().ConnectLine(m_pDoc, AddLine(CDPoint(50, 10), CDPoint(80, 10), pSheet)));
        EXPECT_FALSE(Points().FindConPointOfObject(pJumper, 10002));
        // Showing points would need the markers; here nothing is asked of them.
        EXPECT_NO_THROW(Jumpers().TrackCursor(m_pDoc, pSheet, CDPoint(50, 20), 3, nullptr));
        EXPECT_NO_THROW(Jumpers().ClearPointMarks(m_pDoc, pSheet));
    }
}

TEST_F(JumperTest, DeletingASheetsJumpersDetachesTheirPointsFirst)
{
    CJumper* pJumper = Jumpers().Create(m_pSheet, CDPoint(50, 20));
    ASSERT_TRUE(Jumpers().ConnectLine(m_pDoc, AddLine(CDPoint(50, 10), CDPoint(80, 10))));
    CConPoint* pPoint = Points().FindConPointOfObject(pJumper, 10002);
    ASSERT_TRUE(pPoint);
    CGraphSheet* pOther = AddSheetOfKind(0);
    const std::uint32_t nKept = Jumpers().Create(pOther, CDPoint(0, 0))->GetID();
    Jumpers().DeleteSheetSymbols(m_pSheet);
    EXPECT_EQ(pPoint->GetSymbol(), nullptr) << "the point no longer names the jumper";
    ASSERT_EQ(Jumpers().GetCount(), 1u);
    EXPECT_EQ(Jumpers().begin()->GetID(), nKept);
}
