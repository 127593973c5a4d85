#pragma once

// A holder connected to a new component database of today's structure: an SQLite file, or a
// Firebird database through the local engine.

#include "examples/componentdb/democomponentdb.h"
#include "libs/db/tests/firebirdtestenv.h"
#include "main/compdb/ugodbsave.h"
#include "platform/win/messagebox.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

class CHolderTest : public ::testing::TestWithParam<VX_DB::DatabaseType>
{
protected:
    void SetUp() override
    {
        VXWin::CMessageBoxService::Clear();
        m_pHolder = std::make_unique<CUGODBSave>();
        VX_DB::CDatabaseMng& db = m_pHolder->Database();
        QString sError;
        if (GetParam() == VX_DB::DB_INTERBASE) {
            FirebirdTest::UsePrivateLockFolder();
            const QString sPath = m_dir.filePath("components.fdb");
            ASSERT_TRUE(FirebirdTest::CreateDatabase(sPath, "SYSDBA", "local", sError))
                << sError.toStdString();
            db.SetConnectionParam(
                VX_DB::CDatabaseMng::GetInterbaseConnectionString("", sPath, "SYSDBA", "local"),
                VX_DB::DB_INTERBASE);
            ASSERT_TRUE(db.Open());
            ASSERT_TRUE(DemoComponents::CreateStructure(db, sError)) << sError.toStdString();
            m_pHolder->m_Settings.SetDBMSType(1);
        } else {
            const QString sPath = m_dir.filePath("components.db");
            ASSERT_TRUE(DemoComponents::CreateFileDatabase(sPath, sError)) << sError.toStdString();
            db.SetConnectionParam(VX_DB::CDatabaseMng::GetAccessConnectionString(sPath, {}, {}),
                                  VX_DB::DB_ACCESS);
            ASSERT_TRUE(db.Open());
            m_pHolder->m_Settings.SetDBMSType(2);
        }
    }
    void TearDown() override { VXWin::CMessageBoxService::Clear(); }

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
    std::unique_ptr<CUGODBSave> m_pHolder;
};
