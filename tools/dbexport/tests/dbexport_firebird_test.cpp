#include "libs/db/databasemng.h"
#include "libs/db/tests/firebirdtestenv.h"
#include "libs/db/tests/storagedb.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

namespace {

int RunDbexport(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(DBEXPORT_PATH), arguments);
    EXPECT_TRUE(process.waitForFinished(240000));
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

class DbexportFirebird : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FirebirdTest::UsePrivateLockFolder();
        auto pSource = NewComponentDatabase(VX_DB::DB_ACCESS, m_dir, "source", false);
        ASSERT_TRUE(pSource);
        SeedEveryTable(*pSource);
        m_sSource = m_dir.filePath("source.db");
        m_sTarget = m_dir.filePath("target.fdb");
        QString sError;
        ASSERT_TRUE(FirebirdTest::CreateDatabase(m_sTarget, "SYSDBA", "local", sError))
            << sError.toStdString();
    }

    QTemporaryDir m_dir;
    QString m_sSource;
    QString m_sTarget;
};

TEST_F(DbexportFirebird, CopiesTheSeededDatabaseFromItsCommandLine)
{
    ASSERT_EQ(RunDbexport({m_sSource, "interbase", "", "SYSDBA", "local", m_sTarget}), 0);
    VX_DB::CDatabaseMng source(VX_DB::CDatabaseMng::GetAccessConnectionString(m_sSource, "", ""),
                               VX_DB::DB_ACCESS);
    VX_DB::CDatabaseMng target(
        VX_DB::CDatabaseMng::GetInterbaseConnectionString("", m_sTarget, "SYSDBA", "local"),
        VX_DB::DB_INTERBASE);
    source.Open();
    target.Open();
    source.ExecuteSQL("UPDATE HIERARCHY SET NAME = 'ПЛК' WHERE ID=1 AND PARENT_ID=1");
    ExpectSameRows(source, target);
}

TEST_F(DbexportFirebird, FailedCopyEndsWithFour)
{
    {
        VX_DB::CDatabaseMng source(
            VX_DB::CDatabaseMng::GetAccessConnectionString(m_sSource, "", ""), VX_DB::DB_ACCESS);
        source.Open();
        source.ExecuteSQL("DROP TABLE GoElements_ZEV");
    }
    EXPECT_EQ(RunDbexport({m_sSource, "INTERBASE", "", "SYSDBA", "local", m_sTarget}), 4);
    EXPECT_EQ(
        RunDbexport({m_sSource, "INTERBASE", "", "SYSDBA", "wrong", m_dir.filePath("none.fdb")}),
        3);
}

} // namespace
