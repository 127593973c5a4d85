#pragma once

// Checks of a created component database shared by the SQLite and Firebird tests: the catalogue
// read back from the database itself, and the behaviour of its keys.

#include "libs/db/databasemng.h"

#include <QString>

#include <map>
#include <set>

struct SCatalogue
{
    std::set<QString> tables;               // upper case
    std::map<QString, bool> columnsNotNull; // "TABLE.COLUMN"
    std::set<QString> keys;                 // "TABLE.COLUMN>PARENT:CASCADE" or ":RESTRICT"
    std::set<QString> indexes;              // "NAME@TABLE.COLUMN", upper case
    std::set<QString> keyNames;             // where the database keeps them, upper case
};

SCatalogue ExpectedCatalogue(VX_DB::DatabaseType nType);
// The tables, columns, keys and indexes of a database read back against the expected ones.
void ExpectCatalogue(const SCatalogue& actual, const SCatalogue& expected);
SCatalogue ReadSqliteCatalogue(VX_DB::CDatabaseMng& db);
SCatalogue ReadFirebirdCatalogue(VX_DB::CDatabaseMng& db);

// The structure through the copier's members of the dialect, in the copier's order: tables,
// then (after the data) keys and indexes. Each asserts success.
void CreateTables(VX_DB::CDatabaseMng& db);
void CreateKeysAndIndexes(VX_DB::CDatabaseMng& db);
// A record with apparatus, part, clamp, image, references, cable and characteristic values.
void InsertSampleCatalogue(VX_DB::CDatabaseMng& db);
// Cascades, refusals, the clamp trigger and generated keys, per dialect.
void CheckKeyBehaviour(VX_DB::CDatabaseMng& db);
void CheckBlobsAndTexts(VX_DB::CDatabaseMng& db);
