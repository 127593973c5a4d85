#pragma once

// What the login dialog and the server dialog exchange with their callers, and their rules,
// kept apart from the widgets so that they can be tested without showing anything.

#include <QString>

#include <functional>

class CDBConnectionSettings;

// The database systems in the order of the login dialog's list (index = DBMS index).
inline constexpr const char* kDBMSItems[] = {"MS SQL Server", "InterBase Server", "MS Access",
                                             "Oracle"};

struct SLoginValues
{
    QString sCaption;
    QString sUserLabel;
    QString sPasswordLabel;
    bool bUserLocked = false;
    int nDBMS = -1;
    QString sUser;
    QString sPassword;
    QString sServer;
    QString sDatabase;
    bool bRemember = false;
};

// The login rules: what a change of the system, "База данных" and OK do to the values.
class CLoginRules
{
public:
    // pSettings: optional, not owned; when set a change of the system is stored at once and
    // the stored parameters of the new system replace the fields.
    CLoginRules(SLoginValues& values, CDBConnectionSettings* pSettings)
        : m_values(values), m_pSettings(pSettings)
    {
    }

    void SelectDBMS(int nIndex);
    static QString NormalizeUser(const QString& sUser) { return sUser.toUpper(); }
    // OK closes the dialog only with a system chosen.
    bool CanAccept() const { return m_values.nDBMS >= 0; }
    bool CanChooseDatabase() const { return m_values.nDBMS >= 0; }

private:
    SLoginValues& m_values;
    CDBConnectionSettings* m_pSettings;
};

struct SServerValues
{
    int nDBMS = 0;
    QString sServer;
    QString sDatabase;
};

// The server dialog's labels and enabling rules by database system.
class CServerRules
{
public:
    static QString ServerLabel(int nDBMS);
    static QString DatabaseLabel(int nDBMS);
    static bool IsBrowseEnabled(int nDBMS) { return nDBMS == 1 || nDBMS == 2; }
    static bool IsServerEnabled(int nDBMS) { return nDBMS != 2; }
    // When the dialog is shown; later edits enable OK by the database alone.
    static bool IsOkEnabledOnShow(const SServerValues& values);
    static bool IsOkEnabled(const SServerValues& values) { return !values.sDatabase.isEmpty(); }
    // The file-open filter and the filter chosen first for the browse button.
    static QString BrowseFilter() { return QStringLiteral("InterBase (*.gdb);;MS Access (*.mdb)"); }
    static QString InitialFilter(int nDBMS);
    // A database file given relative to the current folder is kept as a full path, so that the
    // remembered choice does not depend on where the program was started.
    static void Accept(SServerValues& values);
};

// Shows the login dialog over the values; true on OK.
using FnLoginDialog = std::function<bool(SLoginValues& values, CDBConnectionSettings* pSettings)>;
