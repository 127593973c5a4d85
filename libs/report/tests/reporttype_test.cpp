#include "libs/report/reporttype.h"

#include "testfiles.h"

#include <gtest/gtest.h>

using namespace VX_Report;

TEST(ReportTypes, MapKeepsTheLastEntryPerCodeAndListsKeepAll)
{
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QByteArray(R"(<reporttype name="r" type="4">
        <reportdatatypes><reportdatatype type="110" description="first"/>
            <reportdatatype type="110" description="second"/><reportdatatype/></reportdatatypes>
        <reportdataconstraints><reportdataconstraint type="1000"/>
            <reportdataconstraint type="1000" description="again"/></reportdataconstraints>
        </reporttype>)")));
    CReportType type;
    type.m_DataFilters.Add(std::make_unique<CReportDataFilter>(500, "kept"));
    ASSERT_TRUE(type.Load(document.documentElement()));
    EXPECT_EQ(type.m_nType, 4);
    EXPECT_EQ(type.m_DataTypes.GetCount(), 2u);
    EXPECT_EQ(type.m_DataTypes.Find(110)->m_strDescription, QStringLiteral("second"));
    EXPECT_NE(type.m_DataTypes.Find(-1), nullptr) << "an entry without type is stored under -1";
    ASSERT_EQ(type.m_DataConstraints.GetCount(), 2u);
    EXPECT_EQ(type.m_DataConstraints.GetAt(1)->m_strDescription, QStringLiteral("again"));
    ASSERT_EQ(type.m_DataFilters.GetCount(), 1u) << "a missing element keeps the filters";
    EXPECT_EQ(type.m_DataFilters.GetAt(0)->m_nType, 500);
}

TEST(ReportTypes, DescriptionsAreWrittenByTheirRules)
{
    CReportTypes types;
    auto type = std::make_unique<CReportType>();
    type->m_nType = 2;
    type->m_strName = "Документы";
    type->m_DataTypes.Add(std::make_unique<CReportDataType>(500));
    type->m_DataTypes.Add(std::make_unique<CReportDataType>(100, "Проект"));
    type->m_DataConstraints.Add(std::make_unique<CReportDataConstraint>(5000, "П-Д"));
    types.Add(std::move(type));
    QDomDocument document = Xml::NewDocument();
    ASSERT_TRUE(types.Save(document));
    EXPECT_EQ(Xml::Serialize(document),
              QByteArray("<reporttypes><reporttype name=\"Документы\" type=\"2\"><reportdatatypes>"
                         "<reportdatatype type=\"100\" description=\"Проект\"/>"
                         "<reportdatatype type=\"500\" description=\"\"/></reportdatatypes>"
                         "<reportdataconstraints><reportdataconstraint type=\"5000\" "
                         "description=\"П-Д\"/></reportdataconstraints><reportdatafilters/>"
                         "</reporttype></reporttypes>"));
}
