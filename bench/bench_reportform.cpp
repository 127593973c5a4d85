// Loading and saving a large report form: 200 table columns (header cells and data columns) and
// 50 data groups, through real files.
#include "libs/report/reportform.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

using namespace VX_Report;

namespace {

constexpr int kColumns = 200;
constexpr int kGroups = 50;

void fillForm(CReportForm& form)
{
    form.m_strName = "Большая форма";
    form.m_ID = CGUID::GenerateGUID();
    auto sheet = std::make_unique<CSheet>();
    sheet->m_strLxqFile = "graphic.lxq";
    for (int i = 0; i < 17; ++i)
        sheet->m_StampCells.Add(std::make_unique<CStampCell>(i + 1, i));
    form.m_Specification.m_Sheets.Add(std::move(sheet));
    CTableHeader& header = form.m_Specification.m_Table.m_TableHeader;
    header.m_HeaderRows.Add(std::make_unique<CHeaderRow>());
    auto section = std::make_unique<CDataSection>("Раздел", 0);
    for (DataType type : {100, 110, 120, 130}) {
        auto view = std::make_unique<CDataView>();
        view->m_nDataType = type;
        view->m_nDataViewFrom = type == 100 ? -1 : 0;
        view->m_DataViewJoins.Add(std::make_unique<CDataViewJoin>(1000 + type));
        section->m_DataViews.Add(std::move(view));
    }
    for (int i = 0; i < kColumns; ++i) {
        header.m_HeaderColumns.Add(std::make_unique<CHeaderColumn>());
        auto cell = std::make_unique<CHeaderItem>(QStringLiteral("Столбец %1").arg(i));
        cell->m_ItemRows.Add(std::make_unique<CItemRow>(0));
        cell->m_ItemColumns.Add(std::make_unique<CItemColumn>(i));
        header.m_HeaderItems.Add(std::move(cell));
        auto column = std::make_unique<CDataColumn>(i);
        auto view = std::make_unique<CColumnDataView>();
        view->m_nDataView = i % 4;
        view->m_nFieldType = i % 7;
        view->m_strPrefix = "№ ";
        column->m_ColumnDataViews.Add(std::move(view));
        section->m_DataColumns.Add(std::move(column));
    }
    for (int i = 0; i < kGroups; ++i) {
        auto group = std::make_unique<CDataGroup>();
        group->m_nColumn = i;
        auto view = std::make_unique<CGroupDataView>();
        view->m_nDataView = i % 4;
        view->m_nFieldType = i % 5;
        group->m_GroupDataViews.Add(std::move(view));
        section->m_DataGroups.Add(std::move(group));
    }
    form.m_DataSections.Add(std::move(section));
}

void BM_LoadSaveForm(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("form.xml");
    {
        CReportForm form;
        fillForm(form);
        form.SaveFile(path);
    }
    for (auto _ : state) {
        CReportForm form;
        form.LoadFile(path);
        form.SaveFile(path);
        benchmark::DoNotOptimize(form.m_DataSections.GetCount());
    }
}
BENCHMARK(BM_LoadSaveForm)->Iterations(1000)->Unit(benchmark::kMillisecond);

// The two halves apart: reading the file into a form, and writing a form to the file.
void BM_LoadForm(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("form.xml");
    {
        CReportForm form;
        fillForm(form);
        form.SaveFile(path);
        state.counters["bytes"] = double(QFileInfo(path).size());
    }
    for (auto _ : state) {
        CReportForm form;
        form.LoadFile(path);
        benchmark::DoNotOptimize(form.m_DataSections.GetCount());
    }
}
BENCHMARK(BM_LoadForm)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_SaveForm(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("form.xml");
    CReportForm form;
    fillForm(form);
    for (auto _ : state)
        form.SaveFile(path);
}
BENCHMARK(BM_SaveForm)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
