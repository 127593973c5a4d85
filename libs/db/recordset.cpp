#include "libs/db/recordset.h"

#include "platform/core/vxerror.h"

#include <QSqlField>
#include <QSqlQuery>

namespace VX_DB {

namespace {
// Firebird's type code of fixed-width text; the low bit marks a nullable column.
constexpr int kFirebirdFixedText = 452;
} // namespace

CRecordset::CRecordset(QSqlQuery& query, bool bTrimFixedText) : m_header(query.record())
{
    const int nFields = m_header.count();
    std::vector<bool> trim(size_t(nFields), false);
    for (int i = 0; i < nFields && bTrimFixedText; ++i)
        trim[size_t(i)] = (m_header.field(i).typeID() & ~1) == kFirebirdFixedText;
    while (query.next()) {
        std::vector<QVariant> row;
        row.reserve(size_t(nFields));
        for (int i = 0; i < nFields; ++i) {
            QVariant value = query.value(i);
            if (trim[size_t(i)] && !value.isNull()) {
                QString sText = value.toString();
                qsizetype nEnd = sText.size();
                while (nEnd > 0 && sText[nEnd - 1] == u' ')
                    --nEnd;
                sText.truncate(nEnd);
                value = sText;
            }
            row.push_back(value);
        }
        m_rows.push_back(std::move(row));
    }
}

void CRecordset::MoveNext()
{
    if (m_nRow < GetRecordCount())
        ++m_nRow;
}

void CRecordset::MovePrevious()
{
    if (m_nRow >= 0)
        --m_nRow;
}

QVariant CRecordset::GetValue(int nField) const
{
    if (IsEOF() || m_nRow < 0)
        throw CVXError(-1, QStringLiteral("Нет текущей записи."));
    if (nField < 0 || nField >= GetFieldCount())
        throw CVXError(-1, QStringLiteral("Нет поля с номером %1.").arg(nField));
    return m_rows[size_t(m_nRow)][size_t(nField)];
}

QVariant CRecordset::GetValue(const QString& sField) const
{
    for (int i = 0; i < GetFieldCount(); ++i)
        if (m_header.fieldName(i).compare(sField, Qt::CaseInsensitive) == 0)
            return GetValue(i);
    throw CVXError(-1, QStringLiteral("Нет поля %1.").arg(sField));
}

} // namespace VX_DB
