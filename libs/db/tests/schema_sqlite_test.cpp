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
        const QString sPath = m_dir.filePath("components.db");
        QFile file(sPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        m_db.SetConnectionParam(CDatabaseMng::GetAccessConnectionStringEx(sPath, "", ""),
                                VX_DB::DB_ACCESS);
        m_db.Open();
    }

    QTemporaryDir m_dir;
    CDatabaseMng m_db;
};

TEST_F(FileSchemaTest, CatalogueHoldsTheTablesKeysAndIndexes)
{
    CreateTables(m_db);
    InsertSampleCatalogue(m_db); // rows go in before the keys, as a copy does
    CreateKeysAndIndexes(m_db);
    const SCatalogue actual = ReadSqliteCatalogue(m_db);
    const SCatalogue expected = ExpectedCatalogue(VX_DB::DB_ACCESS);
    EXPECT_EQ(actual.tables.size(), 56u);
    EXPECT_EQ(actual.tables, expected.tables);
    EXPECT_EQ(actual.columnsNotNull, expected.columnsNotNull);
    EXPECT_EQ(actual.keys.size(), 45u);
    EXPECT_EQ(actual.keys, expected.keys);
    EXPECT_EQ(actual.indexes, expected.indexes);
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
    CreateTables(m_db);
    m_db.ExecuteSQL("INSERT INTO APPARATUS (ID, RECORD_ID) VALUES (?, ?)",
                    {QString(32, u'A'), QString(32, u'B')});
    CSchemaCreator creator(&m_db);
    EXPECT_EQ(creator.CreateMSAccess_FOREIGNKEY(), 0);
    ASSERT_EQ(CSchemaCreator::Messages().size(), 1u);
    EXPECT_TRUE(CSchemaCreator::Messages()[0].second.startsWith(
        QString::fromUtf8("Ошибка создания внешних ключей!\n")));
    // Nothing half done: the table and its row are as they were, and keys are enforced again.
    EXPECT_EQ(m_db.OpenRecordset("SELECT ID FROM APPARATUS")->GetRecordCount(), 1);
    EXPECT_EQ(m_db.OpenRecordset("PRAGMA foreign_keys")->GetValue(0).toInt(), 1);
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
