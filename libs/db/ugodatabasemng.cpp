#include "libs/db/ugodatabasemng.h"

#include "libs/db/databasemng.h"
#include "libs/db/dbmessage.h"
#include "libs/db/guidutil.h"
#include "libs/shared/bitmapcompressor.h"
#include "platform/core/vxerror.h"

#include <QStringList>

#include <vector>

namespace VX_DB {

using VXWin::EMsgButtons;
using VXWin::EMsgIcon;
using VXWin::EMsgResult;

namespace {

std::uint32_t ToId(const QVariant& value)
{
    bool bOk = false;
    const std::uint32_t nValue = value.toUInt(&bOk);
    if (!bOk)
        throw CVXError(-1, QStringLiteral("Значение не является числом."));
    return nValue;
}

QString Id(const QUuid& guid)
{
    return CGuidUtil::GuidToStr(guid);
}

} // namespace

CUGODatabaseMng::CUGODatabaseMng(CDatabaseMng* pDB) : m_pDB(pDB) {}

QString CUGODatabaseMng::OrderKey() const
{
    return m_nSort ? m_strNumberColumn : QStringLiteral("NAME");
}

void CUGODatabaseMng::GetUGODB(CUGODBFolder& root)
{
    m_pRoot = &root;
    TreeFromDB();
}

int CUGODatabaseMng::TreeFromDB()
{
    if (!RootFromDB())
        return 0;
    while (!m_listPending.empty()) {
        CUGODBFolder* pFolder = m_listPending.front();
        m_listPending.pop_front();
        FoldFromDB(pFolder);
        UGO_NamesFromDB(pFolder);
    }
    return 1;
}

int CUGODatabaseMng::RootFromDB()
{
    if (!m_pDB || !m_pRoot)
        return 0;
    try {
        const auto pRs = m_pDB->OpenRecordset(
            QStringLiteral("SELECT NAME FROM SGLB WHERE ID=0 AND PARENT_ID=0"));
        if (!pRs || pRs->GetRecordCount() != 1)
            return 0;
        m_pRoot->m_strName = pRs->GetValue(0).toString();
        m_pRoot->m_nID = 0;
        m_listPending.push_back(m_pRoot);
        return 1;
    } catch (const CVXError& error) {
        ShowDBMessage(error.Message());
        return 0;
    }
}

int CUGODatabaseMng::FoldFromDB(CUGODBFolder* pFolder)
{
    if (!m_pDB || !pFolder)
        return 0;
    try {
        const auto pRs = m_pDB->OpenRecordset(
            QStringLiteral(
                "SELECT ID,NAME FROM SGLB WHERE ID<>PARENT_ID AND PARENT_ID=%1 ORDER BY %2")
                .arg(pFolder->m_nID)
                .arg(OrderKey()));
        if (!pRs || pRs->GetRecordCount() == 0)
            return 1;
        // From the last row to the first, each in front: the list ends in query order, and the
        // pending list hands out a folder's whole subtree before its next sibling.
        for (pRs->MoveLast(); !pRs->IsBOF(); pRs->MovePrevious()) {
            auto pChild = std::make_unique<CUGODBFolder>();
            pChild->m_nID = ToId(pRs->GetValue(0));
            pChild->m_strName = pRs->GetValue(1).toString();
            m_listPending.push_front(pChild.get());
            pFolder->m_listFolders.push_front(std::move(pChild));
        }
        return 1;
    } catch (const CVXError& error) {
        ShowDBMessage(error.Message());
        return 0;
    }
}

int CUGODatabaseMng::UGO_NamesFromDB(CUGODBFolder* pFolder)
{
    if (!m_pDB || !pFolder)
        return 0;
    try {
        const auto pRs = m_pDB->OpenRecordset(
            QStringLiteral("SELECT ID,NAME FROM UGO WHERE SGLB_ID=%1 ORDER BY %2")
                .arg(pFolder->m_nID)
                .arg(OrderKey()));
        for (; pRs && !pRs->IsEOF(); pRs->MoveNext())
            pFolder->m_listUGO.push_back(
                {pRs->GetValue(1).toString(), CGuidUtil::StrToGuid(pRs->GetValue(0).toString())});
        return 1;
    } catch (const CVXError& error) {
        ShowDBMessage(error.Message());
        return 0;
    }
}

std::uint64_t CUGODatabaseMng::LoadImageA(const QUuid& guid, QByteArray& picture,
                                          QString& description)
{
    if (!m_pDB)
        return 0;
    picture.clear();
    description.clear();
    try {
        const auto pRs = m_pDB->OpenRecordset(
            QStringLiteral("SELECT IMAGE,DESCRIPTION FROM UGO WHERE ID='%1'").arg(Id(guid)));
        if (!pRs || pRs->GetRecordCount() == 0)
            return 0;
        if (!pRs->GetValue(1).isNull())
            description = pRs->GetValue(1).toString();
        QByteArray bytes;
        if (CDatabaseMng::SaveVSAToByteArray(pRs->GetValue(0), bytes) && bytes.size() > 10) {
            picture = bytes;
            return std::uint64_t(bytes.size());
        }
        return 0;
    } catch (const CVXError& error) {
        ShowDBMessage(error.Message());
        return 0;
    }
}

int CUGODatabaseMng::IconToDB(const CBitmapCompressor* pIcon, const QUuid& guid,
                              std::uint32_t /*nFolder*/)
{
    if (!m_pDB)
        return 0;
    try {
        const auto pRs = m_pDB->OpenRecordset(
            QStringLiteral("SELECT ID, ICON FROM UGO WHERE ID='%1'").arg(Id(guid)));
        if (!pRs || pRs->GetRecordCount() == 0)
            return 0;
        if (!pIcon || !pIcon->GetDIBits() || pIcon->GetSize() == 0)
            return 0;
        const QByteArray bytes(reinterpret_cast<const char*>(pIcon->GetDIBits()),
                               qsizetype(pIcon->GetSize()));
        m_pDB->ExecuteSQL(QStringLiteral("UPDATE UGO SET ICON=? WHERE ID='%1'").arg(Id(guid)),
                          {bytes});
        return 1;
    } catch (const CVXError& error) {
        ShowDBMessage(error.Message());
        return 0;
    }
}

std::uint32_t CUGODatabaseMng::CreateDir(std::uint32_t nParent, QString& name)
{
    if (!m_pDB)
        return 0;
    if (name.isEmpty())
        name = QStringLiteral("Новый каталог");
    try {
        const auto pRs = m_pDB->OpenRecordset(
            QStringLiteral("SELECT ID FROM SGLB WHERE PARENT_ID=%1 AND NAME=?").arg(nParent),
            {name});
        if (pRs && pRs->GetRecordCount() > 0) {
            ShowDBMessage(QStringLiteral("Каталог '") + name + QStringLiteral("' уже существует!"));
            return 0;
        }
        const std::uint32_t nId = GetMaxSGLB_Id();
        const std::uint32_t nNumber = GetMaxSGLB_Number(nParent);
        if (nId == 0 || nNumber == 0)
            return 0;
        const QString sSql =
            m_pDB->GetType() == DB_ACCESS
                ? QStringLiteral(
                      "INSERT INTO [SGLB] ([ID],[PARENT_ID],[NAME],[%1]) VALUES (?,?,?,?)")
                : QStringLiteral("INSERT INTO SGLB (ID,PARENT_ID,NAME,%1) VALUES (?,?,?,?)");
        m_pDB->ExecuteSQL(sSql.arg(m_strNumberColumn), {nId, nParent, name, nNumber});
        return nId;
    } catch (const CVXError& error) {
        ShowDBMessage(error.Message());
        return 0;
    }
}

int CUGODatabaseMng::DeleteDir(std::uint32_t nFolder)
{
    // The root is its own child: deleting it would empty the library.
    if (!m_pDB || nFolder == 0)
        return 0;
    int nResult = 1;
    try {
        std::vector<std::uint32_t> children;
        {
            const auto pRs = m_pDB->OpenRecordset(
                QStringLiteral("SELECT ID FROM SGLB WHERE PARENT_ID=%1").arg(nFolder));
            for (; pRs && !pRs->IsEOF(); pRs->MoveNext())
                children.push_back(ToId(pRs->GetValue(0)));
        }
        for (const std::uint32_t nChild : children) {
            if (nChild == nFolder)
                continue;
            const int nChildResult = DeleteDir(nChild);
            if (nChildResult == 0)
                return 0;
            if (nChildResult == 2)
                nResult = 2;
        }
        if (nResult == 1)
            m_pDB->ExecuteSQL(QStringLiteral("DELETE FROM SGLB WHERE ID=%1").arg(nFolder));
        return nResult;
    } catch (const CVXError& error) {
        const EMsgResult eAnswer =
            ShowDBMessage(QStringLiteral("Удаление каталога невозможно!\n") + error.Message() +
                              QStringLiteral("\nПродолжить удаление?"),
                          EMsgButtons::OkCancel);
        return eAnswer == EMsgResult::Ok ? 2 : 0;
    }
}

int CUGODatabaseMng::DeleteUGO(QUuid guid)
{
    if (!m_pDB)
        return 0;
    try {
        m_pDB->ExecuteSQL(QStringLiteral("DELETE FROM UGO WHERE ID='%1'").arg(Id(guid)));
        return 1;
    } catch (const CVXError& error) {
        QString sList = QStringLiteral("Аппараты: ");
        try {
            const auto pRs = m_pDB->OpenRecordset(
                QStringLiteral("SELECT R.NAME FROM RECORDS R, APPARATUS A, IMAGES I, UGO U WHERE "
                               "U.ID = '%1' and I.UGO_REFERENCE = U.ID and A.ID = I.APPARATUS_ID "
                               "and R.ID = A.RECORD_ID")
                    .arg(Id(guid)));
            QStringList names;
            for (; pRs && !pRs->IsEOF(); pRs->MoveNext())
                names << pRs->GetValue(0).toString();
            if (!names.isEmpty())
                sList += names.join(QStringLiteral(", ")) + u'.';
        } catch (const CVXError&) {
            // The refusal is shown all the same, without the apparatus.
        }
        ShowDBMessage(QStringLiteral("Удаление УГО невозможно!\nВозможно в базе данных есть "
                                     "аппарат со ссылкой на данное УГО.\n") +
                      error.Message() + u'\n' + sList);
        return 0;
    }
}

int CUGODatabaseMng::RenameDir(std::uint32_t nFolder, const QString& name, std::uint32_t nParent)
{
    if (!m_pDB)
        return 0;
    try {
        const auto pRs = m_pDB->OpenRecordset(
            QStringLiteral("SELECT ID FROM SGLB WHERE PARENT_ID=%1 AND NAME=?").arg(nParent),
            {name});
        if (pRs && pRs->GetRecordCount() > 0) {
            ShowDBMessage(QStringLiteral("Каталог с именем '") + name +
                          QStringLiteral("' уже есть в указанном каталоге!"));
            return 0;
        }
        m_pDB->ExecuteSQL(QStringLiteral("UPDATE SGLB SET NAME=? WHERE ID=%1").arg(nFolder),
                          {name});
        return 1;
    } catch (const CVXError& error) {
        ShowDBMessage(QStringLiteral("Переименование каталога невозможно!\n") + error.Message());
        return 0;
    }
}

int CUGODatabaseMng::RenameUGO(const QUuid& guid, const QString& name, std::uint32_t nFolder)
{
    if (!m_pDB)
        return 0;
    try {
        const auto pRs = m_pDB->OpenRecordset(
            QStringLiteral("SELECT ID FROM UGO WHERE SGLB_ID=%1 AND NAME=? AND ID<>'%2'")
                .arg(nFolder)
                .arg(Id(guid)),
            {name});
        if (pRs && pRs->GetRecordCount() > 0) {
            ShowDBMessage(QStringLiteral("УГО с именем '") + name +
                          QStringLiteral("' уже есть в указанном каталоге!"));
            return 0;
        }
        m_pDB->ExecuteSQL(QStringLiteral("UPDATE UGO SET NAME=? WHERE ID='%1'").arg(Id(guid)),
                          {name});
        return 1;
    } catch (const CVXError& error) {
        ShowDBMessage(QStringLiteral("Переименование УГО невозможно!\n") + error.Message());
        return 0;
    }
}

int CUGODatabaseMng::UpdateDescription(const QUuid& guid, const QString& text)
{
    if (!m_pDB)
        return 0;
    try {
        m_pDB->ExecuteSQL(
            QStringLiteral("UPDATE UGO SET DESCRIPTION=? WHERE ID='%1'").arg(Id(guid)), {text});
        return 1;
    } catch (const CVXError& error) {
        ShowDBMessage(error.Message());
        return 0;
    }
}

} // namespace VX_DB
