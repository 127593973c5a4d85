#include "libs/db/tests/storagedb.h"

#include "libs/db/schema.h"
#include "libs/db/schemascript.h"
#include "libs/db/tests/firebirdtestenv.h"
#include "libs/db/tests/schemachecks.h"
#include "libs/db/transaction.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

using VX_DB::CDatabaseMng;
using VX_DB::CSchema;

std::unique_ptr<CDatabaseMng> NewComponentDatabase(VX_DB::DatabaseType nType,
                                                   const QTemporaryDir& dir, const QString& sName,
                                                   bool bKeys, bool bStructure)
{
    std::unique_ptr<CDatabaseMng> pDb;
    if (nType == VX_DB::DB_ACCESS) {
        const QString sPath = dir.filePath(sName + ".db");
        QFile file(sPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        pDb = std::make_unique<CDatabaseMng>(CDatabaseMng::GetAccessConnectionString(sPath, "", ""),
                                             nType);
    } else {
        FirebirdTest::UsePrivateLockFolder();
        const QString sPath = dir.filePath(sName + ".fdb");
        QString sError;
        if (!FirebirdTest::CreateDatabase(sPath, "SYSDBA", "local", sError)) {
            ADD_FAILURE() << sError.toStdString();
            return nullptr;
        }
        pDb = std::make_unique<CDatabaseMng>(
            CDatabaseMng::GetInterbaseConnectionString("", sPath, "SYSDBA", "local"), nType);
    }
    pDb->Open();
    if (bStructure) {
        CreateTables(*pDb);
        if (bKeys)
            CreateKeysAndIndexes(*pDb);
    }
    return pDb;
}

void InsertLibraryRoots(CDatabaseMng& db, int nVersion)
{
    db.ExecuteSQL("INSERT INTO SGLB (ID,PARENT_ID,NAME,NUMBER_) VALUES (0,0,?,1)",
                  {QStringLiteral("Библиотека УГО")});
    db.ExecuteSQL("INSERT INTO REPORT_CATALOG (ID,PARENT_ID,NAME,NUMBER_) VALUES (0,0,?,1)",
                  {QStringLiteral("Библиотека форм документов")});
    db.ExecuteSQL("INSERT INTO SETTINGS (ID,SORT_UGO,VERSION,VARIANT) VALUES (1,1,?,0)",
                  {nVersion});
}

namespace {

QString Key32(int nRow)
{
    return QStringLiteral("%1").arg(nRow, 32, 10, QLatin1Char('0'));
}

QVariant SeedValue(const CSchema::SColumn& column, int nRow, const char* szTable, bool bNullable)
{
    using T = CSchema::EType;
    if (nRow == 2 && bNullable)
        return QVariant();
    switch (column.eType) {
    case T::Char:
        return column.nLength >= 32 ? Key32(nRow) : QString::number(nRow);
    case T::Int:
    case T::SmallInt:
    case T::TinyInt:
        return nRow;
    case T::Bit:
        return nRow % 2;
    case T::Float:
        return nRow + 0.25;
    case T::VarChar: {
        const QString sText =
            QStringLiteral("Жёлтый «%1» №%2").arg(QLatin1String(column.szName)).arg(nRow);
        return sText.left(column.nLength);
    }
    case T::Text:
        return QStringLiteral("Описание строки %1 — ").arg(nRow).repeated(50);
    case T::Image: {
        if (nRow == 1)
            return QByteArray(1, '\x7f');
        const bool bLarge = QByteArray(szTable) == "UGO" && QByteArray(column.szName) == "UGO";
        QByteArray bytes(bLarge ? 5 * 1024 * 1024 : 3000, '\0');
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 131 + nRow) & 0xFF);
        return bytes;
    }
    }
    return {};
}

// NULL only where every dialect allows it, so that the rows go to any database system.
bool IsNullEverywhere(const CSchema::STable& table, const CSchema::SColumn& column)
{
    for (auto nType :
         {VX_DB::DB_SQLSERVER, VX_DB::DB_INTERBASE, VX_DB::DB_ACCESS, VX_DB::DB_ORACLE})
        if (VX_DB::CSchemaScript::IsNotNull(table, column, nType))
            return false;
    return true;
}

bool Same(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (a.typeId() == QMetaType::QByteArray || b.typeId() == QMetaType::QByteArray)
        return a.toByteArray() == b.toByteArray();
    bool bA = false;
    bool bB = false;
    const double dA = a.toDouble(&bA);
    const double dB = b.toDouble(&bB);
    if (bA && bB)
        return qFuzzyCompare(1 + dA, 1 + dB);
    return a.toString() == b.toString();
}

} // namespace

void SeedEveryTable(CDatabaseMng& db)
{
    VX_DB::CTransaction transaction(db);
    for (const CSchema::STable& table : CSchema::Tables()) {
        QStringList columns;
        QStringList marks;
        for (const CSchema::SColumn& column : table.columns) {
            columns << QLatin1String(column.szName);
            marks << QStringLiteral("?");
        }
        const QString sInsert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(VX_DB::CSchemaScript::TableName(table, db.GetType()),
                                         columns.join(u','), marks.join(u','));
        for (int nRow = 1; nRow <= 3; ++nRow) {
            QVariantList values;
            for (const CSchema::SColumn& column : table.columns)
                values << SeedValue(column, nRow, table.szName, IsNullEverywhere(table, column));
            db.ExecuteSQL(sInsert, values);
        }
    }
    transaction.Commit();
}

void ExpectSameRows(CDatabaseMng& source, CDatabaseMng& target)
{
    for (const CSchema::STable& table : CSchema::Tables()) {
        QStringList columns;
        for (const CSchema::SColumn& column : table.columns)
            columns << QLatin1String(column.szName);
        const QString sSelect = QStringLiteral("SELECT %1 FROM %2 ORDER BY ID")
                                    .arg(columns.join(u','), QLatin1String(table.szName));
        const auto pSource = source.OpenRecordset(sSelect);
        const auto pTarget = target.OpenRecordset(sSelect);
        ASSERT_EQ(pSource->GetRecordCount(), pTarget->GetRecordCount()) << table.szName;
        for (; !pSource->IsEOF(); pSource->MoveNext(), pTarget->MoveNext())
            for (int i = 0; i < columns.size(); ++i)
                EXPECT_TRUE(Same(pSource->GetValue(i), pTarget->GetValue(i)))
                    << table.szName << "." << columns[i].toStdString() << ": "
                    << pSource->GetValue(i).toString().left(40).toStdString() << " <> "
                    << pTarget->GetValue(i).toString().left(40).toStdString();
    }
}
