#pragma once

// New component databases for the storage and copier tests: an SQLite file or a Firebird
// database through the local engine, with the whole structure and the library roots.

#include "libs/db/databasemng.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

// Null (with a test failure) when the database cannot be made. bKeys: keys and indexes too.
std::unique_ptr<VX_DB::CDatabaseMng> NewComponentDatabase(VX_DB::DatabaseType nType,
                                                          const QTemporaryDir& dir,
                                                          const QString& sName, bool bKeys = true,
                                                          bool bStructure = true);
// The roots of the symbol and report-form libraries and the settings row.
void InsertLibraryRoots(VX_DB::CDatabaseMng& db, int nVersion = VX_DB::DB_STRUCTURE_VERSION);
// Rows in every table: three per table, referring to each other, with NULLs, Cyrillic texts and
// blobs of 1 byte and 5 MB.
void SeedEveryTable(VX_DB::CDatabaseMng& db);
// Every row of every table of the two databases compared column by column; failures name them.
void ExpectSameRows(VX_DB::CDatabaseMng& source, VX_DB::CDatabaseMng& target);

// The database kinds a test program runs its storage and copier tests on; each program defines
// it (the Firebird ones carry their label).
std::vector<VX_DB::DatabaseType> TestedKinds();
