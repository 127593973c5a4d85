#include "libs/db/databasemng.h"
#include "libs/db/dbmessage.h"
#include "libs/db/guidutil.h"
#include "libs/db/transaction.h"
#include "libs/db/ugodatabasemng.h"
#include "platform/core/vxerror.h"

#include <optional>

namespace VX_DB {

using VXWin::EMsgButtons;
using VXWin::EMsgIcon;
using VXWin::EMsgResult;

namespace {

struct SSameNamed
{
    QUuid guid;
    std::optional<std::int32_t> nNumber; // none when its place is NULL
};

// The first symbol of that name in the folder.
std::optional<SSameNamed> FindSameNamed(CDatabaseMng& db, const QString& sNumberColumn,
                                        std::uint32_t nFolder, const QString& sName)
{
    const auto pRs =
        db.OpenRecordset(QStringLiteral("SELECT ID,%1 FROM UGO WHERE SGLB_ID=%2 AND NAME=?")
                             .arg(sNumberColumn)
                             .arg(nFolder),
                         {sName});
    if (!pRs || pRs->GetRecordCount() == 0)
        return std::nullopt;
    SSameNamed same{CGuidUtil::StrToGuid(pRs->GetValue(0).toString()), std::nullopt};
    bool bOk = false;
    const std::int32_t nNumber = pRs->GetValue(1).toInt(&bOk);
    if (bOk && !pRs->GetValue(1).isNull())
        same.nNumber = nNumber;
    return same;
}

} // namespace

QUuid CUGODatabaseMng::CopyUGO(const QUuid& source, std::uint32_t nFolder, int bMove)
{
    if (!m_pDB)
        return {};
    const QString sSource = CGuidUtil::GuidToStr(source);
    QString sName;
    std::optional<SSameNamed> same;
    try {
        const auto pRs =
            m_pDB->OpenRecordset(QStringLiteral("SELECT NAME FROM UGO WHERE ID='%1'").arg(sSource));
        if (!pRs || pRs->GetRecordCount() == 0) {
            ShowDBMessage(QStringLiteral("Источник УГО отсутствует в БД!"));
            return {};
        }
        sName = pRs->GetValue(0).toString();
        same = FindSameNamed(*m_pDB, m_strNumberColumn, nFolder, sName);
    } catch (const CVXError& error) {
        ShowDBMessage(error.Message());
        return {};
    }
    // A same-named symbol without a place cannot be read: the operation ends silently.
    if (same && !same->nNumber)
        return {};

    // Inserts a copy of the source row under the identifier, name and place given; the blobs
    // never leave the database.
    auto insertCopy = [&](const QUuid& guid, const QString& sCopyName, std::int32_t nNumber) {
        const QString sSql =
            m_pDB->GetType() == DB_ACCESS
                ? QStringLiteral(
                      "INSERT INTO [UGO] ([ID],[UGO],[IMAGE],[SGLB_ID],[NAME],[DESCRIPTION],[%1],"
                      "[ICON],[TYPE_]) SELECT '%2',[UGO],[IMAGE],%3,CAST(? AS VARCHAR(255)),"
                      "[DESCRIPTION],%4,[ICON],[TYPE_] FROM [UGO] WHERE [ID]='%5'")
                : QStringLiteral(
                      "INSERT INTO UGO (ID,UGO,IMAGE,SGLB_ID,NAME,DESCRIPTION,%1,ICON,TYPE_) "
                      "SELECT '%2',UGO,IMAGE,%3,CAST(? AS VARCHAR(255)),DESCRIPTION,%4,ICON,TYPE_ "
                      "FROM UGO WHERE ID='%5'");
        m_pDB->ExecuteSQL(sSql.arg(m_strNumberColumn, CGuidUtil::GuidToStr(guid))
                              .arg(nFolder)
                              .arg(nNumber)
                              .arg(sSource),
                          {sCopyName});
    };

    QString sCopyName = sName;
    if (same && same->guid == source) {
        if (bMove)
            return source;
        try {
            sCopyName = QStringLiteral("Копия %1").arg(sName);
            for (int nCounter = 1; FindSameNamed(*m_pDB, m_strNumberColumn, nFolder, sCopyName);
                 ++nCounter)
                sCopyName = QStringLiteral("Копия (%1) %2").arg(nCounter).arg(sName);
        } catch (const CVXError&) {
            return {};
        }
        same.reset();
    }

    if (same) {
        const EMsgResult eAnswer = VXWin::CMessageBoxService::Show(
            QStringLiteral("УГО '") + sName + QStringLiteral("' уже есть в указанном каталоге!\n") +
                QStringLiteral("Заменить существующее УГО ?"),
            QStringLiteral("Подтверждение"), EMsgButtons::YesNo, EMsgIcon::Question);
        if (eAnswer != EMsgResult::Yes)
            return same->guid;
        const QString sExisting = CGuidUtil::GuidToStr(same->guid);
        // The old symbol goes only together with the write that replaces it.
        try {
            CTransaction transaction(*m_pDB);
            try {
                m_pDB->ExecuteSQL(QStringLiteral("Delete From UGO Where ID = '%1'").arg(sExisting));
            } catch (const CVXError&) {
                VXWin::CMessageBoxService::Show(QStringLiteral("УГО ") + sName +
                                                    QStringLiteral(" заменить нельзя\r\nт.к. оно "
                                                                   "используется в MTR!"),
                                                QStringLiteral("Предупреждение"), EMsgButtons::Ok,
                                                EMsgIcon::Warning);
                return {};
            }
            if (bMove)
                m_pDB->ExecuteSQL(QStringLiteral("UPDATE UGO SET ID='%1',SGLB_ID=%2,%3=%4 WHERE "
                                                 "ID='%5'")
                                      .arg(sExisting)
                                      .arg(nFolder)
                                      .arg(m_strNumberColumn)
                                      .arg(*same->nNumber)
                                      .arg(sSource));
            else
                insertCopy(same->guid, sName, *same->nNumber);
            transaction.Commit();
            return same->guid;
        } catch (const CVXError& error) {
            ShowDBMessage(error.Message());
            return {};
        }
    }

    const int nNext = GetMaxUGO_Number(nFolder);
    if (nNext == 0)
        return {};
    try {
        if (bMove) {
            m_pDB->ExecuteSQL(QStringLiteral("UPDATE UGO SET SGLB_ID=%1,%2=%3 WHERE ID='%4'")
                                  .arg(nFolder)
                                  .arg(m_strNumberColumn)
                                  .arg(nNext)
                                  .arg(sSource));
            return source;
        }
        const QUuid guid = CGuidUtil::CreateGUID();
        insertCopy(guid, sCopyName, nNext);
        return guid;
    } catch (const CVXError& error) {
        ShowDBMessage(error.Message());
        return {};
    }
}

} // namespace VX_DB
