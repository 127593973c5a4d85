#include "main/compdb/loginvalues.h"

#include "main/compdb/dbconnectionsettings.h"

#include <QFileInfo>

void CLoginRules::SelectDBMS(int nIndex)
{
    m_values.nDBMS = nIndex;
    if (!m_pSettings)
        return;
    m_pSettings->SetDBMSType(nIndex);
    m_pSettings->SaveDBMSType();
    m_pSettings->Load();
    m_values.sUser = m_pSettings->m_strUser;
    m_values.sPassword = m_pSettings->m_strPassword;
    m_values.sServer = m_pSettings->m_strServer;
    m_values.sDatabase = m_pSettings->m_strDatabase;
}

QString CServerRules::ServerLabel(int nDBMS)
{
    return nDBMS == 3 ? QStringLiteral("Имя ODBC драйвера для Oracle:")
                      : QStringLiteral("Имя сервера базы данных:");
}

QString CServerRules::DatabaseLabel(int nDBMS)
{
    switch (nDBMS) {
    case 0:
        return QStringLiteral("Имя присоединенной к MS SQLServer базы данных:");
    case 3:
        return QStringLiteral("Расположение базы данных (GDN/SID/TNS Service Name):");
    default:
        return QStringLiteral("Файл базы данных:");
    }
}

bool CServerRules::IsOkEnabledOnShow(const SServerValues& values)
{
    if (values.nDBMS == 3)
        return !values.sDatabase.isEmpty() && !values.sServer.isEmpty();
    return !values.sDatabase.isEmpty();
}

QString CServerRules::InitialFilter(int nDBMS)
{
    return nDBMS == 2 ? QStringLiteral("MS Access (*.mdb)") : QStringLiteral("InterBase (*.gdb)");
}

void CServerRules::Accept(SServerValues& values)
{
    // A Firebird server's path belongs to the server's machine: only local files are resolved.
    const bool bLocalFile = values.nDBMS == 2 || (values.nDBMS == 1 && values.sServer.isEmpty());
    if (bLocalFile && !values.sDatabase.isEmpty() && QFileInfo(values.sDatabase).isRelative())
        values.sDatabase = QFileInfo(values.sDatabase).absoluteFilePath();
}
