#include "main/compdb/selmtrapparltrules.h"

#include "libs/db/databasemng.h"
#include "libs/db/guidutil.h"
#include "main/compdb/selmtrapparrules.h"
#include "platform/core/cp1251.h"
#include "platform/core/vxerror.h"

#include <algorithm>

using VX_DB::CGuidUtil;

namespace {

// QByteArray compares its bytes unsigned.
int CompareBytes(const QString& a, const QString& b)
{
    return VXText::toCp1251(a).compare(VXText::toCp1251(b));
}

} // namespace

CSelMTRApparLtRules::CSelMTRApparLtRules(VX_DB::CDatabaseMng* pDb,
                                         const std::vector<QUuid>* pSymbolFilter)
    : m_pDb(pDb), m_pSymbolFilter(pSymbolFilter)
{
}

QString CSelMTRApparLtRules::ListStatement(bool bShowAll) const
{
    constexpr int kTableId = 1;
    if (bShowAll || !m_pSymbolFilter || m_pSymbolFilter->empty())
        return QStringLiteral("Select Distinct ID, GROUP_, GOST From Records Where TABLE_ID = %1")
            .arg(kTableId);
    QStringList parts;
    for (const QUuid& id : *m_pSymbolFilter)
        parts << QStringLiteral("EXISTS (SELECT * FROM IMAGES WHERE APPARATUS_ID = I.APPARATUS_ID "
                                "AND UGO_REFERENCE = '%1') ")
                     .arg(CGuidUtil::GuidToStr(id));
    return QStringLiteral("SELECT Distinct R.ID, R.GROUP_, R.GOST FROM RECORDS R, APPARATUS A "
                          "WHERE R.TABLE_ID = %1 AND A.RECORD_ID = R.ID AND A.ID IN (SELECT "
                          "DISTINCT APPARATUS_ID FROM IMAGES I WHERE %2)")
        .arg(kTableId)
        .arg(parts.join(QStringLiteral("AND ")));
}

std::vector<SShortListRow> CSelMTRApparLtRules::ReadRows(bool bShowAll) const
{
    std::vector<SShortListRow> rows;
    try {
        const auto pRows = m_pDb->OpenRecordset(ListStatement(bShowAll));
        QUuid previousId = CGuidUtil::CreateGUID();
        for (; pRows && !pRows->IsEOF(); pRows->MoveNext()) {
            const QUuid id = CGuidUtil::StrToGuid(pRows->GetValue(0).toString());
            if (id == previousId)
                continue;
            rows.push_back({id, pRows->GetValue(1).toString(), GetRecordName(id),
                            pRows->GetValue(2).toString()});
            previousId = id;
        }
    } catch (const CVXError& error) {
        ShowDatabaseError(error.Message());
        return rows;
    }
    std::stable_sort(rows.begin(), rows.end(), RowLess);
    return rows;
}

bool CSelMTRApparLtRules::RowLess(const SShortListRow& a, const SShortListRow& b)
{
    if (const int n = CompareBytes(a.sGroup, b.sGroup))
        return n < 0;
    if (const int n = CompareBytes(a.sName, b.sName))
        return n < 0;
    return CompareBytes(a.sGost, b.sGost) < 0;
}

QString CSelMTRApparLtRules::GetRecordName(const QUuid& id) const
{
    if (id.isNull())
        return {};
    try {
        const auto pRows =
            m_pDb->OpenRecordset(QStringLiteral("Select NAME From Records Where ID = '%1'")
                                     .arg(CGuidUtil::GuidToStr(id)));
        if (!pRows || pRows->GetRecordCount() == 0)
            return {};
        return pRows->GetValue(0).toString();
    } catch (const CVXError& error) {
        ShowDatabaseError(error.Message());
        return {};
    }
}

bool CSelMTRApparLtRules::DeleteRecord(const QUuid& id) const
{
    try {
        m_pDb->ExecuteSQL(
            QStringLiteral("Delete From Records Where ID = '%1'").arg(CGuidUtil::GuidToStr(id)));
        return true;
    } catch (const CVXError& error) {
        ShowDatabaseError(error.Message());
        return false;
    }
}
