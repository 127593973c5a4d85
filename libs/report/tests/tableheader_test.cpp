#include "libs/report/reportform.h"

#include "testfiles.h"

#include <gtest/gtest.h>

#include <vector>

using namespace VX_Report;
using namespace VXReportTest;

namespace {

class TableHeader : public ::testing::Test
{
protected:
    void SetUp() override { m_form.LoadFile(DataPath("form_components.xml")); }
    CTableHeader& Header() { return m_form.m_Specification.m_Table.m_TableHeader; }

    static std::vector<std::int32_t> Ids(const CItemColumns& refs)
    {
        std::vector<std::int32_t> ids;
        for (const auto& ref : refs)
            ids.push_back(ref->m_nID);
        return ids;
    }
    static std::vector<std::uint32_t> ColumnNumbers(CDataSection& section)
    {
        std::vector<std::uint32_t> numbers;
        for (const auto& column : section.m_DataColumns)
            numbers.push_back(column->m_nColumn);
        return numbers;
    }

    CReportForm m_form;
};

} // namespace

TEST_F(TableHeader, ColumnNamesSkipGroupCells)
{
    struct SCase
    {
        std::size_t nColumn;
        const char* name;
    };
    for (const SCase& c : {SCase{0, "Поз."}, SCase{1, "Наименование"}, SCase{2, "Тип"},
                           SCase{3, "Кол."}, SCase{5, ""}})
        EXPECT_EQ(Header().GetColumnName(c.nColumn), QString::fromUtf8(c.name)) << c.nColumn;
    Header().m_HeaderItems.GetAt(3)->m_strName.clear();
    EXPECT_EQ(Header().GetColumnName(1), QStringLiteral("<Без заголовка>"));
}

TEST_F(TableHeader, MergedCellsAndTheirHiddenNeighbours)
{
    const CHeaderItems& items = Header().m_HeaderItems;
    const CHeaderItem* merged = items.GetAt(0);
    EXPECT_FALSE(items.IsMerged(*merged));
    EXPECT_TRUE(items.IsMerged(*items.GetAt(1)));
    EXPECT_TRUE(items.IsMerged(*items.GetAt(2)));
    EXPECT_EQ(items.Find(1, 0), items.GetAt(1)) << "the hidden cell, not the merged one";
    EXPECT_EQ(items.Find(0, 0), merged);
    EXPECT_EQ(items.Find(0, 3), nullptr) << "only a cell's first references count";
    EXPECT_EQ(merged->m_ItemRows.GetLast()->m_nID, 2);
    EXPECT_EQ(items.GetAt(4)->m_ItemColumns.GetRealCount(), 3u);
    EXPECT_EQ(items.GetAt(4)->m_ItemColumns.FindNew(3)->m_nID, 3);
    EXPECT_EQ(items.GetAt(4)->m_ItemColumns.Find(3), nullptr);
    CHeaderItem loose("free");
    EXPECT_FALSE(items.IsMerged(loose)) << "a cell without references";
}

TEST_F(TableHeader, DeletingAColumnRenumbersCellsAndDataColumns)
{
    CHeaderColumns& columns = Header().m_HeaderColumns;
    EXPECT_EQ(columns.GetWidth(), 165);
    EXPECT_FALSE(columns.DelAt(5));
    ASSERT_TRUE(columns.DelAt(2));
    EXPECT_EQ(columns.GetCount(), 4u);
    EXPECT_EQ(columns.GetWidth(), 120);

    const CHeaderItems& items = Header().m_HeaderItems;
    EXPECT_EQ(items.GetCount(), 7u) << "the cell of column 2 alone is gone";
    EXPECT_EQ(Ids(items.GetAt(4)->m_ItemColumns), (std::vector<std::int32_t>{2, 3}))
        << "the group cell keeps its other columns";
    EXPECT_EQ(Header().GetColumnName(2), QStringLiteral("Кол."));

    CDataSection& first = *m_form.m_DataSections.GetAt(0);
    EXPECT_EQ(ColumnNumbers(first), (std::vector<std::uint32_t>{0, 1, 2, 3}));
    EXPECT_EQ(first.m_DataColumns.GetAt(2)->m_nType, 2) << "the former column 3";
    EXPECT_EQ(ColumnNumbers(*m_form.m_DataSections.GetAt(1)), (std::vector<std::uint32_t>{1}));
}

TEST_F(TableHeader, DeletingARowRemovesCellsLeftWithoutRows)
{
    CHeaderRows& rows = Header().m_HeaderRows;
    ASSERT_TRUE(rows.DelAt(1));
    const CHeaderItems& items = Header().m_HeaderItems;
    std::vector<QString> names;
    for (const auto& item : items)
        names.push_back(item->m_strName);
    EXPECT_EQ(names.size(), 4u) << "the four cells of row 1 alone are gone";
    EXPECT_EQ(items.GetAt(0)->m_ItemRows.GetLast()->m_nID, 1) << "row 2 became row 1";
    EXPECT_EQ(items.GetAt(1)->m_ItemRows.GetAt(0)->m_nID, 1);
    EXPECT_EQ(m_form.m_DataSections.GetAt(0)->m_DataColumns.GetCount(), 5u);
    EXPECT_FALSE(rows.DelAt(2));
}

TEST_F(TableHeader, FreeStandingHeaderAndNullColumns)
{
    CTableHeader header;
    EXPECT_EQ(header.m_HeaderColumns.Add(nullptr), 0u);
    EXPECT_TRUE(header.m_HeaderColumns.IsEmpty());
    EXPECT_EQ(header.m_HeaderColumns.Add(std::make_unique<CHeaderColumn>()), 0u);
    EXPECT_EQ(header.m_HeaderColumns.GetAt(0)->GetParent(), &header.m_HeaderColumns);
    header.m_HeaderItems.Add(std::make_unique<CHeaderItem>("x"));
    header.m_HeaderItems.GetAt(0)->m_ItemColumns.Add(std::make_unique<CItemColumn>(0));
    header.m_HeaderItems.GetAt(0)->m_ItemRows.Add(std::make_unique<CItemRow>(0));
    EXPECT_TRUE(header.m_HeaderColumns.DelAt(0)) << "without a form only the header changes";
    EXPECT_TRUE(header.m_HeaderItems.IsEmpty());
}

TEST_F(TableHeader, ElementDefaults)
{
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QByteArray(
        "<tableheader><headerrows><headerrow/></headerrows><headercolumns><headercolumn/>"
        "</headercolumns><headeritems><headeritem><itemrows><itemrow/></itemrows>"
        "</headeritem></headeritems></tableheader>")));
    CTableHeader& header = Header();
    ASSERT_TRUE(header.Load(document.documentElement()));
    EXPECT_EQ(header.m_nLnAfter, 0);
    EXPECT_EQ(header.m_HeaderRows.GetAt(0)->m_nHeight, 10);
    EXPECT_EQ(header.m_HeaderColumns.GetAt(0)->m_nWidth, 50);
    const CHeaderItem& item = *header.m_HeaderItems.GetAt(0);
    EXPECT_EQ(item.m_ItemRows.GetAt(0)->m_nID, 0);
    EXPECT_TRUE(item.m_ItemColumns.IsEmpty());
    CTextFormat cleared;
    cleared.Clear();
    EXPECT_EQ(item.m_TextFormat, cleared) << "a cell without textformat has the cleared format";
    EXPECT_EQ(item.m_TextFormat.m_CellFormat.m_nAlign, 0u);
}
