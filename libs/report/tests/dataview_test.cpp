#include "libs/report/datamodel.h"
#include "libs/report/reportform.h"

#include "testfiles.h"

#include <gtest/gtest.h>

using namespace VX_Report;
using namespace VXReportTest;

namespace {

class DataViews : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_model.LoadFile(ModelPath());
        m_form.LoadFile(DataPath("form_components.xml"));
    }
    CDataSection& Section() { return *m_form.m_DataSections.GetAt(0); }

    CDataModel m_model;
    CReportForm m_form;
};

} // namespace

TEST_F(DataViews, ViewsAndJoinsAreRead)
{
    const CDataViews& views = Section().m_DataViews;
    ASSERT_EQ(views.GetCount(), 3u);
    const CDataView* apparatus = views.GetAt(1);
    EXPECT_EQ(apparatus->m_nDataType, 130);
    EXPECT_EQ(apparatus->m_nDataViewFrom, 0);
    EXPECT_TRUE(apparatus->m_bRequired);
    EXPECT_EQ(apparatus->m_strSpecify, QStringLiteral("основные"));
    ASSERT_EQ(apparatus->m_DataViewJoins.GetCount(), 1u);
    EXPECT_EQ(apparatus->m_DataViewJoins.GetAt(0)->m_nConstraintType, 1010);
    EXPECT_EQ(apparatus->m_DataViewJoins.GetAt(0)->m_strDescription, QStringLiteral("П-Э"));
    EXPECT_EQ(views.GetAt(0)->m_nDataViewFrom, -1);
    EXPECT_TRUE(views.GetAt(0)->m_DataViewJoins.IsEmpty());
}

TEST_F(DataViews, FindMatchesTypeAndExactSpecify)
{
    CDataViews& views = Section().m_DataViews;
    std::size_t nIndex = 99;
    EXPECT_TRUE(views.Find(130, QStringLiteral("основные"), &nIndex));
    EXPECT_EQ(nIndex, 1u);
    EXPECT_FALSE(views.Find(130, QStringLiteral("Основные"), &nIndex));
    EXPECT_FALSE(views.Find(130, QString(), nullptr));
    const CDataViews& constViews = views;
    EXPECT_TRUE(constViews.Find(110, &nIndex));
    EXPECT_EQ(nIndex, 2u);
    EXPECT_FALSE(constViews.Find(500, &nIndex));
}

TEST_F(DataViews, RequiredIsReadOnlyFromOne)
{
    struct SCase
    {
        const char* xml;
        bool bRequired;
    };
    for (const SCase& c :
         {SCase{"<dataview required=\"1\"/>", true}, SCase{"<dataview required=\"2\"/>", false},
          SCase{"<dataview/>", false}}) {
        QDomDocument document;
        ASSERT_TRUE(document.setContent(QByteArray(c.xml)));
        CDataView view;
        view.Load(document.documentElement());
        EXPECT_EQ(view.m_bRequired, c.bRequired) << c.xml;
        QDomDocument out = Xml::NewDocument();
        view.Save(out);
        EXPECT_EQ(Xml::Serialize(out),
                  c.bRequired ? QByteArray("<dataview datatype=\"-1\" required=\"1\"/>")
                              : QByteArray("<dataview datatype=\"-1\"/>"));
    }
}

TEST_F(DataViews, FilterTextsNameTypeFieldAndSubFields)
{
    const CDataFilters& filters = Section().m_DataFilters;
    EXPECT_EQ(filters.GetAt(0)->GetDataView(), Section().m_DataViews.GetAt(2));
    EXPECT_EQ(filters.GetAt(0)->GetText(m_model), QStringLiteral("Оболочка:Имя"));
    EXPECT_EQ(filters.GetAt(1)->GetText(m_model),
              QStringLiteral("Электроаппарат:Описание:Наименование:Полное"));

    struct SCase
    {
        std::int32_t nField, nField2, nField3;
        const char* text;
    };
    CDataFilter* filter = filters.GetAt(0);
    for (const SCase& c :
         {SCase{4, -1, -1, "Оболочка:Масса"}, SCase{5, 3, -1, "Оболочка:Габариты:Диаметр"},
          SCase{5, 9, 0, "Оболочка:Габариты"}, SCase{77, -1, -1, ""}}) {
        filter->m_nFieldType = c.nField;
        filter->m_nFieldType2 = c.nField2;
        filter->m_nFieldType3 = c.nField3;
        EXPECT_EQ(filter->GetText(m_model), QString::fromUtf8(c.text)) << c.nField;
    }
    // A field inherited from the base kind shows the view's own type.
    Section().m_DataViews.GetAt(2)->m_nDataType = 111;
    filter->m_nFieldType = 4;
    filter->m_nFieldType2 = -1;
    EXPECT_EQ(filter->GetText(m_model), QStringLiteral("Оболочка (откуда):Масса"));
}

TEST_F(DataViews, BrokenFilterLinksGiveNoViewAndNoText)
{
    CDataFilter loose;
    loose.m_nFieldType = 0;
    EXPECT_EQ(loose.GetDataView(), nullptr);
    EXPECT_TRUE(loose.GetText(m_model).isEmpty());

    CDataFilters outside;
    outside.Add(std::make_unique<CDataFilter>());
    EXPECT_EQ(outside.GetAt(0)->GetDataView(), nullptr) << "a list outside a section";
    EXPECT_EQ(outside.Add(nullptr), 0u);
    EXPECT_EQ(outside.GetCount(), 1u);

    QDomDocument document;
    ASSERT_TRUE(document.setContent(QByteArray("<datafilters><datafilter/></datafilters>")));
    CDataFilters& filters = Section().m_DataFilters;
    filters.Load(document.documentElement());
    ASSERT_EQ(filters.GetCount(), 1u);
    EXPECT_EQ(filters.GetAt(0)->GetDataView(), nullptr) << "no dataview attribute names no view";
    QDomDocument out = Xml::NewDocument();
    filters.GetAt(0)->Save(out);
    EXPECT_EQ(Xml::Serialize(out), QByteArray("<datafilter dataview=\"-1\"/>"));
}
