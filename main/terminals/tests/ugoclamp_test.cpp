#include "main/terminals/tests/ugoclampfixture.h"

#include "main/enclosures/ebox.h"
#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/items/apparatusmarking.h"
#include "main/nets/geometry/geometry.h"
#include "main/nets/pucontainer.h"
#include "main/nets/tracesurface.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <tuple>

namespace {

using Segment = std::pair<QPointF, QPointF>;

class UGOClampTest : public UGOClampFixture
{
protected:
    static std::vector<Segment> Segments(Draxon::IDrawingObject* pMacro)
    {
        std::vector<Segment> segments;
        for (Draxon::IDrawingObject* p : Inside(pMacro, Draxon::EObjType::Segment))
            segments.emplace_back(p->Data().points.at(0), p->Data().points.at(1));
        return segments;
    }
};

struct FigureCase
{
    std::int32_t nClass;
    std::int32_t nKind;
    double dDirection;
    std::size_t nCircles;
    std::vector<Segment> segments;
};

} // namespace

TEST_F(UGOClampTest, FiguresFollowClassKindAndDirection)
{
    const std::vector<FigureCase> cases = {
        {0, 0, 0, 1, {}},
        {0, 1, 90, 1, {{{-1, -1}, {1, 1}}}},
        {0, 2, 0, 1, {{{-1, 1}, {1, -1}}, {{1, 1}, {-1, -1}}}},
        {0, 4, 0, 1, {}},
        {1,
         3,
         0,
         0,
         {{{1, 0}, {-1, 2}}, {{1, 0}, {-1, -2}}, {{-1, 0}, {-3, 2}}, {{-1, 0}, {-3, -2}}}},
        {1, 4, 90, 0, {{{-2, 2}, {0, 0}}, {{2, 2}, {0, 0}}}},
        {1, 5, 180, 0, {{{2, -2}, {0, 0}}, {{2, 2}, {0, 0}}}},
        {1, 0, 0, 0, {}},
        {2, 1, 0, 0, {}},
    };
    CPU* pNode = AddNode();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const FigureCase& c = cases[i];
        SCOPED_TRACE(testing::Message() << "class " << c.nClass << " kind " << c.nKind);
        CUGOClamp* pSymbol = AddSymbol(CDPoint(10.0 * double(i), 50), pNode);
        ASSERT_TRUE(pSymbol);
        pSymbol->SetSymbolClass(c.nClass);
        pSymbol->SetTypeCode(c.nKind);
        pSymbol->SetDirection(c.dDirection);
        ASSERT_NE(pSymbol->Rebuild(m_pDoc), 0u);
        Draxon::IDrawingObject* pMacro = Macro(*pSymbol);
        ASSERT_TRUE(pMacro);
        const auto circles = Inside(pMacro, Draxon::EObjType::Circle);
        ASSERT_EQ(circles.size(), c.nCircles);
        if (!circles.empty()) {
            EXPECT_EQ(circles.front()->Data().dRadius, 1.0);
        }
        std::vector<Segment> segments = Segments(pMacro);
        std::vector<Segment> expected = c.segments;
        const auto byPoints = [](const Segment& a, const Segment& b) {
            return std::make_tuple(a.first.x(), a.first.y(), a.second.x(), a.second.y()) <
                   std::make_tuple(b.first.x(), b.first.y(), b.second.x(), b.second.y());
        };
        std::sort(segments.begin(), segments.end(), byPoints);
        std::sort(expected.begin(), expected.end(), byPoints);
        ASSERT_EQ(segments.size(), expected.size());
        for (std::size_t k = 0; k < segments.size(); ++k) {
            EXPECT_NEAR(segments[k].first.x(), expected[k].first.x(), 1e-9);
            EXPECT_NEAR(segments[k].first.y(), expected[k].first.y(), 1e-9);
            EXPECT_NEAR(segments[k].second.x(), expected[k].second.x(), 1e-9);
            EXPECT_NEAR(segments[k].second.y(), expected[k].second.y(), 1e-9);
        }
    }
}

TEST_F(UGOClampTest, ContactPointsTowardsTheNearerLineEnd)
{
    CPU* pNode = AddNode();
    CLineBase* pLine = AddLine(CDPoint(0, 0), CDPoint(0, 40), pNode);
    CUGOClamp symbol(&Symbols(), 1, m_pSheet, CDPoint(0, 5),
                     std::make_unique<CUGOClampView>(&m_project, nullptr), false);
    EXPECT_DOUBLE_EQ(symbol.SetDirectionFromLine(*pLine, CDPoint(0, 5)), 270.0);
    EXPECT_DOUBLE_EQ(symbol.SetDirectionFromLine(*pLine, CDPoint(0, 35)), 90.0);
    // The middle counts as nearer the end.
    EXPECT_DOUBLE_EQ(symbol.SetDirectionFromLine(*pLine, CDPoint(0, 20)), 90.0);
    symbol.SetConnectionPoint(CDPoint(1.006, -2.3333));
    EXPECT_DOUBLE_EQ(symbol.GetConnectionPoint().x, 1.01);
    EXPECT_DOUBLE_EQ(symbol.GetConnectionPoint().y, -2.33);
}

TEST_F(UGOClampTest, LabelNamesTheStripsAndClampsOfTheNode)
{
    CPU* pNode = AddNode();
    CTerminal* pXT1 = AddStrip(1);
    CTerminal* pXT2 = AddStrip(2);
    for (int n : {1, 2, 3})
        AddClamp(pXT1, n, pNode);
    AddClamp(pXT2, 5, pNode);
    // The default document shows only the first item.
    const int kVisibility = 25;
    m_pSheet->GetDocument()->GetSettings()->SetIntValue(
        m_pSheet->GetDocument()->GetSettings()->FindIntSlot(kVisibility), 1);
    CUGOClamp* pSymbol = AddSymbol(CDPoint(30, 30), pNode);
    ASSERT_TRUE(pSymbol);
    const QString sExpected =
        pXT1->GetClampMark(false) + ":(3,2,1)\n" + pXT2->GetClampMark(false) + ":5";
    EXPECT_EQ(pSymbol->GetLabel().GetText(), sExpected);
    EXPECT_EQ(LabelOf(Macro(*pSymbol)), sExpected);
    EXPECT_GT(pSymbol->GetLabelWidth(), 0.0);

    // A skipped symbol keeps its drawing.
    AddClamp(pXT1, 6, pNode);
    Symbols().RedrawOnSheet(m_pDoc, m_pSheet, {pSymbol->GetID()});
    EXPECT_EQ(LabelOf(Macro(*pSymbol)), sExpected);

    // Redrawn, the label takes the new clamp in, shown as the sheet's setting asks.
    Symbols().RedrawOnSheet(m_pDoc, m_pSheet, {});
    const QString sWithNew =
        pXT1->GetClampMark(false) + ":(6,3,2,1)\n" + pXT2->GetClampMark(false) + ":5";
    EXPECT_EQ(pSymbol->GetLabel().GetText(), sWithNew);
    EXPECT_EQ(LabelOf(Macro(*pSymbol)), sWithNew);
}

TEST_F(UGOClampTest, AClampWithoutAStripStandsUnderAnEmptyDesignation)
{
    CPU* pNode = AddNode();
    AddClamp(nullptr, 7, pNode);
    CUGOClamp* pSymbol = AddSymbol(CDPoint(30, 30), pNode);
    ASSERT_TRUE(pSymbol);
    ASSERT_EQ(pSymbol->GetView().GetItemCount(), 1u);
    EXPECT_EQ(pSymbol->GetView().GetItems().front()->m_strMark, "");
    EXPECT_EQ(pSymbol->GetLabel().GetText(), "7");
}

TEST_F(UGOClampTest, PlacementIsRefusedWhereNoPointTakesTheSymbol)
{
    CPU* pNode = AddNode();
    ASSERT_TRUE(AddSymbol(CDPoint(10, 10), pNode));
    // A second symbol on the same point.
    EXPECT_FALSE(Symbols().CreateUGOClamp(m_pDoc, m_pSheet, CDPoint(10, 10), 0, 0, false));
    // No line at all.
    EXPECT_FALSE(Symbols().CreateUGOClamp(m_pDoc, m_pSheet, CDPoint(90, 90), 0, 0, false));
    // A single chevron in the middle of a line.
    AddLine(CDPoint(0, 70), CDPoint(40, 70), pNode);
    EXPECT_FALSE(Symbols().CreateUGOClamp(m_pDoc, m_pSheet, CDPoint(20, 70), 1, 4, false));
    ASSERT_EQ(VXWin::CMessageBoxService::Shown().size(), 1u);
    EXPECT_EQ(VXWin::CMessageBoxService::Shown().front().sText,
              QStringLiteral("Невозможно установить контакт."));
    EXPECT_EQ(Symbols().GetCount(), 1u);
}

TEST_F(UGOClampTest, DeletingTheLastSymbolOfANodeReleasesItsClamps)
{
    CPU* pNode = AddNode();
    CTerminal* pAuto = AddStrip(1);
    pAuto->SetAutoCreated(true);
    CTerminal* pKept = AddStrip(2);
    AddClamp(pAuto, 1, pNode);
    AddClamp(pKept, 1, pNode);
    AddClamp(pKept, 2);
    CUGOClamp* pFirst = AddSymbol(CDPoint(10, 10), pNode);
    CUGOClamp* pSecond = AddSymbol(CDPoint(40, 10), pNode);
    ASSERT_TRUE(pFirst && pSecond);
    ASSERT_EQ(Symbols().GetUGOClampsOfPU(pNode).size(), 2u);

    const std::uint32_t nFirstRef = pFirst->GetReference();
    EXPECT_TRUE(Symbols().DeleteUGOClamp(m_pDoc, pFirst->GetID(), false, true, true));
    EXPECT_FALSE(m_pDoc->Object(nFirstRef)) << "its host drawing went";
    EXPECT_EQ(Clamps().GetClampsOfPU(pNode).size(), 2u) << "another symbol still shows them";

    EXPECT_TRUE(Symbols().DeleteUGOClamp(m_pDoc, pSecond->GetID(), false, true, true));
    EXPECT_TRUE(Clamps().GetClampsOfPU(pNode).empty());
    EXPECT_FALSE(m_project.GetTerminalContainer().GetTerminalByID(1)) << "made for the node";
    EXPECT_TRUE(m_project.GetTerminalContainer().GetTerminalByID(2));
    EXPECT_EQ(Symbols().GetCount(), 0u);
    EXPECT_FALSE(Symbols().DeleteUGOClamp(m_pDoc, 999, false, true, true));
}

TEST_F(UGOClampTest, OrphansGoUnlessPlacedByTheUser)
{
    CPU* pNode = AddNode();
    CUGOClamp* pAuto = AddSymbol(CDPoint(10, 10), pNode);
    AddPoint(CDPoint(40, 10), pNode);
    CUGOClamp* pUser = Symbols().CreateUGOClamp(m_pDoc, m_pSheet, CDPoint(40, 10), 0, 0, true);
    ASSERT_TRUE(pAuto && pUser);
    EXPECT_EQ(Symbols().DeleteOrphanUGOClamps(m_pDoc, m_pSheet), 1u);
    ASSERT_EQ(Symbols().GetCount(), 1u);
    EXPECT_EQ(Symbols().GetItems().front().get(), pUser);
}

TEST_F(UGOClampTest, ASheetWithClampSymbolsRendersToSvg)
{
    CPU* pNode = AddNode();
    CTerminal* pStrip = AddStrip(1);
    AddClamp(pStrip, 12, pNode);
    ASSERT_TRUE(AddSymbol(CDPoint(30, 30), pNode, 0, 2));
    QTemporaryDir dir;
    const QString sPath = dir.filePath("sheet.svg");
    m_pDoc->RenderSvg(sPath);
    QFile file(sPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("12")) << "the label is drawn";
}

TEST_F(UGOClampTest, TheHostsCurrentObjectIsRecreatedOnceBetweenResets)
{
    CPU* pNode = AddNode();
    AddClamp(AddStrip(1), 1, pNode);
    CUGOClamp* pSymbol = AddSymbol(CDPoint(10, 10), pNode);
    ASSERT_TRUE(pSymbol);
    const std::uint32_t nOld = pSymbol->GetReference();
    ASSERT_NE(nOld, 0u);

    ResetMacroObjectUpdateGuard();
    m_pDoc->SetCurrentObject(nOld);
    UpdateMacroObjectFromHost(m_pDoc);
    EXPECT_TRUE(MacroObjectUpdateGuard.m_bUpdated);
    EXPECT_FALSE(m_pDoc->Object(nOld));
    const std::uint32_t nNew = pSymbol->GetReference();
    ASSERT_NE(nNew, 0u);
    EXPECT_EQ(LabelOf(Macro(*pSymbol)), pSymbol->GetLabel().GetText()) << "drawn from the model";

    // Until the next reset nothing more is re-created.
    m_pDoc->SetCurrentObject(nNew);
    UpdateMacroObjectFromHost(m_pDoc);
    EXPECT_EQ(pSymbol->GetReference(), nNew);
    EXPECT_TRUE(m_pDoc->Object(nNew));

    // An object without the library's attribute is left alone, and still uses up the attempt.
    ResetMacroObjectUpdateGuard();
    Draxon::CObjectData circle;
    circle.eType = Draxon::EObjType::Circle;
    circle.points = {QPointF(80, 80)};
    circle.dRadius = 2;
    const std::uint32_t nCircle = m_pDoc->AddObject(circle)->Reference();
    m_pDoc->SetCurrentObject(nCircle);
    UpdateMacroObjectFromHost(m_pDoc);
    EXPECT_TRUE(m_pDoc->Object(nCircle));
    EXPECT_TRUE(MacroObjectUpdateGuard.m_bInProgress);
    EXPECT_FALSE(MacroObjectUpdateGuard.m_bUpdated);
    m_pDoc->SetCurrentObject(nNew);
    UpdateMacroObjectFromHost(m_pDoc);
    EXPECT_EQ(pSymbol->GetReference(), nNew);
}

namespace {

TEST_F(UGOClampTest, HopEndsTellWhetherTheNetHasAClampSymbol)
{
    CPU* pNode = AddNode();
    CEBox* pBox = m_project.GetEComponents().AddBox(QStringLiteral("Ш"), {}, {}, {}, {});
    CESurface* pPlate = pBox->AddSurface(QStringLiteral("П"), {}, {}, {}, {});
    pPlate->SetID(71);
    CESurface* pDoor = pBox->AddSurface(QStringLiteral("Д"), {}, {}, {}, {});
    pDoor->SetID(72);
    CTerminal* pStrip = AddStrip(1);
    pStrip->SetSurface(pDoor);
    AddClamp(pStrip, 1, pNode);
    pNode->GetOrAddTraceSurface(pPlate, pDoor, QStringLiteral("Ж1"));
    const CTraceSurface* pHop = pNode->FindTraceSurface(pPlate, pDoor);
    ASSERT_NE(pHop, nullptr);
    // The end states on the plate (no clamp there) and on the door.
    const auto states = [&] {
        m_project.GetPUContainer().RefreshTraceSurfaceStatesAll();
        const bool bPlateFirst = pHop->GetSurface1() == pPlate;
        return std::pair(bPlateFirst ? pHop->GetValueA() : pHop->GetValueB(),
                         bPlateFirst ? pHop->GetValueB() : pHop->GetValueA());
    };
    EXPECT_EQ(states(), std::pair(0u, 1u));
    // A symbol of the net on any sheet.
    ASSERT_TRUE(AddSymbol(CDPoint(10, 10), pNode));
    EXPECT_EQ(states(), std::pair(0u, 3u));
    // Another net's symbol says nothing of this one.
    CPU* pOther = AddNode();
    AddClamp(pStrip, 2, pOther);
    pOther->GetOrAddTraceSurface(pPlate, pDoor, QStringLiteral("Ж2"));
    const CTraceSurface* pOtherHop = pOther->FindTraceSurface(pPlate, pDoor);
    ASSERT_NE(pOtherHop, nullptr);
    m_project.GetPUContainer().RefreshTraceSurfaceStatesAll();
    EXPECT_EQ(std::max(pOtherHop->GetValueA(), pOtherHop->GetValueB()), 1u);
}

} // namespace
