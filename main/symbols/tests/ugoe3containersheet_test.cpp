#include "main/symbols/tests/containerlinesfixture.h"

#include "main/entry/host/hostobjects.h"
#include "main/entry/host/libraryattributes.h"
#include "main/lines/crossrefugobase.h"
#include "main/lines/linecontainer.h"
#include "main/lines/pluginconnection.h"
#include "main/lines/specsymbwithpoint.h"
#include "main/nets/conpoint.h"
#include "platform/core/vxerror.h"

#include <set>

// What the symbol container does for a whole sheet: snapping, area queries, bounds, cursor
// marks, clamp highlights, the grounding rule and plug-in partners.
class UGOE3ContainerSheet : public UGOE3ContainerLines
{
protected:
    // A line drawn by command: routed, joined to the clamps it meets, its node recalculated.
    CLineBase* DrawLine(const CDPoint& a, const CDPoint& b)
    {
        std::vector<CDPoint> points = {a, b};
        return m_project.GetLineContainers().AddLine(1, m_pDoc, m_pSheet, 1, points, 1, nullptr,
                                                     true, false, true, false, nullptr);
    }

    CConPoint* PointAt(const CDPoint& at)
    {
        CPointQuery query;
        CDPoint where = at;
        InitPointQuery(query, m_pSheet, &where, false, nullptr, false, false, false, false, false);
        m_project.GetPContainer().FindAtPoint(query);
        CConPoint* pPoint = query.pFoundPoint;
        FreePointQuery(query);
        return pPoint;
    }

    CUGOE3Description* Description() { return m_project.GetUE3DContainer().Find(kSymbolGuid); }

    std::uint32_t HostOf(std::int32_t nKind, std::uint32_t nID)
    {
        return FindHostObject(nKind, 0, nID, false);
    }
};

TEST_F(UGOE3ContainerSheet, SnappingAreaQueriesAndTagsFindTheSheetsSymbolsByTheirBoxes)
{
    CGraphSheet* pOther =
        dynamic_cast<CGraphSheet*>(m_pDocument->AddSheet(QStringLiteral("Лист 2")));
    CUGOE3* pNear = Place(1, CDPoint(100, 100));
    CUGOE3* pFar = Place(2, CDPoint(300, 100));
    CUGOE3* pAway = Place(3, CDPoint(100, 100), pOther);
    ASSERT_NE(pNear->Draw(m_pDoc, true), 0u);
    ASSERT_NE(pFar->Draw(m_pDoc, true), 0u);
    pAway->RecalcBounds(m_pDoc, false);
    const CDPoint awayLow = pAway->GetBoxLow();

    // The bounds are read back from the host drawings, wherever the user dragged them.
    const double dx = 50;
    MoveHostObject(pFar->GetReference(), &dx, nullptr);
    Symbols().RecalcBoundsOnSheet(m_pDoc, m_pSheet);
    ASSERT_TRUE(pNear->IsBoxComputed());
    EXPECT_LE(pNear->GetBoxLow().x, 100.0);
    EXPECT_GE(pNear->GetBoxHigh().x, 110.0);
    EXPECT_GE(pFar->GetBoxLow().x, 340.0) << "the dragged drawing's box";
    EXPECT_EQ(pAway->GetBoxLow().x, awayLow.x) << "the other sheet's symbol is left";

    CDPoint point(110.4, 100.3);
    EXPECT_TRUE(Symbols().SnapToSymbols(m_pSheet, 1.0, point));
    EXPECT_EQ(point.x, 110.0);
    EXPECT_EQ(point.y, 100.0);
    CDPoint away(120, 120);
    EXPECT_FALSE(Symbols().SnapToSymbols(m_pSheet, 1.0, away));
    EXPECT_EQ(away.x, 120.0) << "a point that snaps to nothing stays";

    const std::vector<CUGOBase*> inLeft =
        Symbols().GetSymbolsInRect(m_pSheet, CDPoint(90, 90), CDPoint(105, 110));
    ASSERT_EQ(inLeft.size(), 1u);
    EXPECT_EQ(inLeft.front(), pNear);
    EXPECT_EQ(Symbols().GetSymbolsInRect(m_pSheet, CDPoint(0, 0), CDPoint(400, 400)).size(), 2u);
    EXPECT_TRUE(Symbols().GetSymbolsInRect(m_pSheet, CDPoint(150, 0), CDPoint(250, 400)).empty());
    EXPECT_EQ(Symbols().GetSymbolsInRect(m_pSheet, CDPoint(340, 0), CDPoint(360, 400)).size(), 1u);

    Symbols().SetSymbolTag(2, 7);
    Symbols().SetSymbolTag(99, 8);
    EXPECT_EQ(pFar->GetTag(), 7);
    EXPECT_EQ(pNear->GetTag(), 0);
}

TEST_F(UGOE3ContainerSheet, TheCursorMarksASymbolOnceAndUnmarksItWhenItLeaves)
{
    CUGOE3* pSymbol = Place(1, CDPoint(100, 100));
    ASSERT_NE(pSymbol->Draw(m_pDoc, true), 0u);
    CUGOE3* pSecond = Place(2, CDPoint(200, 100));
    ASSERT_NE(pSecond->Draw(m_pDoc, true), 0u);

    // A circuit symbol's markers are drawn with the connection check, which says "not yet": every
    // mark shows as that error, while unmarking erases the markers quietly.
    Symbols().TrackCursor(m_pDoc, m_pSheet, CDPoint(500, 500), 3, nullptr);
    EXPECT_THROW(Symbols().TrackCursor(m_pDoc, m_pSheet, CDPoint(105, 100), 3, nullptr), CVXError)
        << "a symbol under the cursor is marked";
    EXPECT_NO_THROW(Symbols().TrackCursor(m_pDoc, m_pSheet, CDPoint(106, 100), 3, nullptr))
        << "the same symbol is marked already";
    EXPECT_NO_THROW(Symbols().TrackCursor(m_pDoc, m_pSheet, CDPoint(500, 500), 3, nullptr))
        << "leaving unmarks it";
    EXPECT_TRUE(pSymbol->Markers().empty());
    EXPECT_NO_THROW(Symbols().TrackCursor(m_pDoc, m_pSheet, CDPoint(500, 500), 3, nullptr))
        << "nothing is marked any more";

    // Only circuit-diagram sheets track the cursor.
    CGraphSheet* pWiring = dynamic_cast<CGraphSheet*>(
        m_project.GetDocuments().CreateDocument(1)->AddSheet(QStringLiteral("Монтаж")));
    EXPECT_NO_THROW(Symbols().TrackCursor(m_pDoc, pWiring, CDPoint(105, 100), 3, nullptr));

    // Point marks are erased only for symbols that show some.
    EXPECT_NO_THROW(Symbols().ClearPointMarks(m_pDoc, m_pSheet));
    pSecond->AuxiliaryObjects().push_back(77);
    EXPECT_NO_THROW(Symbols().ClearPointMarks(m_pDoc, m_pSheet));
    EXPECT_TRUE(pSecond->Markers().empty());
}

TEST_F(UGOE3ContainerSheet, ClampHighlightsEndOnTheSheetAndTheListIsEmptied)
{
    CGraphSheet* pOther =
        dynamic_cast<CGraphSheet*>(m_pDocument->AddSheet(QStringLiteral("Лист 2")));
    CUGOE3* pSymbol = Place(1, CDPoint(100, 100));
    const std::uint32_t nMacro = pSymbol->Draw(m_pDoc, true);
    ASSERT_NE(nMacro, 0u);
    std::vector<std::uint32_t> markers;
    for (const CDPointID& clamp : pSymbol->GetClampPoints()) {
        const std::uint32_t nMarker = pSymbol->FindSubObjectByAttribute(
            nMacro, std::int32_t(Draxon::EObjType::Point), 3, clamp.id);
        ASSERT_NE(nMarker, 0u) << "clamp " << clamp.id;
        m_pDoc->Highlight(m_pDoc->Object(nMarker), true);
        markers.push_back(nMarker);
    }
    ASSERT_EQ(markers.size(), 2u);
    Place(2, CDPoint(100, 100), pOther);
    m_project.HighlightedClampSymbols() = {2, 1, 99};

    Symbols().ClearClampHighlights(m_pDoc, &m_project, pOther);
    EXPECT_TRUE(m_pDoc->IsHighlighted(markers[0])) << "symbol 1 is on another sheet";
    EXPECT_TRUE(m_project.HighlightedClampSymbols().empty());

    m_project.HighlightedClampSymbols() = {2, 1, 99};
    Symbols().ClearClampHighlights(m_pDoc, &m_project, m_pSheet);
    for (const std::uint32_t nMarker : markers)
        EXPECT_FALSE(m_pDoc->IsHighlighted(nMarker));
    EXPECT_TRUE(m_project.HighlightedClampSymbols().empty());
    EXPECT_TRUE(m_pDoc->HighlightedObjects().empty());
}

TEST_F(UGOE3ContainerSheet, GroundAndChassisAreNotJoinedThroughASinglePotentialSymbol)
{
    // Symbol clamps at (100, 100) and (110, 100); clamp 2 carries a grounded line.
    CUGOE3* pSymbol = Place(1, CDPoint(100, 100));
    ASSERT_NE(pSymbol->Draw(m_pDoc, true), 0u);
    CLineBase* pGroundLine = DrawLine(CDPoint(110, 100), CDPoint(110, 130));
    CLineBase* pChassisLine = DrawLine(CDPoint(50, 50), CDPoint(50, 80));
    ASSERT_TRUE(pGroundLine && pChassisLine);
    ASSERT_TRUE(PointAt(CDPoint(110, 100))) << "the grounded line joined clamp 2";
    CCrossRefUGOSpecSymb ground(901, m_pSheet, 1);
    ground.SetLine(pGroundLine);
    CCrossRefUGOSpecSymb chassis(902, m_pSheet, 2);
    chassis.SetLine(pChassisLine);
    m_project.GetPContainer().CreateSpecSymbolConnection(&ground);
    m_project.GetPContainer().CreateSpecSymbolConnection(&chassis);

    struct Case
    {
        bool bSinglePotential;
        CDPoint a;
        CDPoint b;
        bool bAllowed;
    };
    const Case cases[] = {
        {true, CDPoint(100, 100), CDPoint(50, 50), false},
        {true, CDPoint(50, 50), CDPoint(100, 100.00019), false}, // near enough counts
        {false, CDPoint(100, 100), CDPoint(50, 50), true},
        {true, CDPoint(100, 90), CDPoint(50, 50), true},   // the line misses the clamps
        {true, CDPoint(100, 100), CDPoint(70, 50), true}}; // no chassis at the far end
    for (const Case& c : cases) {
        VXWin::CMessageBoxService::Clear();
        Description()->m_bSinglePotential = c.bSinglePotential;
        EXPECT_EQ(Symbols().CanJoinAtSymbols(m_pSheet, c.a, c.b), c.bAllowed)
            << c.a.x << "," << c.a.y << " to " << c.b.x << "," << c.b.y;
        const auto shown = VXWin::CMessageBoxService::Shown();
        ASSERT_EQ(shown.size(), c.bAllowed ? 0u : 1u);
        if (!c.bAllowed) {
            EXPECT_EQ(shown.front().sText,
                      QStringLiteral("Нельзя объединять потенциальные узлы содержащие символы "
                                     "заземления и соединения с корпусом."));
        }
    }
}

TEST_F(UGOE3ContainerSheet, PlugInPartnersAreCollectedAlongTheChainAndSelectedWithTheirLines)
{
    // A plugs into B at (110, 100), B into C at (120, 100); D stands apart.
    CUGOE3* pA = Place(1, CDPoint(100, 100));
    CUGOE3* pB = Place(2, CDPoint(110, 100));
    CUGOE3* pC = Place(3, CDPoint(120, 100));
    CUGOE3* pD = Place(4, CDPoint(200, 100));
    for (CUGOE3* p : {pA, pB, pC, pD})
        ASSERT_NE(p->Draw(m_pDoc, true), 0u);
    CLineBase* pAB = DrawLine(CDPoint(110, 100), CDPoint(110, 120));
    CLineBase* pBC = DrawLine(CDPoint(120, 100), CDPoint(120, 120));
    CLineBase* pLoose = DrawLine(CDPoint(200, 100), CDPoint(200, 120));
    ASSERT_TRUE(pAB && pBC && pLoose);
    const auto plug = [&](const CDPoint& at, CUGOE3* pLeft, CUGOE3* pRight) {
        CConPoint* pPoint = PointAt(at);
        ASSERT_TRUE(pPoint);
        auto pPlugIn = std::make_unique<CPlugInConnection>();
        pPlugIn->AddClamp(pLeft, 2);
        pPlugIn->AddClamp(pRight, 1);
        pPoint->SetPlugInConnection(std::move(pPlugIn));
    };
    plug(CDPoint(110, 100), pA, pB);
    plug(CDPoint(120, 100), pB, pC);

    std::map<std::uint32_t, CUGOE3*> symbols;
    std::map<std::uint32_t, CLineBase*> lines;
    Symbols().CollectPlugInPartners(*pA, m_pSheet, symbols, lines);
    EXPECT_EQ((std::set<std::uint32_t>{1, 2, 3}), [&] {
        std::set<std::uint32_t> ids;
        for (const auto& entry : symbols)
            ids.insert(entry.first);
        return ids;
    }()) << "the chain leads back to A itself";
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines.count(pAB->GetID()) && lines.count(pBC->GetID()));

    m_pDoc->ClearSelection();
    m_pDoc->Select(m_pDoc->Object(HostOf(5, 1)), true);
    Symbols().SelectPlugInPartners(m_pDoc);
    std::set<std::uint32_t> selected;
    for (Draxon::IDrawingObject* pObject : m_pDoc->Selection())
        selected.insert(pObject->Reference());
    const std::set<std::uint32_t> expected = {HostOf(5, 1), HostOf(5, 2), HostOf(5, 3),
                                              HostOf(1, pAB->GetID()), HostOf(1, pBC->GetID())};
    EXPECT_EQ(selected, expected);
    EXPECT_FALSE(selected.count(HostOf(5, 4)));
}
