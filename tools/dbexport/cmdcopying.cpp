#include "tools/dbexport/cmdcopying.h"

#include "libs/db/copyingdatabasemng.h"
#include "platform/core/vxerror.h"

using VX_DB::CDatabaseMng;

QString BuildConnectionString(int nDBMS, const QString& sServer, const QString& sDatabase,
                              const QString& sUser, const QString& sPassword)
{
    switch (nDBMS) {
    case VX_DB::DB_SQLSERVER:
        return CDatabaseMng::GetSQLServerConnectionString(sServer, sDatabase, sUser, sPassword,
                                                          sUser.isEmpty());
    case VX_DB::DB_INTERBASE:
        return CDatabaseMng::GetInterbaseConnectionString(sServer, sDatabase, sUser, sPassword);
    case VX_DB::DB_ACCESS:
        return CDatabaseMng::GetAccessConnectionString(sDatabase, sUser, sPassword);
    default:
        return CDatabaseMng::GetOracleConnectionString(sDatabase, sUser, sPassword,
                                                       sUser.isEmpty());
    }
}

CCmd_Copying::CCmd_Copying(QStringList arguments) : m_arguments(std::move(arguments)) {}

bool CCmd_Copying::ParseCommandLine()
{
    if (m_arguments.size() < 6 || m_arguments[0].isEmpty() || m_arguments[1].isEmpty())
        return false;
    m_strSourcePath = m_arguments[0];
    const QString sSystem = m_arguments[1];
    if (sSystem.compare(QStringLiteral("SQLSERVER"), Qt::CaseInsensitive) == 0)
        m_nTargetDBMS = VX_DB::DB_SQLSERVER;
    else if (sSystem.compare(QStringLiteral("INTERBASE"), Qt::CaseInsensitive) == 0)
        m_nTargetDBMS = VX_DB::DB_INTERBASE;
    else
        m_nTargetDBMS = VX_DB::DB_ORACLE;
    m_target.m_strServer = m_arguments[2];
    m_target.m_strUser = m_arguments[3];
    m_target.m_strPassword = m_arguments[4];
    m_target.m_strDatabase = m_arguments[5];
    return true;
}

bool CCmd_Copying::Connect()
{
    // The file database has one way in; the old provider's second attempt has no counterpart.
    m_dbSource.SetConnectionParam(
        CDatabaseMng::GetAccessConnectionString(m_strSourcePath, QString(), QString()),
        VX_DB::DB_ACCESS);
    try {
        m_dbSource.Open();
    } catch (const CVXError&) {
        return false;
    }
    m_dbTarget.SetConnectionParam(BuildConnectionString(m_nTargetDBMS, m_target.m_strServer,
                                                        m_target.m_strDatabase, m_target.m_strUser,
                                                        m_target.m_strPassword),
                                  VX_DB::DatabaseType(m_nTargetDBMS));
    try {
        m_dbTarget.Open();
    } catch (const CVXError&) {
        return false;
    }
    return m_dbTarget.IsConnected();
}

int CCmd_Copying::Run()
{
    if (!ParseCommandLine())
        return EXIT_BAD_COMMAND_LINE;
    if (!Connect())
        return EXIT_NOT_CONNECTED;
    VX_DB::CCopyingDatabaseMng copier(&m_dbSource, &m_dbTarget, nullptr);
    return copier.Run() ? EXIT_DONE : EXIT_COPY_FAILED;
}
