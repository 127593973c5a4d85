// Snapping onto circuit-symbol clamps follows the symbols as they are placed, moved, carried to
// another sheet and deleted, and keeps the container's order among symbols that both take a
// point.

#include "main/symbols/tests/containerlinesfixture.h"

TEST_F(UGOE3ContainerLines, SnappingFollowsAMovedSymbolAndForgetsADeletedOne)
{
    CUGOE3* pSymbol = Place(1, CDPoint(0, 0));
    CDPoint unboxed(10.3, 0);
    EXPECT_FALSE(Symbols().SnapToSymbols(m_pSheet, 0.5, unboxed)) << "no box computed yet";
    pSymbol->RecalcBounds(m_pDoc, false);
    CDPoint near(10.3, 0);
    EXPECT_TRUE(Symbols().SnapToSymbols(m_pSheet, 0.5, near));
    EXPECT_DOUBLE_EQ(near.x, 10.0);

    pSymbol->SetBasePoint(CDPoint(300, 200));
    pSymbol->RecalcBounds(m_pDoc, false);
    CDPoint old(10.3, 0);
    EXPECT_FALSE(Symbols().SnapToSymbols(m_pSheet, 0.5, old));
    CDPoint moved(310.3, 200);
    EXPECT_TRUE(Symbols().SnapToSymbols(m_pSheet, 0.5, moved));
    EXPECT_DOUBLE_EQ(moved.x, 310.0);

    // A copy takes the placement and box of another symbol.
    CUGOE3 model(0, m_pSheet, CDPoint(-100, 0), &Symbols());
    model.SetDescription(pSymbol->GetDescription());
    model.RecalcBounds(m_pDoc, false);
    pSymbol->CopyPlacementFrom(model);
    CDPoint copied(-89.7, 0);
    EXPECT_TRUE(Symbols().SnapToSymbols(m_pSheet, 0.5, copied));
    CDPoint left(310.3, 200);
    EXPECT_FALSE(Symbols().SnapToSymbols(m_pSheet, 0.5, left));

    ASSERT_TRUE(Symbols().Delete(nullptr, pSymbol->GetID(), false));
    CDPoint gone(-89.7, 0);
    EXPECT_FALSE(Symbols().SnapToSymbols(m_pSheet, 0.5, gone));
}

TEST_F(UGOE3ContainerLines, OfTwoSymbolsAtAPointTheEarlierSnapsAndASymbolLeavesWithItsSheet)
{
    // Clamp 2 of the first at (10, 0), clamp 1 of the second at (10.2, 0).
    CUGOE3* pFirst = Place(1, CDPoint(0, 0));
    CUGOE3* pSecond = Place(2, CDPoint(10.2, 0));
    pFirst->RecalcBounds(m_pDoc, false);
    pSecond->RecalcBounds(m_pDoc, false);
    CDPoint at(10.1, 0);
    EXPECT_TRUE(Symbols().SnapToSymbols(m_pSheet, 0.5, at));
    EXPECT_DOUBLE_EQ(at.x, 10.0);

    auto* pOther = dynamic_cast<CGraphSheet*>(m_pDocument->AddSheet(QStringLiteral("Лист 2")));
    pFirst->SetSheet(pOther);
    CDPoint here(10.1, 0);
    EXPECT_TRUE(Symbols().SnapToSymbols(m_pSheet, 0.5, here));
    EXPECT_DOUBLE_EQ(here.x, 10.2) << "the first symbol left the sheet";
    CDPoint there(10.1, 0);
    EXPECT_TRUE(Symbols().SnapToSymbols(pOther, 0.5, there));
    EXPECT_DOUBLE_EQ(there.x, 10.0);
    EXPECT_EQ(Symbols().GetSymbolsInRect(pOther, CDPoint(-1, -1), CDPoint(20, 1)).size(), 1u);

    pFirst->SetSheet(m_pSheet);
    const std::vector<CUGOBase*> both =
        Symbols().GetSymbolsInRect(m_pSheet, CDPoint(-1, -1), CDPoint(20, 1));
    EXPECT_EQ(both, (std::vector<CUGOBase*>{pFirst, pSecond})) << "back in its list place";
}
