#include "main/lines/tests/relaysymbolfixture.h"

#include "main/items/tests/testapparatus.h"
#include "main/lines/lcontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/nets/rccontainer.h"
#include "main/nets/realconnectionaa.h"
#include "main/project/formnodedata.h"

namespace {

// K1 and K2 on a sheet of the real host, clamp 2 of K1 joined to clamp 1 of K2 by a line of one
// net, which has an apparatus wire; a second net has no line at all.
class NodeDataFormingTest : public RelaySymbolFixture
{
protected:
    void SetUp() override
    {
        RelaySymbolFixture::SetUp();
        CUGOE3* pK1 = AddSymbol(1, CDPoint(0, 0), "K1");
        CUGOE3* pK2 = AddSymbol(2, CDPoint(0, 100), "K2");
        m_pNet = m_project.GetPUContainer().AddPU();
        m_pLoose = m_project.GetPUContainer().AddPU();
        CLContainer& lines = m_project.GetLContainer();
        auto pLine = std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, 100, m_pSheet,
                                                   pK1->GetClampPoint(2), pK2->GetClampPoint(1),
                                                   &lines);
        pLine->AddWire()->m_pPU = m_pNet;
        lines.AddLine(std::move(pLine));
        for (CUGOE3* pSymbol : {pK1, pK2})
            pSymbol->ConnectClampsToLines(m_pDoc);
        CPart& a = AddTestApparatus(m_project, 11, QStringLiteral("A11")).GetParts().front();
        CPart& b = AddTestApparatus(m_project, 12, QStringLiteral("A12")).GetParts().front();
        CRealConnectionAA wire(&m_project.GetRCContainer(), 0);
        wire.SetEnds({&a, QStringLiteral("1")}, {&b, QStringLiteral("1")});
        wire.SetPU(m_pNet);
        m_project.GetRCContainer().AddAA(wire);
    }

    std::size_t WireCount(const CPU& node)
    {
        std::vector<CRealConnectionBase*> wires;
        m_project.GetRCContainer().CollectPUConnections(node, wires);
        return wires.size();
    }

    static std::size_t SymbolClampCount(const std::vector<CPUNetwork>& records)
    {
        return records.empty() ? 0 : records.front().m_symbolClamps.size();
    }

    CPU* m_pNet = nullptr;
    CPU* m_pLoose = nullptr;
};

} // namespace

TEST_F(NodeDataFormingTest, AFullFormingDropsUnconnectedNetsAndRecordsTheTypedPointsOfChangedOnes)
{
    const std::uint32_t nLoose = m_pLoose->GetID();
    m_pNet->SetNeedsRefresh(true);
    FormNodeData(m_project, 313, true, false);
    EXPECT_EQ(m_project.GetPUContainer().FindPU(nLoose), nullptr) << "nothing carries it";
    ASSERT_EQ(m_project.GetPUContainer().FindPU(m_pNet->GetID()), m_pNet);
    ASSERT_EQ(m_pNet->ClampRecords().size(), 1u);
    EXPECT_EQ(m_pNet->ClampRecords().front().m_pNode, m_pNet);
    EXPECT_EQ(SymbolClampCount(m_pNet->ClampRecords()), 2u);
    EXPECT_TRUE(m_pNet->PrevClampRecords().empty()) << "one list since format 196";
    EXPECT_EQ(WireCount(*m_pNet), 1u) << "a full forming keeps the wires";
}

TEST_F(NodeDataFormingTest, FormatsBefore196FormBothListsAndAPartialFormingDropsTheWiresFirst)
{
    m_pNet->SetNeedsRefresh(true);
    FormNodeData(m_project, 190, true, false);
    EXPECT_EQ(SymbolClampCount(m_pNet->ClampRecords()), 2u);
    EXPECT_EQ(SymbolClampCount(m_pNet->PrevClampRecords()), 2u);
    EXPECT_EQ(WireCount(*m_pNet), 1u);

    m_pNet->ClampRecords().clear();
    m_pNet->PrevClampRecords().clear();
    FormNodeData(m_project, 313, false, false);
    EXPECT_TRUE(m_pNet->ClampRecords().empty());
    EXPECT_EQ(SymbolClampCount(m_pNet->PrevClampRecords()), 2u);
    EXPECT_EQ(WireCount(*m_pNet), 0u);

    // A net the edit did not change is left as it is.
    m_pNet->SetNeedsRefresh(false);
    m_pNet->PrevClampRecords().clear();
    FormNodeData(m_project, 313, false, false);
    EXPECT_TRUE(m_pNet->PrevClampRecords().empty());
}
