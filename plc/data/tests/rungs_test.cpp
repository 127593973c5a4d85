// The rung analysis of a node's operation program: unfinished rows, missing coils and short
// circuits, with the rows their errors point to.
#include "plcfixtures.h"

#include <gtest/gtest.h>

using namespace PlcFixtures;

namespace {

const QString kUnfinished = QStringLiteral("В строке узла U1 не закончена строка ПРП.");
const QString kNoCoil = QStringLiteral("В строке узла U1 нет катушки.");
const QString kShort = QStringLiteral("В строке узла U1 короткозамкнутая цепь.");

// Cells: "" wire, "|" wire linked to the cell above, "K1" an apparatus, "K1|" linked apparatus.
CElementEPR& row(CDataNodeProject& node, std::initializer_list<const char*> cells)
{
    CElementEPR& result = add(node.m_listEPR);
    for (const char* pCell : cells) {
        QString sCell = QString::fromUtf8(pCell);
        CElementPRP& cell = add(result.m_listPRP);
        cell.m_bLink = sCell.endsWith('|');
        cell.m_sPos = sCell.remove('|');
    }
    return result;
}

class RungTest : public ::testing::Test
{
protected:
    RungTest() : m_node(node(m_project, "U1")) { m_project.m_config.m_nCountGOInLine = 3; }

    // The errors of the analysis as (message, row) pairs.
    std::vector<std::pair<QString, int>> analyse()
    {
        CCollectorError errors;
        m_project.RecreateModelSketch(errors, QString());
        std::vector<std::pair<QString, int>> found;
        for (const auto& pError : errors.GetListError()) {
            EXPECT_EQ(pError->m_nGroup, GROUP_EPR_LOGIC);
            EXPECT_EQ(pError->m_nLevel, LEVEL_CRITICAL);
            EXPECT_EQ(pError->m_navigation.m_sNode, "U1");
            EXPECT_EQ(pError->m_navigation.m_nKind, CNavigationError::KindRow);
            found.emplace_back(pError->m_sMessage, pError->m_navigation.m_nNumber);
        }
        return found;
    }

    Cvg2Project m_project;
    CDataNodeProject& m_node;
};

using Found = std::vector<std::pair<QString, int>>;

} // namespace

TEST_F(RungTest, ANodeWithoutRowsOrWithCompleteRungsHasNoError)
{
    EXPECT_TRUE(analyse().empty());
    row(m_node, {"SB1", "K2", "KM1"});
    row(m_node, {"KM1", "|", ""});
    EXPECT_TRUE(analyse().empty());
    // The first row conducts everywhere: wires need no contact there.
    row(m_node, {"", "", "KM2"});
    EXPECT_TRUE(analyse().empty());
}

TEST_F(RungTest, ARungWithoutACoilIsReported)
{
    otherRow(m_node, ROW_EPR_TEXT);
    row(m_node, {"SB1", "", ""});
    // A drawing code without a designation opens a rung of its own, without a coil.
    row(m_node, {"SB2", "", ""}).m_listPRP.back().m_sCodeGO = " ";
    EXPECT_EQ(analyse(), (Found{{kNoCoil, 2}}));
    EXPECT_TRUE(m_node.m_listEPR.back().m_listPRP.front().m_bLive);
}

TEST_F(RungTest, ALowerRowEndingInALooseWireIsUnfinished)
{
    row(m_node, {"SB1", "K2", "KM1"});
    row(m_node, {"KM1", "", ""});
    EXPECT_EQ(analyse(), (Found{{kUnfinished, 2}}));
    const auto& cells = m_node.m_listEPR.back().m_listPRP;
    EXPECT_TRUE(cells.front().m_bLive);
    EXPECT_FALSE(std::next(cells.begin())->get()->m_bLive);
}

TEST_F(RungTest, AParallelContactJoinedBelowAConductingCellIsFinished)
{
    row(m_node, {"SB1", "K2", "KM1"});
    row(m_node, {"KM1", "|", ""});
    const auto found = analyse();
    EXPECT_TRUE(found.empty());
    const CElementEPR& lower = m_node.m_listEPR.back();
    EXPECT_TRUE(lower.GetPRPbyNum(2)->m_bLinkUp);
    EXPECT_TRUE(m_node.m_listEPR.front().GetPRPbyNum(2)->m_bLinkDown);
}

TEST_F(RungTest, WiresUpToALinkConductNothing)
{
    row(m_node, {"SB1", "K2", "KM1"});
    row(m_node, {"", "|", ""});
    EXPECT_TRUE(analyse().empty());
    for (const auto& pCell : m_node.m_listEPR.back().m_listPRP)
        EXPECT_FALSE(pCell->m_bLive);
}

TEST_F(RungTest, RowsOfAnotherKindSeparateRungs)
{
    row(m_node, {"SB1", "K2", "KM1"});
    otherRow(m_node, ROW_EPR_TEXT);
    // Without the text row this would be a finished parallel branch.
    row(m_node, {"KM1", "|", ""});
    EXPECT_EQ(analyse(), (Found{{kNoCoil, 3}}));
}

TEST_F(RungTest, ALongRungGrowsTheGrid)
{
    row(m_node, {"SB1", "K2", "KM1"});
    for (int i = 0; i < 148; ++i)
        row(m_node, {"", "", ""});
    row(m_node, {"K9", "", ""});
    EXPECT_EQ(analyse(), (Found{{kUnfinished, 150}}));
}

TEST_F(RungTest, EachMessageIsKeptOncePerNodeWithItsFirstRow)
{
    row(m_node, {"SB1", "K2", "KM1"});
    row(m_node, {"K3", "", ""});
    row(m_node, {"SB4", "", ""});
    row(m_node, {"K5", "", ""});
    // One rung: the rows below the coil join it as branches.
    EXPECT_EQ(analyse(), (Found{{kUnfinished, 2}}));
}

TEST_F(RungTest, AMultiLineElementCutsTheWiresBesideIt)
{
    row(m_node, {"SB1", "K2", "KM1"});
    CElementEPR& lower = row(m_node, {"K2", "", "|"});
    const auto live = [&lower] {
        std::vector<bool> flags;
        for (const auto& pCell : lower.m_listPRP)
            flags.push_back(pCell->m_bLive);
        return flags;
    };
    EXPECT_TRUE(analyse().empty());
    EXPECT_EQ(live(), (std::vector<bool>{true, true, true}));
    // An element with insert lines on its right takes conduction from the wire up to the link.
    lower.m_listPRP.front().m_nLineKind = 2;
    EXPECT_TRUE(analyse().empty());
    EXPECT_EQ(live(), (std::vector<bool>{true, false, false}));

    // A coil drawn over several rows cuts the wire on its left, which leaves the contact open.
    m_node.m_listEPR.erase(std::prev(m_node.m_listEPR.end()));
    m_node.m_listEPR.front().GetPRPbyNum(2)->m_sPos.clear();
    EXPECT_TRUE(analyse().empty());
    m_node.m_listEPR.front().m_listPRP.back().m_nLineKind = 3;
    EXPECT_EQ(analyse(), (Found{{kUnfinished, 1}}));
}

TEST_F(RungTest, RowsShorterThanTheWidthAreReadOnlyAsFarAsTheyGo)
{
    m_project.m_config.m_nCountGOInLine = 5;
    row(m_node, {"SB1", "K2", "KM1"});
    row(m_node, {"K3", "|"});
    row(m_node, {"|"});
    // The first row's coil column is absent: no coil to miss, no wire to finish.
    EXPECT_TRUE(analyse().empty());
    // A row longer than the width is read up to the width.
    m_project.m_config.m_nCountGOInLine = 2;
    m_node.m_listEPR.front().GetPRPbyNum(2)->m_sPos.clear();
    EXPECT_EQ(analyse(), (Found{{kNoCoil, 1}}));
}
