#pragma once

// The one door to the component database: one connection on one of the four database systems.
// The file kind is an SQLite file, InterBase/Firebird goes through the Firebird client library,
// SQL Server and Oracle through the system's ODBC drivers. Outside text reaches a statement only
// as a bound parameter; a driver failure is thrown as CVXError with the driver's description.

#include "VX_DB_export.h"

#include "libs/db/recordset.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <memory>
#include <optional>

namespace VX_DB {

enum DatabaseType : std::int32_t
{
    DB_UNKNOWN = -1,
    DB_SQLSERVER = 0,
    DB_INTERBASE = 1,
    DB_ACCESS = 2, // the file database: an SQLite file here
    DB_ORACLE = 3,
};

// The structure version that the programs of the system work with.
constexpr int DB_STRUCTURE_VERSION = 13;
// Seconds a statement may run before the driver gives up.
constexpr int DB_COMMAND_TIMEOUT = 90;

class VX_DB_EXPORT CDatabaseMng
{
public:
    explicit CDatabaseMng(QString sConnection = {}, DatabaseType nType = DB_UNKNOWN);
    // Copies share one connection, as the original's reference-counted connection object.
    CDatabaseMng(const CDatabaseMng& other);
    CDatabaseMng& operator=(const CDatabaseMng& other);
    // The moved-from manager is left without a connection.
    CDatabaseMng(CDatabaseMng&& other) noexcept;
    CDatabaseMng& operator=(CDatabaseMng&& other) noexcept;
    virtual ~CDatabaseMng();

    // Both start with Close; true, or CVXError with the driver's description.
    bool Open();
    // No out-of-process object factory exists here: the same connection as Open.
    bool OpenEx();
    void Close();
    bool IsConnected() const;

    QSqlDatabase GetConnection() const;
    const QString& GetConnectionString() const { return m_strConnection; }
    DatabaseType GetType() const { return m_nType; }
    void SetConnectionParam(const QString& sConnection, DatabaseType nType);

    // False only when not connected; CVXError when the statement fails.
    bool ExecuteSQL(const QString& sSql, const QVariantList& params = {});
    // Null when not connected; CVXError when the statement fails.
    std::unique_ptr<CRecordset> OpenRecordset(const QString& sSql, const QVariantList& params = {});
    // The structure version from SETTINGS, -1 when it cannot be read.
    int GetVersion();

    // Transactions; prefer the scoped CTransaction.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();

    static QString GetAccessConnectionString(const QString& sFile, const QString& sUser,
                                             const QString& sPassword);
    static QString GetAccessConnectionStringEx(const QString& sFile, const QString& sUser,
                                               const QString& sPassword);
    static QString GetInterbaseConnectionString(const QString& sServer, const QString& sFile,
                                                const QString& sUser, const QString& sPassword);
    static QString GetSQLServerConnectionString(const QString& sServer, const QString& sDatabase,
                                                const QString& sUser, const QString& sPassword,
                                                bool bIntegratedSecurity);
    static QString GetOracleConnectionString(const QString& sDataSource, const QString& sUser,
                                             const QString& sPassword, bool bOSAuthentication);

    // Blob values are QVariants holding a QByteArray.
    static bool SaveVSAToFile(const QVariant& value, const QString& sPath);
    static bool SaveFileToVSA(const QString& sPath, QVariant& value);
    static bool SaveVSAToByteArray(const QVariant& value, QByteArray& bytes);
    static bool SaveByteArrayToVSA(const QByteArray& bytes, QVariant& value);
    static bool SaveByteArrayToVSA(const char* pBuffer, std::uint32_t nLength, QVariant& value);

private:
    class CConnection;

    // The executed query: a prepared one kept by the connection for statements with parameters,
    // else one made in scratch.
    QSqlQuery& Run(const QString& sSql, const QVariantList& params,
                   std::optional<QSqlQuery>& scratch);

    QString m_strConnection;
    DatabaseType m_nType;
    std::shared_ptr<CConnection> m_pConnection;
};

} // namespace VX_DB
