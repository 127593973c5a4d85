#include "libs/report/specification.h"

#include "testfiles.h"

#include <gtest/gtest.h>

using namespace VX_Report;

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

} // namespace

TEST(TextFormat, DefaultsByWayOfConstructionClearAndReading)
{
    CTextFormat fresh;
    EXPECT_EQ(fresh.m_CellFormat.m_nAlign, 1u);
    EXPECT_EQ(fresh.m_FontFormat, CFontFormat());
    EXPECT_EQ(fresh.m_FontFormat.m_strName, QStringLiteral("GOST type A"));
    EXPECT_EQ(fresh.m_FontFormat.m_nItalic, 1);

    QDomDocument document;
    CTextFormat read;
    read.Load(Parse(document, "<textformat/>"));
    CTextFormat cleared;
    cleared.Clear();
    EXPECT_EQ(read, cleared);
    EXPECT_EQ(read.m_CellFormat.m_nAlign, 0u) << "no cellformat: cleared";
    EXPECT_EQ(read.m_FontFormat, CFontFormat()) << "no fontformat: the default font";

    read.Load(Parse(document, "<textformat><cellformat/><fontformat/></textformat>"));
    EXPECT_EQ(read.m_CellFormat.m_nAlign, 1u) << "a cellformat without align reads 1";
    EXPECT_EQ(read.m_FontFormat, CFontFormat());

    read.Load(Parse(document, R"(<textformat><cellformat oneline="2" vformat="-1"/>)"
                              R"(<fontformat bold="-1" italic="0" height="3.456"/></textformat>)"));
    EXPECT_EQ(read.m_CellFormat.m_nOneLine, 1);
    EXPECT_EQ(read.m_CellFormat.m_nVFormat, 0);
    EXPECT_EQ(read.m_FontFormat.m_nBold, 0) << "bold -1 reads as false";
    EXPECT_EQ(read.m_FontFormat.m_nItalic, 0);
    EXPECT_EQ(
        Written(read),
        QByteArray(R"(<textformat><cellformat oneline="1" vformat="0" hformat="0" align="1"/>)"
                   R"(<fontformat name="GOST type A" height="3.46" widthfactor="1.00" bold="0" )"
                   R"(italic="0" underline="0" color="0"/></textformat>)"));
}

TEST(Sheets, AttributesDefaultsAndReplacement)
{
    QDomDocument document;
    CSheet sheet;
    sheet.m_StampCells.Add(std::make_unique<CStampCell>(5, 7, "kept"));
    sheet.Load(Parse(document, "<sheet format=\"x\"/>"));
    EXPECT_EQ(sheet.m_nFormat, 0) << "a present attribute that is not a number reads 0";
    EXPECT_EQ(sheet.m_StampCells.GetCount(), 1u) << "no stampcells: the cells stay";
    EXPECT_EQ(
        Written(sheet),
        QByteArray(R"(<sheet format="0" orientation="0" lxqfile="" styleid="0" stylename="">)"
                   R"(<stampcells><stampcell id="5" value="7" description="kept"/></stampcells>)"
                   R"(</sheet>)"));

    CStampCell cell(3);
    cell.Load(Parse(document, "<stampcell id=\"4\"/>"));
    EXPECT_EQ(cell.m_Value, -1);
    EXPECT_EQ(Written(cell), QByteArray(R"(<stampcell id="4" value="-1"/>)"));

    CSheets sheets;
    for (int i = 0; i < 5; ++i)
        sheets.Add(std::make_unique<CSheet>());
    sheets.Load(Parse(document, "<sheets><sheet/><sheet/><sheet/></sheets>"));
    EXPECT_EQ(sheets.GetCount(), 3u);

    CStamp stamp;
    stamp.Load(Parse(document, "<stamp><stampcells><stampcell/><stampcell/></stampcells></stamp>"));
    EXPECT_EQ(stamp.m_StampCells.GetCount(), 2u);
    EXPECT_TRUE(stamp.m_StampCells.DelAt(1));
    EXPECT_FALSE(stamp.m_StampCells.DelAt(1));
}

TEST(Specification, SheetsAndTableAreReplacedOnlyWhenPresent)
{
    QDomDocument document;
    CSpecification specification;
    specification.m_Sheets.Add(std::make_unique<CSheet>());
    specification.m_Table.m_TableHeader.m_HeaderRows.Add(std::make_unique<CHeaderRow>());
    specification.Load(Parse(document, "<specification/>"));
    EXPECT_EQ(specification.m_Sheets.GetCount(), 1u);
    specification.Load(Parse(document, "<specification><sheets/><table/></specification>"));
    EXPECT_TRUE(specification.m_Sheets.IsEmpty()) << "an empty sheets element empties them";
    EXPECT_EQ(specification.m_Table.m_TableHeader.m_HeaderRows.GetCount(), 1u)
        << "a table without header keeps the header";
    EXPECT_EQ(Written(specification),
              QByteArray("<specification><sheets/><table><tableheader lnafter=\"0\"><headerrows>"
                         "<headerrow height=\"10\"/></headerrows><headercolumns/><headeritems/>"
                         "</tableheader></table></specification>"));
}

TEST(TableColumns, WidthsAndComparison)
{
    auto make = [](std::initializer_list<std::pair<const char*, std::int32_t>> columns) {
        auto list = std::make_unique<CTableColumns>();
        for (const auto& [name, nWidth] : columns) {
            auto column = std::make_unique<CTableColumn>();
            column->m_strName = name;
            column->m_nWidth = nWidth;
            list->Add(std::move(column));
        }
        return list;
    };
    auto two = make({{"a", 10}, {"b", 0}});
    auto three = make({{"a", 99}, {"b", -5}, {"c", 1}});
    auto other = make({{"a", 1}, {"x", 2}});
    EXPECT_EQ(two->Compare(*three), 1);
    EXPECT_EQ(three->Compare(*two), -1);
    EXPECT_EQ(two->Compare(*make({{"a", 1}, {"b", 2}})), 0) << "widths are ignored";
    EXPECT_EQ(two->Compare(*other), -1);
    EXPECT_EQ(
        Written(*three),
        QByteArray(R"(<tablecolumns><tablecolumn name="a" width="99"/><tablecolumn name="b"/>)"
                   R"(<tablecolumn name="c" width="1"/></tablecolumns>)"));
    QDomDocument document;
    three->Load(Parse(document, "<tablecolumns><tablecolumn/></tablecolumns>"));
    EXPECT_EQ(three->GetCount(), 1u);
    EXPECT_EQ(three->GetAt(0)->m_nWidth, 0);
}

TEST(SumDataViews, WrittenWithoutSpecifyAndSumFlag)
{
    CSumDataView view;
    view.m_strPrefix = "a b";
    view.m_strSpecify = "s";
    view.m_nSumField = 1;
    EXPECT_EQ(Written(view),
              QByteArray(R"(<sumdataview prefix="a b" dataview="-1" fieldtype="-1"/>)"));
    QDomDocument document;
    CSumDataViews views;
    views.Load(Parse(document, R"(<sumdataviews><sumdataview prefix="x@y" sumfield="1"/>)"
                               R"(</sumdataviews>)"));
    ASSERT_EQ(views.GetCount(), 1u);
    EXPECT_EQ(views.GetAt(0)->m_strPrefix, QStringLiteral("x y"));
    EXPECT_EQ(views.GetAt(0)->m_nSumField, 1);
}
