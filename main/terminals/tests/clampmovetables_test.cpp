// Clamp upkeep that looks at sheets of the real host: a clamp that leaves its strip has the
// strip's tables drawn anew, and a clamp the user made stays while its net shows clamp symbols.

#include "main/terminals/terminallayouts.h"
#include "main/terminals/tests/ugoclampfixture.h"
#include "main/terminals/ugoterminalcontainer.h"

namespace {

class ClampMoveTablesTest : public UGOClampFixture
{
protected:
    CUGOTerminal* AddTable(CTerminal* pStrip)
    {
        CUGOTerminal* pTable = m_project.GetUGOTerminalContainer().CreateTable(m_pSheet, {}, false,
                                                                               false, false, false);
        auto pGraph = std::make_unique<CTerminal::GraphTerminal>();
        pGraph->m_lstTables = {pTable->GetID()};
        pTable->SetGraph(pStrip->AddGraphTerminal(std::move(pGraph)));
        pTable->SetTerminal(pStrip);
        pTable->SetTerminalID(pStrip->GetID());
        pTable->SetModified(false);
        return pTable;
    }
};

} // namespace

TEST_F(ClampMoveTablesTest, TheTablesOfTheStripTheClampLeavesAreDrawnAnew)
{
    m_pDoc->Activate();
    CPU* pNode = AddNode();
    CTerminal* pFrom = AddStrip(30);
    CTerminal* pTo = AddStrip(31);
    CUGOTerminal* pFromTable = AddTable(pFrom);
    CUGOTerminal* pOtherTable = AddTable(AddStrip(32));
    CClamp* pClamp = AddClamp(pFrom, 1, pNode);
    Wire(pClamp, CClamp::kInputSide)->SetPU(pNode);
    CClamp* pTarget = AddClamp(pTo, 1);

    ASSERT_EQ(Clamps().MoveClamp(pClamp, pTarget, false), pTarget);
    EXPECT_TRUE(pFromTable->IsModified());
    EXPECT_FALSE(pOtherTable->IsModified()) << "a strip the move does not touch keeps its table";
}

TEST_F(ClampMoveTablesTest, AUserClampStaysWhileItsNetShowsClampSymbols)
{
    CTerminal* pStrip = AddStrip(30);
    CPU* pShown = AddNode();
    CPU* pHidden = AddNode();
    CClamp* pKept = AddClamp(pStrip, 1, pShown);
    CClamp* pIdle = AddClamp(pStrip, 2, pHidden);
    for (CClamp* p : {pKept, pIdle})
        p->SetUserDefined(true);
    ASSERT_NE(AddSymbol(CDPoint(10, 10), pShown), nullptr);
    EXPECT_FALSE(Clamps().IsRemovableClamp(*pKept, nullptr));
    EXPECT_TRUE(Clamps().IsRemovableClamp(*pIdle, nullptr));
}
