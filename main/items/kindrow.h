#pragma once

// Reading catalogue rows: the row of a component kind's own table (LUGS, SHEATHES, FASTENERS)
// for a record, bound queries and the error box of a failed read.

#include "libs/db/recordset.h"

#include <QUuid>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <memory>

class CVXError;

// Opens "SELECT * FROM <table> WHERE RECORD_ID = ?" and fills from its first row: 0 read,
// nMissing when there is no row, 1 after a database error (shown when bShowError).
std::int32_t ReadKindRow(const char* pszTable, const QUuid& guid, std::int32_t nMissing,
                         bool bShowError, const std::function<void(VX_DB::CRecordset&)>& fill);

// A number of a row; a NULL or a text that is no number is a database error.
double RowNumber(const VX_DB::CRecordset& rows, const char* pszField);

// Runs a query with bound values; a missing connection is a database error like any other.
std::unique_ptr<VX_DB::CRecordset> OpenRows(const QString& strSql, const QVariantList& params);

// Runs a statement with bound values; a missing connection is a database error.
void ExecuteRow(const QString& strSql, const QVariantList& params);

// Shows a database error in an error box.
void ShowDatabaseError(const CVXError& error);
