#include "libs/report/formcheck.h"
#include "libs/report/reportform.h"

#include "testfiles.h"

#include <gtest/gtest.h>

#include <vector>

using namespace VX_Report;
using namespace VXReportTest;

namespace {

struct SColumn
{
    const char* caption;
    std::int32_t nWidth;
    std::int32_t nKind;
    std::int32_t nView; // -1: no value
    std::int32_t nField;
};

// A form as the form designer makes it for one report type: one header row, one data column
// per header column, plain views of the picked types that Build turns into joined views.
std::unique_ptr<CReportForm> MakeForm(ReportType nType, const QString& name,
                                      const std::vector<DataType>& picked,
                                      const std::vector<SColumn>& columns)
{
    auto form = std::make_unique<CReportForm>();
    form->m_strName = name;
    form->m_ID = "2C5E8F04-7A1B-4D3E-9F60-1A2B3C4D5E6F";
    form->m_nReportType = nType;
    auto sheet = std::make_unique<CSheet>();
    sheet->m_nOrientation = 1;
    sheet->m_strLxqFile = "graphic.lxq";
    sheet->m_nStyleID = 5;
    sheet->m_strStyleName = name;
    sheet->m_StampCells.Add(std::make_unique<CStampCell>(1, 0));
    sheet->m_StampCells.Add(std::make_unique<CStampCell>(7, 7, "Лист"));
    form->m_Specification.m_Sheets.Add(std::move(sheet));

    CTableHeader& header = form->m_Specification.m_Table.m_TableHeader;
    header.m_HeaderRows.Add(std::make_unique<CHeaderRow>());
    auto section = std::make_unique<CDataSection>(name, 0);
    for (DataType nPicked : picked) {
        auto view = std::make_unique<CDataView>();
        view->m_nDataType = nPicked;
        section->m_DataViews.Add(std::move(view));
    }
    std::uint32_t nColumn = 0;
    for (const SColumn& c : columns) {
        auto headerColumn = std::make_unique<CHeaderColumn>();
        headerColumn->m_nWidth = c.nWidth;
        header.m_HeaderColumns.Add(std::move(headerColumn));
        auto cell = std::make_unique<CHeaderItem>(c.caption);
        cell->m_ItemRows.Add(std::make_unique<CItemRow>(0));
        cell->m_ItemColumns.Add(std::make_unique<CItemColumn>(std::int32_t(nColumn)));
        header.m_HeaderItems.Add(std::move(cell));

        auto column = std::make_unique<CDataColumn>(nColumn++);
        column->m_nType = c.nKind;
        if (c.nView >= 0) {
            auto view = std::make_unique<CColumnDataView>();
            view->m_nDataView = c.nView;
            view->m_nFieldType = c.nField;
            view->m_nSumField = c.nKind == CDataColumn::eSum ? 1 : 0;
            column->m_ColumnDataViews.Add(std::move(view));
        }
        section->m_DataColumns.Add(std::move(column));
    }
    form->m_DataSections.Add(std::move(section));
    return form;
}

} // namespace

TEST(GoldenForms, OneFormOfEachReportType)
{
    CDataModel model;
    model.LoadFile(ModelPath());
    struct SCase
    {
        ReportType nType;
        const char* golden;
        std::unique_ptr<CReportForm> form;
    };
    std::vector<SCase> cases;
    // Components: apparatus by enclosure, numbered, with a count.
    {
        auto form = MakeForm(0, "Перечень комплектующих", {130, 110},
                             {{"Поз.", 15, CDataColumn::eProjectData, -1, -1},
                              {"Наименование", 110, CDataColumn::eProjectData, 0, 2},
                              {"Кол.", 10, CDataColumn::eCount, -1, -1},
                              {"Оболочка", 40, CDataColumn::eProjectData, 1, 0}});
        form->m_DataSections.GetAt(0)->m_DataColumns.GetAt(0)->m_nEnumType = 1;
        auto filter = std::make_unique<CDataFilter>();
        filter->m_nDataView = 1;
        filter->m_nFieldType = 0;
        form->m_DataSections.GetAt(0)->m_DataFilters.Add(std::move(filter));
        cases.push_back({0, "golden_form_components.xml", std::move(form)});
    }
    // Connections: each connection with the clamps at both ends.
    cases.push_back({1, "golden_form_connections.xml",
                     MakeForm(1, "Таблица соединений", {340, 141, 142},
                              {{"Соединение", 30, CDataColumn::eProjectData, 0, 0},
                               {"Откуда", 40, CDataColumn::eProjectData, 1, 1},
                               {"Куда", 40, CDataColumn::eProjectData, 2, 1},
                               {"Примечание", 30, CDataColumn::eUserData, -1, -1}})});
    // Documents: every document with its number of sheets summed.
    {
        auto form = MakeForm(2, "Ведомость документов", {500},
                             {{"Обозначение", 60, CDataColumn::eProjectData, 0, 1},
                              {"Наименование", 90, CDataColumn::eProjectData, 0, 0},
                              {"Листов", 20, CDataColumn::eSum, 0, 2}});
        auto group = std::make_unique<CDataGroup>();
        group->m_nColumn = 1;
        auto view = std::make_unique<CGroupDataView>();
        view->m_nDataView = 0;
        view->m_nFieldType = 0;
        view->m_strPrefix = "Документ ";
        group->m_GroupDataViews.Add(std::move(view));
        form->m_DataSections.GetAt(0)->m_DataGroups.Add(std::move(group));
        cases.push_back({2, "golden_form_documents.xml", std::move(form)});
    }

    CScratch scratch;
    for (SCase& c : cases) {
        ASSERT_TRUE(c.form->m_DataSections.Build(model)) << c.golden;
        EXPECT_TRUE(CheckFormAgainstModel(*c.form, model).isEmpty()) << c.golden;
        const QString path = scratch.Path(c.golden);
        c.form->SaveFile(path);
        EXPECT_EQ(WithoutDate(ReadAll(path)), ReadAll(DataPath(c.golden))) << c.golden;

        CReportForm reread;
        reread.LoadFile(path);
        EXPECT_EQ(reread.m_nReportType, c.nType);
        EXPECT_TRUE(reread.IsUpdating());
    }
}
