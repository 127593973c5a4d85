#include "main/lines/pcontainer.h"

#include "main/entry/host/tests/hosttesting.h"
#include "main/lines/crossrefugobase.h"
#include "main/lines/lccrossref.h"
#include "main/lines/lcontainer.h"
#include "main/lines/lcspecsymb.h"
#include "main/lines/simpleline.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/symbols/crossrefugocontainer.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

// A line on each of two sheets, each on its own node, joined by a cross reference whose symbols
// stand at the lines' starts.
class SymbolEndsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHost();
        m_pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        CDocumentBase* pDocument = m_project.GetDocuments().CreateDocument(0);
        m_pHere = dynamic_cast<CGraphSheet*>(pDocument->AddSheet("Здесь"));
        m_pThere = dynamic_cast<CGraphSheet*>(pDocument->AddSheet("Там"));
        m_pLineHere = AddLine(m_pHere, m_pNodeHere = m_project.GetPUContainer().AddPU());
        m_pLineThere = AddLine(m_pThere, m_pNodeThere = m_project.GetPUContainer().AddPU());
        m_pHereSymbol = AddSymbol<CCrossRefUGO>(11, m_pLineHere, CCrossRefUGO::kOtherView);
        m_pThereSymbol = AddSymbol<CCrossRefUGO>(12, m_pLineThere, CCrossRefUGO::kOtherView);
        m_project.GetPContainer().CreateCrossRefConnection(m_pHereSymbol, m_pThereSymbol);
        CProjectContainer::Instance().SetActiveSheet(m_pHere);
    }
    void TearDown() override
    {
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        CloseTestHostDocuments();
    }

    CLineBase* AddLine(CGraphSheet* pSheet, CPU* pNode)
    {
        CLContainer& lines = m_project.GetLContainer();
        CLineBase* pLine = lines.AddLine(std::make_unique<CSimpleLine>(
            CLineBase::kLineKindIndex, ++m_nLine, pSheet, CDPoint(0, 0), CDPoint(50, 0), &lines));
        pLine->AddWire()->m_pPU = pNode;
        return pLine;
    }
    template <class Symbol>
    Symbol* AddSymbol(std::uint32_t nID, CLineBase* pLine, std::int32_t nKind)
    {
        auto* pSymbol = static_cast<Symbol*>(m_project.GetCrossRefContainer().AddSymbol(
            std::make_unique<Symbol>(nID, pLine->GetSheet(), nKind)));
        pSymbol->SetLine(pLine);
        return pSymbol;
    }
    void ClearNodeFlags()
    {
        m_pNodeHere->SetNeedsRefresh(false);
        m_pNodeThere->SetNeedsRefresh(false);
    }
    std::size_t EndsOfType(const std::type_info& type)
    {
        std::size_t n = 0;
        for (const auto& pEnd : m_project.GetPContainer().GetItems())
            n += typeid(*pEnd) == type;
        return n;
    }
    bool HasSymbol(std::uint32_t nID)
    {
        return m_project.GetCrossRefContainer().FindByID(nID) != nullptr;
    }

    CProject m_project;
    Draxon::IDocument* m_pDoc = nullptr;
    CGraphSheet* m_pHere = nullptr;
    CGraphSheet* m_pThere = nullptr;
    CLineBase* m_pLineHere = nullptr;
    CLineBase* m_pLineThere = nullptr;
    CPU* m_pNodeHere = nullptr;
    CPU* m_pNodeThere = nullptr;
    CCrossRefUGO* m_pHereSymbol = nullptr;
    CCrossRefUGO* m_pThereSymbol = nullptr;
    std::uint32_t m_nLine = 0;
};

} // namespace

// The symbols' lines are told of their nodes after the symbols went: read before, they would
// be read from deleted symbols.
TEST_F(SymbolEndsTest, DeletingOneSymbolOfAPairLeavesTheOtherWaitingAndFlagsBothNodes)
{
    ClearNodeFlags();
    CPContainer& points = m_project.GetPContainer();

    EXPECT_TRUE(points.DeleteSymbolEnd(m_pDoc, 12, false));

    EXPECT_EQ(EndsOfType(typeid(CLCCrossRef)), 0u);
    EXPECT_FALSE(HasSymbol(12));
    ASSERT_TRUE(HasSymbol(11));
    EXPECT_EQ(m_project.GetCrossRefContainer().GetPendingCrossRef(), m_pHereSymbol);
    EXPECT_EQ(m_pHereSymbol->GetConnection(), nullptr);
    EXPECT_TRUE(m_pNodeHere->NeedsRefresh());
    EXPECT_TRUE(m_pNodeThere->NeedsRefresh());
    EXPECT_FALSE(points.DeleteSymbolEnd(m_pDoc, 12, false)) << "its end is gone";
}

TEST_F(SymbolEndsTest, DeletingAPairWithBothTakesBothSymbols)
{
    ClearNodeFlags();
    EXPECT_TRUE(m_project.GetPContainer().DeleteSymbolEnd(m_pDoc, 11, true));

    EXPECT_FALSE(HasSymbol(11));
    EXPECT_FALSE(HasSymbol(12));
    EXPECT_EQ(m_project.GetCrossRefContainer().GetPendingCrossRef(), nullptr);
    EXPECT_TRUE(m_pNodeHere->NeedsRefresh());
    EXPECT_TRUE(m_pNodeThere->NeedsRefresh());
}

TEST_F(SymbolEndsTest, AGroundSymbolFlagsItsNodeOnlyWhenAnotherLineOfTheNodeCarriesOne)
{
    CPContainer& points = m_project.GetPContainer();
    auto* pAlone = AddSymbol<CCrossRefUGOSpecSymb>(21, m_pLineHere, CCrossRefUGOSpecSymb::kGround);
    points.CreateSpecSymbolConnection(pAlone);
    ClearNodeFlags();
    EXPECT_TRUE(points.DeleteSymbolEnd(m_pDoc, 21, false));
    EXPECT_FALSE(HasSymbol(21));
    EXPECT_FALSE(m_pNodeHere->NeedsRefresh()) << "no partner line";

    // A second line of the node with its own ground symbol is the partner.
    CLineBase* pPartner = AddLine(m_pThere, m_pNodeHere);
    AddSymbol<CCrossRefUGOSpecSymb>(22, pPartner, CCrossRefUGOSpecSymb::kGround);
    auto* pGround = AddSymbol<CCrossRefUGOSpecSymb>(23, m_pLineHere, CCrossRefUGOSpecSymb::kGround);
    points.CreateSpecSymbolConnection(pGround);
    ClearNodeFlags();
    EXPECT_TRUE(points.DeleteSymbolEnd(m_pDoc, 23, false));
    EXPECT_FALSE(HasSymbol(23));
    EXPECT_TRUE(HasSymbol(22));
    EXPECT_TRUE(m_pNodeHere->NeedsRefresh());
    EXPECT_EQ(EndsOfType(typeid(CLCSpecSymb)), 0u);
    EXPECT_FALSE(points.DeleteSymbolEnd(m_pDoc, 999, false));
}

TEST_F(SymbolEndsTest, ADeletedLineTakesTheCrossReferencesOnItWithBothSymbols)
{
    CPContainer& points = m_project.GetPContainer();
    CLineBase* pBare = AddLine(m_pHere, m_pNodeHere);
    EXPECT_FALSE(points.DeleteLineEnds(m_pDoc, pBare));
    ClearNodeFlags();

    EXPECT_TRUE(points.DeleteLineEnds(m_pDoc, m_pLineThere));

    EXPECT_EQ(EndsOfType(typeid(CLCCrossRef)), 0u);
    EXPECT_FALSE(HasSymbol(11));
    EXPECT_FALSE(HasSymbol(12));
    EXPECT_TRUE(m_pNodeHere->NeedsRefresh());
    EXPECT_TRUE(m_pNodeThere->NeedsRefresh());
}
