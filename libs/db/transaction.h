#pragma once

// Scoped transaction: rolls back on leaving the scope unless Commit was called.

#include "VX_DB_export.h"

namespace VX_DB {

class CDatabaseMng;

class VX_DB_EXPORT CTransaction
{
public:
    // Begins at once; CVXError when the database refuses.
    explicit CTransaction(CDatabaseMng& database);
    ~CTransaction();
    CTransaction(const CTransaction&) = delete;
    CTransaction& operator=(const CTransaction&) = delete;

    void Commit();

private:
    CDatabaseMng& m_database;
    bool m_bOpen = true;
};

} // namespace VX_DB
