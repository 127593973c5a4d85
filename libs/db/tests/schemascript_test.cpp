#include "libs/db/schema.h"
#include "libs/db/schemascript.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <map>

namespace {

using VX_DB::CSchema;
using VX_DB::CSchemaScript;
using VX_DB::DatabaseType;

struct SParsedColumn
{
    QString sName;
    QString sType;
    bool bNotNull = false;
    QString sDefault;
    bool bCollate = false;
};
struct SParsedTable
{
    QString sName;
    std::vector<SParsedColumn> columns;
    QString sPrimaryKey;
    QString sSuffix;
};

// Splits at commas outside parentheses.
QStringList topLevel(const QString& sBody)
{
    QStringList parts;
    int nDepth = 0;
    QString sCurrent;
    for (QChar ch : sBody) {
        if (ch == u'(')
            ++nDepth;
        if (ch == u')')
            --nDepth;
        if (ch == u',' && nDepth == 0) {
            parts << sCurrent.trimmed();
            sCurrent.clear();
            continue;
        }
        sCurrent += ch;
    }
    parts << sCurrent.trimmed();
    return parts;
}

SParsedTable parseCreate(const QString& sText)
{
    static const QRegularExpression create(R"(^CREATE TABLE (\S+) \((.*?)\)( STORAGE \(.*\))?$)",
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression column(
        R"(^\[?(\w+)\]? (.+?)( COLLATE Cyrillic_General_CI_AS)?( NOT NULL| NULL)?( DEFAULT \(?(-?\d+)\)?)?( NOT NULL)?$)");
    const auto match = create.match(sText);
    EXPECT_TRUE(match.hasMatch()) << sText.toStdString();
    SParsedTable table;
    table.sName = match.captured(1).remove("[dbo].").remove('[').remove(']');
    table.sSuffix = match.captured(3);
    for (const QString& sPart : topLevel(match.captured(2))) {
        if (sPart.startsWith("CONSTRAINT")) {
            if (sPart.contains("PRIMARY KEY"))
                table.sPrimaryKey = sPart;
            continue;
        }
        const auto m = column.match(sPart);
        EXPECT_TRUE(m.hasMatch()) << sPart.toStdString();
        table.columns.push_back({m.captured(1), m.captured(2),
                                 m.captured(4) == " NOT NULL" || !m.captured(7).isEmpty(),
                                 m.captured(6), !m.captured(3).isEmpty()});
    }
    return table;
}

std::map<QString, SParsedTable> parseAll(DatabaseType nType)
{
    QStringList texts;
    if (nType == VX_DB::DB_SQLSERVER) {
        texts = CSchemaScript::SqlServerTablesBatch(false).split(";\n") +
                CSchemaScript::SqlServerTablesBatch(true).split(";\n");
    } else {
        for (bool bPlc : {false, true})
            for (const auto& statement : CSchemaScript::TableStatements(nType, bPlc))
                texts << statement.sText;
    }
    std::map<QString, SParsedTable> tables;
    for (const QString& sText : texts) {
        SParsedTable table = parseCreate(sText);
        tables[table.sName.toUpper()] = table;
    }
    return tables;
}

const SParsedColumn& columnOf(const std::map<QString, SParsedTable>& tables, const char* szTable,
                              const char* szColumn)
{
    const SParsedTable& table = tables.at(QString(szTable).toUpper());
    for (const SParsedColumn& column : table.columns)
        if (column.sName == szColumn)
            return column;
    static SParsedColumn none;
    ADD_FAILURE() << szTable << "." << szColumn << " missing";
    return none;
}

const DatabaseType kDialects[] = {VX_DB::DB_SQLSERVER, VX_DB::DB_INTERBASE, VX_DB::DB_ACCESS,
                                  VX_DB::DB_ORACLE};

TEST(CSchemaScriptTest, EveryDialectHasTheSameTablesAndColumns)
{
    for (DatabaseType nType : kDialects) {
        SCOPED_TRACE(int(nType));
        const auto tables = parseAll(nType);
        ASSERT_EQ(tables.size(), 56u);
        for (const CSchema::STable& reference : CSchema::Tables()) {
            const SParsedTable& table = tables.at(QString(reference.szName).toUpper());
            QStringList expected, actual;
            for (const auto& column : reference.columns)
                expected << column.szName;
            for (const auto& column : table.columns)
                actual << column.sName;
            if (nType == VX_DB::DB_ORACLE && QString(reference.szName) == "SprRecDocForm")
                expected = QStringList{"ID", "CLASS", "DOCUMENT_FORM"};
            EXPECT_EQ(actual, expected) << reference.szName;
            EXPECT_TRUE(table.sPrimaryKey.contains("PRIMARY KEY")) << reference.szName;
        }
    }
}

TEST(CSchemaScriptTest, TypesFollowTheDialectMapping)
{
    struct Case
    {
        const char* table;
        const char* column;
        const char* types[4]; // SQL Server, InterBase, file, Oracle
    };
    const Case cases[] = {
        {"Kompl_ZEV", "TYPEMDL", {"char(10)", "CHAR(10)", "VARCHAR(10)", "varchar2(10)"}},
        {"APPARATUS", "ID", {"char(32)", "CHAR(32)", "CHAR(32)", "char(32)"}},
        {"KPOS_ZEV", "NUMBEROUTSIDECONTACT", {"int", "INTEGER", "INT", "NUMBER(10,0)"}},
        {"Links", "WHERE_TO", {"smallint", "SMALLINT", "SMALLINT", "NUMBER(1,0)"}},
        {"Links", "QUANTITY", {"smallint", "SMALLINT", "SMALLINT", "NUMBER(5,0)"}},
        {"CableContent", "SCREENORTWIST", {"bit", "SMALLINT", "SMALLINT", "NUMBER(1,0)"}},
        {"MODEL_REFERENCE", "TYPE_", {"tinyint", "SMALLINT", "SMALLINT", "NUMBER(1,0)"}},
        {"Records", "MASS", {"float", "DOUBLE PRECISION", "DOUBLE", "float"}},
        {"Records",
         "NAME",
         {"varchar(512)", "VARCHAR(512) CHARACTER SET WIN1251", "TEXT", "varchar2(512)"}},
        {"Clamps",
         "NUMBER_",
         {"varchar(32)", "VARCHAR(32) CHARACTER SET WIN1251", "VARCHAR(32)", "varchar(32)"}},
        {"UGO",
         "DESCRIPTION",
         {"text", "VARCHAR(1024) CHARACTER SET WIN1251", "TEXT", "varchar2(2000)"}},
        {"UGO", "UGO", {"image", "BLOB SUB_TYPE 0 SEGMENT SIZE 1024", "BLOB", "BLOB"}},
        {"UGO", "ICON", {"image", "BLOB SUB_TYPE 0 SEGMENT SIZE 80", "BLOB", "BLOB"}},
        {"TextHelp", "PDF_FILE", {"image", "BLOB SUB_TYPE 0 SEGMENT SIZE 80", "BLOB", "BLOB"}},
        {"REPORT_FORMS", "XML_FILE", {"image", "BLOB", "BLOB", "BLOB"}},
        {"REPORT_FORMS", "NAME", {"varchar(255)", "VARCHAR(255)", "VARCHAR(255)", "varchar2(255)"}},
        {"KPOS_ZEV",
         "CODETYPEMODULE",
         {"varchar(50)", "VARCHAR(255)", "VARCHAR(50)", "varchar2(255)"}},
        {"KPOS_ZEV", "NAMEDEF", {"varchar(50)", "VARCHAR(255)", "VARCHAR(50)", "varchar2(50)"}},
        {"FUNCTIONALITY_ZEV",
         "NAME",
         {"varchar(50)", "VARCHAR(255)", "VARCHAR(255)", "varchar2(255)"}},
        {"KPOSToGo_ZEV",
         "KOD_GO",
         {"varchar(255)", "VARCHAR(255)", "VARCHAR(50)", "varchar2(255)"}},
        {"LPApparatus_ZEV",
         "KTM_KTA",
         {"varchar(255)", "VARCHAR(255)", "VARCHAR(50)", "varchar2(255)"}},
    };
    for (DatabaseType nType : kDialects) {
        const auto tables = parseAll(nType);
        for (const Case& c : cases)
            EXPECT_EQ(columnOf(tables, c.table, c.column).sType, c.types[int(nType)])
                << c.table << "." << c.column << " in dialect " << int(nType);
    }
}

TEST(CSchemaScriptTest, NullabilityDiffersWhereTheDialectsDiffer)
{
    struct Case
    {
        const char* table;
        const char* column;
        bool notNull[4];
    };
    const Case cases[] = {
        {"Clamps", "WIRE_NUMBER", {false, true, false, false}},
        {"Images", "TYPE_", {true, false, false, true}},
        {"Parts", "APPARATUS_ID", {true, false, false, true}},
        {"Parts", "NAME", {false, false, false, true}},
        {"Parts_References", "IMAGE_ID", {true, false, false, true}},
        {"Records", "HIGHT", {false, true, true, false}},
        {"SprCharCode", "CODE", {false, true, true, true}},
        {"SprRecDocForm", "DOCUMENT_FORM", {false, false, true, false}},
        {"TechValues", "VALUE_", {true, true, true, false}},
        {"UGO", "TYPE_", {true, false, false, true}},
        {"Records", "NAME", {true, true, true, true}},
        {"Records", "GOST", {false, false, false, false}},
    };
    for (DatabaseType nType : kDialects) {
        const auto tables = parseAll(nType);
        for (const Case& c : cases)
            EXPECT_EQ(columnOf(tables, c.table, c.column).bNotNull, c.notNull[int(nType)])
                << c.table << "." << c.column << " in dialect " << int(nType);
    }
}

TEST(CSchemaScriptTest, DefaultsAndCollations)
{
    const auto sqlServer = parseAll(VX_DB::DB_SQLSERVER);
    EXPECT_EQ(columnOf(sqlServer, "Records", "MASS").sDefault, "0");
    EXPECT_EQ(columnOf(sqlServer, "Records", "COLOR_IND").sDefault, "-1");
    EXPECT_EQ(columnOf(sqlServer, "SprRecGost", "CLASS").sDefault, "1");
    EXPECT_TRUE(columnOf(sqlServer, "Records", "NAME").bCollate);
    EXPECT_FALSE(columnOf(sqlServer, "TextHelp_Tb", "NAME").bCollate);
    EXPECT_FALSE(columnOf(sqlServer, "REPORT_FORMS", "NAME").bCollate);

    const auto interBase = parseAll(VX_DB::DB_INTERBASE);
    EXPECT_EQ(columnOf(interBase, "Sheathes", "INTERNAL_DIAMETER").sDefault, "0");
    EXPECT_EQ(columnOf(interBase, "SprSheatheIntDiameter", "INTERNAL_DIAMETER").sDefault, "");
    EXPECT_EQ(
        columnOf(parseAll(VX_DB::DB_ORACLE), "SprSheatheIntDiameter", "INTERNAL_DIAMETER").sDefault,
        "0");
    for (const auto& [sName, table] : parseAll(VX_DB::DB_ACCESS))
        for (const SParsedColumn& column : table.columns)
            EXPECT_TRUE(column.sDefault.isEmpty()) << sName.toStdString();
}

TEST(CSchemaScriptTest, PhysicalOptionsOfSqlServerAndOracle)
{
    const auto sqlServer = parseAll(VX_DB::DB_SQLSERVER);
    int nClustered = 0;
    for (const auto& [sName, table] : sqlServer)
        nClustered += table.sPrimaryKey.contains("CLUSTERED");
    EXPECT_EQ(nClustered, 43);
    EXPECT_TRUE(sqlServer.at("WIRES").sPrimaryKey.contains("CLUSTERED"));
    EXPECT_FALSE(sqlServer.at("REPORT_FORMS").sPrimaryKey.contains("CLUSTERED"));
    EXPECT_TRUE(CSchemaScript::SqlServerTablesBatch(false).startsWith(
        "CREATE TABLE [dbo].[APPARATUS] ([ID] char(32) NOT NULL"));
    EXPECT_TRUE(CSchemaScript::SqlServerTablesBatch(false).contains("[dbo].[Records]"));

    for (const auto& [sName, table] : parseAll(VX_DB::DB_ORACLE)) {
        const bool bStorage = sName == "TEXTHELP" || sName == "TEXTHELP_TB" || sName == "UGO";
        EXPECT_EQ(table.sSuffix, bStorage ? " STORAGE (INITIAL 20M NEXT 30M PCTINCREASE 50)" : "")
            << sName.toStdString();
    }
    QStringList oracle;
    for (bool bPlc : {false, true}) {
        for (const auto& s : CSchemaScript::TableStatements(VX_DB::DB_ORACLE, bPlc))
            oracle << s.sText;
        for (const auto& s : CSchemaScript::ForeignKeyStatements(VX_DB::DB_ORACLE, bPlc))
            oracle << s.sText;
    }
    oracle << CSchemaScript::OracleView();
    for (const QString& sLine : oracle) {
        EXPECT_FALSE(sLine.trimmed().endsWith(';')) << sLine.toStdString();
        EXPECT_FALSE(sLine.contains('\n'));
    }
}

TEST(CSchemaScriptTest, OrderOfCreationPutsParentsFirstWhereTheScriptsDo)
{
    auto position = [](DatabaseType nType, const char* szTable) {
        const auto statements = CSchemaScript::TableStatements(nType, false);
        for (size_t i = 0; i < statements.size(); ++i)
            if (statements[i].sName.compare(szTable, Qt::CaseInsensitive) == 0 ||
                statements[i].sName.endsWith(QString("[%1]").arg(szTable)))
                return int(i);
        return -1;
    };
    for (DatabaseType nType : {VX_DB::DB_INTERBASE, VX_DB::DB_ACCESS}) {
        EXPECT_LT(position(nType, "FASTENERS"), position(nType, "FASTENER_IMAGES"));
        EXPECT_LT(position(nType, "METALS"), position(nType, "METALVALUES"));
        EXPECT_LT(position(nType, "METALSCOLUMNS"), position(nType, "METALVALUES"));
    }
    EXPECT_GT(position(VX_DB::DB_ORACLE, "Fasteners"),
              position(VX_DB::DB_ORACLE, "Fastener_Images"));
    EXPECT_EQ(position(VX_DB::DB_INTERBASE, "APPARATUS"), 0);
    EXPECT_EQ(CSchemaScript::TableStatements(VX_DB::DB_INTERBASE, true)[3].sName, "GoElements_ZEV");
}

TEST(CSchemaScriptTest, ForeignKeysPerDialect)
{
    const QString sCatalogue = CSchemaScript::SqlServerKeysBatch(false);
    const QString sPlc = CSchemaScript::SqlServerKeysBatch(true);
    EXPECT_EQ(sCatalogue.count("CONSTRAINT"), 36);
    EXPECT_EQ(sPlc.count("CONSTRAINT"), 7);
    EXPECT_EQ(sPlc.count("WITH CHECK ADD"), 7);
    EXPECT_FALSE(sCatalogue.contains("WITH CHECK"));
    EXPECT_FALSE(sCatalogue.contains("[dbo].[MetalValues] ADD CONSTRAINT [FK_MetvalRec] "
                                     "FOREIGN KEY ([RECORD_ID]) REFERENCES [dbo].[Records] ([ID]) "
                                     "ON DELETE CASCADE,"));
    for (const char* szTable : {"Fastener_Images", "Images", "MetalsColumns", "Other_Produces",
                                "Records", "TechColums", "Wires"}) {
        const QRegularExpression several(
            QString(R"(ALTER TABLE \[dbo\]\.\[%1\] ADD CONSTRAINT [^;]*, CONSTRAINT)")
                .arg(szTable));
        EXPECT_TRUE(several.match(sCatalogue).hasMatch()) << szTable;
    }
    EXPECT_EQ(sCatalogue.split(";\n").size(), 36 - 8);
    EXPECT_TRUE(sCatalogue.contains("CONSTRAINT [FK_ImgUGO] FOREIGN KEY ([UGO_REFERENCE]) "
                                    "REFERENCES [dbo].[UGO] ([ID])"));
    EXPECT_FALSE(sCatalogue.contains("[FK_ImgUGO] FOREIGN KEY ([UGO_REFERENCE]) REFERENCES "
                                     "[dbo].[UGO] ([ID]) ON DELETE"));

    size_t nOracle = 0;
    std::map<QString, QString> oracle;
    for (bool bPlc : {false, true})
        for (const auto& s : CSchemaScript::ForeignKeyStatements(VX_DB::DB_ORACLE, bPlc)) {
            ++nOracle;
            oracle[s.sName] = s.sText;
            EXPECT_LE(s.sName.size(), 30) << s.sName.toStdString();
        }
    EXPECT_EQ(nOracle, 45u);
    EXPECT_FALSE(oracle.at("FK_MetalValues_MetalsColumns").contains("CASCADE"));
    EXPECT_TRUE(oracle.at("FK_TechValues_TechColums").endsWith("ON DELETE CASCADE"));
    EXPECT_EQ(oracle.at("FK_STV_TechColum_Names"),
              "ALTER TABLE SprTechValues ADD CONSTRAINT FK_STV_TechColum_Names FOREIGN KEY "
              "(COLUMN_NAME_ID) REFERENCES TechColum_Names (ID) ON DELETE CASCADE");

    size_t nInterBase = 0;
    for (bool bPlc : {false, true})
        for (const auto& s : CSchemaScript::ForeignKeyStatements(VX_DB::DB_INTERBASE, bPlc)) {
            ++nInterBase;
            EXPECT_LE(s.sName.size(), 31);
        }
    EXPECT_EQ(nInterBase, 45u);
}

TEST(CSchemaScriptTest, IndexesAndServerObjects)
{
    EXPECT_EQ(CSchemaScript::SqlServerIndexBatch().split(";\n").first(),
              "CREATE INDEX [IX_Parent_Id] ON [dbo].[CableContent]([PARENT_ID]) ON [PRIMARY]");
    const auto oracle = CSchemaScript::IndexStatements(VX_DB::DB_ORACLE);
    ASSERT_EQ(oracle.size(), 5u);
    EXPECT_EQ(oracle[4].sText, "CREATE INDEX IX_UGO_SGLB_Id ON UGO (SGLB_ID)");
    EXPECT_EQ(CSchemaScript::IndexStatements(VX_DB::DB_INTERBASE)[3].sText,
              "CREATE INDEX IX_RECORDS ON RECORDS (NUMBER_)");

    const QString sProcedure = CSchemaScript::SqlServerProcedure();
    EXPECT_TRUE(sProcedure.startsWith(
        QString::fromUtf8("CREATE PROCEDURE LoadHaractList  AS Select 'Группа' as NAME Union")));
    EXPECT_TRUE(sProcedure.endsWith("MC.METAL_NAME_ID = N.Id and T.CLASS = 1"));
    EXPECT_EQ(CSchemaScript::SqlServerTriggers().size(), 3);

    const QString sView = CSchemaScript::OracleView();
    qsizetype nAt = 0;
    for (const char* szName : {"Группа", "Наименование", "ГОСТ;ТУ", "Обозначение документа",
                               "Формат документа", "Поставщик", "Масса", "ОКП"}) {
        const qsizetype nFound =
            sView.indexOf(QString("SELECT '%1' AS NAME FROM DUAL").arg(QString::fromUtf8(szName)));
        EXPECT_GT(nFound, nAt - 1) << szName;
        nAt = nFound;
    }
    EXPECT_TRUE(sView.startsWith("CREATE VIEW vwHaractList AS SELECT"));
}

} // namespace
