#pragma once

// The rows of one statement, fetched whole as a client-side cursor: the count is exact and the
// cursor moves both ways. Rows are read here and written through bound statements.

#include "VX_DB_export.h"

#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <vector>

class QSqlQuery;

namespace VX_DB {

class VX_DB_EXPORT CRecordset
{
public:
    // bTrimFixedText: the driver pads fixed-width text to its byte capacity (Firebird over a
    // UTF-8 connection); the padding blanks are cut off, as fixed-width text compares anyway.
    explicit CRecordset(QSqlQuery& query, bool bTrimFixedText = false);

    qsizetype GetRecordCount() const { return qsizetype(m_rows.size()); }
    bool IsEOF() const { return m_nRow >= GetRecordCount(); }
    bool IsBOF() const { return m_nRow < 0 || m_rows.empty(); }
    void MoveFirst() { m_nRow = 0; }
    void MoveLast() { m_nRow = GetRecordCount() - 1; }
    void MoveNext();
    void MovePrevious();

    int GetFieldCount() const { return m_header.count(); }
    QString GetFieldName(int nField) const { return m_header.fieldName(nField); }
    // Field names resolve without regard to case. A NULL field gives a null QVariant.
    // Throws CVXError when there is no current row or no such field.
    QVariant GetValue(int nField) const;
    QVariant GetValue(const QString& sField) const;

private:
    QSqlRecord m_header;
    std::vector<std::vector<QVariant>> m_rows;
    qsizetype m_nRow = 0;
};

} // namespace VX_DB
