#pragma once

// The library's component-database holder connected to a new SQLite database of today's
// structure, with helpers that write the rows of one component.

#include "examples/componentdb/democomponentdb.h"
#include "libs/db/guidutil.h"
#include "main/compdb/ugodbsave.h"
#include "platform/win/messagebox.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUuid>

class CatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VXWin::CMessageBoxService::Clear();
        QString sError;
        const QString sPath = m_dir.filePath("components.db");
        ASSERT_TRUE(DemoComponents::CreateFileDatabase(sPath, sError)) << sError.toStdString();
        VX_DB::CDatabaseMng& db = Db();
        db.Close();
        db.SetConnectionParam(VX_DB::CDatabaseMng::GetAccessConnectionString(sPath, {}, {}),
                              VX_DB::DB_ACCESS);
        ASSERT_TRUE(db.Open());
        // The rows below stand alone, without the catalogue's tables and folders.
        Exec("PRAGMA foreign_keys = OFF");
        Exec("INSERT INTO Supplier (ID, NAME) VALUES (1, 'Завод')");
        Exec("INSERT INTO Colors (ID, NAME) VALUES (1, 'красный')");
        Exec("INSERT INTO Colors (ID, NAME) VALUES (2, 'синий')");
        Exec("INSERT INTO Materials (ID, NAME) VALUES (1, 'медь')");
    }
    void TearDown() override
    {
        Db().Close();
        VXWin::CMessageBoxService::Clear();
    }

    static VX_DB::CDatabaseMng& Db() { return CUGODBSave::Instance().Database(); }
    static void Exec(const QString& sSql, const QVariantList& params = {})
    {
        ASSERT_TRUE(Db().ExecuteSQL(sSql, params)) << sSql.toStdString();
    }
    static QString Hex(const QUuid& guid) { return VX_DB::CGuidUtil::GuidToStr(guid); }

    // A RECORDS row with its supplier; kind and mass as given.
    static void AddRecord(const QUuid& guid, const QString& sName, QVariant kind = 5,
                          QVariant mass = 1.5)
    {
        Exec("INSERT INTO Records (ID, TABLE_ID, NUMBER_, GROUP_, NAME, GOST, SUPPLIER_ID, KIND, "
             "MASS, AVAILABLE, PURCHASABLE, LENGTH_, WIDTH, DIAMETER, HIGHT, RISE_MIN, RISE_MAX, "
             "COLOR_IND) VALUES (?, 1, 1, 'Группа', ?, 'ГОСТ 1', 1, ?, ?, 1, 1, 10, 0, 0, 0, 0, 0, "
             "-1)",
             {Hex(guid), sName, kind, mass});
    }

    static bool ErrorShown()
    {
        for (const auto& box : VXWin::CMessageBoxService::Shown())
            if (box.eIcon == VXWin::EMsgIcon::Error)
                return true;
        return false;
    }

    QTemporaryDir m_dir;
};
