#include "main/compdb/userreportforms.h"

#include "libs/db/guidutil.h"
#include "platform/core/vxerror.h"
#include "platform/win/messagebox.h"

#include <QSaveFile>

using VX_DB::CGuidUtil;
using VXWin::CMessageBoxService;

namespace {

std::unique_ptr<VX_DB::CRecordset> OpenForm(VX_DB::CDatabaseMng& db, const QUuid& guid)
{
    auto pRows = db.OpenRecordset(QStringLiteral("Select XML_FILE From REPORT_FORMS WHERE ID='%1'")
                                      .arg(CGuidUtil::GuidToStr(guid)));
    if (!pRows)
        throw CVXError(-1, QStringLiteral("Нет подключения к базе данных."));
    return pRows;
}

} // namespace

void CUserReportForms::Load()
{
    m_Forms.clear();
    try {
        const auto pRows =
            m_pDB->OpenRecordset(QStringLiteral("Select ID,NAME From REPORT_FORMS Order By NAME"));
        if (!pRows)
            throw CVXError(-1, QStringLiteral("Нет подключения к базе данных."));
        if (pRows->GetRecordCount() <= 0)
            return;
        pRows->MoveLast();
        for (qsizetype i = 0; i < pRows->GetRecordCount(); ++i, pRows->MovePrevious())
            m_Forms.emplace(CGuidUtil::StrToGuid(pRows->GetValue(0).toString()),
                            pRows->GetValue(1).toString());
    } catch (const CVXError& error) {
        CMessageBoxService::Show(error.Message(), QStringLiteral("Voltrix"));
    }
}

bool CUserReportForms::GetList(std::vector<std::pair<QString, QUuid>>& list)
{
    Load();
    list.clear();
    for (const auto& [guid, strName] : m_Forms)
        list.emplace_back(strName, guid);
    return true;
}

bool CUserReportForms::Exists(const QUuid& guid)
{
    if (guid.isNull())
        return false;
    try {
        return OpenForm(*m_pDB, guid)->GetRecordCount() != 0;
    } catch (const CVXError& error) {
        CMessageBoxService::Show(error.Message(), QStringLiteral("Voltrix"));
        return false;
    }
}

bool CUserReportForms::ExportXml(const QUuid& guid, const QString& strPath, QByteArray& buffer)
{
    if (guid.isNull() || strPath.isEmpty())
        return false;
    try {
        const auto pRows = OpenForm(*m_pDB, guid);
        if (pRows->GetRecordCount() == 0) {
            CMessageBoxService::Show(QStringLiteral("Ошибка. Не найден пользовательский отчет!"),
                                     QStringLiteral("Voltrix"));
            return false;
        }
        const QVariant value = pRows->GetValue(0);
        buffer.clear();
        if (value.isNull() || !VX_DB::CDatabaseMng::SaveVSAToByteArray(value, buffer) ||
            buffer.isEmpty())
            return false;
        // Written beside and renamed into place: a failed write leaves no half file.
        QSaveFile file(strPath);
        return file.open(QIODevice::WriteOnly) && file.write(buffer) == buffer.size() &&
               file.commit();
    } catch (const CVXError& error) {
        CMessageBoxService::Show(error.Message(), QStringLiteral("Voltrix"));
        return false;
    }
}
