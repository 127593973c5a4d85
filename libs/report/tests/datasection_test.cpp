#include "libs/report/datamodel.h"
#include "libs/report/reportform.h"

#include "testfiles.h"

#include <gtest/gtest.h>

#include <vector>

using namespace VX_Report;
using namespace VXReportTest;

namespace {

QDomElement Parse(QDomDocument& document, const char* xml)
{
    EXPECT_TRUE(document.setContent(QByteArray(xml))) << xml;
    return document.documentElement();
}

template <class T>
QByteArray Written(T& object)
{
    QDomDocument document = Xml::NewDocument();
    EXPECT_TRUE(object.Save(document));
    return Xml::Serialize(document);
}

std::vector<std::uint32_t> Numbers(CDataColumns& columns)
{
    std::vector<std::uint32_t> numbers;
    for (const auto& column : columns)
        numbers.push_back(column->m_nColumn);
    return numbers;
}

std::unique_ptr<CColumnDataView> View(std::int32_t nView, std::int32_t nField,
                                      std::int32_t nField2 = -1)
{
    auto view = std::make_unique<CColumnDataView>();
    view->m_nDataView = nView;
    view->m_nFieldType = nField;
    view->m_nFieldType2 = nField2;
    return view;
}

std::unique_ptr<CGroupDataView> GroupView(std::int32_t nView, std::int32_t nField)
{
    auto view = std::make_unique<CGroupDataView>();
    view->m_nDataView = nView;
    view->m_nFieldType = nField;
    return view;
}

} // namespace

TEST(DataColumns, DelAtRenumbersByListPosition)
{
    struct SCase
    {
        std::vector<std::uint32_t> before;
        std::size_t nAt;
        std::vector<std::uint32_t> after;
    };
    const SCase cases[] = {
        {{0, 1, 2, 3}, 1, {0, 1, 2}},
        {{1, 2, 0}, 0, {1, 0}},
        {{5, 6}, 1, {4}},
    };
    for (const SCase& c : cases) {
        CDataColumns columns;
        for (std::uint32_t n : c.before)
            columns.Add(std::make_unique<CDataColumn>(n));
        EXPECT_TRUE(columns.DelAt(c.nAt));
        EXPECT_EQ(Numbers(columns), c.after);
    }
    CDataColumns columns;
    columns.Add(std::make_unique<CDataColumn>(3));
    EXPECT_FALSE(columns.DelAt(1));
    EXPECT_EQ(Numbers(columns), (std::vector<std::uint32_t>{3}));
    EXPECT_EQ(columns.Find(3), columns.GetAt(0));
    EXPECT_EQ(columns.Find(4), nullptr);
    EXPECT_EQ(columns.Add(nullptr), 0u);
    EXPECT_EQ(columns.GetCount(), 1u);
}

TEST(DataSections, OneLineRules)
{
    struct SCase
    {
        std::uint32_t nColumn;
        bool bSection, bColumn, bGroup;
    };
    for (const SCase& c : {SCase{0, false, true, true}, SCase{1, true, false, false},
                           SCase{2, false, false, true}, SCase{3, true, true, false}}) {
        CDataGroup group;
        group.m_nColumn = c.nColumn;
        EXPECT_EQ(CDataSection("", c.nColumn).IsOneLine(), c.bSection) << c.nColumn;
        EXPECT_EQ(CDataColumn(c.nColumn).IsOneLine(), c.bColumn) << c.nColumn;
        EXPECT_EQ(group.IsOneLine(), c.bGroup) << c.nColumn;
    }
}

TEST(DataSections, GroupInDataFlagsAndHiddenColumnViews)
{
    CDataSection section;
    auto column = std::make_unique<CDataColumn>(0);
    column->m_ColumnDataViews.Add(View(1, 0));
    column->m_ColumnDataViews.Add(View(1, 2));
    section.m_DataColumns.Add(std::move(column));
    auto other = std::make_unique<CDataColumn>(1);
    other->m_ColumnDataViews.Add(View(2, 5));
    section.m_DataColumns.Add(std::move(other));

    auto both = std::make_unique<CDataGroup>(); // both views shown in the first column
    both->m_GroupDataViews.Add(GroupView(1, 2));
    both->m_GroupDataViews.Add(GroupView(1, 0));
    auto half = std::make_unique<CDataGroup>(); // the first found, the second not
    half->m_GroupDataViews.Add(GroupView(2, 5));
    half->m_GroupDataViews.Add(GroupView(3, 0));
    auto empty = std::make_unique<CDataGroup>();
    section.m_DataGroups.Add(std::move(both));
    section.m_DataGroups.Add(std::move(half));
    section.m_DataGroups.Add(std::move(empty));
    section.SetBGroupInData();

    EXPECT_EQ(section.m_DataGroups.GetAt(0)->m_bGroupInData, 1);
    EXPECT_EQ(section.m_DataGroups.GetAt(1)->m_bGroupInData, 0);
    EXPECT_EQ(section.m_DataGroups.GetAt(2)->m_bGroupInData, 1);
    EXPECT_FALSE(section.m_DataColumns.GetAt(0)->m_ColumnDataViews.GetAt(0)->m_bShow);
    EXPECT_FALSE(section.m_DataColumns.GetAt(0)->m_ColumnDataViews.GetAt(1)->m_bShow);
    EXPECT_FALSE(section.m_DataColumns.GetAt(1)->m_ColumnDataViews.GetAt(0)->m_bShow)
        << "cleared although its group is not wholly in the data";
}

TEST(DataSections, ReadingComputesGroupInData)
{
    CReportForm form;
    form.LoadFile(DataPath("form_components.xml"));
    const CDataSection& section = *form.m_DataSections.GetAt(0);
    // The group's enclosure name is also the second value of the name column, which is hidden.
    EXPECT_EQ(section.m_DataGroups.GetAt(0)->m_bGroupInData, 1);
    const CColumnDataViews& views = section.m_DataColumns.GetAt(1)->m_ColumnDataViews;
    EXPECT_TRUE(views.GetAt(0)->m_bShow);
    EXPECT_FALSE(views.GetAt(1)->m_bShow);
    EXPECT_TRUE(section.m_DataColumns.GetAt(2)->m_ColumnDataViews.GetAt(0)->m_bShow);
}

TEST(DataSections, WrittenWithoutEmptyOptionalCollections)
{
    CDataSection section("s", 0);
    section.m_TextFormat.m_FontFormat.m_dHeight = 3.456;
    auto column = std::make_unique<CDataColumn>(2);
    column->m_ColumnDataViews.Add(std::make_unique<CColumnDataView>());
    section.m_DataColumns.Add(std::move(column));
    const QByteArray xml = Written(section);
    EXPECT_FALSE(xml.contains("<dataviews")) << xml.toStdString();
    EXPECT_FALSE(xml.contains("<datafilters"));
    EXPECT_FALSE(xml.contains("<datagroups"));
    EXPECT_TRUE(xml.contains(R"(height="3.46")"));
    EXPECT_TRUE(
        xml.contains(R"(<columndataviews><columndataview sumfield="0"/></columndataviews>)"))
        << "a view without values writes only its sum flag";
}

TEST(DataSections, ElementsWithoutAttributesReadTheirDefaults)
{
    QDomDocument document;
    CDataSections sections;
    sections.Load(Parse(document, "<datasections><datasection><datacolumns><datacolumn>"
                                  "<columndataviews><columndataview/></columndataviews>"
                                  "</datacolumn></datacolumns><datagroups><datagroup/>"
                                  "</datagroups></datasection></datasections>"));
    ASSERT_EQ(sections.GetCount(), 1u);
    const CDataSection& section = *sections.GetAt(0);
    EXPECT_EQ(section.GetParent(), &sections);
    EXPECT_TRUE(section.m_strName.isEmpty());
    EXPECT_EQ(section.m_nColumn, 0u);
    EXPECT_EQ(section.m_nHeight, 10);
    EXPECT_EQ(section.m_nMergeCells, 0);
    EXPECT_EQ(section.m_nLnBefore + section.m_nLnAfter + section.m_nLnBeforeData +
                  section.m_nLnAfterData,
              0);
    EXPECT_EQ(section.m_DataColumns.m_nHeight, 10);
    const CDataColumn& column = *section.m_DataColumns.GetAt(0);
    EXPECT_EQ(column.m_nType, 0);
    EXPECT_EQ(column.m_nSortType, -1);
    EXPECT_EQ(column.m_nEnumType, -1);
    EXPECT_EQ(column.m_nMain, 0);
    const CColumnDataView& view = *column.m_ColumnDataViews.GetAt(0);
    EXPECT_EQ(view.m_nDataView, -1);
    EXPECT_EQ(view.m_nFieldType, -1);
    EXPECT_EQ(view.m_nFieldType2, -1);
    EXPECT_EQ(view.m_nFieldType3, -1);
    EXPECT_EQ(view.m_nSumField, 0);
    const CDataGroup& group = *section.m_DataGroups.GetAt(0);
    EXPECT_EQ(group.m_nColumn, 0u);
    EXPECT_EQ(group.m_nHeight, 10);
    EXPECT_EQ(group.m_nSortType, -1);
    EXPECT_EQ(group.m_nMergeCells, 0);
    EXPECT_EQ(group.m_nMergeNum, 0u);
    EXPECT_EQ(group.m_nLnBefore + group.m_nLnAfter, 0);
    EXPECT_EQ(group.m_bGroupInData, 1) << "a group without views is in the data";

    sections.Load(Parse(document, "<datasections/>"));
    EXPECT_TRUE(sections.IsEmpty());
}

TEST(ColumnDataViews, BlanksAreStoredAsAt)
{
    auto view = View(1, 0);
    view->m_strPrefix = " a b ";
    view->m_strPostfix = "@";
    const QByteArray xml = Written(*view);
    EXPECT_EQ(xml, QByteArray(R"(<columndataview prefix="@a@b@" postfix="@" dataview="1" )"
                              R"(fieldtype="0" sumfield="0"/>)"));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(xml));
    CColumnDataView read;
    read.Load(document.documentElement());
    EXPECT_EQ(read.m_strPrefix, QStringLiteral(" a b "));
    EXPECT_EQ(read.m_strPostfix, QStringLiteral(" ")) << "a stored @ comes back as a blank";
}

TEST(ColumnDataViews, EqualitySumAndAppendingLoad)
{
    auto a = View(1, 2, 3);
    auto b = View(1, 2, 3);
    b->m_strPrefix = "p";
    b->m_strSpecify = "s";
    b->m_nSumField = 1;
    EXPECT_TRUE(a->IsEqual(*b));
    b->m_nFieldType3 = 0;
    EXPECT_FALSE(a->IsEqual(*b));

    CColumnDataViews views;
    EXPECT_EQ(views.GetSum(), nullptr);
    views.Add(std::move(a));
    EXPECT_EQ(views.GetSum(), nullptr);
    views.Add(std::move(b));
    auto c = View(4, 4);
    c->m_nSumField = 1;
    views.Add(std::move(c));
    EXPECT_EQ(views.GetSum(), views.GetAt(1));

    QDomDocument document;
    views.Load(
        Parse(document, "<columndataviews><columndataview dataview=\"9\"/></columndataviews>"));
    ASSERT_EQ(views.GetCount(), 4u) << "reading appends";
    EXPECT_EQ(views.GetAt(3)->m_nDataView, 9);
    EXPECT_EQ(views.GetAt(3)->GetParent(), &views);
}

TEST(ColumnDataViews, TextsAgainstTheModel)
{
    CDataModel model;
    model.LoadFile(ModelPath());
    CReportForm form;
    form.LoadFile(DataPath("form_components.xml"));
    CDataSection& section = *form.m_DataSections.GetAt(0);
    CColumnDataViews& views = section.m_DataColumns.GetAt(1)->m_ColumnDataViews;
    CColumnDataView& typed = *views.GetAt(0);
    EXPECT_EQ(typed.GetDataView(), section.m_DataViews.GetAt(1));
    EXPECT_EQ(typed.GetText(model, false),
              QStringLiteral(" (Электроаппарат (Все+реверт):Описание:Наименование:Полное) "));
    EXPECT_EQ(typed.GetText(model, true),
              QStringLiteral("Пользовательские данные(Электроаппарат)"));
    EXPECT_EQ(views.GetAt(1)->GetText(model, false), QStringLiteral("Оболочка:Имя"));

    typed.m_nFieldType = 55;
    EXPECT_EQ(typed.GetText(model, false), QStringLiteral(" () ")) << "no field: prefix, postfix";
    typed.m_nDataView = 3;
    EXPECT_EQ(typed.GetDataView(), nullptr) << "an index equal to the number of views";
    EXPECT_TRUE(typed.GetText(model, false).isEmpty());

    section.m_DataViews.GetAt(2)->m_nDataType = 112;
    EXPECT_EQ(views.GetAt(1)->GetText(model, false), QStringLiteral("Оболочка (куда):Имя"));

    CColumnDataView loose;
    loose.m_nDataView = 0;
    loose.m_strPrefix = "x";
    EXPECT_EQ(loose.GetDataView(), nullptr);
    EXPECT_TRUE(loose.GetText(model, false).isEmpty());
}
