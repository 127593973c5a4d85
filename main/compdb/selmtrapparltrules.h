#pragma once

// The rules of the short component list, without widgets: the records of component table 1,
// by default only those whose apparatus carry every given symbol, in byte order of their texts;
// and the deletion of a record with its dependent rows.

#include <QString>
#include <QUuid>

#include <vector>

namespace VX_DB {
class CDatabaseMng;
}

struct SShortListRow
{
    QUuid id;
    QString sGroup;
    QString sName;
    QString sGost;
};

class CSelMTRApparLtRules
{
public:
    CSelMTRApparLtRules(VX_DB::CDatabaseMng* pDb, const std::vector<QUuid>* pSymbolFilter);

    // The list statement for the state of "Показать все".
    QString ListStatement(bool bShowAll) const;
    // The rows in list order; a failure is shown and leaves the rows read so far, unsorted.
    std::vector<SShortListRow> ReadRows(bool bShowAll) const;
    // By group, then name, then normative document, each as Windows-1251 bytes.
    static bool RowLess(const SShortListRow& a, const SShortListRow& b);
    QString GetRecordName(const QUuid& id) const;
    // Deletes the record; its dependent rows go by the cascading keys. False after a failure,
    // which has been shown.
    bool DeleteRecord(const QUuid& id) const;

private:
    VX_DB::CDatabaseMng* m_pDb;
    const std::vector<QUuid>* m_pSymbolFilter;
};
