#pragma once

// The remembered connection settings of the component database, per user: which database system
// was used last and, for each of the four systems, the parameters of its last connection. Kept
// under "Software\Norvel\Voltrix\23.0\База данных"; the password only in the form protected for
// the current user.

#include <QByteArray>
#include <QString>

class CDBConnectionSettings
{
public:
    CDBConnectionSettings();

    // Each returns nonzero on success.
    int LoadDBMSType();
    int LoadParams();
    int Load();
    int GetDBMSIndex() const;
    static int DBMSIndexOf(const QString& sName);
    int SetDBMSType(int nIndex);
    int SaveDBMSType();
    int SaveParams();
    int Save();

    int LoadSQLServer() { return LoadSystem(0); }
    int LoadInterBase() { return LoadSystem(1); }
    int LoadAccess() { return LoadSystem(2); }
    int LoadOracle() { return LoadSystem(3); }
    int SaveSQLServer() { return SaveSystem(0); }
    int SaveInterBase() { return SaveSystem(1); }
    int SaveAccess() { return SaveSystem(2); }
    int SaveOracle() { return SaveSystem(3); }

    QString m_strRegKey;
    QString m_strUser;
    QString m_strPassword; // plain only in memory, for the connection string
    QString m_strServer;   // server; ODBC driver name for Oracle; empty for the file database
    QString m_strDatabase; // database name, database file or database location
    QString m_strDBMS;

    // Whether a value could not be written by the last save, though its key was open (such a
    // save still answers 1).
    bool HasWriteFailed() const { return m_bWriteFailed; }

private:
    int LoadSystem(int nIndex);
    int SaveSystem(int nIndex);
    bool WriteDBMSType();
    int WriteSystem(int nIndex, const QByteArray& protectedPassword);

    bool m_bWriteFailed = false;
};

// The user's message for a numbered database-access error of the main library.
QString GetDBErrorText(int nCode);
