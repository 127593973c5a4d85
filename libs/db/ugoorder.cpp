#include "libs/db/databasemng.h"
#include "libs/db/dbmessage.h"
#include "libs/db/guidutil.h"
#include "libs/db/ugodatabasemng.h"
#include "libs/shared/bitmapcompressor.h"
#include "platform/core/vxerror.h"

#include <set>

namespace VX_DB {

using VXWin::EMsgButtons;
using VXWin::EMsgIcon;

namespace {

std::int32_t ToInt(const QVariant& value)
{
    bool bOk = false;
    const std::int32_t nValue = value.toInt(&bOk);
    if (!bOk || value.isNull())
        throw CVXError(-1, QStringLiteral("Значение не является числом."));
    return nValue;
}

// The largest value plus one, 1 for NULL.
std::uint32_t NextOf(CDatabaseMng& db, const QString& sSql)
{
    const auto pRs = db.OpenRecordset(sSql);
    if (!pRs || pRs->GetRecordCount() == 0 || pRs->GetValue(0).isNull())
        return 1;
    return std::uint32_t(ToInt(pRs->GetValue(0)) + 1);
}

// The image list's mask colour: white pixels are transparent.
QImage WithWhiteMask(const QImage& bitmap)
{
    QImage image = bitmap.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* pLine = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((pLine[x] & 0xFFFFFFu) == 0xFFFFFFu)
                pLine[x] = 0;
    }
    return image;
}

} // namespace

std::uint32_t CUGODatabaseMng::GetMaxSGLB_Id()
{
    if (!m_pDB)
        return 0;
    try {
        return NextOf(*m_pDB, QStringLiteral("SELECT MAX(ID) AS MAXID FROM SGLB"));
    } catch (const CVXError& error) {
        ShowDBMessage(error.Message());
        return 0;
    }
}

std::uint32_t CUGODatabaseMng::GetMaxSGLB_Number(std::uint32_t nParent)
{
    if (!m_pDB)
        return 0;
    try {
        return NextOf(
            *m_pDB, QStringLiteral("SELECT MAX(NUMBER_) AS MAXNUMBER FROM SGLB WHERE PARENT_ID=%1")
                        .arg(nParent));
    } catch (const CVXError& error) {
        ShowDBMessage(error.Message());
        return 0;
    }
}

int CUGODatabaseMng::GetMaxUGO_Number(std::uint32_t nFolder)
{
    if (!m_pDB)
        return 0;
    try {
        return int(NextOf(
            *m_pDB, QStringLiteral("SELECT MAX(NUMBER_) AS MAXNUMBER FROM UGO WHERE SGLB_ID=%1")
                        .arg(nFolder)));
    } catch (const CVXError& error) {
        ShowDBMessage(error.Message());
        return 0;
    }
}

std::uint32_t CUGODatabaseMng::GetSGLBByName(std::uint32_t nParent, const QString& name)
{
    if (!m_pDB)
        return 0;
    try {
        const auto pRs = m_pDB->OpenRecordset(
            QStringLiteral("SELECT ID FROM SGLB WHERE PARENT_ID=%1 AND NAME=?").arg(nParent),
            {name});
        if (!pRs || pRs->GetRecordCount() == 0)
            return 0;
        return std::uint32_t(ToInt(pRs->GetValue(0)));
    } catch (const CVXError& error) {
        ShowDBMessage(error.Message());
        return 0;
    }
}

CUGODatabaseMng::CUGODBFolder* CUGODatabaseMng::FindRootFolder(std::uint32_t nFolder,
                                                               CUGODBFolder& from)
{
    if (from.m_nID == nFolder)
        return &from;
    for (const auto& pChild : from.m_listFolders)
        if (CUGODBFolder* pFound = FindRootFolder(nFolder, *pChild))
            return pFound;
    return nullptr;
}

bool CUGODatabaseMng::IsInside(std::uint32_t nFolder, std::uint32_t nAncestor)
{
    std::set<std::uint32_t> seen;
    for (std::uint32_t nId = nFolder; seen.insert(nId).second;) {
        if (nId == nAncestor)
            return true;
        if (nId == 0)
            return false;
        const auto pRs =
            m_pDB->OpenRecordset(QStringLiteral("SELECT PARENT_ID FROM SGLB WHERE ID=%1").arg(nId));
        if (!pRs || pRs->GetRecordCount() == 0)
            return false;
        nId = std::uint32_t(ToInt(pRs->GetValue(0)));
    }
    return false;
}

int CUGODatabaseMng::CopySGLB(std::uint32_t nParent, std::uint32_t nFolder, int bCut)
{
    if (!m_pDB || !m_pRoot)
        return 0;
    const CUGODBFolder* pFolder = FindRootFolder(nFolder, *m_pRoot);
    if (!pFolder)
        return 0;
    QString sName = pFolder->m_strName;
    const std::uint32_t nExisting = GetSGLBByName(nParent, sName);
    if (nExisting != 0 && nExisting != nFolder) {
        ShowDBMessage(QStringLiteral("Каталог '") + sName + QStringLiteral("' уже существует!"));
        return 0;
    }
    if (nExisting == nFolder && nExisting != 0) {
        if (bCut)
            return 0;
        sName = QStringLiteral("Копия %1").arg(pFolder->m_strName);
        for (int nCounter = 1; GetSGLBByName(nParent, sName) != 0; ++nCounter)
            sName = QStringLiteral("Копия (%1) %2").arg(nCounter).arg(pFolder->m_strName);
    }
    // A folder cut and pasted into itself or below itself would leave the tree.
    try {
        if (bCut && IsInside(nParent, nFolder))
            return 0;
    } catch (const CVXError& error) {
        ShowDBMessage(error.Message());
        return 0;
    }
    m_nNextFolderId = GetMaxSGLB_Id();
    const std::uint32_t nNumber = GetMaxSGLB_Number(nParent);
    if (m_nNextFolderId == 0 || nNumber == 0)
        return 0;
    if (bCut)
        return PasteSGLBAfterCut(nParent, nFolder);
    return CopySGLBFolder(nParent, pFolder, sName, nNumber);
}

int CUGODatabaseMng::PasteSGLBAfterCut(std::uint32_t nParent, std::uint32_t nFolder)
{
    if (!m_pDB)
        return 0;
    try {
        m_pDB->ExecuteSQL(
            QStringLiteral("UPDATE SGLB SET PARENT_ID=%1 WHERE ID=%2").arg(nParent).arg(nFolder));
        return 1;
    } catch (const CVXError& error) {
        ShowDBMessage(error.Message());
        return 0;
    }
}

int CUGODatabaseMng::CopySGLBFolder(std::uint32_t nParent, const CUGODBFolder* pSource,
                                    const QString& name, std::uint32_t nNumber)
{
    if (!m_pDB || !pSource)
        return 0;
    const bool bFile = m_pDB->GetType() == DB_ACCESS;
    const QString sNumber = nNumber ? QString::number(nNumber)
                                    : (bFile ? u'[' + m_strNumberColumn + u']' : m_strNumberColumn);
    const QString sSql =
        bFile ? QStringLiteral("INSERT INTO [SGLB] ([ID],[PARENT_ID],[NAME],[%1]) SELECT %2,%3,"
                               "CAST(? AS VARCHAR(255)),%4 FROM [SGLB] WHERE [ID]=%5")
              : QStringLiteral("INSERT INTO SGLB (ID,PARENT_ID,NAME,%1) SELECT %2,%3,"
                               "CAST(? AS VARCHAR(255)),%4 FROM SGLB WHERE ID=%5");
    try {
        m_pDB->ExecuteSQL(sSql.arg(m_strNumberColumn)
                              .arg(m_nNextFolderId)
                              .arg(nParent)
                              .arg(sNumber)
                              .arg(pSource->m_nID),
                          {name});
    } catch (const CVXError& error) {
        ShowDBMessage(error.Message());
        return 0;
    }
    const std::uint32_t nNew = m_nNextFolderId++;
    for (const CUGODBItem& item : pSource->m_listUGO)
        CopyUGO(item.m_guid, nNew, 0);
    for (const auto& pChild : pSource->m_listFolders)
        CopySGLBFolder(nNew, pChild.get(), pChild->m_strName, 0);
    return 1;
}

int CUGODatabaseMng::SortSGLB(std::uint32_t nParent, std::uint32_t nFolder, std::int16_t nDirection)
{
    return Move(true, nParent, QString::number(nFolder), nDirection);
}

int CUGODatabaseMng::SortUGO(std::uint32_t nFolder, const QUuid& guid, std::int16_t nDirection)
{
    return Move(false, nFolder, u'\'' + CGuidUtil::GuidToStr(guid) + u'\'', nDirection);
}

int CUGODatabaseMng::Move(bool bFolder, std::uint32_t nParent, const QString& sItem,
                          std::int16_t nDirection)
{
    if (!m_pDB || nDirection < 0 || nDirection > 3)
        return 0;
    const QString sTable = bFolder ? QStringLiteral("SGLB") : QStringLiteral("UGO");
    const QString sParent = bFolder ? QStringLiteral("PARENT_ID") : QStringLiteral("SGLB_ID");
    const QString& sOrder = m_strNumberColumn;
    try {
        const auto pItem = m_pDB->OpenRecordset(
            QStringLiteral("SELECT %1 FROM %2 WHERE ID=%3").arg(sOrder, sTable, sItem));
        if (!pItem || pItem->GetRecordCount() == 0) {
            ShowDBMessage(bFolder ? QStringLiteral("Каталог уже был удален из библиотеки!")
                                  : QStringLiteral("УГО было удалено из библиотеки!"));
            return 0;
        }
        const std::int32_t nCurrent = ToInt(pItem->GetValue(0));
        const bool bMax = nDirection == 0 || nDirection == 3;
        const bool bBefore = nDirection == 0 || nDirection == 2;
        const auto pNeighbour = m_pDB->OpenRecordset(
            QStringLiteral("SELECT ID,NUMBER_ FROM %1 WHERE %2=%3 AND NUMBER_=(SELECT %4(NUMBER_) "
                           "FROM %1 WHERE %2=%3 AND NUMBER_%5%6)")
                .arg(sTable, sParent)
                .arg(nParent)
                .arg(bMax ? QStringLiteral("MAX") : QStringLiteral("MIN"),
                     bBefore ? QStringLiteral("<") : QStringLiteral(">"))
                .arg(nCurrent));
        if (!pNeighbour || pNeighbour->GetRecordCount() == 0)
            return 0;
        const QString sNeighbour = bFolder ? QString::number(ToInt(pNeighbour->GetValue(0)))
                                           : u'\'' +
                                                 CGuidUtil::GuidToStr(CGuidUtil::StrToGuid(
                                                     pNeighbour->GetValue(0).toString())) +
                                                 u'\'';
        const std::int32_t nNeighbour = ToInt(pNeighbour->GetValue(1));
        const QString sUpdate = QStringLiteral("UPDATE %1 SET %2=%3 WHERE ID=%4");
        m_pDB->ExecuteSQL(sUpdate.arg(sTable, sOrder)
                              .arg(nDirection == 3 ? nNeighbour + 1 : nNeighbour)
                              .arg(sItem));
        if (nDirection <= 1)
            m_pDB->ExecuteSQL(sUpdate.arg(sTable, sOrder).arg(nCurrent).arg(sNeighbour));
        else if (nDirection == 2)
            m_pDB->ExecuteSQL(QStringLiteral("UPDATE %1 SET %2=%2 + 1 WHERE %3=%4 AND ID<>%5")
                                  .arg(sTable, sOrder, sParent)
                                  .arg(nParent)
                                  .arg(sItem));
        return 1;
    } catch (const CVXError& error) {
        ShowDBMessage(error.Message());
        return 0;
    }
}

int CUGODatabaseMng::UpdateSortToDB()
{
    if (!m_pDB)
        return 0;
    try {
        m_pDB->ExecuteSQL(
            QStringLiteral("UPDATE SETTINGS SET SORT_UGO=%1 WHERE ID=1").arg(m_nSort));
        return 1;
    } catch (const CVXError& error) {
        ShowDBMessage(error.Message());
        return 0;
    }
}

int CUGODatabaseMng::GetSortUGOFromDB()
{
    if (!m_pDB)
        return 0;
    try {
        const auto pRs =
            m_pDB->OpenRecordset(QStringLiteral("SELECT SORT_UGO FROM SETTINGS WHERE ID=1"));
        if (!pRs || pRs->GetRecordCount() == 0)
            return 0;
        return ToInt(pRs->GetValue(0)) & 1;
    } catch (const CVXError& error) {
        ShowDBMessage(error.Message(), EMsgButtons::Ok, EMsgIcon::Error);
        return 0;
    }
}

QImage CUGODatabaseMng::DefaultIcon(std::int16_t nKind)
{
    // Only the circuit-diagram kind has a picture of its own.
    if (nKind != 0)
        return {};
    return WithWhiteMask(QImage(QStringLiteral(":/vx_db/8000.bmp")));
}

int CUGODatabaseMng::LoadIcons(std::uint32_t nFolder, QList<QImage>* pImageList)
{
    if (!m_pDB || !pImageList)
        return 0;
    try {
        const auto pRs = m_pDB->OpenRecordset(
            QStringLiteral("SELECT ICON, TYPE_ FROM UGO WHERE SGLB_ID=%1 ORDER BY %2")
                .arg(nFolder)
                .arg(m_nSort ? QStringLiteral("NUMBER_") : QStringLiteral("NAME")));
        if (!pRs || pRs->GetRecordCount() == 0)
            return 1;
        pImageList->clear();
        for (; !pRs->IsEOF(); pRs->MoveNext()) {
            const QByteArray icon = pRs->GetValue(0).toByteArray();
            const auto nKind = std::int16_t(ToInt(pRs->GetValue(1)));
            QImage image;
            if (!icon.isEmpty()) {
                CBitmapCompressor compressor;
                compressor.SetDIBits(reinterpret_cast<const std::uint8_t*>(icon.constData()),
                                     std::uint32_t(icon.size()));
                const QImage bitmap = compressor.RestoreBitmap();
                image = bitmap.isNull() ? DefaultIcon(0) : WithWhiteMask(bitmap);
            } else {
                image = DefaultIcon(nKind);
            }
            if (!image.isNull())
                pImageList->append(image);
        }
        return 1;
    } catch (const CVXError& error) {
        ShowDBMessage(error.Message());
        return 0;
    }
}

} // namespace VX_DB
