#pragma once

// The row of a component kind's own table (LUGS, SHEATHES, FASTENERS) for a record.

#include "libs/db/recordset.h"

#include <QUuid>

#include <cstdint>
#include <functional>

// Opens "SELECT * FROM <table> WHERE RECORD_ID = ?" and fills from its first row: 0 read,
// nMissing when there is no row, 1 after a database error (shown when bShowError).
std::int32_t ReadKindRow(const char* pszTable, const QUuid& guid, std::int32_t nMissing,
                         bool bShowError, const std::function<void(VX_DB::CRecordset&)>& fill);

// A number of a row; a NULL or a text that is no number is a database error.
double RowNumber(const VX_DB::CRecordset& rows, const char* pszField);
