#include "libs/db/copyingdatabasemng.h"

#include "libs/db/databasemng.h"
#include "libs/db/schemascript.h"
#include "libs/db/transaction.h"
#include "platform/core/vxerror.h"

#include <QByteArrayView>

namespace VX_DB {

namespace {

const QString kKeysError = QStringLiteral("Ошибка создания внешних ключей!");
const QString kIndexError = QStringLiteral("Ошибка создания индексов!");

QString keyError(const char* szTable)
{
    for (const char* szNamed : {"REPORT_FORMS", "MODEL_REFERENCE", "COMPRISES"})
        if (QByteArrayView(szTable) == QByteArrayView(szNamed))
            return kKeysError + QStringLiteral(" Таблица %1.").arg(QString::fromLatin1(szTable));
    return kKeysError;
}

} // namespace

CCopyingDatabaseMng::CCopyingDatabaseMng(CDatabaseMng* pSource, CDatabaseMng* pTarget,
                                         ProgressFn pfnProgress)
    : m_pSource(pSource), m_pTarget(pTarget), m_pfnProgress(pfnProgress)
{
}

void CCopyingDatabaseMng::Report(const QString& sMessage, const QString& sDescription) const
{
    if (m_pfnProgress)
        m_pfnProgress(-1, sMessage + u'\n' + sDescription);
}

int CCopyingDatabaseMng::RunStatement(const QString& sSql, const QString& sMessage, bool bReport)
{
    if (!m_pTarget)
        return 0;
    try {
        if (!m_pTarget->ExecuteSQL(sSql)) {
            // Not connected: nothing was created, which is a failure like any other.
            if (bReport)
                Report(sMessage, QStringLiteral("Нет подключения к базе данных."));
            return 0;
        }
    } catch (const CVXError& error) {
        if (bReport)
            Report(sMessage, error.Message());
        return 0;
    }
    return 1;
}

int CCopyingDatabaseMng::CreateTable(const QString& sSql, const QString& sName)
{
    return RunStatement(sSql, QStringLiteral("Ошибка создания таблицы ") + sName, true);
}

int CCopyingDatabaseMng::ExecuteSQL(const QString& sSql, const QString& sError)
{
    return RunStatement(sSql, sError, !sError.isEmpty());
}

int CCopyingDatabaseMng::RunLines(const QStringList& lines, const QString& sError)
{
    for (const QString& sLine : lines)
        if (!sLine.trimmed().isEmpty() && !ExecuteSQL(sLine, sError))
            return 0;
    return 1;
}

int CCopyingDatabaseMng::CreateMSSQLTables()
{
    const QString sTables = QStringLiteral("Таблицы");
    if (!CreateTable(CSchemaScript::SqlServerTablesBatch(false), sTables) ||
        !CreateTable(CSchemaScript::SqlServerProcedure(),
                     QStringLiteral("Процедура LoadHaractList")))
        return 0;
    const QStringList triggers = CSchemaScript::SqlServerTriggers();
    const QString names[] = {QStringLiteral("Триггер Clamps_Del"),
                             QStringLiteral("Триггер MetalsColumns_Del"),
                             QStringLiteral("Триггер TechColumns_Del")};
    for (int i = 0; i < triggers.size(); ++i)
        if (!CreateTable(triggers[i], names[i]))
            return 0;
    return CreateTable(CSchemaScript::SqlServerTablesBatch(true), sTables);
}

int CCopyingDatabaseMng::CreateIBTables()
{
    for (const auto& statement : CSchemaScript::TableStatements(DB_INTERBASE, false))
        if (!CreateTable(statement.sText, statement.sName))
            return 0;
    const QString sProcedureError =
        QStringLiteral("Ошибка создания хранимой процедуры 'LOADHARACTLIST'!");
    for (const QString& sText : CSchemaScript::InterBaseProcedure())
        if (!ExecuteSQL(sText, sProcedureError))
            return 0;
    // The clamp trigger is a convenience: creation goes on without it.
    ExecuteSQL(CSchemaScript::InterBaseTrigger(), QString());
    for (const auto& statement : CSchemaScript::TableStatements(DB_INTERBASE, true))
        if (!CreateTable(statement.sText, statement.sName))
            return 0;
    return 1;
}

int CCopyingDatabaseMng::CreateMSAccessTables()
{
    for (bool bPlc : {false, true})
        for (const auto& statement : CSchemaScript::TableStatements(DB_ACCESS, bPlc))
            if (!CreateTable(statement.sText, statement.sName))
                return 0;
    return 1;
}

int CCopyingDatabaseMng::CreateOracleTables()
{
    QStringList lines;
    for (bool bPlc : {false, true})
        for (const auto& statement : CSchemaScript::TableStatements(DB_ORACLE, bPlc))
            lines << statement.sText;
    lines << CSchemaScript::OracleView();
    return RunLines(lines, QStringLiteral(" - ошибка создания таблиц."));
}

int CCopyingDatabaseMng::CreateMSSQL_FOREIGNKEY()
{
    return ExecuteSQL(CSchemaScript::SqlServerKeysBatch(false), kKeysError) &&
           ExecuteSQL(CSchemaScript::SqlServerKeysBatch(true), kKeysError);
}

int CCopyingDatabaseMng::CreateIB_FOREIGNKEY()
{
    for (bool bPlc : {false, true}) {
        const auto statements = CSchemaScript::ForeignKeyStatements(DB_INTERBASE, bPlc);
        const auto keys = CSchema::ForeignKeys();
        size_t nKey = 0;
        for (const auto& statement : statements) {
            while (keys[nKey].bPlc != bPlc)
                ++nKey;
            if (!ExecuteSQL(statement.sText, keyError(keys[nKey++].szTable)))
                return 0;
        }
    }
    return 1;
}

int CCopyingDatabaseMng::CreateMSAccess_FOREIGNKEY()
{
    // Keys of one table are added together, in the order of the key table.
    const auto keys = CSchema::ForeignKeys();
    for (size_t i = 0; i < keys.size(); ++i) {
        const char* szTable = keys[i].szTable;
        while (i + 1 < keys.size() &&
               QByteArrayView(keys[i + 1].szTable) == QByteArrayView(szTable))
            ++i;
        if (!AddFileKeys(CSchemaScript::TableName(szTable, DB_ACCESS), keyError(szTable)))
            return 0;
    }
    return 1;
}

int CCopyingDatabaseMng::AddFileKeys(const QString& sTable, const QString& sError)
{
    if (!m_pTarget)
        return 0;
    const CSchema::STable* pTable = CSchema::FindTable(sTable.toLatin1().constData());
    if (!pTable)
        return 0;
    const QString sKeyed = sTable + QStringLiteral("__KEYED");
    try {
        if (!m_pTarget->ExecuteSQL(QStringLiteral("PRAGMA foreign_keys = OFF"))) {
            Report(sError, QStringLiteral("Нет подключения к базе данных."));
            return 0;
        }
        {
            CTransaction transaction(*m_pTarget);
            m_pTarget->ExecuteSQL(CSchemaScript::CreateTable(*pTable, DB_ACCESS, true, sKeyed));
            m_pTarget->ExecuteSQL(
                QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(sKeyed, sTable));
            m_pTarget->ExecuteSQL(QStringLiteral("DROP TABLE %1").arg(sTable));
            m_pTarget->ExecuteSQL(
                QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(sKeyed, sTable));
            const auto pViolations = m_pTarget->OpenRecordset(
                QStringLiteral("PRAGMA foreign_key_check(%1)").arg(sTable));
            if (pViolations && pViolations->GetRecordCount() > 0)
                throw CVXError(-1, QStringLiteral("Строки таблицы %1 ссылаются на "
                                                  "отсутствующие записи таблицы %2.")
                                       .arg(sTable, pViolations->GetValue(2).toString()));
            transaction.Commit();
        }
        m_pTarget->ExecuteSQL(QStringLiteral("PRAGMA foreign_keys = ON"));
    } catch (const CVXError& error) {
        try {
            m_pTarget->ExecuteSQL(QStringLiteral("PRAGMA foreign_keys = ON"));
        } catch (const CVXError&) {
            // The report below says what went wrong first.
        }
        Report(sError, error.Message());
        return 0;
    }
    return 1;
}

int CCopyingDatabaseMng::CreateOracle_FOREIGNKEY()
{
    QStringList lines;
    for (bool bPlc : {false, true})
        for (const auto& statement : CSchemaScript::ForeignKeyStatements(DB_ORACLE, bPlc))
            lines << statement.sText;
    return RunLines(lines, QStringLiteral(" - ошибка создания внешних ключей."));
}

int CCopyingDatabaseMng::CreateMSSQL_Index()
{
    return ExecuteSQL(CSchemaScript::SqlServerIndexBatch(), kIndexError);
}

int CCopyingDatabaseMng::CreateIB_Index()
{
    for (const auto& statement : CSchemaScript::IndexStatements(DB_INTERBASE))
        if (!ExecuteSQL(statement.sText, kIndexError))
            return 0;
    return 1;
}

int CCopyingDatabaseMng::CreateMSAccess_Index()
{
    const QString errors[] = {
        QStringLiteral("Ошибка создания индекса 'PARENT_ID' в таблице CABLECONTENT!"),
        QStringLiteral("Ошибка создания индекса 'CLAMP_ID' в таблице CLAMPS_REFERENCES!"),
        QStringLiteral("Ошибка создания индекса 'TO_ID' в таблице LINKS!"),
        QStringLiteral("Ошибка создания индекса 'NUMBER_' в таблице RECORDS!"),
        QStringLiteral("Ошибка создания индекса 'SGLB_ID' в таблице UGO!")};
    const auto statements = CSchemaScript::IndexStatements(DB_ACCESS);
    for (size_t i = 0; i < statements.size(); ++i)
        if (!ExecuteSQL(statements[i].sText, errors[i]))
            return 0;
    return 1;
}

int CCopyingDatabaseMng::CreateOracle_Index()
{
    QStringList lines;
    for (const auto& statement : CSchemaScript::IndexStatements(DB_ORACLE))
        lines << statement.sText;
    return RunLines(lines, QStringLiteral(" - ошибка создания индексов."));
}

} // namespace VX_DB
