#pragma once

// Real Firebird databases for tests: new database files made with the isql tool, through the
// local engine or a server, and a private Firebird server on loopback with its own
// configuration, security database and a free port.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace FirebirdTest {

// Lock files of the local engine go to a private folder, so that runs by different users or
// at the same time never meet.
void UsePrivateLockFolder();

// Makes an empty database with the single-byte Cyrillic default character set. sTarget is a
// file path (local engine) or "host/port:path" (server). False with the tool's words otherwise.
bool CreateDatabase(
    const QString& sTarget, const QString& sUser, const QString& sPassword, QString& sError,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

class CServer
{
public:
    CServer() = default;
    ~CServer();
    CServer(const CServer&) = delete;
    CServer& operator=(const CServer&) = delete;

    bool Start(QString& sError);
    // "127.0.0.1/<port>", the server part of a connection string.
    QString Address() const;
    QString User() const { return QStringLiteral("SYSDBA"); }
    const QString& Password() const { return m_sPassword; }
    QString FilePath(const QString& sName) const { return m_root.filePath(sName); }

private:
    QTemporaryDir m_root;
    QProcess m_process;
    quint16 m_nPort = 0;
    QString m_sPassword;
};

} // namespace FirebirdTest
