#include "libs/report/dataviewtree.h"
#include "libs/report/formcheck.h"
#include "libs/report/reportform.h"

#include "testfiles.h"

#include <gtest/gtest.h>

#include <vector>

using namespace VX_Report;
using namespace VXReportTest;

namespace {

// A section as the form designer leaves it: one plain view per picked type, columns, groups and
// filters pointing at them.
struct SPick
{
    std::int32_t nView;
    std::int32_t nField;
};

CDataSection& AddSection(CReportForm& form, const QString& name, std::vector<DataType> viewTypes,
                         std::vector<SPick> columns, std::vector<SPick> groups = {},
                         std::vector<SPick> filters = {})
{
    auto section = std::make_unique<CDataSection>(name, 0);
    for (DataType nType : viewTypes) {
        auto view = std::make_unique<CDataView>();
        view->m_nDataType = nType;
        section->m_DataViews.Add(std::move(view));
    }
    std::uint32_t nColumn = 0;
    for (const SPick& pick : columns) {
        auto column = std::make_unique<CDataColumn>(nColumn++);
        auto view = std::make_unique<CColumnDataView>();
        view->m_nDataView = pick.nView;
        view->m_nFieldType = pick.nField;
        column->m_ColumnDataViews.Add(std::move(view));
        section->m_DataColumns.Add(std::move(column));
    }
    for (const SPick& pick : groups) {
        auto group = std::make_unique<CDataGroup>();
        auto view = std::make_unique<CGroupDataView>();
        view->m_nDataView = pick.nView;
        view->m_nFieldType = pick.nField;
        group->m_GroupDataViews.Add(std::move(view));
        section->m_DataGroups.Add(std::move(group));
    }
    for (const SPick& pick : filters) {
        auto filter = std::make_unique<CDataFilter>();
        filter->m_nDataView = static_cast<std::uint32_t>(pick.nView);
        filter->m_nFieldType = pick.nField;
        section->m_DataFilters.Add(std::move(filter));
    }
    CDataSection* pSection = section.get();
    form.m_DataSections.Add(std::move(section));
    return *pSection;
}

struct SView
{
    DataType nType;
    std::int32_t nFrom;
    ConstraintType nJoin; // -1 for none
    bool bRequired;
    bool operator==(const SView&) const = default;
};

std::vector<SView> Views(const CDataSection& section)
{
    std::vector<SView> views;
    for (const auto& view : section.m_DataViews) {
        const CDataViewJoin* join = view->m_DataViewJoins.GetAt(0);
        views.push_back({view->m_nDataType, view->m_nDataViewFrom,
                         join ? join->m_nConstraintType : -1, view->m_bRequired});
    }
    return views;
}

void PrintTo(const SView& v, std::ostream* os)
{
    *os << "{" << v.nType << "," << v.nFrom << "," << v.nJoin << "," << v.bRequired << "}";
}

class Build : public ::testing::Test
{
protected:
    void SetUp() override { m_model.LoadFile(ModelPath()); }
    CDataModel m_model;
};

} // namespace

TEST_F(Build, ColumnOnADirectTypeGetsRootAndJoinedView)
{
    CReportForm form;
    CDataSection& section = AddSection(form, "s", {300, 500, 110}, {{2, 0}});
    ASSERT_TRUE(form.m_DataSections.Build(m_model));
    EXPECT_EQ(Views(section), (std::vector<SView>{{100, -1, -1, false}, {110, 0, 1000, false}}));
    EXPECT_EQ(section.m_DataColumns.GetAt(0)->m_ColumnDataViews.GetAt(0)->m_nDataView, 1);
}

TEST_F(Build, GroupsMakeTheirViewRequiredAndFiltersFollow)
{
    CReportForm form;
    // Apparatus on surfaces in enclosures, grouped by enclosure, filtered by surface.
    CDataSection& section =
        AddSection(form, "s", {130, 120, 110}, {{0, 0}, {2, 0}}, {{2, 0}}, {{1, 0}});
    ASSERT_TRUE(form.m_DataSections.Build(m_model));
    EXPECT_EQ(Views(section), (std::vector<SView>{{100, -1, -1, false},
                                                  {110, 0, 1000, true},
                                                  {120, 1, 1030, false},
                                                  {130, 2, 1020, false}}));
    EXPECT_EQ(section.m_DataColumns.GetAt(0)->m_ColumnDataViews.GetAt(0)->m_nDataView, 3);
    EXPECT_EQ(section.m_DataColumns.GetAt(1)->m_ColumnDataViews.GetAt(0)->m_nDataView, 1);
    EXPECT_EQ(section.m_DataGroups.GetAt(0)->m_GroupDataViews.GetAt(0)->m_nDataView, 1);
    EXPECT_EQ(section.m_DataFilters.GetAt(0)->m_nDataView, 2u);
}

TEST_F(Build, SpecifyTextsTravelIntoTheNewViews)
{
    CReportForm form;
    form.m_nReportType = 1;
    CDataSection& section = AddSection(form, "s", {340}, {{0, 0}});
    section.m_DataColumns.GetAt(0)->m_ColumnDataViews.GetAt(0)->m_strSpecify = "Все+реверт";
    ASSERT_TRUE(form.m_DataSections.Build(m_model));
    ASSERT_EQ(section.m_DataViews.GetCount(), 2u);
    EXPECT_EQ(section.m_DataViews.GetAt(1)->m_strSpecify, QStringLiteral("Все+реверт"));
    EXPECT_EQ(m_model.m_DataTypes.Find(340)->m_strSpecify, QStringLiteral("Все+реверт"));
}

TEST_F(Build, NothingUsedLeavesTheSection)
{
    CReportForm form;
    CDataSection& section = AddSection(form, "s", {500, 300}, {{-1, 0}});
    ASSERT_TRUE(form.m_DataSections.Build(m_model));
    EXPECT_EQ(Views(section), (std::vector<SView>{{500, -1, -1, false}, {300, -1, -1, false}}));
}

TEST_F(Build, BrokenReferencesFailWithoutChange)
{
    struct SCase
    {
        const char* name;
        std::vector<DataType> views;
        std::vector<SPick> columns, groups, filters;
    };
    const SCase cases[] = {
        {"filter beyond the views", {110}, {{0, 0}}, {}, {{5, 0}}},
        {"group without a view", {110}, {{0, 0}}, {{-1, 0}}, {}},
        {"type the model lacks", {999}, {{0, 0}}, {}, {}},
        {"no single branch", {200, 300}, {{0, 0}, {1, 0}}, {}, {}},
    };
    for (const SCase& c : cases) {
        CReportForm form;
        CDataSection& section = AddSection(form, "s", c.views, c.columns, c.groups, c.filters);
        const std::vector<SView> before = Views(section);
        EXPECT_FALSE(form.m_DataSections.Build(m_model)) << c.name;
        EXPECT_EQ(Views(section), before) << c.name;
    }
}

TEST_F(Build, StopsAtTheFirstFailingSection)
{
    CReportForm form;
    CDataSection& first = AddSection(form, "a", {110}, {{0, 0}});
    CDataSection& second = AddSection(form, "b", {999}, {{0, 0}});
    EXPECT_FALSE(form.m_DataSections.Build(m_model));
    EXPECT_EQ(first.m_DataViews.GetCount(), 2u) << "the first section was rebuilt";
    EXPECT_EQ(second.m_DataViews.GetCount(), 1u);

    CDataSections loose;
    EXPECT_FALSE(loose.Build(m_model)) << "sections outside a form";
    CReportForm empty;
    EXPECT_TRUE(empty.m_DataSections.Build(m_model));
    CDataModel bare;
    EXPECT_FALSE(empty.m_DataSections.Build(bare)) << "a model without the project type";
}

TEST_F(Build, RemapsAFormAgainstAChangedModel)
{
    CReportForm form;
    form.LoadFile(DataPath("form_components.xml"));
    CDataSection& section = *form.m_DataSections.GetAt(0);
    ASSERT_TRUE(form.m_DataSections.Build(m_model));
    // Enclosure (grouped, so required), its surfaces and their apparatus.
    EXPECT_EQ(Views(section), (std::vector<SView>{{100, -1, -1, false},
                                                  {110, 0, 1000, true},
                                                  {120, 1, 1030, false},
                                                  {130, 2, 1020, false}}));

    // The changed model puts surfaces straight under the project and reaches the enclosure
    // from its surface; the project no longer leads to enclosures. Every index follows.
    auto constraint = [this](ConstraintType nType, DataType nFrom, DataType nTo, std::int32_t nM) {
        auto c = std::make_unique<CDataConstraint>();
        c->m_nType = nType;
        c->m_nDataTypeFrom = nFrom;
        c->m_nDataTypeTo = nTo;
        c->m_nMultiplicity = nM;
        m_model.m_DataConstraints.Add(std::move(c));
    };
    constraint(1005, 100, 120, -1);
    constraint(1031, 120, 110, 1);
    CReportDataConstraints& allowed = m_model.m_ReportTypes.Find(0)->m_DataConstraints;
    ASSERT_EQ(allowed.GetAt(0)->m_nType, 1000);
    allowed.DelAt(0);
    allowed.Add(std::make_unique<CReportDataConstraint>(1005));
    allowed.Add(std::make_unique<CReportDataConstraint>(1031));
    ASSERT_TRUE(form.m_DataSections.Build(m_model));
    EXPECT_EQ(Views(section), (std::vector<SView>{{100, -1, -1, false},
                                                  {120, 0, 1005, false},
                                                  {130, 1, 1020, false},
                                                  {110, 1, 1031, true}}));
    CDataColumns& columns = section.m_DataColumns;
    EXPECT_EQ(columns.GetAt(1)->m_ColumnDataViews.GetAt(0)->m_nDataView, 2);
    EXPECT_EQ(columns.GetAt(1)->m_ColumnDataViews.GetAt(1)->m_nDataView, 3);
    EXPECT_EQ(columns.GetAt(2)->m_ColumnDataViews.GetAt(0)->m_nDataView, 2);
    EXPECT_EQ(section.m_DataGroups.GetAt(0)->m_GroupDataViews.GetAt(0)->m_nDataView, 3);
    EXPECT_EQ(section.m_DataFilters.GetAt(0)->m_nDataView, 3u);
    EXPECT_EQ(section.m_DataFilters.GetAt(1)->m_nDataView, 2u);
    EXPECT_TRUE(CheckFormAgainstModel(form, m_model).isEmpty());
}

TEST_F(Build, ThingsTheModelLacksAreReported)
{
    CReportForm form;
    form.LoadFile(DataPath("form_components.xml"));
    EXPECT_TRUE(CheckFormAgainstModel(form, m_model).isEmpty());

    form.m_nReportType = 7;
    CDataSection& section = *form.m_DataSections.GetAt(0);
    section.m_DataViews.GetAt(2)->m_nDataType = 999;
    section.m_DataViews.GetAt(1)->m_DataViewJoins.GetAt(0)->m_nConstraintType = 4242;
    section.m_DataColumns.GetAt(2)->m_ColumnDataViews.GetAt(0)->m_nFieldType = 77;
    section.m_DataColumns.GetAt(1)->m_ColumnDataViews.GetAt(0)->m_nFieldType2 = 8;
    section.m_DataFilters.GetAt(1)->m_nDataView = 12;
    const QStringList problems = CheckFormAgainstModel(form, m_model);
    const QString all = problems.join(u'\n');
    EXPECT_EQ(problems.size(), 6) << all.toStdString();
    for (const char* text : {"Тип отчета 7", "тип данных 999", "связь 4242", "поле 77",
                             "вложенное поле 8:0", "вид данных 12"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(text))) << text << "\n" << all.toStdString();
}
