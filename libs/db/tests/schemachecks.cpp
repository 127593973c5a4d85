#include "libs/db/tests/schemachecks.h"

#include "libs/db/schema.h"
#include "libs/db/schemascript.h"
#include "libs/db/tests/schemacreator.h"
#include "platform/core/vxerror.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using VX_DB::CDatabaseMng;
using VX_DB::CSchema;
using VX_DB::CSchemaScript;
using VX_DB::DatabaseType;

namespace {

QString up(const char* sz)
{
    return QString::fromLatin1(sz).toUpper();
}

QString key(const QString& sTable, const QString& sColumn, const QString& sParent, bool bCascade)
{
    return QStringLiteral("%1.%2>%3:%4")
        .arg(sTable.toUpper(), sColumn.toUpper(), sParent.toUpper(),
             bCascade ? QStringLiteral("CASCADE") : QStringLiteral("RESTRICT"));
}

QString id(int n)
{
    return QStringLiteral("%1").arg(n, 32, 10, QChar(u'0'));
}

qsizetype count(CDatabaseMng& db, const QString& sTable)
{
    return db.OpenRecordset(QStringLiteral("SELECT ID FROM %1").arg(sTable))->GetRecordCount();
}

void insert(CDatabaseMng& db, const char* szTable, const char* szColumns,
            const QVariantList& values)
{
    const QStringList marks(values.size(), QStringLiteral("?"));
    db.ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(QString::fromLatin1(szTable), QString::fromLatin1(szColumns), marks.join(u',')),
        values);
}

QByteArray randomBytes(qsizetype nSize)
{
    QByteArray bytes(nSize, Qt::Uninitialized);
    QRandomGenerator rng(quint32(nSize) + 1);
    for (char& c : bytes)
        c = char(rng.bounded(256));
    return bytes;
}

const QVariant kNull;

} // namespace

void ExpectCatalogue(const SCatalogue& actual, const SCatalogue& expected)
{
    EXPECT_EQ(actual.tables.size(), 56u);
    EXPECT_EQ(actual.tables, expected.tables);
    EXPECT_EQ(actual.columnsNotNull, expected.columnsNotNull);
    EXPECT_EQ(actual.keys.size(), 45u);
    EXPECT_EQ(actual.keys, expected.keys);
    EXPECT_EQ(actual.indexes, expected.indexes);
}

SCatalogue ExpectedCatalogue(DatabaseType nType)
{
    SCatalogue expected;
    for (const CSchema::STable& table : CSchema::Tables()) {
        expected.tables.insert(up(table.szName));
        for (const CSchema::SColumn& column : table.columns)
            expected.columnsNotNull[up(table.szName) + u'.' + up(column.szName)] =
                CSchemaScript::IsNotNull(table, column, nType);
    }
    for (const CSchema::SForeignKey& k : CSchema::ForeignKeys()) {
        expected.keys.insert(key(k.szTable, k.szColumn, k.szReferences, k.bInterBaseCascade));
        expected.keyNames.insert(up(k.szInterBaseName));
    }
    for (const CSchema::SIndex& index : CSchema::Indexes())
        expected.indexes.insert(up(index.szInterBaseName) + u'@' + up(index.szTable) + u'.' +
                                up(index.szColumn));
    return expected;
}

SCatalogue ReadSqliteCatalogue(CDatabaseMng& db)
{
    SCatalogue catalogue;
    auto pTables = db.OpenRecordset(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    for (; !pTables->IsEOF(); pTables->MoveNext()) {
        const QString sTable = pTables->GetValue(0).toString();
        catalogue.tables.insert(sTable.toUpper());
        auto pColumns = db.OpenRecordset(QStringLiteral("PRAGMA table_info(%1)").arg(sTable));
        for (; !pColumns->IsEOF(); pColumns->MoveNext())
            catalogue.columnsNotNull[sTable.toUpper() + u'.' +
                                     pColumns->GetValue("name").toString().toUpper()] =
                pColumns->GetValue("notnull").toInt() != 0;
        auto pKeys = db.OpenRecordset(QStringLiteral("PRAGMA foreign_key_list(%1)").arg(sTable));
        for (; !pKeys->IsEOF(); pKeys->MoveNext())
            catalogue.keys.insert(key(sTable, pKeys->GetValue("from").toString(),
                                      pKeys->GetValue("table").toString(),
                                      pKeys->GetValue("on_delete").toString() == "CASCADE"));
    }
    auto pIndexes = db.OpenRecordset(
        "SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
    for (; !pIndexes->IsEOF(); pIndexes->MoveNext()) {
        const QString sName = pIndexes->GetValue(0).toString();
        auto pInfo = db.OpenRecordset(QStringLiteral("PRAGMA index_info(%1)").arg(sName));
        catalogue.indexes.insert(sName.toUpper() + u'@' +
                                 pIndexes->GetValue(1).toString().toUpper() + u'.' +
                                 pInfo->GetValue("name").toString().toUpper());
    }
    return catalogue;
}

SCatalogue ReadFirebirdCatalogue(CDatabaseMng& db)
{
    SCatalogue catalogue;
    auto pTables = db.OpenRecordset("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE "
                                    "COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL");
    for (; !pTables->IsEOF(); pTables->MoveNext())
        catalogue.tables.insert(pTables->GetValue(0).toString());
    auto pColumns = db.OpenRecordset(
        "SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME), COALESCE(RF.RDB$NULL_FLAG, "
        "0) FROM RDB$RELATION_FIELDS RF JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = "
        "RF.RDB$RELATION_NAME WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL");
    for (; !pColumns->IsEOF(); pColumns->MoveNext())
        catalogue.columnsNotNull[pColumns->GetValue(0).toString() + u'.' +
                                 pColumns->GetValue(1).toString()] =
            pColumns->GetValue(2).toInt() != 0;
    auto pKeys = db.OpenRecordset(
        "SELECT TRIM(RC.RDB$CONSTRAINT_NAME), TRIM(RC.RDB$RELATION_NAME), "
        "TRIM(S.RDB$FIELD_NAME), TRIM(P.RDB$RELATION_NAME), TRIM(REF.RDB$DELETE_RULE) FROM "
        "RDB$RELATION_CONSTRAINTS RC JOIN RDB$REF_CONSTRAINTS REF ON REF.RDB$CONSTRAINT_NAME = "
        "RC.RDB$CONSTRAINT_NAME JOIN RDB$RELATION_CONSTRAINTS P ON P.RDB$CONSTRAINT_NAME = "
        "REF.RDB$CONST_NAME_UQ JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
        "WHERE RC.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY'");
    for (; !pKeys->IsEOF(); pKeys->MoveNext()) {
        catalogue.keyNames.insert(pKeys->GetValue(0).toString());
        catalogue.keys.insert(key(pKeys->GetValue(1).toString(), pKeys->GetValue(2).toString(),
                                  pKeys->GetValue(3).toString(),
                                  pKeys->GetValue(4).toString() == "CASCADE"));
    }
    auto pIndexes = db.OpenRecordset(
        "SELECT TRIM(I.RDB$INDEX_NAME), TRIM(I.RDB$RELATION_NAME), TRIM(S.RDB$FIELD_NAME) FROM "
        "RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME WHERE "
        "I.RDB$INDEX_NAME STARTING WITH 'IX_'");
    for (; !pIndexes->IsEOF(); pIndexes->MoveNext())
        catalogue.indexes.insert(pIndexes->GetValue(0).toString() + u'@' +
                                 pIndexes->GetValue(1).toString() + u'.' +
                                 pIndexes->GetValue(2).toString());
    return catalogue;
}

void CreateTables(CDatabaseMng& db)
{
    CSchemaCreator creator(&db);
    const int nResult = db.GetType() == VX_DB::DB_INTERBASE ? creator.CreateIBTables()
                                                            : creator.CreateMSAccessTables();
    ASSERT_EQ(nResult, 1) << (CSchemaCreator::Messages().empty()
                                  ? std::string()
                                  : CSchemaCreator::Messages().front().second.toStdString());
    EXPECT_TRUE(CSchemaCreator::Messages().empty());
}

void CreateKeysAndIndexes(CDatabaseMng& db)
{
    CSchemaCreator creator(&db);
    const bool bIb = db.GetType() == VX_DB::DB_INTERBASE;
    auto lastMessage = [] {
        return CSchemaCreator::Messages().empty()
                   ? std::string()
                   : CSchemaCreator::Messages().back().second.toStdString();
    };
    ASSERT_EQ(bIb ? creator.CreateIB_FOREIGNKEY() : creator.CreateMSAccess_FOREIGNKEY(), 1)
        << lastMessage();
    ASSERT_EQ(bIb ? creator.CreateIB_Index() : creator.CreateMSAccess_Index(), 1) << lastMessage();
}

void InsertSampleCatalogue(CDatabaseMng& db)
{
    insert(db, "HIERARCHY", "ID,PARENT_ID,NAME,NUMBER_,COLOR_IND", {1, 0, "Аппараты", 1, -1});
    insert(db, "TABLES", "ID,PARENT_ID,NAME,CLASS,ININFO,ISEQUAL,FROMLIST,UNIT,COLOR_IND",
           {1, 1, "Реле", 1, 0, 0, 0, 0, -1});
    insert(db, "SUPPLIER", "ID,NAME", {1, "Завод"});
    insert(db, "RECORDS",
           "ID,TABLE_ID,NUMBER_,GROUP_,NAME,GOST,DOCUMENT_NAME,DOCUMENT_FORM,OKP,SUPPLIER_ID,KIND,"
           "MASS,AVAILABLE,PURCHASABLE,TEXT_HELP,GRAPH_HELP,LENGTH_,WIDTH,DIAMETER,HIGHT,RISE_MIN,"
           "RISE_MAX,COLOR_IND,OTHER_FIELD_INT,OTHER_FIELD_NAME",
           {id(1), 1,     1,     "Реле", "РП-21", kNull, kNull, kNull, kNull, 1,  kNull, 0.5,  1,
            1,     kNull, kNull, 0,      0,       0,     0,     0,     0,     -1, kNull, kNull});
    insert(db, "APPARATUS", "ID,RECORD_ID", {id(2), id(1)});
    insert(db, "PARTS", "ID,APPARATUS_ID,NAME,TYPE_,COMMENT_", {id(3), id(2), "Катушка", 0, kNull});
    insert(db, "CLAMPS",
           "ID,PART_ID,NUMBER_,WIRE_NUMBER,MAX_SECTION_VALUE,MAX_CONNECTION_NUMBER,WIRING,"
           "DIAMETER,LUG",
           {id(4), id(3), "A1", "1", 2.5, 2, 0, 0, 0});
    insert(db, "SGLB", "ID,PARENT_ID,NAME,NUMBER_", {1, 0, "Схемы", 1});
    insert(db, "UGO", "ID,UGO,IMAGE,SGLB_ID,NAME,NUMBER_,DESCRIPTION,ICON,TYPE_",
           {id(5), QByteArray("symbol"), kNull, 1, "K", 1, "Реле", kNull, 0});
    insert(db, "IMAGES", "ID,APPARATUS_ID,UGO_REFERENCE,TYPE_", {id(6), id(2), id(5), 0});
    insert(db, "CLAMPS_REFERENCES", "ID,IMAGE_ID,CLAMP_ID,UGOCLAMP_ID", {id(7), id(6), id(4), 1});
    insert(db, "PARTS_REFERENCES", "ID,IMAGE_ID,PART_ID,TEXTFIELD_BCO",
           {id(8), id(6), id(3), "K1"});
    insert(db, "LINKS", "ID,RECORD_FROM_ID,TO_ID,WHERE_TO,QUANTITY", {id(9), id(1), id(1), 0, 1});
    insert(db, "TECHCOLUM_NAMES", "ID,NAME", {1, "Ток"});
    insert(db, "TECHCOLUMS", "ID,TABLE_ID,COLUMN_NAME_ID,ININFO,ISEQUAL,FROMLIST",
           {1, 1, 1, 0, 0, 0});
    insert(db, "TECHVALUES", "ID,COLUMN_ID,RECORD_ID,VALUE_", {1, 1, id(1), "10 А"});
    insert(db, "METALS", "ID,NAME", {1, "Медь"});
    insert(db, "METALS", "ID,NAME", {2, "Серебро"});
    insert(db, "METALSCOLUMNS", "ID,TABLE_ID,METAL_NAME_ID,ININFO,ISEQUAL,FROMLIST",
           {1, 1, 1, 0, 0, 0});
    insert(db, "METALVALUES", "ID,COLUMN_ID,RECORD_ID,VALUE_", {1, 1, id(1), 0.1});
}

void CheckKeyBehaviour(CDatabaseMng& db)
{
    const bool bIb = db.GetType() == VX_DB::DB_INTERBASE;
    // No key is ever generated.
    EXPECT_THROW(db.ExecuteSQL("INSERT INTO SGLB (PARENT_ID, NAME, NUMBER_) VALUES (0, 'x', 1)"),
                 CVXError);
    EXPECT_THROW(insert(db, "COLORS", "ID,NAME", {kNull, "Красный"}), CVXError);
    // A symbol that an apparatus image uses stays.
    EXPECT_THROW(db.ExecuteSQL("DELETE FROM UGO WHERE ID = ?", {id(5)}), CVXError);
    EXPECT_EQ(count(db, "UGO"), 1);
    // Deleting a clamp: the InterBase trigger clears the reference, the file database keeps it.
    db.ExecuteSQL("DELETE FROM CLAMPS WHERE ID = ?", {id(4)});
    auto pRef = db.OpenRecordset("SELECT CLAMP_ID FROM CLAMPS_REFERENCES");
    ASSERT_EQ(pRef->GetRecordCount(), 1);
    EXPECT_EQ(pRef->GetValue(0).toString(), bIb ? QString(32, u'0') : id(4));
    // Metal columns take their values with them.
    db.ExecuteSQL("DELETE FROM METALSCOLUMNS WHERE ID = 1");
    EXPECT_EQ(count(db, "METALVALUES"), 0);
    // A record takes everything below it, but not the symbol library.
    db.ExecuteSQL("DELETE FROM RECORDS WHERE ID = ?", {id(1)});
    for (const char* szTable : {"APPARATUS", "PARTS", "IMAGES", "CLAMPS_REFERENCES",
                                "PARTS_REFERENCES", "LINKS", "TECHVALUES"})
        EXPECT_EQ(count(db, szTable), 0) << szTable;
    EXPECT_EQ(count(db, "UGO"), 1);
    db.ExecuteSQL("DELETE FROM UGO WHERE ID = ?", {id(5)});
    EXPECT_EQ(count(db, "UGO"), 0);
}

void CheckBlobsAndTexts(CDatabaseMng& db)
{
    insert(db, "SGLB", "ID,PARENT_ID,NAME,NUMBER_", {7, 0, "Блобы", 1});
    const qsizetype sizes[] = {1, 64 * 1024, 5 * 1024 * 1024};
    int n = 100;
    for (qsizetype nSize : sizes) {
        const QByteArray bytes = randomBytes(nSize);
        insert(db, "UGO", "ID,UGO,IMAGE,SGLB_ID,NAME,NUMBER_,DESCRIPTION,ICON,TYPE_",
               {id(n), bytes, kNull, 7, "B", n, kNull, kNull, 0});
        auto pRows = db.OpenRecordset("SELECT UGO, IMAGE FROM UGO WHERE ID = ?", {id(n)});
        ASSERT_EQ(pRows->GetRecordCount(), 1);
        QByteArray back;
        ASSERT_TRUE(CDatabaseMng::SaveVSAToByteArray(pRows->GetValue("UGO"), back)) << nSize;
        EXPECT_EQ(back, bytes) << nSize;
        EXPECT_TRUE(pRows->GetValue("IMAGE").isNull());
        ++n;
    }
    // Texts fill their whole declared length in Cyrillic letters.
    const QString sName40 = QString(40, QChar(u'Ж'));
    const QString sDescription = QString(1024, QChar(u'ё'));
    insert(db, "MATERIALS", "ID,NAME", {1, sName40});
    insert(db, "UGO", "ID,UGO,IMAGE,SGLB_ID,NAME,NUMBER_,DESCRIPTION,ICON,TYPE_",
           {id(99), kNull, kNull, 7, "D", 1, sDescription, kNull, 0});
    EXPECT_EQ(db.OpenRecordset("SELECT NAME FROM MATERIALS")->GetValue(0).toString(), sName40);
    EXPECT_EQ(db.OpenRecordset("SELECT DESCRIPTION FROM UGO WHERE ID = ?", {id(99)})
                  ->GetValue(0)
                  .toString(),
              sDescription);
}
