#pragma once

// The statements that create the component database structure in the dialect of each database
// system. The file database is SQLite: the file dialect keeps its own nullability, lengths, names
// and the absence of defaults, with SQLite's storage types.

#include "VX_DB_export.h"

#include "libs/db/databasemng.h"
#include "libs/db/schema.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace VX_DB {

class VX_DB_EXPORT CSchemaScript
{
public:
    struct SStatement
    {
        QString sName; // the table's name in the dialect, or the object's
        QString sText;
    };

    // Table name as the dialect writes it (unquoted; SQL Server's in brackets with its schema).
    static QString TableName(const CSchema::STable& table, DatabaseType nType);
    static QString TableName(const char* szTable, DatabaseType nType);
    // Column definition pieces per dialect.
    static QString ColumnType(const CSchema::STable& table, const CSchema::SColumn& column,
                              DatabaseType nType);
    static bool IsNotNull(const CSchema::STable& table, const CSchema::SColumn& column,
                          DatabaseType nType);

    // CREATE TABLE. With bWithKeys the file dialect declares the table's foreign keys inline
    // (SQLite adds no key to an existing table) under the name sAsName.
    static QString CreateTable(const CSchema::STable& table, DatabaseType nType,
                               bool bWithKeys = false, const QString& sAsName = {});
    // The catalogue or the PLC tables, one statement each, in the dialect's order.
    static std::vector<SStatement> TableStatements(DatabaseType nType, bool bPlc);
    // One batch of statements separated by semicolons (SQL Server).
    static QString SqlServerTablesBatch(bool bPlc);
    static QString SqlServerProcedure();
    static QStringList SqlServerTriggers();
    static QStringList InterBaseProcedure(); // create, then alter with the full body
    static QString InterBaseTrigger();
    static QString OracleView();

    // One statement per key, in key-table order (InterBase, file database, Oracle).
    static std::vector<SStatement> ForeignKeyStatements(DatabaseType nType, bool bPlc);
    static QString SqlServerKeysBatch(bool bPlc);
    static std::vector<SStatement> IndexStatements(DatabaseType nType);
    static QString SqlServerIndexBatch();
};

} // namespace VX_DB
