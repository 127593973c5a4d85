// The catalogue and records statements of the component selection dialog and the value lists of
// its filter fields. Typed filter texts are bound parameters; everything written into the text
// is a number, a record identifier or one of the fixed comparisons.

#include "main/compdb/selmtrapparrules.h"

#include "libs/db/databasemng.h"
#include "libs/db/guidutil.h"
#include "platform/core/vxerror.h"

namespace {

// The columns the five filters compare, the supplier's through the joined Supplier row S.
constexpr const char* kFilterColumns[kFilterFieldCount] = {"R.GROUP_", "R.NAME", "R.GOST", "S.NAME",
                                                           "R.OKP"};
constexpr const char* kValueColumns[kFilterFieldCount] = {"GROUP_", "NAME", "GOST", "NAME", "OKP"};

// A comparison the statement may hold; anything else compares for equality.
QString Comparison(const QString& sCompare)
{
    return CSelMTRApparRules::ContactComparisons().contains(sCompare) ? sCompare
                                                                      : QStringLiteral("=");
}

QString LikePattern(const QString& sText)
{
    return QLatin1Char('%') + sText + QLatin1Char('%');
}

} // namespace

bool CSelMTRApparRules::HasSymbols() const
{
    return m_pSymbolFilter && !m_pSymbolFilter->empty();
}

bool CSelMTRApparRules::HasTextFilter() const
{
    for (const QString& sFilter : m_values.filters)
        if (!sFilter.isEmpty())
            return true;
    return false;
}

SStatement CSelMTRApparRules::TextFilterClause() const
{
    SStatement clause;
    for (int i = 0; i < kFilterFieldCount; ++i) {
        if (m_values.filters[i].isEmpty())
            continue;
        clause.sSql += QStringLiteral(" AND %1 LIKE ?").arg(QLatin1String(kFilterColumns[i]));
        clause.params << LikePattern(m_values.filters[i]);
    }
    return clause;
}

// The apparatus whose images reference the filter's symbols at least as often as the filter
// lists them: a symbol listed twice needs two images.
QString CSelMTRApparRules::ImageCondition() const
{
    QStringList ids;
    for (const QUuid& id : *m_pSymbolFilter) {
        const QString sId = QLatin1Char('\'') + VX_DB::CGuidUtil::GuidToStr(id) + QLatin1Char('\'');
        if (!ids.contains(sId))
            ids << sId;
    }
    return QStringLiteral("SELECT I.APPARATUS_ID FROM Images I WHERE I.UGO_REFERENCE IN (%1) "
                          "GROUP BY I.APPARATUS_ID HAVING COUNT(*) >= %2")
        .arg(ids.join(QLatin1Char(',')))
        .arg(m_pSymbolFilter->size());
}

QString CSelMTRApparRules::WireCondition(bool bPerCable) const
{
    QString sHaving = QStringLiteral("COUNT(*) %1 %2")
                          .arg(Comparison(m_values.wireCompare))
                          .arg(m_values.wireCount);
    if (!m_values.wireCompare2.isEmpty() && m_values.wireCount2 >= 1)
        sHaving += QStringLiteral(" OR COUNT(*) %1 %2")
                       .arg(Comparison(m_values.wireCompare2))
                       .arg(m_values.wireCount2);
    return QStringLiteral(" AND R.ID IN (SELECT CB.RECORD_ID FROM Cables CB, CableContent CC, "
                          "Wires W WHERE CC.CABLE_ID = CB.ID AND W.CONTENT_ID = CC.ID "
                          "GROUP BY CB.RECORD_ID%1 HAVING %2)")
        .arg(bPerCable ? QStringLiteral(", CB.ID") : QString(), sHaving);
}

QString CSelMTRApparRules::ContactCondition() const
{
    return QStringLiteral(" AND R.OTHER_FIELD_NAME = 1 AND R.OTHER_FIELD_INT > 0 AND "
                          "R.OTHER_FIELD_INT %1 %2")
        .arg(Comparison(m_values.contactCompare))
        .arg(m_values.contactCount);
}

SStatement CSelMTRApparRules::TablesStatement(const QString& sClass, int nParent, bool bNeedRecord,
                                              const QString& sRecordCond, bool bSupplier,
                                              const SStatement& filter) const
{
    SStatement statement{QStringLiteral("SELECT DISTINCT T.ID, T.NAME, T.PARENT_ID FROM Tables T"),
                         {}};
    QStringList conditions;
    if (!sClass.isEmpty())
        conditions << sClass;
    if (nParent >= 0)
        conditions << QStringLiteral("T.PARENT_ID = %1").arg(nParent);
    // A text filter always needs a record, and the supplier it may compare.
    if (bNeedRecord || !filter.IsEmpty()) {
        const bool bJoinSupplier = bSupplier || !filter.IsEmpty();
        conditions << QStringLiteral(
                          "EXISTS (SELECT 1 FROM Records R%1 WHERE R.TABLE_ID = T.ID%2%3%4)")
                          .arg(bJoinSupplier ? QStringLiteral(", Supplier S") : QString(),
                               bJoinSupplier ? QStringLiteral(" AND S.ID = R.SUPPLIER_ID")
                                             : QString(),
                               sRecordCond, filter.sSql);
        statement.params = filter.params;
    }
    if (!conditions.isEmpty())
        statement.sSql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    return statement;
}

// Records always come with their supplier: a record without one is never listed. The name is
// read here too, rather than by one statement per row.
SStatement CSelMTRApparRules::RecordsStatement(int nTable, const QString& sRecordCond,
                                               bool bExtraColumn, const SStatement& filter) const
{
    return {QStringLiteral("SELECT DISTINCT R.ID, R.AVAILABLE, R.GROUP_, R.NAME, R.GOST, "
                           "R.DOCUMENT_NAME, R.DOCUMENT_FORM, R.OKP, S.NAME AS SUPPLIER, R.KIND, "
                           "R.MASS%1 FROM Records R, Supplier S WHERE S.ID = R.SUPPLIER_ID AND "
                           "R.TABLE_ID = %2%3%4 ORDER BY R.ID")
                .arg(bExtraColumn ? QStringLiteral(", R.OTHER_FIELD_INT") : QString())
                .arg(nTable)
                .arg(sRecordCond, filter.sSql),
            filter.params};
}

SStatement CSelMTRApparRules::BuildCatalogQuery(int nKind, bool bApplySymbols, int nId) const
{
    if (nKind < 0 || nKind > 3)
        return {};
    const SStatement filter = TextFilterClause();
    if (nKind == 1 && !filter.IsEmpty())
        nKind = 0;
    const SStatement none;

    if (bApplySymbols && HasSymbols()) {
        const QString sCond =
            QStringLiteral(" AND R.ID IN (SELECT A.RECORD_ID FROM APPARATUS A WHERE A.ID IN (%1))")
                .arg(ImageCondition());
        if (nKind == 2)
            return {};
        if (nKind == 3)
            return RecordsStatement(nId, sCond, false, filter);
        return TablesStatement({}, -1, true, sCond, true, filter);
    }

    const int nMode = m_values.ModeByte();
    if (nMode == 1 && m_values.minClampCount != 0) {
        const QString sClass = QStringLiteral("T.CLASS = 1");
        const QString sClamps =
            QStringLiteral(" AND R.ID IN (SELECT A.RECORD_ID FROM APPARATUS A, Parts P, Clamps C "
                           "WHERE P.APPARATUS_ID = A.ID AND C.PART_ID = P.ID GROUP BY A.RECORD_ID"
                           "%1 HAVING COUNT(*) >= %2)");
        switch (nKind) {
        case 1:
            return TablesStatement(
                sClass, -1, true,
                QStringLiteral(" AND R.ID IN (SELECT A.RECORD_ID FROM APPARATUS A)"), false, none);
        case 3:
            return RecordsStatement(nId, sClamps.arg(QString()).arg(m_values.minClampCount), false,
                                    filter);
        default: // one part with enough clamps
            return TablesStatement(
                sClass, nKind == 2 ? nId : -1, true,
                sClamps.arg(QStringLiteral(", A.ID, P.ID")).arg(m_values.minClampCount), false,
                filter);
        }
    }
    if (nMode == 2 && m_values.wireCount != 0) {
        const QString sClass = QStringLiteral("T.CLASS = 2");
        switch (nKind) {
        case 1:
            return TablesStatement(
                sClass, -1, true,
                QStringLiteral(" AND R.ID IN (SELECT CB.RECORD_ID FROM Cables CB)"), false, none);
        case 3:
            return RecordsStatement(nId, WireCondition(false), false, filter);
        default:
            return TablesStatement(sClass, nKind == 2 ? nId : -1, true, WireCondition(true), false,
                                   filter);
        }
    }
    if (nKind == 2)
        return {};
    if (nMode == 0x22) {
        const bool bContacts = m_values.contactFilterOn != 0;
        if (nKind == 3) {
            if (bContacts && m_values.contactCount == 0)
                return {};
            return RecordsStatement(nId, bContacts ? ContactCondition() : QString(), bContacts,
                                    filter);
        }
        return TablesStatement(QStringLiteral("(T.CLASS = 6 OR T.CLASS = 2)"), -1, bContacts,
                               bContacts ? ContactCondition() : QString(), false, filter);
    }
    if (nKind == 3)
        return RecordsStatement(nId, {}, false, filter);
    if (nMode == 0x30)
        return TablesStatement(QStringLiteral("(T.CLASS = 6 OR T.CLASS = 5)"), -1, false, {}, false,
                               filter);
    if (nMode == 0)
        return TablesStatement(QStringLiteral("T.CLASS = 0"), -1, true, {}, false, filter);
    QStringList classes{QStringLiteral("T.CLASS = 0")};
    for (int k = 0; k <= 5; ++k)
        if (nMode & (1 << k))
            classes << QStringLiteral("T.CLASS = %1").arg(k + 1);
    return TablesStatement(QLatin1Char('(') + classes.join(QStringLiteral(" OR ")) +
                               QLatin1Char(')'),
                           -1, true, {}, true, filter);
}

SStatement CSelMTRApparRules::AllValuesStatement(int nField)
{
    return {
        nField == kFilterSupplier
            ? QStringLiteral("SELECT NAME FROM SUPPLIER")
            : QStringLiteral("SELECT %1 FROM RECORDS").arg(QLatin1String(kValueColumns[nField])),
        {}};
}

// A field's values among the records that meet the other four filters.
SStatement CSelMTRApparRules::ValueListStatement(int nField) const
{
    SStatement statement;
    QStringList conditions;
    for (int i = 0; i < kFilterFieldCount; ++i) {
        if (i == nField || m_values.filters[i].isEmpty())
            continue;
        conditions << (i == kFilterSupplier
                           ? QStringLiteral("EXISTS (SELECT 1 FROM Supplier S WHERE "
                                            "S.ID = R.SUPPLIER_ID AND S.NAME LIKE ?)")
                           : QStringLiteral("R.%1 LIKE ?").arg(QLatin1String(kValueColumns[i])));
        statement.params << LikePattern(m_values.filters[i]);
    }
    const QString sWhere = conditions.join(QStringLiteral(" AND "));
    if (nField == kFilterSupplier) {
        statement.sSql = QStringLiteral("SELECT DISTINCT S.NAME FROM Supplier S");
        if (!conditions.isEmpty())
            statement.sSql +=
                QStringLiteral(" WHERE EXISTS (SELECT 1 FROM Records R WHERE R.SUPPLIER_ID = S.ID "
                               "AND %1)")
                    .arg(sWhere);
        return statement;
    }
    statement.sSql = QStringLiteral("SELECT DISTINCT R.%1 FROM Records R")
                         .arg(QLatin1String(kValueColumns[nField]));
    if (!conditions.isEmpty())
        statement.sSql += QStringLiteral(" WHERE ") + sWhere;
    return statement;
}

bool CSelMTRApparRules::ReadValueList(int nField, const SStatement& statement,
                                      std::set<QString>& values) const
{
    values.clear();
    try {
        const auto pRows = m_pDb->OpenRecordset(statement.sSql, statement.params);
        if (!pRows)
            return false;
        for (; !pRows->IsEOF(); pRows->MoveNext()) {
            const QString sValue = pRows->GetValue(0).toString();
            if (sValue == QLatin1String("-"))
                continue;
            if (nField != kFilterSupplier && (sValue.isEmpty() || sValue == QLatin1String(" ")))
                continue;
            values.insert(sValue);
        }
        return true;
    } catch (const CVXError& error) {
        ShowDatabaseError(error.Message());
        return false;
    }
}
