#pragma once

// New component databases of today's structure, an SQLite file or a Firebird database through
// the local engine, and a holder on them: connected directly (CHolderTest) or left to connect
// on demand through the stored settings (CCompDbTest).

#include "examples/componentdb/democomponentdb.h"
#include "libs/db/tests/firebirdtestenv.h"
#include "main/compdb/ugodbsave.h"
#include "platform/win/messagebox.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <string>

class CCompDbTest : public ::testing::TestWithParam<VX_DB::DatabaseType>
{
protected:
    void SetUp() override
    {
        VXWin::CMessageBoxService::Clear();
        m_pHolder = std::make_unique<CUGODBSave>();
        if (IsFirebird())
            FirebirdTest::UsePrivateLockFolder();
        m_sPath = MakeDatabase(QStringLiteral("components"));
    }
    void TearDown() override { VXWin::CMessageBoxService::Clear(); }

    bool IsFirebird() const { return GetParam() == VX_DB::DB_INTERBASE; }
    // The index of the login dialog's list and of the stored settings.
    int DBMS() const { return IsFirebird() ? 1 : 2; }
    QString User() const { return IsFirebird() ? QStringLiteral("SYSDBA") : QString(); }
    QString Password() const { return IsFirebird() ? QStringLiteral("local") : QString(); }
    QString PathOf(const QString& sName) const
    {
        return m_dir.filePath(sName + (IsFirebird() ? ".fdb" : ".db"));
    }
    QString ConnectionString(const QString& sPath) const
    {
        return IsFirebird() ? VX_DB::CDatabaseMng::GetInterbaseConnectionString({}, sPath, User(),
                                                                                Password())
                            : VX_DB::CDatabaseMng::GetAccessConnectionString(sPath, {}, {});
    }

    // A new database of today's structure in the test's folder; its path, empty on failure.
    QString MakeDatabase(const QString& sName)
    {
        const QString sPath = PathOf(sName);
        QString sError;
        if (!IsFirebird()) {
            EXPECT_TRUE(DemoComponents::CreateFileDatabase(sPath, sError)) << sError.toStdString();
            return sError.isEmpty() ? sPath : QString();
        }
        if (!FirebirdTest::CreateDatabase(sPath, User(), Password(), sError)) {
            ADD_FAILURE() << sError.toStdString();
            return {};
        }
        VX_DB::CDatabaseMng db(ConnectionString(sPath), VX_DB::DB_INTERBASE);
        EXPECT_TRUE(db.Open());
        EXPECT_TRUE(DemoComponents::CreateStructure(db, sError)) << sError.toStdString();
        return sError.isEmpty() ? sPath : QString();
    }

    // The holder on the database without the login.
    void OpenDirect()
    {
        VX_DB::CDatabaseMng& db = m_pHolder->Database();
        db.SetConnectionParam(ConnectionString(m_sPath), GetParam());
        ASSERT_TRUE(db.Open());
        m_pHolder->m_Settings.SetDBMSType(DBMS());
    }

    void Exec(const QString& sSql, const QVariantList& params = {})
    {
        ASSERT_TRUE(m_pHolder->Database().ExecuteSQL(sSql, params)) << sSql.toStdString();
    }
    int Count(const QString& sSql)
    {
        const auto pRows = m_pHolder->Database().OpenRecordset(sSql);
        return pRows->GetValue(0).toInt();
    }
    static bool Shown(const QString& sStart)
    {
        for (const auto& box : VXWin::CMessageBoxService::Shown())
            if (box.sText.startsWith(sStart))
                return true;
        return false;
    }

    QTemporaryDir m_dir;
    QString m_sPath;
    std::unique_ptr<CUGODBSave> m_pHolder;
};

class CHolderTest : public CCompDbTest
{
protected:
    void SetUp() override
    {
        CCompDbTest::SetUp();
        ASSERT_FALSE(m_sPath.isEmpty());
        OpenDirect();
    }
};

// The databases every case runs on, and their names in the test names.
inline auto BothDatabases()
{
    return ::testing::Values(VX_DB::DB_ACCESS, VX_DB::DB_INTERBASE);
}
inline std::string DatabaseName(const ::testing::TestParamInfo<VX_DB::DatabaseType>& info)
{
    return info.param == VX_DB::DB_ACCESS ? "SQLite" : "Firebird";
}
