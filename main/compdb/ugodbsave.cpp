#include "main/compdb/ugodbsave.h"

#include "main/compdb/dbconnectionsettings.h"
#include "platform/core/vxerror.h"
#include "platform/win/messagebox.h"

using VX_DB::CDatabaseMng;

namespace {

// The connection string of the remembered settings; empty when no database was chosen.
QString ConnectionString(const CDBConnectionSettings& settings, int nIndex)
{
    if (settings.m_strDatabase.isEmpty())
        return {};
    switch (nIndex) {
    case VX_DB::DB_SQLSERVER:
        return CDatabaseMng::GetSQLServerConnectionString(
            settings.m_strServer, settings.m_strDatabase, settings.m_strUser,
            settings.m_strPassword, false);
    case VX_DB::DB_INTERBASE:
        return CDatabaseMng::GetInterbaseConnectionString(
            settings.m_strServer, settings.m_strDatabase, settings.m_strUser,
            settings.m_strPassword);
    case VX_DB::DB_ACCESS:
        return CDatabaseMng::GetAccessConnectionString(settings.m_strDatabase, settings.m_strUser,
                                                       settings.m_strPassword);
    case VX_DB::DB_ORACLE:
        return CDatabaseMng::GetOracleConnectionString(settings.m_strDatabase, settings.m_strUser,
                                                       settings.m_strPassword, false);
    default:
        return {};
    }
}

} // namespace

CUGODBSave& CUGODBSave::Instance()
{
    static CUGODBSave holder;
    return holder;
}

void CUGODBSave::Connect(bool /*bAsk: the database dialog is not part of the library yet*/)
{
    if (m_db.IsConnected() && !m_bReconnect)
        return;
    m_db.Close();
    CDBConnectionSettings settings;
    settings.Load();
    const int nIndex = settings.GetDBMSIndex();
    const QString sConnection = ConnectionString(settings, nIndex);
    if (!sConnection.isEmpty()) {
        m_db.SetConnectionParam(sConnection, static_cast<VX_DB::DatabaseType>(nIndex));
        // Cancel is the default: an unanswered box must not retry for ever.
        for (;;) {
            try {
                m_db.Open();
                break;
            } catch (const CVXError& error) {
                if (VXWin::CMessageBoxService::Show(
                        error.Message(), QStringLiteral("Ошибка"), VXWin::EMsgButtons::RetryCancel,
                        VXWin::EMsgIcon::Error, 1) != VXWin::EMsgResult::Retry)
                    break;
            }
        }
    }
    m_bReconnect = false;
}
