#pragma once

// The report forms that users stored in REPORT_FORMS: listed by identifier, checked for
// existence and written out as the report generator's XML file. Works on a borrowed connection.

#include "libs/db/databasemng.h"

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <map>
#include <utility>
#include <vector>

class CUserReportForms
{
public:
    explicit CUserReportForms(VX_DB::CDatabaseMng* pDB) : m_pDB(pDB) {}

    void Load();
    bool GetList(std::vector<std::pair<QString, QUuid>>& list);
    bool Exists(const QUuid& guid);
    // False for an empty identifier or path, a database error, a missing form or an empty
    // value; a file is left only when the form's bytes were written whole.
    bool ExportXml(const QUuid& guid, const QString& strPath, QByteArray& buffer);

private:
    struct SGuidLess
    {
        bool operator()(const QUuid& a, const QUuid& b) const
        {
            return a.toRfc4122() < b.toRfc4122();
        }
    };

    std::map<QUuid, QString, SGuidLess> m_Forms;
    VX_DB::CDatabaseMng* m_pDB;
};
