#include "libs/db/copyingdatabasemng.h"
#include "libs/db/databasemng.h"
#include "libs/db/tests/storagedb.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using VX_DB::CDatabaseMng;

std::vector<QString>& Failures()
{
    static std::vector<QString> s_failures;
    return s_failures;
}

void Record(int nStep, const QString& sMessage)
{
    if (nStep < 0)
        Failures().push_back(sMessage);
}

// Firebird keeps its column lengths: a longer text stops the table at that row.
TEST(CopierFirebirdTest, TextTooLongForTheTargetNamesTheTableAndKeepsTheRowsBefore)
{
    QTemporaryDir dir;
    Failures().clear();
    const auto pSource = NewComponentDatabase(VX_DB::DB_ACCESS, dir, "source", false);
    const auto pTarget = NewComponentDatabase(VX_DB::DB_INTERBASE, dir, "target", false, false);
    ASSERT_TRUE(pSource && pTarget);
    SeedEveryTable(*pSource);
    pSource->ExecuteSQL("UPDATE SUPPLIER SET NAME=? WHERE ID=2", {QString(300, u'Ж')});
    VX_DB::CCopyingDatabaseMng copier(pSource.get(), pTarget.get(), &Record);
    EXPECT_EQ(copier.Run(), 0);
    ASSERT_EQ(Failures().size(), 1u);
    EXPECT_TRUE(Failures()[0].startsWith("Ошибка копирования таблицы SUPPLIER\n"))
        << Failures()[0].toStdString();
    const auto pRows = pTarget->OpenRecordset("SELECT ID FROM SUPPLIER ORDER BY ID");
    ASSERT_EQ(pRows->GetRecordCount(), 1);
    EXPECT_EQ(pRows->GetValue(0).toInt(), 1);
}

} // namespace
