#include "libs/db/tests/firebirdchecks.h"

#include "libs/db/tests/schemachecks.h"
#include "libs/db/transaction.h"
#include "platform/core/vxerror.h"

#include <gtest/gtest.h>

#include <QStringList>

using VX_DB::CDatabaseMng;

void CheckFirebirdSchema(CDatabaseMng& db)
{
    CreateTables(db);
    InsertSampleCatalogue(db);
    CreateKeysAndIndexes(db);
    const SCatalogue actual = ReadFirebirdCatalogue(db);
    const SCatalogue expected = ExpectedCatalogue(VX_DB::DB_INTERBASE);
    ExpectCatalogue(actual, expected);
    EXPECT_EQ(actual.keyNames, expected.keyNames);
    EXPECT_TRUE(actual.columnsNotNull.at("CLAMPS.WIRE_NUMBER"));
    EXPECT_FALSE(actual.columnsNotNull.at("UGO.TYPE_"));
    EXPECT_TRUE(actual.keys.count("FASTENER_IMAGES.UGO_REFERENCE>UGO:RESTRICT"));
    EXPECT_TRUE(actual.keys.count("TECHVALUES.COLUMN_ID>TECHCOLUMS:CASCADE"));

    const auto pTrigger = db.OpenRecordset(
        "SELECT TRIM(RDB$RELATION_NAME), RDB$TRIGGER_TYPE, RDB$TRIGGER_SEQUENCE, "
        "RDB$TRIGGER_INACTIVE FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'CLAMPS_DEL_1'");
    ASSERT_EQ(pTrigger->GetRecordCount(), 1);
    EXPECT_EQ(pTrigger->GetValue(0).toString(), "CLAMPS");
    EXPECT_EQ(pTrigger->GetValue(1).toInt(), 6); // after delete
    EXPECT_EQ(pTrigger->GetValue(2).toInt(), 0);
    EXPECT_EQ(pTrigger->GetValue(3).toInt(), 0);
}

void CheckFirebirdKeyBehaviour(CDatabaseMng& db)
{
    CreateTables(db);
    InsertSampleCatalogue(db);
    CreateKeysAndIndexes(db);
    CheckKeyBehaviour(db);
    CheckBlobsAndTexts(db);
}

void CheckFirebirdCharacteristicList(CDatabaseMng& db)
{
    CreateTables(db);
    const QStringList fixed = {
        "Группа",           "Наименование", "ГОСТ;ТУ", "Обозначение документа",
        "Формат документа", "Поставщик",    "Масса",   "ОКП"};
    auto list = [&] {
        QStringList names;
        auto pRows = db.OpenRecordset("SELECT NAME FROM LOADHARACTLIST");
        for (; !pRows->IsEOF(); pRows->MoveNext())
            names << pRows->GetValue(0).toString();
        return names;
    };
    EXPECT_EQ(list(), fixed); // an empty catalogue still lists the fixed names
    InsertSampleCatalogue(db);
    db.ExecuteSQL("INSERT INTO TECHCOLUM_NAMES (ID, NAME) VALUES (2, ?)", {"Напряжение"});
    // Every metal and characteristic name, used by a table or not.
    const QStringList names = list();
    EXPECT_EQ(names.mid(0, 8), fixed);
    QStringList rest = names.mid(8);
    rest.sort();
    EXPECT_EQ(rest, (QStringList{"Медь", "Напряжение", "Серебро", "Ток"}));
}

void CheckFirebirdTransactionsAndVersion(CDatabaseMng& db)
{
    EXPECT_EQ(db.GetVersion(), -1); // no SETTINGS table yet
    CreateTables(db);
    EXPECT_EQ(db.GetVersion(), -1); // empty SETTINGS
    try {
        VX_DB::CTransaction transaction(db);
        db.ExecuteSQL("INSERT INTO SETTINGS (ID, SORT_UGO, VERSION, VARIANT) VALUES (1, 0, 13, 0)");
        db.ExecuteSQL("INSERT INTO SETTINGS (ID, SORT_UGO, VERSION, VARIANT) VALUES (1, 0, 13, 0)");
        transaction.Commit();
        ADD_FAILURE() << "duplicate key accepted";
    } catch (const CVXError& error) {
        EXPECT_FALSE(error.Message().isEmpty());
    }
    EXPECT_EQ(db.GetVersion(), -1) << "the first insert was rolled back";
    {
        VX_DB::CTransaction transaction(db);
        db.ExecuteSQL("INSERT INTO SETTINGS (ID, SORT_UGO, VERSION, VARIANT) VALUES (1, 0, 12, 0)");
        transaction.Commit();
    }
    EXPECT_EQ(db.GetVersion(), 12);
    EXPECT_NE(db.GetVersion(), VX_DB::DB_STRUCTURE_VERSION);
    db.ExecuteSQL("UPDATE SETTINGS SET VERSION = ?", {VX_DB::DB_STRUCTURE_VERSION});
    EXPECT_EQ(db.GetVersion(), 13);

    // NULL parameters reach the database as NULL, also beside question marks in literals.
    const QString sId(32, u'F');
    db.ExecuteSQL("INSERT INTO FUNCTIONALITY_ZEV (ID, NAME) VALUES (?, ?)", {sId, QVariant()});
    const auto pRows = db.OpenRecordset(
        "SELECT ID, NAME FROM FUNCTIONALITY_ZEV WHERE '?' = '?' AND NAME IS NULL AND ID = ?",
        {sId});
    ASSERT_EQ(pRows->GetRecordCount(), 1);
    EXPECT_EQ(pRows->GetValue("ID").toString(), sId);
    EXPECT_TRUE(pRows->GetValue("NAME").isNull());
}
