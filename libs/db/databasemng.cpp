#include "libs/db/databasemng.h"

#include "libs/db/connectionstring.h"
#include "platform/core/vxerror.h"

#include <QAtomicInteger>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <list>

namespace VX_DB {

namespace {

const QString kSqliteProvider = QStringLiteral("SQLite");
const QString kSqlServerDriver = QStringLiteral("FreeTDS");
const QString kOracleDriver = QStringLiteral("Oracle");

CVXError driverError(const QSqlError& error)
{
    const QString sText =
        error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    bool bNumber = false;
    const int nCode = error.nativeErrorCode().toInt(&bNumber);
    return CVXError(bNumber ? nCode : -1, sText.trimmed());
}

QString driverOf(DatabaseType nType)
{
    switch (nType) {
    case DB_SQLSERVER:
    case DB_ORACLE:
        return QStringLiteral("QODBC");
    case DB_INTERBASE:
        return QStringLiteral("QIBASE");
    case DB_ACCESS:
        return QStringLiteral("QSQLITE");
    case DB_UNKNOWN:
        break;
    }
    return {};
}

CVXError badConnectionString()
{
    return CVXError(-1, QStringLiteral("Неверная строка подключения к базе данных."));
}

// Applies the parts of a connection string to a Qt connection of the matching driver.
void configure(QSqlDatabase& db, DatabaseType nType, const QString& sConnection)
{
    if (nType == DB_SQLSERVER || nType == DB_ORACLE) {
        // The ODBC driver manager reads the string itself; its values are already quoted.
        if (!CConnectionString::Parse(sConnection))
            throw badConnectionString();
        db.setDatabaseName(sConnection);
        return;
    }
    const auto values = CConnectionString::Parse(sConnection);
    if (!values)
        throw badConnectionString();
    auto value = [&](const char* szKey) {
        const auto it = values->find(QString::fromLatin1(szKey));
        return it == values->end() ? QString() : it->second;
    };
    if (nType == DB_ACCESS) {
        const QString sFile = value("DATA SOURCE");
        if (sFile.isEmpty())
            throw badConnectionString();
        // mode=rw: a missing file is an error, never a new empty database.
        db.setDatabaseName(QUrl::fromLocalFile(sFile).toString(QUrl::FullyEncoded) +
                           QStringLiteral("?mode=rw"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1")
                                 .arg(DB_COMMAND_TIMEOUT * 1000));
        return;
    }
    // InterBase/Firebird: DBNAME is "host[/port]:file", or a bare file for the local engine.
    const QString sDbName = value("DBNAME");
    if (sDbName.isEmpty())
        throw badConnectionString();
    const qsizetype nColon = sDbName.indexOf(u':');
    const qsizetype nSlash = sDbName.indexOf(u'/');
    if (nColon > 0 && (nSlash < 0 || nColon < nSlash || sDbName.left(nColon).contains(u'/'))) {
        QString sHost = sDbName.left(nColon);
        const qsizetype nPort = sHost.indexOf(u'/');
        if (nPort >= 0) {
            bool bOk = false;
            const int nPortNumber = sHost.mid(nPort + 1).toInt(&bOk);
            if (!bOk)
                throw badConnectionString();
            db.setPort(nPortNumber);
            sHost.truncate(nPort);
        }
        db.setHostName(sHost);
        db.setDatabaseName(sDbName.mid(nColon + 1));
    } else {
        db.setDatabaseName(sDbName);
    }
    db.setUserName(value("UID"));
    db.setPassword(value("PWD"));
}

// Qt's Firebird driver writes a zero or an empty text where a NULL is bound to some parameters,
// so there a NULL parameter becomes the literal NULL in the statement; every other value stays
// bound. Placeholders inside quoted literals and names are not parameters.
QString inlineNulls(const QString& sSql, QVariantList& params)
{
    QString sOut;
    QVariantList kept;
    QChar quote;
    qsizetype nParam = 0;
    for (QChar ch : sSql) {
        if (!quote.isNull()) {
            if (ch == quote)
                quote = QChar();
        } else if (ch == u'\'' || ch == u'"') {
            quote = ch;
        } else if (ch == u'?') {
            if (nParam >= params.size())
                return sSql; // the driver reports the mismatch
            const QVariant& value = params[nParam++];
            if (!value.isValid() || value.isNull()) {
                sOut += QStringLiteral("NULL");
                continue;
            }
            kept << value;
        }
        sOut += ch;
    }
    if (nParam != params.size())
        return sSql;
    params = kept;
    return sOut;
}

bool changesStructure(const QString& sSql)
{
    const QString sStart = sSql.trimmed().left(10).toUpper();
    for (const char* szVerb : {"CREATE", "ALTER", "DROP", "RECREATE"})
        if (sStart.startsWith(QLatin1String(szVerb)))
            return true;
    return false;
}

} // namespace

// One named Qt connection; removed from Qt's registry when the last sharer lets go. It keeps
// the last statements with parameters prepared, since preparing costs a server round trip.
class CDatabaseMng::CConnection
{
public:
    explicit CConnection(const QString& sDriver)
    {
        static QAtomicInteger<quint64> s_nNext;
        m_sName = QStringLiteral("VX_DB_%1").arg(s_nNext.fetchAndAddOrdered(1));
        QSqlDatabase::addDatabase(sDriver, m_sName);
    }
    ~CConnection()
    {
        m_prepared.clear();
        Database().close();
        QSqlDatabase::removeDatabase(m_sName);
    }
    CConnection(const CConnection&) = delete;
    CConnection& operator=(const CConnection&) = delete;

    QSqlDatabase Database() const { return QSqlDatabase::database(m_sName, false); }

    // The prepared query of a statement, preparing it on first use; CVXError on failure.
    QSqlQuery& Prepared(const QString& sSql)
    {
        for (auto it = m_prepared.begin(); it != m_prepared.end(); ++it) {
            if (it->first == sSql) {
                m_prepared.splice(m_prepared.begin(), m_prepared, it);
                return *m_prepared.front().second;
            }
        }
        auto pQuery = std::make_unique<QSqlQuery>(Database());
        pQuery->setForwardOnly(true);
        if (!pQuery->prepare(sSql))
            throw driverError(pQuery->lastError());
        m_prepared.emplace_front(sSql, std::move(pQuery));
        if (m_prepared.size() > kPreparedKept)
            m_prepared.pop_back();
        return *m_prepared.front().second;
    }
    // Statements prepared in one transaction state or before a structure change are not reused.
    void Forget() { m_prepared.clear(); }
    bool m_bInTransaction = false;

private:
    static constexpr size_t kPreparedKept = 16;
    QString m_sName;
    std::list<std::pair<QString, std::unique_ptr<QSqlQuery>>> m_prepared;
};

CDatabaseMng::CDatabaseMng(QString sConnection, DatabaseType nType)
    : m_strConnection(std::move(sConnection)), m_nType(nType)
{
}

CDatabaseMng::CDatabaseMng(const CDatabaseMng& other) = default;
CDatabaseMng& CDatabaseMng::operator=(const CDatabaseMng& other) = default;
CDatabaseMng::CDatabaseMng(CDatabaseMng&& other) noexcept = default;

CDatabaseMng& CDatabaseMng::operator=(CDatabaseMng&& other) noexcept
{
    if (this != &other) {
        Close();
        m_strConnection = std::move(other.m_strConnection);
        m_nType = other.m_nType;
        m_pConnection = std::move(other.m_pConnection);
    }
    return *this;
}

// Only this manager's share is released: a copy going out of scope leaves the others open, and
// the connection closes with its last manager.
CDatabaseMng::~CDatabaseMng() = default;

bool CDatabaseMng::Open()
{
    Close();
    const QString sDriver = driverOf(m_nType);
    if (sDriver.isEmpty())
        throw CVXError(-1, QStringLiteral("Не задан тип СУБД."));
    if (!QSqlDatabase::isDriverAvailable(sDriver))
        throw CVXError(-1, QStringLiteral("Драйвер базы данных %1 не установлен.").arg(sDriver));
    auto pConnection = std::make_shared<CConnection>(sDriver);
    QSqlDatabase db = pConnection->Database();
    configure(db, m_nType, m_strConnection);
    if (!db.open())
        throw driverError(db.lastError());
    m_pConnection = std::move(pConnection);
    if (m_nType == DB_ACCESS)
        ExecuteSQL(QStringLiteral("PRAGMA foreign_keys = ON"));
    return true;
}

bool CDatabaseMng::OpenEx()
{
    return Open();
}

void CDatabaseMng::Close()
{
    if (m_pConnection) {
        m_pConnection->Forget();
        m_pConnection->Database().close();
    }
    m_pConnection.reset();
}

bool CDatabaseMng::IsConnected() const
{
    return m_pConnection && m_pConnection->Database().isOpen();
}

QSqlDatabase CDatabaseMng::GetConnection() const
{
    return m_pConnection ? m_pConnection->Database() : QSqlDatabase();
}

void CDatabaseMng::SetConnectionParam(const QString& sConnection, DatabaseType nType)
{
    m_strConnection = sConnection;
    m_nType = nType;
}

QSqlQuery& CDatabaseMng::Run(const QString& sStatement, const QVariantList& values,
                             std::optional<QSqlQuery>& scratch)
{
    QVariantList params = values;
    const QString sSql =
        m_nType == DB_INTERBASE && !params.isEmpty() ? inlineNulls(sStatement, params) : sStatement;
    if (params.isEmpty()) {
        if (changesStructure(sSql))
            m_pConnection->Forget();
        scratch.emplace(m_pConnection->Database());
        scratch->setForwardOnly(true);
        if (!scratch->exec(sSql))
            throw driverError(scratch->lastError());
        return *scratch;
    }
    // Qt's Firebird driver keeps a prepared query's own snapshot transaction between runs, so
    // outside a transaction of ours a reused query would not see newer rows.
    const bool bReuse = m_nType != DB_INTERBASE || m_pConnection->m_bInTransaction;
    if (!bReuse) {
        scratch.emplace(m_pConnection->Database());
        scratch->setForwardOnly(true);
        if (!scratch->prepare(sSql))
            throw driverError(scratch->lastError());
    }
    QSqlQuery& query = bReuse ? m_pConnection->Prepared(sSql) : *scratch;
    for (qsizetype i = 0; i < params.size(); ++i)
        query.bindValue(int(i), params[i]);
    if (!query.exec()) {
        const QSqlError error = query.lastError();
        query.finish();
        throw driverError(error);
    }
    return query;
}

bool CDatabaseMng::ExecuteSQL(const QString& sSql, const QVariantList& params)
{
    if (!IsConnected())
        return false;
    std::optional<QSqlQuery> scratch;
    Run(sSql, params, scratch).finish();
    return true;
}

std::unique_ptr<CRecordset> CDatabaseMng::OpenRecordset(const QString& sSql,
                                                        const QVariantList& params)
{
    if (!IsConnected())
        return nullptr;
    std::optional<QSqlQuery> scratch;
    QSqlQuery& query = Run(sSql, params, scratch);
    auto pRecordset = std::make_unique<CRecordset>(query, m_nType == DB_INTERBASE);
    const QSqlError error = query.lastError();
    query.finish();
    if (error.isValid())
        throw driverError(error);
    return pRecordset;
}

int CDatabaseMng::GetVersion()
{
    try {
        const auto pRecordset =
            OpenRecordset(QStringLiteral("SELECT VERSION,VARIANT FROM SETTINGS"));
        if (!pRecordset || pRecordset->GetRecordCount() == 0)
            return -1;
        const QVariant version = pRecordset->GetValue(QStringLiteral("VERSION"));
        bool bOk = false;
        const int nVersion = version.isNull() ? -1 : version.toInt(&bOk);
        return bOk ? nVersion : -1;
    } catch (const CVXError&) {
        return -1;
    }
}

void CDatabaseMng::BeginTrans()
{
    if (!IsConnected())
        throw CVXError(-1, QStringLiteral("Нет подключения к базе данных."));
    m_pConnection->Forget();
    QSqlDatabase db = m_pConnection->Database();
    if (!db.transaction())
        throw driverError(db.lastError());
    m_pConnection->m_bInTransaction = true;
}

void CDatabaseMng::CommitTrans()
{
    if (!IsConnected())
        throw CVXError(-1, QStringLiteral("Нет подключения к базе данных."));
    m_pConnection->Forget();
    m_pConnection->m_bInTransaction = false;
    QSqlDatabase db = m_pConnection->Database();
    if (!db.commit())
        throw driverError(db.lastError());
}

void CDatabaseMng::RollbackTrans()
{
    if (!IsConnected())
        throw CVXError(-1, QStringLiteral("Нет подключения к базе данных."));
    m_pConnection->Forget();
    m_pConnection->m_bInTransaction = false;
    QSqlDatabase db = m_pConnection->Database();
    if (!db.rollback())
        throw driverError(db.lastError());
}

QString CDatabaseMng::GetAccessConnectionString(const QString& sFile, const QString& /*sUser*/,
                                                const QString& /*sPassword*/)
{
    // An SQLite file knows no users; the credentials stay out of the string.
    return CConnectionString::Build({{"Provider", kSqliteProvider}, {"Data Source", sFile}});
}

QString CDatabaseMng::GetAccessConnectionStringEx(const QString& sFile, const QString& sUser,
                                                  const QString& sPassword)
{
    return GetAccessConnectionString(sFile, sUser, sPassword);
}

QString CDatabaseMng::GetInterbaseConnectionString(const QString& sServer, const QString& sFile,
                                                   const QString& sUser, const QString& sPassword)
{
    const QString sDbName = sServer.isEmpty() ? sFile : sServer + u':' + sFile;
    return CConnectionString::Build(
        {{"DRIVER", "QIBASE"}, {"DBNAME", sDbName}, {"UID", sUser}, {"PWD", sPassword}});
}

QString CDatabaseMng::GetSQLServerConnectionString(const QString& sServer, const QString& sDatabase,
                                                   const QString& sUser, const QString& sPassword,
                                                   bool bIntegratedSecurity)
{
    CConnectionString::Pairs pairs = {
        {"DRIVER", kSqlServerDriver}, {"SERVER", sServer}, {"DATABASE", sDatabase}};
    if (bIntegratedSecurity)
        pairs.emplace_back("Trusted_Connection", "Yes");
    else
        pairs.insert(pairs.end(), {{"UID", sUser}, {"PWD", sPassword}});
    return CConnectionString::Build(pairs);
}

QString CDatabaseMng::GetOracleConnectionString(const QString& sDataSource, const QString& sUser,
                                                const QString& sPassword, bool bOSAuthentication)
{
    CConnectionString::Pairs pairs = {{"DRIVER", kOracleDriver}, {"DBQ", sDataSource}};
    if (bOSAuthentication)
        pairs.emplace_back("UID", "/"); // the operating system's account
    else
        pairs.insert(pairs.end(), {{"UID", sUser}, {"PWD", sPassword}});
    return CConnectionString::Build(pairs);
}

bool CDatabaseMng::SaveVSAToFile(const QVariant& value, const QString& sPath)
{
    if (value.typeId() != QMetaType::QByteArray)
        return false;
    QFile file(sPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = value.toByteArray();
    return file.write(bytes) == bytes.size() && file.flush();
}

bool CDatabaseMng::SaveFileToVSA(const QString& sPath, QVariant& value)
{
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty() || file.error() != QFileDevice::NoError)
        return false;
    value = QVariant(bytes);
    return true;
}

bool CDatabaseMng::SaveVSAToByteArray(const QVariant& value, QByteArray& bytes)
{
    if (value.typeId() != QMetaType::QByteArray || value.isNull())
        return false;
    bytes = value.toByteArray();
    return true;
}

bool CDatabaseMng::SaveByteArrayToVSA(const QByteArray& bytes, QVariant& value)
{
    if (bytes.isEmpty())
        return false;
    value = QVariant(bytes);
    return true;
}

bool CDatabaseMng::SaveByteArrayToVSA(const char* pBuffer, std::uint32_t nLength, QVariant& value)
{
    if (!pBuffer || nLength == 0)
        return false;
    value = QVariant(QByteArray(pBuffer, qsizetype(nLength)));
    return true;
}

} // namespace VX_DB
