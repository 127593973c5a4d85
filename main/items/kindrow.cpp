#include "main/items/kindrow.h"

#include "libs/db/guidutil.h"
#include "main/compdb/ugodbsave.h"
#include "platform/core/vxerror.h"
#include "platform/win/messagebox.h"

std::int32_t ReadKindRow(const char* pszTable, const QUuid& guid, std::int32_t nMissing,
                         bool bShowError, const std::function<void(VX_DB::CRecordset&)>& fill)
{
    try {
        // The table name is one of the system's own; only the GUID comes from outside.
        const auto pRows = OpenRows(
            QStringLiteral("SELECT * FROM %1 WHERE RECORD_ID = ?").arg(QLatin1String(pszTable)),
            {VX_DB::CGuidUtil::GuidToStr(guid)});
        if (pRows->GetRecordCount() == 0)
            return nMissing;
        fill(*pRows);
        return 0;
    } catch (const CVXError& error) {
        if (bShowError)
            ShowDatabaseError(error);
        return 1;
    }
}

double RowNumber(const VX_DB::CRecordset& rows, const char* pszField)
{
    bool bOk = false;
    const double d = rows.GetValue(QString::fromLatin1(pszField)).toDouble(&bOk);
    if (!bOk)
        throw CVXError(
            -1,
            QStringLiteral("Значение поля %1 не является числом.").arg(QLatin1String(pszField)));
    return d;
}

std::unique_ptr<VX_DB::CRecordset> OpenRows(const QString& strSql, const QVariantList& params)
{
    auto pRows = CUGODBSave::Instance().Database().OpenRecordset(strSql, params);
    if (!pRows)
        throw CVXError(-1, QStringLiteral("Нет подключения к базе данных."));
    return pRows;
}

void ExecuteRow(const QString& strSql, const QVariantList& params)
{
    if (!CUGODBSave::Instance().Database().ExecuteSQL(strSql, params))
        throw CVXError(-1, QStringLiteral("Нет подключения к базе данных."));
}

void ShowDatabaseError(const CVXError& error)
{
    VXWin::CMessageBoxService::Show(error.Message(), QString(), VXWin::EMsgButtons::Ok,
                                    VXWin::EMsgIcon::Error);
}
