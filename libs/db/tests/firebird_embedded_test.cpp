#include "libs/db/databasemng.h"
#include "libs/db/tests/firebirdchecks.h"
#include "libs/db/tests/firebirdtestenv.h"
#include "platform/core/vxerror.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using VX_DB::CDatabaseMng;

// A database file used through the client library's local engine, no server involved.
class FirebirdLocalTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { FirebirdTest::UsePrivateLockFolder(); }

    void SetUp() override
    {
        const QString sPath = m_dir.filePath("components.fdb");
        QString sError;
        ASSERT_TRUE(FirebirdTest::CreateDatabase(sPath, "SYSDBA", "local", sError))
            << sError.toStdString();
        m_db.SetConnectionParam(
            CDatabaseMng::GetInterbaseConnectionString("", sPath, "SYSDBA", "local"),
            VX_DB::DB_INTERBASE);
        ASSERT_TRUE(m_db.Open());
    }

    QTemporaryDir m_dir;
    CDatabaseMng m_db;
};

TEST_F(FirebirdLocalTest, CatalogueHoldsTheTablesKeysIndexesAndTrigger)
{
    CheckFirebirdSchema(m_db);
}

TEST_F(FirebirdLocalTest, KeysTriggerBlobsAndTexts)
{
    CheckFirebirdKeyBehaviour(m_db);
}

TEST_F(FirebirdLocalTest, CharacteristicListProcedure)
{
    CheckFirebirdCharacteristicList(m_db);
}

TEST_F(FirebirdLocalTest, TransactionsAndVersion)
{
    CheckFirebirdTransactionsAndVersion(m_db);
}

TEST_F(FirebirdLocalTest, MissingDatabaseFileFailsWithTheEnginesWords)
{
    CDatabaseMng db(CDatabaseMng::GetInterbaseConnectionString("", m_dir.filePath("none.fdb"),
                                                               "SYSDBA", "local"),
                    VX_DB::DB_INTERBASE);
    try {
        db.Open();
        FAIL() << "opened a missing file";
    } catch (const CVXError& error) {
        EXPECT_FALSE(error.Message().isEmpty());
    }
    EXPECT_FALSE(db.IsConnected());
}

} // namespace
