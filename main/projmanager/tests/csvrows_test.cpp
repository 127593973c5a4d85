#include "libs/report/datagroup.h"
#include "main/items/tests/testapparatus.h"
#include "main/project/documentkinds.h"
#include "main/project/projectcontainer.h"
#include "main/projmanager/csvrows.h"
#include "main/projmanager/modelqueries.h"
#include "main/reports/reportdata.h"

#include <gtest/gtest.h>

namespace {

using Row = std::vector<QString>;

// One section of a three-column form; the tests build its group tree.
class CSVRowsTest : public ::testing::Test
{
protected:
    CSVRowsTest()
    {
        m_data.sections.resize(1);
        m_data.sections[0].groups.resize(3);
        m_rows.emplace_back(3);
    }
    CGroupRowData& Root() { return m_data.sections[0].root; }
    // A group of the grouping, with its header at column 1 or 2.
    CGroupRowData& Group(CGroupRowData& parent, const QString& sHeader, int nColumn, int nNumber,
                         bool bGrouped = true)
    {
        CGroupRowData& g = parent.AddGroup();
        g.Header() = CCellData(2, sHeader, nColumn);
        g.SetGroupNumber(nNumber);
        if (bGrouped)
            g.SetGrouping(&m_grouping);
        return g;
    }
    static void AddRow(CGroupRowData& g, std::vector<CCellData> cells, bool bEmpty = false)
    {
        g.Rows().push_back({std::move(cells), bEmpty});
    }
    CSVRows Build()
    {
        BuildCSVRows(m_rows, m_data, Root(), 0, {});
        return m_rows;
    }

    VX_Report::CDataGroup m_grouping;
    CReportData m_data;
    CSVRows m_rows;
};

} // namespace

TEST_F(CSVRowsTest, GroupingsAtEveryLevelShareTheLineOfTheFirstHeaderBelowThem)
{
    CGroupRowData& cabinet = Group(Root(), "Шкаф", 1, 1);
    CGroupRowData& panel = Group(cabinet, "Панель", 2, 2);
    AddRow(panel, {CCellData(2, "K1", 3)});
    AddRow(panel, {CCellData(2, "K2", 3)});
    CGroupRowData& door = Group(cabinet, "Дверь", 2, 2);
    AddRow(door, {CCellData(2, "HL1", 3)});
    // The pending header goes to each sub-group's line: each got its own copy of the list.
    EXPECT_EQ(Build(), CSVRows({Row{"Шкаф", "Панель", ""},
                                Row{"", "", "K1"},
                                Row{"", "", "K2"},
                                Row{"Шкаф", "Дверь", ""},
                                Row{"", "", "HL1"},
                                Row(3)}));
}

TEST_F(CSVRowsTest, RowsWriteTheirTextCellsAndEmptyGroupsNothing)
{
    CGroupRowData& g = Group(Root(), "Реле", 1, 1, false);
    CCellData computed(0, "", 2);
    computed.Values() << "220" << "В";
    CCellData picture(1, "рисунок", 3);
    AddRow(g, {computed, picture, CCellData(2, "", 1)});
    AddRow(g, {CCellData(2, "пропуск", 3)}, true);
    AddRow(g, {CCellData(2, "", 3)});
    // Groups with nothing but empty rows write no line at all.
    CGroupRowData& empty = Group(Root(), "Пусто", 1, 1);
    AddRow(empty, {CCellData(2, "", 2)});
    Group(empty, "Ещё", 1, 2, false);
    EXPECT_EQ(Build(), CSVRows({Row{"Реле", "", ""}, Row{"", "220 В", ""}, Row(3)}));
}

TEST_F(CSVRowsTest, ASingleRowGroupLosesItsHeaderLineOnlyWhenItsRecordSaysSo)
{
    for (bool bSuppress : {false, true}) {
        m_data.sections[0].groups[0].bNoSingleRowHeader = bSuppress;
        Root() = CGroupRowData();
        m_rows.assign(1, Row(3));
        CGroupRowData& g = Group(Root(), "Реле", 1, 1, false);
        AddRow(g, {CCellData(2, "K1", 3)});
        const CSVRows expected = bSuppress
                                     ? CSVRows({Row{"", "", "K1"}, Row(3)})
                                     : CSVRows({Row{"Реле", "", ""}, Row{"", "", "K1"}, Row(3)});
        EXPECT_EQ(Build(), expected) << bSuppress;
    }
}

TEST(ModelQueries, ApparatusAndDocumentsAreTheSameByKindOrTypeAndId)
{
    CProjectContainer projects;
    CProject* pOne = projects.AddProject();
    CProject* pCopy = projects.AddProject();
    CApparatus& a1 = AddTestApparatus(*pOne, 1, "K1");
    CApparatus& a2 = AddTestApparatus(*pOne, 2, "K1");
    CApparatus& copy = AddTestApparatus(*pCopy, 1, "K9");
    EXPECT_TRUE(IsSameApparatus(a1, copy));
    EXPECT_FALSE(IsSameApparatus(a1, a2));

    CDocContainer& docs = pOne->GetDocuments();
    CDocumentBase* pCircuit = docs.CreateDocument(0);
    CDocumentBase* pList = docs.CreateDocument(1);
    std::unique_ptr<CDocumentBase> pSameID = NewDocumentOfType(&docs, 1);
    pSameID->SetID(pCircuit->GetID());
    std::unique_ptr<CDocumentBase> pTwin = NewDocumentOfType(&docs, 0);
    pTwin->SetID(pCircuit->GetID());
    EXPECT_TRUE(IsSameDocument(*pCircuit, *pTwin));
    EXPECT_FALSE(IsSameDocument(*pCircuit, *pSameID));
    EXPECT_FALSE(IsSameDocument(*pCircuit, *pList));
}
