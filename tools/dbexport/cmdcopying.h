#pragma once

// One command-line run of the copier: an SQLite source file copied into a new database named by
// the arguments, without a window; the result is the exit code.

#include "libs/db/databasemng.h"
#include "main/compdb/dbconnectionsettings.h"

#include <QString>
#include <QStringList>

// The connection string of a database system (0 SQL Server, 1 InterBase, 2 the file database,
// 3 Oracle); an empty user selects the system's own authentication.
QString BuildConnectionString(int nDBMS, const QString& sServer, const QString& sDatabase,
                              const QString& sUser, const QString& sPassword);

class CCmd_Copying
{
public:
    enum EExitCode
    {
        EXIT_DONE = 0,
        EXIT_BAD_COMMAND_LINE = 1,
        EXIT_NOT_CONNECTED = 3,
        EXIT_COPY_FAILED = 4,
    };

    // The arguments after the program's name, as the system splits them.
    explicit CCmd_Copying(QStringList arguments);
    virtual ~CCmd_Copying() = default;

    int Run();

protected:
    bool ParseCommandLine();
    bool Connect();

    QStringList m_arguments;
    QString m_strSourcePath;
    CDBConnectionSettings m_target; // a holder of the target's parameters only
    int m_nTargetDBMS = -1;
    VX_DB::CDatabaseMng m_dbSource;
    VX_DB::CDatabaseMng m_dbTarget;
};
