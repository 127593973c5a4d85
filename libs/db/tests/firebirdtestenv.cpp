#include "libs/db/tests/firebirdtestenv.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUuid>

namespace FirebirdTest {

namespace {

QString isqlPath()
{
    for (const char* szName : {"isql-fb", "isql"}) {
        const QString sPath = QStandardPaths::findExecutable(QString::fromLatin1(szName));
        if (!sPath.isEmpty())
            return sPath;
    }
    return {};
}

QString engineRoot()
{
    for (const char* szDir : {"/usr/lib/x86_64-linux-gnu/firebird/3.0",
                              "/usr/lib/aarch64-linux-gnu/firebird/3.0", "/usr/lib/firebird/3.0"})
        if (QFile::exists(QString::fromLatin1(szDir) + QStringLiteral("/plugins")))
            return QString::fromLatin1(szDir);
    return {};
}

QString sqlText(const QString& sValue)
{
    QString s = sValue;
    return u'\'' + s.replace(u'\'', QStringLiteral("''")) + u'\'';
}

bool runIsql(const QString& sScript, const QProcessEnvironment& environment, QString& sError)
{
    const QString sIsql = isqlPath();
    if (sIsql.isEmpty()) {
        sError = QStringLiteral("isql-fb not found: install firebird3.0-utils");
        return false;
    }
    QProcess isql;
    isql.setProcessEnvironment(environment);
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(sIsql, {QStringLiteral("-q"), QStringLiteral("-b")});
    if (!isql.waitForStarted(10000)) {
        sError = isql.errorString();
        return false;
    }
    isql.write(sScript.toUtf8());
    isql.closeWriteChannel();
    if (!isql.waitForFinished(60000)) {
        isql.kill();
        isql.waitForFinished();
        sError = QStringLiteral("isql-fb did not finish");
        return false;
    }
    const QString sOutput = QString::fromUtf8(isql.readAll());
    if (isql.exitStatus() != QProcess::NormalExit || isql.exitCode() != 0 ||
        sOutput.contains(QStringLiteral("Statement failed")) ||
        sOutput.contains(QStringLiteral("SQLSTATE"))) {
        sError = sOutput.trimmed();
        return false;
    }
    return true;
}

} // namespace

void UsePrivateLockFolder()
{
    static QTemporaryDir s_locks;
    qputenv("FIREBIRD_LOCK", QFile::encodeName(s_locks.path()));
}

bool CreateDatabase(const QString& sTarget, const QString& sUser, const QString& sPassword,
                    QString& sError, const QProcessEnvironment& environment)
{
    const QString sScript =
        QStringLiteral("CREATE DATABASE %1 USER %2 PASSWORD %3 PAGE_SIZE 8192 DEFAULT CHARACTER "
                       "SET WIN1251;\nCOMMIT;\n")
            .arg(sqlText(sTarget), sqlText(sUser), sqlText(sPassword));
    return runIsql(sScript, environment, sError);
}

CServer::~CServer()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString CServer::Address() const
{
    return QStringLiteral("127.0.0.1/%1").arg(m_nPort);
}

bool CServer::Start(QString& sError)
{
    const QString sEngine = engineRoot();
    const QString sServer =
        QStandardPaths::findExecutable(QStringLiteral("firebird"), {QStringLiteral("/usr/sbin")});
    if (sEngine.isEmpty() || sServer.isEmpty()) {
        sError = QStringLiteral("Firebird server not found: install firebird3.0-server");
        return false;
    }
    if (!m_root.isValid()) {
        sError = QStringLiteral("no temporary folder");
        return false;
    }
    // The server's root: our configuration beside links to the installed engine.
    for (const char* szEntry : {"plugins", "lib", "UDF", "firebird.msg", "plugins.conf"})
        QFile::link(sEngine + u'/' + QString::fromLatin1(szEntry),
                    m_root.filePath(QString::fromLatin1(szEntry)));
    // The server finds its character sets only in a real folder under its root.
    QDir(m_root.path()).mkdir(QStringLiteral("intl"));
    const QDir intl(sEngine + QStringLiteral("/intl"));
    for (const QString& sFile : intl.entryList(QDir::Files))
        QFile::copy(intl.filePath(sFile), m_root.filePath(QStringLiteral("intl/") + sFile));
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0)) {
            sError = probe.errorString();
            return false;
        }
        m_nPort = probe.serverPort();
    }
    const QString sSecurity = m_root.filePath(QStringLiteral("security3.fdb"));
    QFile conf(m_root.filePath(QStringLiteral("firebird.conf")));
    QFile databases(m_root.filePath(QStringLiteral("databases.conf")));
    if (!conf.open(QIODevice::WriteOnly) || !databases.open(QIODevice::WriteOnly)) {
        sError = conf.errorString();
        return false;
    }
    conf.write(QStringLiteral("RemoteBindAddress = 127.0.0.1\nRemoteServicePort = %1\n"
                              "SecurityDatabase = %2\nServerMode = Super\nAuthServer = Srp\n"
                              "UserManager = Srp\nIpcName = VoltrixTest%1\n")
                   .arg(m_nPort)
                   .arg(sSecurity)
                   .toUtf8());
    databases.write(QStringLiteral("security.db = %1\n{\n    RemoteAccess = false\n}\n")
                        .arg(sSecurity)
                        .toUtf8());
    conf.close();
    databases.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FIREBIRD"), m_root.path());
    environment.insert(QStringLiteral("FIREBIRD_LOCK"), m_root.filePath(QStringLiteral("lock")));
    m_sPassword = QUuid::createUuid().toString(QUuid::Id128).left(20);
    const QString sScript = QStringLiteral("CREATE DATABASE %1 USER 'SYSDBA';\nCREATE USER SYSDBA "
                                           "PASSWORD %2;\nCOMMIT;\n")
                                .arg(sqlText(sSecurity), sqlText(m_sPassword));
    if (!runIsql(sScript, environment, sError))
        return false;

    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(sServer, {});
    if (!m_process.waitForStarted(10000)) {
        sError = m_process.errorString();
        return false;
    }
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (m_process.state() == QProcess::NotRunning) {
            sError = QStringLiteral("firebird stopped: ") + QString::fromUtf8(m_process.readAll());
            return false;
        }
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_nPort);
        if (socket.waitForConnected(200))
            return true;
        QThread::msleep(100);
    }
    sError = QStringLiteral("firebird did not listen on port %1").arg(m_nPort);
    return false;
}

} // namespace FirebirdTest
