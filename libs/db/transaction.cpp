#include "libs/db/transaction.h"

#include "libs/db/databasemng.h"
#include "platform/core/vxerror.h"

namespace VX_DB {

CTransaction::CTransaction(CDatabaseMng& database) : m_database(database)
{
    m_database.BeginTrans();
}

CTransaction::~CTransaction()
{
    if (!m_bOpen)
        return;
    try {
        m_database.RollbackTrans();
    } catch (const CVXError&) {
        // The connection is gone; the server has dropped the transaction with it.
    }
}

void CTransaction::Commit()
{
    m_database.CommitTrans();
    m_bOpen = false;
}

} // namespace VX_DB
