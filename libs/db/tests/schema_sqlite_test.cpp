#include "libs/db/databasemng.h"
#include "libs/db/tests/schemachecks.h"
#include "libs/db/tests/schemacreator.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using VX_DB::CDatabaseMng;

class FileSchemaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString sPath = m_dir.filePath(QString("components%1.db").arg(m_nFile++));
        QFile file(sPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        m_db.SetConnectionParam(CDatabaseMng::GetAccessConnectionStringEx(sPath, "", ""),
                                VX_DB::DB_ACCESS);
        m_db.Open();
    }

    QTemporaryDir m_dir;
    int m_nFile = 0;
    CDatabaseMng m_db;
};

TEST_F(FileSchemaTest, CatalogueHoldsTheTablesKeysAndIndexes)
{
    CreateTables(m_db);
    InsertSampleCatalogue(m_db); // rows go in before the keys, as a copy does
    CreateKeysAndIndexes(m_db);
    const SCatalogue actual = ReadSqliteCatalogue(m_db);
    const SCatalogue expected = ExpectedCatalogue(VX_DB::DB_ACCESS);
    ExpectCatalogue(actual, expected);
    // Points of the file dialect that differ from the others.
    EXPECT_TRUE(actual.columnsNotNull.at("RECORDS.LENGTH_"));
    EXPECT_FALSE(actual.columnsNotNull.at("CLAMPS.WIRE_NUMBER"));
    EXPECT_TRUE(actual.columnsNotNull.at("SPRRECDOCFORM.DOCUMENT_FORM"));
    EXPECT_FALSE(actual.columnsNotNull.at("PARTS.APPARATUS_ID"));
    EXPECT_TRUE(actual.keys.count("FASTENER_IMAGES.UGO_REFERENCE>UGO:RESTRICT"));
    EXPECT_TRUE(actual.keys.count("METALVALUES.COLUMN_ID>METALSCOLUMNS:CASCADE"));
    // The sample rows survived the rebuild of their tables.
    EXPECT_EQ(m_db.OpenRecordset("SELECT ID FROM CLAMPS_REFERENCES")->GetRecordCount(), 1);
}

TEST_F(FileSchemaTest, KeysCascadeAndRefuseAsDeclared)
{
    CreateTables(m_db);
    InsertSampleCatalogue(m_db);
    CreateKeysAndIndexes(m_db);
    CheckKeyBehaviour(m_db);
}

TEST_F(FileSchemaTest, BlobsAndFullLengthTexts)
{
    CreateTables(m_db);
    CreateKeysAndIndexes(m_db);
    CheckBlobsAndTexts(m_db);
}

TEST_F(FileSchemaTest, AnExistingTableStopsTheCreationWithItsName)
{
    m_db.ExecuteSQL("CREATE TABLE APPARATUS (ID INT)");
    CSchemaCreator creator(&m_db);
    EXPECT_EQ(creator.CreateMSAccessTables(), 0);
    ASSERT_EQ(CSchemaCreator::Messages().size(), 1u);
    EXPECT_EQ(CSchemaCreator::Messages()[0].first, -1);
    EXPECT_TRUE(CSchemaCreator::Messages()[0].second.startsWith(
        QString::fromUtf8("Ошибка создания таблицы APPARATUS\n")));
    EXPECT_TRUE(CSchemaCreator::Messages()[0].second.contains("already exists"));
}

TEST_F(FileSchemaTest, KeysRefuseRowsWithoutAParent)
{
    struct Case
    {
        const char* insert;
        const char* message;
        const char* table;
    };
    const Case cases[] = {
        {"INSERT INTO APPARATUS (ID, RECORD_ID) VALUES ('A', 'B')",
         "Ошибка создания внешних ключей!\n", "APPARATUS"},
        {"INSERT INTO REPORT_FORMS (ID, NAME, XML_FILE, CATALOG_ID, NUMBER_) VALUES ('F', 'f', "
         "x'00', 5, 1)",
         "Ошибка создания внешних ключей! Таблица REPORT_FORMS.\n", "REPORT_FORMS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        SetUp(); // a new empty file for each case
        CreateTables(m_db);
        m_db.ExecuteSQL(c.insert);
        CSchemaCreator creator(&m_db);
        EXPECT_EQ(creator.CreateMSAccess_FOREIGNKEY(), 0);
        ASSERT_EQ(CSchemaCreator::Messages().size(), 1u);
        EXPECT_TRUE(CSchemaCreator::Messages()[0].second.startsWith(QString::fromUtf8(c.message)))
            << CSchemaCreator::Messages()[0].second.toStdString();
        // Nothing half done: the row is where it was, and keys are enforced again.
        EXPECT_EQ(m_db.OpenRecordset(QString("SELECT ID FROM %1").arg(c.table))->GetRecordCount(),
                  1);
        EXPECT_EQ(m_db.OpenRecordset("PRAGMA foreign_keys")->GetValue(0).toInt(), 1);
    }
}

TEST_F(FileSchemaTest, RunnersWithoutTargetOrConnectionReportFailure)
{
    CSchemaCreator noTarget(nullptr);
    EXPECT_EQ(noTarget.CreateMSAccessTables(), 0);
    EXPECT_EQ(noTarget.CreateIB_FOREIGNKEY(), 0);
    EXPECT_EQ(noTarget.CreateOracle_Index(), 0);
    EXPECT_TRUE(CSchemaCreator::Messages().empty());

    CDatabaseMng closed;
    CSchemaCreator notConnected(&closed);
    EXPECT_EQ(notConnected.CreateMSAccessTables(), 0);
    EXPECT_EQ(CSchemaCreator::Messages().size(), 1u);

    // A batch of another dialect fails on this database and is reported under its batch name.
    CSchemaCreator wrongDialect(&m_db);
    EXPECT_EQ(wrongDialect.CreateMSSQLTables(), 0);
    ASSERT_EQ(CSchemaCreator::Messages().size(), 1u);
    EXPECT_TRUE(CSchemaCreator::Messages()[0].second.startsWith(
        QString::fromUtf8("Ошибка создания таблицы Таблицы\n")));

    CSchemaCreator silent(&m_db, false);
    EXPECT_EQ(silent.CreateOracleTables(), 0);
}

} // namespace
