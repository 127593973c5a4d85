#include "libs/report/datamodel.h"
#include "libs/report/dataviewtree.h"

#include "testfiles.h"

#include "platform/core/vxerror.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <random>

using namespace VX_Report;
using namespace VXReportTest;

namespace {

QDomElement Parse(QDomDocument& document, const char* xml)
{
    EXPECT_TRUE(document.setContent(QByteArray(xml)));
    return document.documentElement();
}

} // namespace

TEST(DataModel, ShippedModelLoads)
{
    CDataModel model;
    model.LoadFile(ModelPath());
    EXPECT_EQ(model.m_nVersion, 5);
    EXPECT_EQ(model.m_Date, QDateTime(QDate(2014, 6, 5), QTime(10, 25)));
    EXPECT_EQ(model.m_DataTypes.GetCount(), 76u);
    EXPECT_EQ(model.m_ReportTypes.GetCount(), 3u);
    struct SCounts
    {
        ReportType nType;
        std::size_t nTypes, nConstraints, nFilters;
    };
    for (const SCounts& c : {SCounts{0, 23, 36, 3}, SCounts{1, 31, 27, 6}, SCounts{2, 25, 1, 1}}) {
        const CReportType* pType = model.m_ReportTypes.Find(c.nType);
        ASSERT_NE(pType, nullptr) << c.nType;
        EXPECT_EQ(pType->m_DataTypes.GetCount(), c.nTypes) << c.nType;
        EXPECT_EQ(pType->m_DataConstraints.GetCount(), c.nConstraints) << c.nType;
        EXPECT_EQ(pType->m_DataFilters.GetCount(), c.nFilters) << c.nType;
        // Every allowed constraint is defined by the model.
        for (const auto& entry : pType->m_DataConstraints)
            EXPECT_NE(model.m_DataConstraints.Find(entry->m_nType), nullptr) << entry->m_nType;
    }
    const CDataConstraint* p1021 = model.m_DataConstraints.Find(1021);
    ASSERT_NE(p1021, nullptr);
    EXPECT_EQ(p1021->m_nDataTypeFrom, 130);
    EXPECT_EQ(p1021->m_nDataTypeTo, 120);
    EXPECT_EQ(p1021->m_nMultiplicity, 1);
    EXPECT_EQ(model.m_DataConstraints.Find(1020)->m_nMultiplicity, -1);
    EXPECT_EQ(model.m_DataTypes.Find(340)->m_Specifies, QStringList{"Все+реверт"});
    const CDataField* pMass = model.m_DataTypes.Find(110)->m_DataFields.Find(4);
    ASSERT_NE(pMass, nullptr);
    EXPECT_TRUE(pMass->m_bValueSum);
    EXPECT_EQ(model.m_DataTypes.Find(110)->m_DataFields.Find(5)->GetDataFields().GetCount(), 4u);
}

TEST(DataModel, InheritedFieldsTakeTheAncestorsField)
{
    CDataModel model;
    model.LoadFile(ModelPath());
    CDataFields fields;
    const CDataType* p523 = model.m_DataTypes.Find(523);
    ASSERT_NE(p523, nullptr);
    EXPECT_EQ(p523->GetDataFields(fields), 3u);
    EXPECT_EQ(fields.Find(0)->m_strName, QStringLiteral("Имя"));
    EXPECT_EQ(fields.Find(2)->m_strName, QStringLiteral("Количество листов"));

    // A variant without fields of its own offers its base kind's fields.
    EXPECT_EQ(model.m_DataTypes.Find(111)->GetDataFields(fields),
              model.m_DataTypes.Find(110)->m_DataFields.GetCount());

    // Outside a collection a type yields nothing, not even its own fields.
    CDataType copy(*p523);
    EXPECT_EQ(copy.m_DataFields.GetCount(), 1u);
    EXPECT_EQ(copy.GetDataFields(fields), 0u);
    EXPECT_TRUE(fields.IsEmpty());
}

TEST(DataModel, ParentCodesThatNameNothingOrACycle)
{
    CDataModel model;
    auto add = [&model](DataType nCode, DataType nParent, const QString& field) {
        auto type = std::make_unique<CDataType>();
        type->m_nType = nCode;
        type->m_nParent = nParent;
        auto pField = std::make_unique<CDataField>();
        pField->m_nType = nCode;
        pField->m_strName = field;
        type->m_DataFields.Add(std::move(pField));
        model.m_DataTypes.Add(std::move(type));
    };
    add(1, 99, "own"); // parent absent
    add(2, 3, "two");  // 2 -> 3 -> 2
    add(3, 2, "three");
    CDataFields fields;
    EXPECT_EQ(model.m_DataTypes.Find(1)->GetDataFields(fields), 1u);
    EXPECT_EQ(model.m_DataTypes.Find(2)->GetDataFields(fields), 2u);

    CDataTypes children(false);
    EXPECT_EQ(model.m_DataTypes.Find(2)->GetChildrenDataTypes(children), 1u);
    EXPECT_NE(children.Find(3), nullptr);
    EXPECT_EQ(model.m_DataTypes.Find(1)->GetChildrenDataTypes(children), 0u);
}

TEST(DataModel, ChildrenAreDirectOnly)
{
    CDataModel model;
    model.LoadFile(ModelPath());
    CDataTypes children(false);
    EXPECT_EQ(model.m_DataTypes.Find(130)->GetChildrenDataTypes(children), 5u);
    EXPECT_EQ(children.Find(133), nullptr) << "133 is a child of 131, a grandchild of 130";
    EXPECT_NE(children.Find(131), nullptr);
    EXPECT_EQ(model.m_DataTypes.Find(137)->GetChildrenDataTypes(children), 0u);
    EXPECT_EQ(model.m_DataTypes.GetCount(), 76u) << "a non-owning set never deletes model types";
}

TEST(DataModel, FieldCopiesAreDeep)
{
    auto field = std::make_unique<CDataField>();
    EXPECT_TRUE(field->GetDataFields().IsEmpty());
    auto sub = std::make_unique<CDataField>();
    sub->m_nType = 3;
    sub->m_strName = "sub";
    field->GetDataFields().Add(std::move(sub));
    const CDataField copy(*field);
    field.reset();
    ASSERT_NE(copy.GetDataFields().Find(3), nullptr);
    EXPECT_EQ(copy.GetDataFields().Find(3)->m_strName, QStringLiteral("sub"));
}

TEST(DataModel, AbsentAttributesTakeTheirDefaults)
{
    QDomDocument document;
    const QDomElement root = Parse(document, R"(<vxdatamodel>
        <datatypes><datatype><datafields>
            <datafield name="first"/><datafield name="second"/></datafields></datatype></datatypes>
        <dataconstraints><dataconstraint multiplicity=""/><dataconstraint type="7"/></dataconstraints>
        <reporttypes><reporttype/></reporttypes></vxdatamodel>)");
    CDataModel model;
    const QDateTime before = Xml::Now();
    ASSERT_TRUE(model.Load(root));
    EXPECT_EQ(model.m_nVersion, 3);
    EXPECT_GE(model.m_Date, before);
    const CDataType* pType = model.m_DataTypes.Find(-1);
    ASSERT_NE(pType, nullptr);
    EXPECT_EQ(pType->m_nParent, -1);
    ASSERT_EQ(pType->m_DataFields.GetCount(), 1u) << "a field without type reads as number 0";
    const CDataField* pField = pType->m_DataFields.Find(0);
    EXPECT_EQ(pField->m_strName, QStringLiteral("second"));
    EXPECT_TRUE(pField->m_bVisible);
    EXPECT_FALSE(pField->m_bValueSum);
    EXPECT_EQ(model.m_DataConstraints.Find(-1)->m_nMultiplicity, 0) << "empty reads as 0";
    EXPECT_EQ(model.m_DataConstraints.Find(7)->m_nMultiplicity, -1) << "absent reads as -1";
    EXPECT_EQ(model.m_DataConstraints.Find(7)->m_nDataTypeFrom, -1);
    EXPECT_EQ(model.m_ReportTypes.Find(-1)->m_strName, QString());
}

TEST(DataModel, TypesAreReplacedAndConstraintsMergedOnSecondRead)
{
    QDomDocument first, second;
    const QDomElement a = Parse(first, R"(<vxdatamodel date="31.12.2020">
        <datatypes><datatype type="1"/><datatype type="2"/></datatypes>
        <dataconstraints><dataconstraint type="10"/></dataconstraints></vxdatamodel>)");
    const QDomElement b = Parse(second, R"(<vxdatamodel date="nonsense">
        <datatypes><datatype type="3"><specifies><specify/><specify name="x"/></specifies>
        </datatype></datatypes>
        <dataconstraints><dataconstraint type="11"/></dataconstraints></vxdatamodel>)");
    CDataModel model;
    model.Load(a);
    EXPECT_EQ(model.m_Date, QDateTime(QDate(2020, 12, 31), QTime(0, 0)));
    model.Load(b);
    EXPECT_FALSE(model.m_Date.isValid());
    EXPECT_EQ(model.m_DataTypes.GetCount(), 1u);
    EXPECT_EQ(model.m_DataTypes.Find(3)->m_Specifies, QStringList{"x"}) << "no name adds nothing";
    EXPECT_EQ(model.m_DataConstraints.GetCount(), 2u);
}

TEST(DataModel, DatesAreWrittenInOneFixedFormAndReadInTheRussianShortFormToo)
{
    const QDateTime moment(QDate(2014, 6, 5), QTime(10, 25, 7));
    const QString sRussianShort =
        QLocale(QLocale::Russian, QLocale::Russia).toString(moment, QLocale::ShortFormat);
    struct SCase
    {
        QString sStored;
        QDateTime read;
        QString sWritten;
    };
    const SCase cases[] = {
        {"05.06.2014 10:25:07", moment, "05.06.2014 10:25:07"},
        {sRussianShort, QDateTime(QDate(2014, 6, 5), QTime(10, 25)), "05.06.2014 10:25:00"},
        {"5.6.2014", QDateTime(QDate(2014, 6, 5), QTime(0, 0)), "05.06.2014 00:00:00"},
        {"", QDateTime(), ""},
        {"Invalid DateTime", QDateTime(), ""},
        {"31.02.2014 10:00", QDateTime(), ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.sStored.toStdString());
        QDomDocument source;
        QDomElement root = source.createElement("vxdatamodel");
        root.setAttribute("date", c.sStored);
        source.appendChild(root);
        CDataModel model;
        model.Load(root);
        EXPECT_EQ(model.m_Date, c.read);
        QDomDocument saved = Xml::NewDocument();
        ASSERT_TRUE(model.Save(saved));
        EXPECT_EQ(saved.documentElement().attribute("date", "missing"), c.sWritten);
    }
}

TEST(DataModel, RoundTripKeepsTheWholeModel)
{
    CScratch scratch;
    CDataModel model;
    model.LoadFile(ModelPath());
    const QString path = scratch.Path("model.xml");
    model.SaveFile(path);
    const QByteArray saved = ReadAll(path);
    EXPECT_TRUE(saved.startsWith(R"(<vxdatamodel version="3" date="05.06.2014 10:25:00">)"))
        << saved.left(80).toStdString();

    CDataModel reread;
    reread.LoadFile(path);
    EXPECT_EQ(reread.m_nVersion, 3);
    EXPECT_EQ(reread.m_Date, model.m_Date);
    reread.SaveFile(scratch.Path("again.xml"));
    EXPECT_EQ(ReadAll(scratch.Path("again.xml")), saved);
    EXPECT_EQ(reread.m_DataTypes.Find(340)->m_Specifies, QStringList{"Все+реверт"});
    EXPECT_TRUE(reread.m_DataTypes.Find(110)->m_DataFields.Find(4)->m_bValueSum);
    EXPECT_EQ(reread.m_DataTypes.Find(110)->m_DataFields.Find(5)->GetDataFields().GetCount(), 4u);
    EXPECT_EQ(reread.m_DataConstraints.GetCount(), model.m_DataConstraints.GetCount());
    EXPECT_EQ(reread.m_ReportTypes.Find(1)->m_DataTypes.GetCount(), 31u);
}

TEST(DataModel, SaveNeedsTheDocumentNode)
{
    CDataModel model;
    QDomDocument document = Xml::NewDocument();
    QDomElement element = document.createElement("x");
    document.appendChild(element);
    EXPECT_FALSE(model.Save(QDomNode(element)));
    EXPECT_FALSE(element.hasChildNodes());
}

TEST(DataModel, BadFilesAreRefusedNamingTheFile)
{
    CScratch scratch;
    struct SCase
    {
        const char* name;
        QByteArray content;
        int nCode;
    };
    const SCase cases[] = {
        {"truncated.xml",
         "<vxdatamodel version=\"5\"><datatypes><datatype type=", eReportXmlSyntax},
        {"empty.xml", "", eReportXmlSyntax},
        {"other.xml", "<vxreportform/>", eReportXmlRoot},
    };
    for (const SCase& c : cases) {
        const QString path = scratch.Write(c.name, c.content);
        CDataModel model;
        model.m_nVersion = 42;
        try {
            model.LoadFile(path);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const CVXError& error) {
            EXPECT_EQ(error.Code(), c.nCode) << c.name;
            EXPECT_TRUE(error.Message().contains(path)) << error.Message().toStdString();
        }
        EXPECT_EQ(model.m_nVersion, 42) << "the model is untouched";
        QString sError;
        EXPECT_FALSE(model.Load(path, &sError));
        EXPECT_FALSE(sError.isEmpty());
    }
    CDataModel model;
    EXPECT_FALSE(model.Load(scratch.Path("missing.xml")));
}

TEST(DataModel, MutatedModelsAreReadOrRefusedWhole)
{
    CScratch scratch;
    const QByteArray good = ReadAll(ModelPath());
    std::mt19937 random(7);
    int nRefused = 0;
    for (int i = 0; i < 150; ++i) {
        QByteArray bytes = good;
        const auto nAt = std::uniform_int_distribution<qsizetype>(0, bytes.size() - 1)(random);
        if (i % 3 == 0)
            bytes.truncate(nAt);
        else if (i % 3 == 1)
            bytes[nAt] = "<>\"=/ 9-"[random() % 8];
        else
            bytes.remove(nAt, std::uniform_int_distribution<qsizetype>(1, 60)(random));
        CDataModel model;
        model.m_nVersion = 42;
        const QString path = scratch.Write(QStringLiteral("model%1.xml").arg(i), bytes);
        try {
            model.LoadFile(path);
            CDataViewTree tree(model);
            for (ReportType nType : {0, 1, 2})
                tree.Fill(nType);
        } catch (const CVXError&) {
            ++nRefused;
            EXPECT_EQ(model.m_nVersion, 42) << i;
            EXPECT_TRUE(model.m_DataTypes.IsEmpty()) << i;
        }
    }
    EXPECT_GT(nRefused, 30);
}

TEST(DataModel, FieldsNestedBeyondTheLimitAreRefusedAndChangeNothing)
{
    // A data type whose first field holds a field, and so on, nDepth fields in all.
    const auto nestedModel = [](int nDepth) {
        QByteArray xml = "<vxdatamodel><datatypes><datatype type=\"5\"><datafields>";
        for (int i = 0; i < nDepth; ++i)
            xml += "<datafield type=\"" + QByteArray::number(i) + "\"><datafields>";
        for (int i = 0; i < nDepth; ++i)
            xml += "</datafields></datafield>";
        return xml + "</datafields></datatype></datatypes></vxdatamodel>";
    };
    const int nLimit = CDataField::kMaxNesting;
    QDomDocument deepest;
    ASSERT_TRUE(deepest.setContent(nestedModel(nLimit)));
    CDataModel model;
    ASSERT_TRUE(model.Load(deepest.documentElement()));
    const CDataField* pField = model.m_DataTypes.Find(5)->m_DataFields.Find(0);
    for (int i = 1; i < nLimit; ++i)
        pField = pField->GetDataFields().Find(i);
    ASSERT_NE(pField, nullptr);
    EXPECT_TRUE(pField->GetDataFields().IsEmpty());

    for (int nDepth : {nLimit + 1, 5000}) {
        SCOPED_TRACE(nDepth);
        QDomDocument document;
        ASSERT_TRUE(document.setContent(nestedModel(nDepth)));
        CDataModel target;
        target.LoadFile(ModelPath());
        try {
            target.Load(document.documentElement());
            ADD_FAILURE() << "loaded";
        } catch (const CVXError& e) {
            EXPECT_EQ(e.Code(), eReportXmlValue);
            EXPECT_TRUE(e.Message().contains("64")) << e.Message().toStdString();
        }
        EXPECT_EQ(target.m_DataTypes.GetCount(), 76u);
        EXPECT_EQ(target.m_DataTypes.Find(5), nullptr);

        // A field read on its own is bounded as well.
        const QDomElement node = document.elementsByTagName("datafield").item(nLimit).toElement();
        ASSERT_EQ(node.attribute("type"), QString::number(nLimit));
        CDataField field;
        EXPECT_THROW(field.Load(node), CVXError);
    }
}
