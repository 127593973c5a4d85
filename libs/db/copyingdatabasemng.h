#pragma once

// Copies a component database into an empty one of any database system. This part holds the
// creation of the structure in the target's dialect (tables, keys, indexes and the server
// objects) and the two statement runners that report a failure to the progress callback.

#include "VX_DB_export.h"

#include <QString>
#include <QStringList>

namespace VX_DB {

class CDatabaseMng;

class VX_DB_EXPORT CCopyingDatabaseMng
{
public:
    // A step number of 1 or more with an empty text, or -1 with a failure message.
    using ProgressFn = void (*)(int nStep, const QString& sMessage);

    // The managers are borrowed and stay open; the callback may be null.
    CCopyingDatabaseMng(CDatabaseMng* pSource, CDatabaseMng* pTarget, ProgressFn pfnProgress);
    CCopyingDatabaseMng(const CCopyingDatabaseMng&) = default;
    CCopyingDatabaseMng& operator=(const CCopyingDatabaseMng&) = default;
    virtual ~CCopyingDatabaseMng() = default;

protected:
    // Each returns nonzero on success, 0 at the first failing statement; what was created before
    // stays in the target.
    int CreateMSSQLTables();
    int CreateIBTables();
    int CreateMSAccessTables();
    int CreateOracleTables();
    int CreateMSSQL_FOREIGNKEY();
    int CreateIB_FOREIGNKEY();
    int CreateMSAccess_FOREIGNKEY();
    int CreateOracle_FOREIGNKEY();
    int CreateMSSQL_Index();
    int CreateIB_Index();
    int CreateMSAccess_Index();
    int CreateOracle_Index();

    // Run one statement on the target; a failure goes to the callback as
    // "Ошибка создания таблицы <name>\n<description>" or "<error text>\n<description>".
    int CreateTable(const QString& sSql, const QString& sName);
    int ExecuteSQL(const QString& sSql, const QString& sError);

    CDatabaseMng* m_pSource;
    CDatabaseMng* m_pTarget;
    ProgressFn m_pfnProgress;
    int m_nStep = 0;

private:
    int Run(const QString& sSql, const QString& sMessage, bool bReport);
    void Report(const QString& sMessage, const QString& sDescription) const;
    // Runs lines one by one, skipping empty ones, until the first failure.
    int RunLines(const QStringList& lines, const QString& sError);
    // SQLite adds no key to an existing table: the table is rebuilt with its keys and its rows
    // are checked against them.
    int AddFileKeys(const QString& sTable, const QString& sError);
};

} // namespace VX_DB
