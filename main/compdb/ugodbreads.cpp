// Reads of the holder: records, fields and characteristics, links, help documents, report
// forms and symbols. Each read shows a database error and answers its failure value.

#include "main/compdb/ugodbsave.h"

#include "libs/db/guidutil.h"
#include "main/items/appe7description.h"
#include "main/symbols/ugoe3description.h"
#include "platform/core/vxerror.h"
#include "platform/win/batchmode.h"
#include "platform/win/messagebox.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

using VX_DB::CDatabaseMng;
using VX_DB::CGuidUtil;

namespace {

QString Id(const QUuid& guid)
{
    return CGuidUtil::GuidToStr(guid);
}

} // namespace

QString CUGODBSave::GetRecordName(const QUuid& record)
{
    try {
        const auto pRows =
            Open(QStringLiteral("Select NAME From RECORDS Where ID = '%1'").arg(Id(record)));
        return pRows->GetRecordCount() ? pRows->GetValue(0).toString() : QString();
    } catch (const CVXError& error) {
        ShowError(error.Message());
        return {};
    }
}

int CUGODBSave::GetRecordClass(const QUuid& record)
{
    try {
        const auto pRows = Open(QStringLiteral("Select t.CLASS From RECORDS r, TABLES t Where "
                                               "r.ID = '%1' and r.TABLE_ID = t.ID")
                                    .arg(Id(record)));
        return pRows->GetRecordCount() ? (pRows->GetValue(0).toInt() & 7) : -1;
    } catch (const CVXError& error) {
        ShowError(error.Message());
        return -1;
    }
}

int CUGODBSave::GetTableClass(std::int32_t nTable)
{
    try {
        const auto pRows =
            Open(QStringLiteral("Select CLASS From TABLES Where ID = %1").arg(nTable));
        return pRows->GetRecordCount() ? (pRows->GetValue(0).toInt() & 7) : -1;
    } catch (const CVXError& error) {
        ShowError(error.Message());
        return -1;
    }
}

int CUGODBSave::FindCaption(const QString& strText) const
{
    const auto it = std::find(m_Captions.begin(), m_Captions.end(), strText);
    return it == m_Captions.end() || strText.isEmpty() ? 0 : int(it - m_Captions.begin()) + 1;
}

bool CUGODBSave::GetRecordValue(const QUuid& record, const QString& strName, QString& strOut)
{
    try {
        if (const int nCaption = FindCaption(strName); nCaption > 0) {
            const auto pRows = Open(
                QStringLiteral("Select GROUP_,R.Name,Gost,Document_Name,Document_Form,S.Name As "
                               "S_NAME,Mass,OKP From Records R, Supplier S Where R.Id = '%1' "
                               "and R.Supplier_Id = S.Id")
                    .arg(Id(record)));
            if (pRows->GetRecordCount() == 0)
                return false;
            const QVariant value = pRows->GetValue(nCaption - 1);
            strOut = nCaption == 7 ? QString::asprintf("%f", value.toDouble()) : value.toString();
            return true;
        }
        auto pRows = Open(
            QStringLiteral("Select tv.VALUE_ From Records r, TechColums tc, TechColum_Names "
                           "tcn, TechValues tv Where r.ID = ? and tc.TABLE_ID = r.TABLE_ID and "
                           "tc.COLUMN_NAME_ID = tcn.ID and tcn.NAME = ? and tv.COLUMN_ID = "
                           "tc.ID and tv.RECORD_ID = r.ID"),
            {Id(record), strName});
        if (pRows->GetRecordCount()) {
            strOut = pRows->GetValue(0).toString();
            return true;
        }
        pRows = Open(QStringLiteral("Select mv.VALUE_ From Records r, MetalsColumns mc, Metals m, "
                                    "MetalValues mv Where r.ID = ? and mc.TABLE_ID = r.TABLE_ID "
                                    "and mc.METAL_NAME_ID = m.ID and m.NAME = ? and mv.COLUMN_ID = "
                                    "mc.ID and mv.RECORD_ID = r.ID"),
                     {Id(record), strName});
        if (pRows->GetRecordCount()) {
            strOut = QString::asprintf("%f", pRows->GetValue(0).toDouble());
            return true;
        }
        strOut = QStringLiteral("Empty");
        return false;
    } catch (const CVXError& error) {
        ShowError(error.Message());
        return false;
    }
}

std::vector<CDBLinkInfo> CUGODBSave::ReadLinks(const QUuid& record)
{
    std::vector<CDBLinkInfo> links;
    const auto item = [](const VX_DB::CRecordset& rows, const QString& strName) {
        CDBLinkInfo link;
        link.id = CGuidUtil::StrToGuid(rows.GetValue(QStringLiteral("ID")).toString());
        link.toId = rows.GetValue(QStringLiteral("TO_ID")).toString();
        link.whereTo = rows.GetValue(QStringLiteral("WHERE_TO")).toInt() & 1;
        link.quantity =
            static_cast<std::int16_t>(rows.GetValue(QStringLiteral("QUANTITY")).toInt());
        link.name = strName;
        link.nClass = rows.GetValue(QStringLiteral("CLASS")).toInt() & 7;
        return link;
    };
    try {
        if (GetDBMSType() != VX_DB::DB_ACCESS) {
            const auto pRows = Open(
                QStringLiteral("Select l.ID, l.TO_ID, l.WHERE_TO, l.QUANTITY, t.NAME, t.CLASS From "
                               "LINKS l, TABLES t Where l.RECORD_FROM_ID = '%1' and WHERE_TO = 1  "
                               "and l.TO_ID = t.ID Order By t.Name")
                    .arg(Id(record)));
            for (; !pRows->IsEOF(); pRows->MoveNext())
                links.push_back(item(*pRows, pRows->GetValue(QStringLiteral("NAME")).toString()));
        } else {
            // The file database's text TO_ID does not join the integer table number.
            QStringList targets;
            const auto pTargets = Open(QStringLiteral("Select TO_ID From Links Where "
                                                      "RECORD_FROM_ID = '%1' and WHERE_TO = 1")
                                           .arg(Id(record)));
            for (; !pTargets->IsEOF(); pTargets->MoveNext())
                targets << pTargets->GetValue(0).toString();
            for (const QString& strTarget : targets) {
                const auto pRows = Open(
                    QStringLiteral("Select Distinct T.NAME As NAME1, T.CLASS, L.ID, L.TO_ID, "
                                   "L.WHERE_TO, L.QUANTITY From Links L, Tables T Where "
                                   "L.RECORD_FROM_ID = '%1' and   L.WHERE_TO = 1 and T.ID = %2 "
                                   "and L.TO_ID = ?")
                        .arg(Id(record))
                        .arg(QStringView(strTarget).toInt()),
                    {strTarget});
                if (pRows->GetRecordCount())
                    links.push_back(
                        item(*pRows, pRows->GetValue(QStringLiteral("NAME1")).toString()));
            }
        }
        const auto pRows = Open(
            QStringLiteral("Select l.ID, l.TO_ID, l.WHERE_TO, l.QUANTITY, r.GROUP_, r.NAME, "
                           "r.GOST, r.DOCUMENT_NAME, t.CLASS From LINKS l, RECORDS r, TABLES t "
                           "Where l.RECORD_FROM_ID = '%1' and WHERE_TO = 0  and l.TO_ID = r.ID "
                           "and r.TABLE_ID = t.ID Order By r.GROUP_, r.NAME")
                .arg(Id(record)));
        for (; !pRows->IsEOF(); pRows->MoveNext()) {
            const auto text = [&](const char* sz) {
                return pRows->GetValue(QString::fromLatin1(sz)).toString();
            };
            links.push_back(item(*pRows, text("GROUP_") + u' ' + text("NAME") + u' ' +
                                             text("GOST") + u' ' + text("DOCUMENT_NAME")));
        }
    } catch (const CVXError& error) {
        ShowError(error.Message());
    }
    return links;
}

bool CUGODBSave::ReadCharacteristicNames(QStringList& names)
{
    try {
        const int nType = GetDBMSType();
        if (nType == VX_DB::DB_ACCESS) {
            names.clear();
            for (const QString& strCaption : m_Captions)
                names << strCaption;
            QStringList more;
            for (const char* szSql :
                 {"Select NAME From Metals", "Select NAME From TechColum_Names"}) {
                const auto pRows = Open(QString::fromLatin1(szSql));
                for (; !pRows->IsEOF(); pRows->MoveNext())
                    more << pRows->GetValue(0).toString();
            }
            std::stable_sort(more.begin(), more.end());
            names << more;
            return true;
        }
        const auto pRows =
            Open(nType == VX_DB::DB_ORACLE      ? QStringLiteral("SELECT * FROM VWHaractList")
                 : nType == VX_DB::DB_INTERBASE ? QStringLiteral("SELECT NAME FROM LOADHARACTLIST")
                                                : QStringLiteral("{call LOADHARACTLIST}"));
        if (pRows->GetRecordCount() == 0)
            return false;
        names.clear();
        for (; !pRows->IsEOF(); pRows->MoveNext())
            names << pRows->GetValue(QStringLiteral("NAME")).toString();
        return true;
    } catch (const CVXError& error) {
        ShowError(error.Message());
        return false;
    }
}

int CUGODBSave::ReadTextHelpList(const QUuid& record, std::vector<CTextHelpItem>& items)
{
    items.clear();
    try {
        const auto pTable =
            Open(QStringLiteral("Select TABLE_ID From RECORDS Where ID = '%1'").arg(Id(record)));
        if (pTable->GetRecordCount() == 0)
            return 0;
        const auto pOfTable = Open(QStringLiteral("Select ID, NAME From TextHelp_Tb Where "
                                                  "TABLE_ID = %1 Order By ID")
                                       .arg(pTable->GetValue(0).toInt()));
        int nCount = 0;
        for (; !pOfTable->IsEOF(); pOfTable->MoveNext(), ++nCount) {
            const QVariant name = pOfTable->GetValue(1);
            items.push_back({pOfTable->GetValue(0).toInt(),
                             name.isNull() ? QString() : QStringLiteral(" * ") + name.toString()});
        }
        const auto pOwn = Open(QStringLiteral("Select ID, NAME From TextHelp Where RECORD_ID = "
                                              "'%1' Order By ID")
                                   .arg(Id(record)));
        for (; !pOwn->IsEOF(); pOwn->MoveNext())
            items.push_back({pOwn->GetValue(0).toInt(), pOwn->GetValue(1).toString()});
        return nCount;
    } catch (const CVXError& error) {
        ShowError(error.Message());
        return -1;
    }
}

bool CUGODBSave::ShowTextHelpPdf(std::int32_t nId, bool bOfTable)
{
    try {
        const auto pRows =
            Open((bOfTable ? QStringLiteral("Select PDF_FILE From TextHelp_Tb Where ID = %1")
                           : QStringLiteral("Select PDF_FILE From TextHelp Where ID = %1"))
                     .arg(nId));
        if (pRows->GetRecordCount() == 0 || pRows->GetValue(0).isNull())
            return true;
        // A folder of the user's own, not a shared temporary name that others could prepare.
        const QString strFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                                  QStringLiteral("/texthelp");
        const QString strPath = strFolder + QStringLiteral("/XXXXX.PDF");
        const bool bFolder = QDir().mkpath(strFolder) &&
                             QFile::setPermissions(strFolder, QFile::ReadOwner | QFile::WriteOwner |
                                                                  QFile::ExeOwner);
        if (!bFolder || !CDatabaseMng::SaveVSAToFile(pRows->GetValue(0), strPath)) {
            VXWin::CMessageBoxService::Show(
                QStringLiteral("Нельзя просмотреть информацию из БД!\r\n Возможно уже "
                               "просматривается другая запись БД."),
                QStringLiteral("Voltrix"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
            return true;
        }
        if (!VXWin::IsBatchMode())
            QDesktopServices::openUrl(QUrl::fromLocalFile(strPath));
        return true;
    } catch (const CVXError& error) {
        ShowError(error.Message());
        return false;
    }
}

bool CUGODBSave::ReadReportForms(std::vector<CReportFormItem>& forms)
{
    forms.clear();
    try {
        const auto pRows = Open(QStringLiteral("Select ID, NAME From REPORT_FORMS"));
        for (; !pRows->IsEOF(); pRows->MoveNext())
            forms.push_back({pRows->GetValue(1).toString(),
                             CGuidUtil::StrToGuid(pRows->GetValue(0).toString())});
        return true;
    } catch (const CVXError& error) {
        ShowError(error.Message());
        return false;
    }
}

namespace {

// The symbol's name and stream bytes; false without a row.
bool ReadSymbolStream(CDatabaseMng& db, const QUuid& symbol, QString& strName, QByteArray& bytes)
{
    const auto pRows = db.OpenRecordset(
        QStringLiteral("SELECT NAME, UGO FROM UGO WHERE ID = '%1'").arg(Id(symbol)));
    if (!pRows)
        throw CVXError(-1, QStringLiteral("Нет подключения к базе данных."));
    if (pRows->GetRecordCount() == 0)
        return false;
    strName = pRows->GetValue(0).toString();
    const QVariant stream = pRows->GetValue(1);
    if (stream.isNull() || !CDatabaseMng::SaveVSAToByteArray(stream, bytes))
        bytes.clear();
    return true;
}

template <class TDescription>
int LoadSymbol(CDatabaseMng& db, const QUuid& symbol, TDescription& description, int nMissing,
               const std::function<void(const QString&)>& showError)
{
    try {
        QString strName;
        QByteArray bytes;
        if (!ReadSymbolStream(db, symbol, strName, bytes))
            return nMissing;
        description.SetName(strName);
        if (bytes.isEmpty())
            return nMissing;
        imemstream in(bytes);
        // A stream that does not read is no symbol: the caller learns it as a missing one.
        if (!description.Load(in, true))
            return nMissing;
        description.SetGUID(symbol);
        return 0;
    } catch (const CVXError& error) {
        showError(error.Message());
        return 1;
    }
}

} // namespace

int CUGODBSave::LoadUGO(const QUuid& symbol, CUGOE3Description& description)
{
    return LoadSymbol(m_DB, symbol, description, 7, [this](const QString& s) { ShowError(s); });
}

int CUGODBSave::LoadE7UGO(const QUuid& symbol, CAppE7Description& description)
{
    return LoadSymbol(m_DB, symbol, description, 9, [this](const QString& s) { ShowError(s); });
}

bool CUGODBSave::GetSymbolDescription(const QUuid& symbol, QString& strOut)
{
    try {
        const auto pRows =
            Open(QStringLiteral("Select DESCRIPTION From UGO Where ID = '%1'").arg(Id(symbol)));
        if (pRows->GetRecordCount() == 0)
            return false;
        strOut = pRows->GetValue(0).toString();
        return true;
    } catch (const CVXError& error) {
        ShowError(error.Message());
        return false;
    }
}

QByteArray CUGODBSave::LoadSymbolImage(const QUuid& symbol)
{
    try {
        const auto pRows =
            Open(QStringLiteral("SELECT IMAGE FROM UGO WHERE ID = '%1'").arg(Id(symbol)));
        QByteArray bytes;
        if (pRows->GetRecordCount() && !pRows->GetValue(0).isNull() &&
            CDatabaseMng::SaveVSAToByteArray(pRows->GetValue(0), bytes))
            return bytes;
    } catch (const CVXError& error) {
        ShowError(error.Message());
    }
    return {};
}

bool CUGODBSave::LoadSymbolIcon(const QUuid& symbol, QImage& icon)
{
    try {
        const auto pRows =
            Open(QStringLiteral("Select ICON From UGO Where ID = '%1'").arg(Id(symbol)));
        if (pRows->GetRecordCount() == 0)
            return true;
        QByteArray bytes;
        const QVariant value = pRows->GetValue(0);
        QImage read;
        if (!value.isNull() && CDatabaseMng::SaveVSAToByteArray(value, bytes) && !bytes.isEmpty())
            read = QImage::fromData(bytes);
        icon = read.isNull() ? SymbolPlaceholderIcon(0) : read;
        return true;
    } catch (const CVXError& error) {
        ShowError(error.Message());
        return false;
    }
}

int CUGODBSave::GetSymbolType(const QUuid& symbol)
{
    try {
        const auto pRows =
            Open(QStringLiteral("Select TYPE_ From UGO Where ID = '%1'").arg(Id(symbol)));
        return pRows->GetRecordCount() ? (pRows->GetValue(0).toInt() & 7) : -1;
    } catch (const CVXError& error) {
        ShowError(error.Message());
        return -1;
    }
}

bool CUGODBSave::IsSymbolInImages(const QUuid& symbol)
{
    try {
        const auto pRows =
            Open(QStringLiteral("Select COUNT(*) As CNT from IMAGES Where UGO_REFERENCE = '%1'")
                     .arg(Id(symbol)));
        return pRows->GetRecordCount() && pRows->GetValue(0).toInt() > 0;
    } catch (const CVXError& error) {
        ShowError(error.Message());
        return false;
    }
}

bool CUGODBSave::GetSymbolPath(const QUuid& symbol, QString& strOut)
{
    strOut = QStringLiteral("\\");
    try {
        const auto pRows =
            Open(QStringLiteral("SELECT SGLB_ID,NAME FROM UGO WHERE ID='%1'").arg(Id(symbol)));
        if (pRows->GetRecordCount() == 0)
            return false;
        QString strPath = pRows->GetValue(1).toString();
        std::int32_t nFolder = pRows->GetValue(0).toInt();
        // A folder seen twice would make the walk endless: a damaged tree ends it.
        std::vector<std::int32_t> seen;
        while (nFolder > 0 && std::find(seen.begin(), seen.end(), nFolder) == seen.end()) {
            seen.push_back(nFolder);
            const auto pFolder =
                Open(QStringLiteral("SELECT PARENT_ID,NAME FROM SGLB WHERE ID=%1").arg(nFolder));
            if (pFolder->GetRecordCount() == 0)
                break;
            strPath = pFolder->GetValue(1).toString() + u'\\' + strPath;
            nFolder = pFolder->GetValue(0).toInt();
        }
        strOut += strPath;
        return true;
    } catch (const CVXError& error) {
        ShowError(error.Message());
        return false;
    }
}

bool CUGODBSave::ListSymbolsByType(int nType, std::vector<CSymbolRef>& symbols)
{
    if (static_cast<std::uint16_t>(nType) > 2)
        return false;
    symbols.clear();
    try {
        const auto pRows =
            Open(QStringLiteral("Select ID, SGLB_ID From UGO Where (TYPE_ = %1)").arg(nType));
        for (; !pRows->IsEOF(); pRows->MoveNext())
            symbols.push_back(
                {pRows->GetValue(1).toInt(), CGuidUtil::StrToGuid(pRows->GetValue(0).toString())});
        return true;
    } catch (const CVXError& error) {
        ShowError(error.Message());
        return false;
    }
}

QImage SymbolPlaceholderIcon(int nType)
{
    // A framed white square, its frame coloured by the kind, until the packed icons exist.
    static const QRgb kFrames[] = {qRgb(0, 0, 160), qRgb(0, 128, 0), qRgb(160, 0, 0)};
    QImage icon(32, 32, QImage::Format_RGB32);
    icon.fill(Qt::white);
    const QRgb frame = kFrames[std::clamp(nType, 0, 2)];
    for (int i = 0; i < 32; ++i) {
        icon.setPixel(i, 0, frame);
        icon.setPixel(i, 31, frame);
        icon.setPixel(0, i, frame);
        icon.setPixel(31, i, frame);
    }
    return icon;
}
