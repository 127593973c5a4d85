#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/project/project.h"

#include <gtest/gtest.h>

namespace {

class PUClampRecordsTest : public ::testing::Test
{
protected:
    CPUNetwork Record(CPU* pNode, std::int32_t nClamp, std::vector<std::uint32_t> clampSymbols = {})
    {
        CPUNetwork r;
        r.m_pNode = pNode;
        if (nClamp != 0)
            r.m_symbolClamps = {{nullptr, nClamp, 5, 0}};
        r.m_clampSymbols = std::move(clampSymbols);
        return r;
    }

    CProject m_project;
    CPU* m_pNode = m_project.GetPUContainer().AddPU();
    CPU* m_pOther = m_project.GetPUContainer().AddPU();
};

} // namespace

TEST_F(PUClampRecordsTest, RecordsDifferOnlyWhereTheNodeReachesSymbolClamps)
{
    struct Case
    {
        std::vector<CPUNetwork> first;
        std::vector<CPUNetwork> second;
        bool bDiffer;
    };
    const std::vector<Case> cases = {
        {{}, {}, false},
        {{Record(m_pNode, 0)}, {}, false},
        {{Record(m_pNode, 1)}, {}, true},
        {{}, {Record(m_pNode, 1)}, true},
        {{Record(m_pNode, 1)}, {Record(m_pNode, 1)}, false},
        {{Record(m_pNode, 1)}, {Record(m_pNode, 2)}, true},
        // Another node's record is not this node's.
        {{Record(m_pOther, 1)}, {Record(m_pOther, 2)}, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(m_pNode->ClampRecordsDiffer(cases[i].first, cases[i].second), cases[i].bDiffer)
            << i;
}

TEST_F(PUClampRecordsTest, ADeletedClampSymbolLeavesTheRecords)
{
    m_pNode->ClampRecords() = {Record(m_pNode, 0, {5, 6})};
    m_pNode->PrevClampRecords() = {Record(m_pNode, 0, {5})};
    m_pOther->ClampRecords() = {Record(m_pOther, 0, {6})};
    m_project.GetPUContainer().RemoveClampSymbolFromPUs(5);
    EXPECT_EQ(m_pNode->ClampRecords().front().m_clampSymbols, std::vector<std::uint32_t>{6});
    EXPECT_TRUE(m_pNode->PrevClampRecords().front().m_clampSymbols.empty());
    EXPECT_TRUE(m_pNode->AreSymbolsLost());
    EXPECT_FALSE(m_pOther->AreSymbolsLost());
}

TEST_F(PUClampRecordsTest, FlaggedNodesLearnOfSymbolsThatAreGone)
{
    // Neither node's clamp symbol 77 exists; only the flagged node is checked.
    m_pNode->PrevClampRecords() = {Record(m_pNode, 0, {77})};
    m_pOther->ClampRecords() = {Record(m_pOther, 0, {77})};
    m_pNode->SetNeedsRefresh(true);
    m_project.GetPUContainer().CheckClampRecordsOfFlaggedPUs();
    EXPECT_TRUE(m_pNode->AreSymbolsLost());
    EXPECT_FALSE(m_pOther->AreSymbolsLost());
    EXPECT_EQ(m_pNode->PrevClampRecords().size(), 1u) << "the records stay as they were";

    CPU* pClean = m_project.GetPUContainer().AddPU();
    pClean->ClampRecords() = {Record(pClean, 1)};
    RefreshOldPU(pClean, pClean->ClampRecords());
    EXPECT_FALSE(pClean->AreSymbolsLost()) << "no symbol of kind 5 and id 0, and none named";
}
