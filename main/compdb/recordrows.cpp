// The record list's columns and rows, and the reference documents of a table and a record.

#include "main/compdb/selmtrapparrules.h"

#include "libs/db/databasemng.h"
#include "libs/db/guidutil.h"
#include "main/settings/syssettings.h"
#include "platform/core/vxerror.h"
#include "platform/win/messagebox.h"
#include "platform/win/process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>

#include <unistd.h>

using VX_DB::CGuidUtil;

namespace {

constexpr const char* kCommonTitles[] = {
    "Группа",    "Наименование", "ГОСТ; ТУ", "Обозначение документа", "Формат документа", "ОКП",
    "Поставщик", "Вид изделия",  "Масса"};
constexpr int kCommonWidth = 100;
constexpr int kMetalWidth = 100;
constexpr int kTechWidth = 150;

// The fields of the records statement behind the nine common columns.
constexpr const char* kCommonFields[] = {
    "GROUP_", "NAME", "GOST", "DOCUMENT_NAME", "DOCUMENT_FORM", "OKP", "SUPPLIER", "KIND", "MASS"};

QString Number3(const QVariant& value)
{
    return QString::number(value.toDouble(), 'f', 3);
}

QString CommonText(int nBit, const QVariant& value)
{
    if (nBit == 7)
        return CSelMTRApparRules::KindName(value);
    if (nBit == 8)
        return Number3(value);
    return value.toString();
}

// The per-user folder of opened documents, made private to the user.
QString DocumentFolder()
{
    CSysSettings settings;
    QString sBase = settings.GetStringValue(CSysSettings::kTempFolder);
    if (!QDir::isAbsolutePath(sBase))
        sBase = QDir::tempPath();
    const QString sFolder = QDir(sBase).filePath(QStringLiteral("vx-documents-%1").arg(::getuid()));
    if (!QDir().mkpath(sFolder))
        return {};
    // A folder of that name that someone else made, or a link, is not ours to write into.
    const QFileInfo info(sFolder);
    if (info.isSymLink() || !info.isDir() || info.ownerId() != ::getuid())
        return {};
    if (!QFile::setPermissions(sFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return {};
    return sFolder;
}

} // namespace

QString CSelMTRApparRules::KindName(const QVariant& kind)
{
    static const char* const kNames[] = {
        "Документация",        "Комплексы",      "Сборочные единицы", "Детали",
        "Стандартные изделия", "Прочие изделия", "Материалы",         "Комплекты"};
    bool bOk = false;
    const int nKind = kind.toInt(&bOk);
    if (kind.isNull() || !bOk || nKind < 0 || nKind > 7)
        return {};
    return QString::fromUtf8(kNames[nKind]);
}

bool CSelMTRApparRules::SetupRecordColumns(int nTableId, SRecordColumns& columns) const
{
    columns = {};
    try {
        auto pRows = m_pDb->OpenRecordset(
            QStringLiteral("Select ININFO From Tables Where ID = %1").arg(nTableId));
        if (!pRows)
            return false;
        if (pRows->GetRecordCount() == 0)
            return true;
        columns.columnMask = pRows->GetValue(0).toInt();
        for (int nBit = 0; nBit < 9; ++nBit) {
            if (columns.columnMask & (1 << nBit)) {
                columns.titles << QString::fromUtf8(kCommonTitles[nBit]);
                columns.widths.push_back(kCommonWidth);
            }
        }
        const auto addValueColumns = [&](const QString& sSql, std::int16_t& nFirst, int& nCount,
                                         int nWidth) {
            pRows = m_pDb->OpenRecordset(sSql.arg(nTableId));
            if (pRows && pRows->GetRecordCount() > 0)
                nFirst = std::int16_t(columns.titles.size());
            for (; pRows && !pRows->IsEOF(); pRows->MoveNext()) {
                if (!(pRows->GetValue(0).toInt() & 1))
                    continue;
                columns.titles << pRows->GetValue(1).toString();
                columns.widths.push_back(nWidth);
                ++nCount;
            }
        };
        addValueColumns(QStringLiteral("Select MC.ININFO, M.NAME From MetalsColumns MC, Metals M "
                                       "Where MC.TABLE_ID = %1 and M.ID = MC.METAL_NAME_ID "
                                       "Order By M.NAME, MC.ID"),
                        columns.firstMetalColumn, columns.nMetalCount, kMetalWidth);
        addValueColumns(QStringLiteral("Select TC.ININFO, T.NAME From TechColums TC, "
                                       "TechColum_Names T Where TC.TABLE_ID = %1 and "
                                       "T.ID = TC.COLUMN_NAME_ID Order By T.NAME, TC.ID"),
                        columns.firstTechColumn, columns.nTechCount, kTechWidth);
        return true;
    } catch (const CVXError& error) {
        ShowDatabaseError(error.Message());
        return false;
    }
}

// The values of one kind for every row at once: the statement lists the table's shown value
// columns in list order with each record's value, if any.
bool CSelMTRApparRules::ReadValues(const QString& sSql, int nFirstColumn, int nCount,
                                   std::vector<SRecordRow>& rows, bool bNumber) const
{
    QHash<QUuid, SRecordRow*> byId;
    byId.reserve(qsizetype(rows.size()));
    for (SRecordRow& row : rows)
        byId.insert(row.id, &row);
    try {
        const auto pRows = m_pDb->OpenRecordset(sSql);
        if (!pRows)
            return false;
        int nColumn = -1;
        QVariant lastColumn;
        for (; !pRows->IsEOF(); pRows->MoveNext()) {
            const QVariant column = pRows->GetValue(0);
            if (nColumn < 0 || column != lastColumn) {
                ++nColumn;
                lastColumn = column;
            }
            const QVariant value = pRows->GetValue(2);
            if (nColumn >= nCount || value.isNull())
                continue;
            SRecordRow* pRow = byId.value(CGuidUtil::StrToGuid(pRows->GetValue(1).toString()));
            const int nText = nFirstColumn + nColumn;
            if (pRow && nText < pRow->texts.size())
                pRow->texts[nText] = bNumber ? Number3(value) : value.toString();
        }
        return true;
    } catch (const CVXError& error) {
        ShowDatabaseError(error.Message());
        return false;
    }
}

bool CSelMTRApparRules::ReadRecordRows(int nTableId, const SRecordColumns& columns,
                                       std::vector<SRecordRow>& rows, bool& bValuesFailed) const
{
    rows.clear();
    bValuesFailed = false;
    const SStatement query = BuildCatalogQuery(3, m_values.bySymbols != 0, nTableId);
    if (query.IsEmpty())
        return true;
    const int nColumns = int(columns.titles.size());
    try {
        const auto pRows = m_pDb->OpenRecordset(query.sSql, query.params);
        if (!pRows)
            return false;
        rows.reserve(std::size_t(pRows->GetRecordCount()));
        std::vector<int> fields;
        for (int nBit = 0; nBit < 9; ++nBit)
            if (columns.columnMask & (1 << nBit))
                fields.push_back(nBit);
        QUuid lastRowId = CGuidUtil::CreateGUID();
        for (; !pRows->IsEOF(); pRows->MoveNext()) {
            const QUuid id = CGuidUtil::StrToGuid(pRows->GetValue(0).toString());
            if (id == lastRowId)
                continue;
            lastRowId = id;
            SRecordRow row{id, pRows->GetValue(1).toInt() != 0, {}};
            row.texts.reserve(nColumns);
            for (const int nBit : fields)
                row.texts << CommonText(nBit, pRows->GetValue(QLatin1String(kCommonFields[nBit])));
            while (row.texts.size() < nColumns)
                row.texts << QString();
            rows.push_back(std::move(row));
        }
    } catch (const CVXError& error) {
        ShowDatabaseError(error.Message());
        return false;
    }
    if (rows.empty())
        return true;
    if (columns.nMetalCount > 0 &&
        !ReadValues(QStringLiteral("Select MC.ID, V.RECORD_ID, V.VALUE_ From Metals M, "
                                   "MetalsColumns MC Left Join MetalValues V On "
                                   "V.COLUMN_ID = MC.ID Where MC.TABLE_ID = %1 and "
                                   "M.ID = MC.METAL_NAME_ID and MC.ININFO = 1 "
                                   "Order By M.NAME, MC.ID")
                        .arg(nTableId),
                    columns.firstMetalColumn, columns.nMetalCount, rows, true))
        bValuesFailed = true;
    if (columns.nTechCount > 0 &&
        !ReadValues(QStringLiteral("Select TC.ID, V.RECORD_ID, V.VALUE_ From TechColum_Names T, "
                                   "TechColums TC Left Join TechValues V On "
                                   "V.COLUMN_ID = TC.ID Where TC.TABLE_ID = %1 and "
                                   "T.ID = TC.COLUMN_NAME_ID and TC.ININFO = 1 "
                                   "Order By T.NAME, TC.ID")
                        .arg(nTableId),
                    columns.firstTechColumn, columns.nTechCount, rows, false))
        bValuesFailed = true;
    return true;
}

bool CSelMTRApparRules::ReadDocuments(int nTableId, const QUuid& recordId,
                                      std::vector<SReferenceDocument>& docs,
                                      int& nDocumentCountOfTable) const
{
    docs.clear();
    nDocumentCountOfTable = 0;
    try {
        auto pRows = m_pDb->OpenRecordset(
            QStringLiteral("Select ID, NAME From TextHelp_Tb Where TABLE_ID = %1 Order By ID")
                .arg(nTableId));
        for (; pRows && !pRows->IsEOF(); pRows->MoveNext()) {
            docs.push_back({pRows->GetValue(0).toInt(),
                            QStringLiteral(" * ") + pRows->GetValue(1).toString()});
            ++nDocumentCountOfTable;
        }
        pRows = m_pDb->OpenRecordset(
            QStringLiteral("Select ID, NAME From TextHelp Where RECORD_ID = '%1' Order By ID")
                .arg(CGuidUtil::GuidToStr(recordId)));
        for (; pRows && !pRows->IsEOF(); pRows->MoveNext())
            docs.push_back({pRows->GetValue(0).toInt(), pRows->GetValue(1).toString()});
        return true;
    } catch (const CVXError& error) {
        ShowDatabaseError(error.Message());
        return false;
    }
}

// Each document goes to a new file of its own, made exclusively in a folder only the user may
// enter, so that a second view never collides with one still open.
bool CSelMTRApparRules::OpenDocument(int nId, bool bTableDocument) const
{
    try {
        const auto pRows = m_pDb->OpenRecordset(
            QStringLiteral("Select PDF_FILE From %1 Where ID = %2")
                .arg(bTableDocument ? QStringLiteral("TextHelp_Tb") : QStringLiteral("TextHelp"))
                .arg(nId));
        if (!pRows || pRows->GetRecordCount() == 0 || pRows->GetValue(0).isNull())
            return false;
        const QByteArray bytes = pRows->GetValue(0).toByteArray();
        const QString sFolder = DocumentFolder();
        QTemporaryFile file(QDir(sFolder).filePath(QStringLiteral("XXXXXX.pdf")));
        file.setAutoRemove(false);
        if (sFolder.isEmpty() || !file.open() || file.write(bytes) != bytes.size() ||
            !file.flush()) {
            file.remove();
            VXWin::CMessageBoxService::Show(
                QStringLiteral("Нельзя просмотреть информацию из БД!\r\n Возможно уже "
                               "просматривается другая запись БД."),
                QStringLiteral("Voltrix"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
            return false;
        }
        file.close();
        // A missing viewer is not reported.
        VXWin::CProcess::OpenDocument(file.fileName());
        return true;
    } catch (const CVXError& error) {
        ShowDatabaseError(error.Message());
        return false;
    }
}
