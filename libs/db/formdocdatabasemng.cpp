#include "libs/db/formdocdatabasemng.h"

#include "libs/db/databasemng.h"
#include "libs/db/guidutil.h"
#include "platform/core/vxerror.h"

#include <QRegularExpression>

namespace VX_DB {

namespace {

std::int32_t ToInt(const QVariant& value)
{
    bool bOk = false;
    const std::int32_t nValue = value.toInt(&bOk);
    if (!bOk)
        throw CVXError(-1, QStringLiteral("Значение не является числом."));
    return nValue;
}

QVariant Blob(const QVariant& value)
{
    return value.isNull() ? QVariant(QMetaType(QMetaType::QByteArray)) : value;
}

// Access's LIKE ignores case; SQLite's folds only Latin letters, so the file database's
// comparison is made here: % any run of characters, _ one character.
bool LikeIgnoringCase(const QString& sName, const QString& sPattern)
{
    QString sRegex;
    for (const QChar ch : sPattern) {
        if (ch == u'%')
            sRegex += QStringLiteral(".*");
        else if (ch == u'_')
            sRegex += u'.';
        else
            sRegex += QRegularExpression::escape(QString(ch));
    }
    const QRegularExpression regex(QRegularExpression::anchoredPattern(sRegex),
                                   QRegularExpression::CaseInsensitiveOption |
                                       QRegularExpression::DotMatchesEverythingOption);
    return regex.match(sName).hasMatch();
}

bool IsDelimiter(QChar ch)
{
    return ch == u' ' || ch == u',' || ch == u'.' || ch == u')' || ch == u'(';
}

bool ContainsWholeWord(const QString& sName, const QString& sText)
{
    if (sText.isEmpty())
        return false;
    for (qsizetype nAt = sName.indexOf(sText); nAt >= 0; nAt = sName.indexOf(sText, nAt + 1)) {
        const qsizetype nEnd = nAt + sText.size();
        if ((nAt == 0 || IsDelimiter(sName[nAt - 1])) &&
            (nEnd == sName.size() || IsDelimiter(sName[nEnd])))
            return true;
    }
    return false;
}

} // namespace

bool CFormDocDatabaseMng::IsConnected() const
{
    return m_pDB && m_pDB->IsConnected();
}

std::uint64_t CFormDocDatabaseMng::GetCatalogList(std::int32_t parentId,
                                                  std::vector<CCatalogInfo>& out)
{
    out.clear();
    if (!IsConnected())
        return 0;
    try {
        const auto pRs = m_pDB->OpenRecordset(
            QStringLiteral("SELECT ID,NAME,NUMBER_ FROM REPORT_CATALOG WHERE PARENT_ID=%1 AND "
                           "ID>0")
                .arg(parentId));
        for (; pRs && !pRs->IsEOF(); pRs->MoveNext())
            out.push_back(
                {ToInt(pRs->GetValue(0)), pRs->GetValue(1).toString(), ToInt(pRs->GetValue(2))});
    } catch (const CVXError&) {
        // The entries read so far stand.
    }
    return out.size();
}

std::uint64_t CFormDocDatabaseMng::GetFormDocList(std::int32_t catalogId,
                                                  std::vector<CFormDocInfo>& out)
{
    out.clear();
    if (!IsConnected())
        return 0;
    try {
        const auto pRs = m_pDB->OpenRecordset(
            QStringLiteral("SELECT ID,NAME,NUMBER_ FROM REPORT_FORMS WHERE CATALOG_ID=%1")
                .arg(catalogId));
        for (; pRs && !pRs->IsEOF(); pRs->MoveNext())
            out.push_back({pRs->GetValue(0).toString(), pRs->GetValue(1).toString(),
                           ToInt(pRs->GetValue(2))});
    } catch (const CVXError&) {
    }
    return out.size();
}

bool CFormDocDatabaseMng::GetCatalog(std::int32_t id, QString* name, std::int32_t* parentId,
                                     std::int32_t* number)
{
    if (!IsConnected())
        return false;
    try {
        const auto pRs = m_pDB->OpenRecordset(
            QStringLiteral("SELECT NAME,PARENT_ID,NUMBER_ FROM REPORT_CATALOG WHERE ID=%1")
                .arg(id));
        if (!pRs || pRs->GetRecordCount() == 0)
            return false;
        const QString sName = pRs->GetValue(0).toString();
        const std::int32_t nParent = ToInt(pRs->GetValue(1));
        const std::int32_t nNumber = ToInt(pRs->GetValue(2));
        if (name)
            *name = sName;
        if (parentId)
            *parentId = nParent;
        if (number)
            *number = nNumber;
        return true;
    } catch (const CVXError&) {
        return false;
    }
}

bool CFormDocDatabaseMng::SetCatalog(std::int32_t id, const QString* name,
                                     const std::int32_t* parentId, const std::int32_t* number)
{
    if (!IsConnected())
        return false;
    try {
        const auto pRs = m_pDB->OpenRecordset(
            QStringLiteral("SELECT NAME,PARENT_ID,NUMBER_ FROM REPORT_CATALOG WHERE ID=%1")
                .arg(id));
        if (!pRs || pRs->GetRecordCount() == 0)
            return false;
        QStringList sets;
        QVariantList params;
        if (name) {
            sets << QStringLiteral("NAME=?");
            params << *name;
        }
        if (parentId) {
            sets << QStringLiteral("PARENT_ID=?");
            params << *parentId;
        }
        if (number) {
            sets << QStringLiteral("NUMBER_=?");
            params << *number;
        }
        if (!sets.isEmpty())
            m_pDB->ExecuteSQL(QStringLiteral("UPDATE REPORT_CATALOG SET %1 WHERE ID=%2")
                                  .arg(sets.join(u','))
                                  .arg(id),
                              params);
        return true;
    } catch (const CVXError&) {
        return false;
    }
}

bool CFormDocDatabaseMng::AddCatalog(std::int32_t& newId, const QString& name,
                                     std::int32_t parentId)
{
    if (!IsConnected())
        return false;
    try {
        newId = 0;
        {
            const auto pRs =
                m_pDB->OpenRecordset(QStringLiteral("SELECT MAX(ID) FROM REPORT_CATALOG"));
            if (pRs && pRs->GetRecordCount() > 0)
                newId = ToInt(pRs->GetValue(0));
        }
        ++newId;
        const auto pRs = m_pDB->OpenRecordset(
            QStringLiteral("SELECT ID,NAME,PARENT_ID,NUMBER_ FROM REPORT_CATALOG WHERE ID=%1")
                .arg(newId));
        if (!pRs || pRs->GetRecordCount() > 0)
            return false;
        m_pDB->ExecuteSQL(
            QStringLiteral("INSERT INTO REPORT_CATALOG (ID,NAME,PARENT_ID,NUMBER_) VALUES "
                           "(?,?,?,?)"),
            {newId, name, parentId, newId});
        return true;
    } catch (const CVXError&) {
        return false;
    }
}

bool CFormDocDatabaseMng::AddFormDoc(QString& newId, const QString& name, const QVariant& xmlFile,
                                     const QVariant* preview, std::int32_t catalogId)
{
    newId = CGuidUtil::GuidToStr(CGuidUtil::CreateGUID());
    if (!IsConnected())
        return false;
    try {
        std::int32_t nNumber = 1;
        {
            const auto pRs =
                m_pDB->OpenRecordset(QStringLiteral("SELECT MAX(NUMBER_) FROM REPORT_FORMS"));
            if (pRs && pRs->GetRecordCount() > 0 && !pRs->GetValue(0).isNull())
                nNumber = ToInt(pRs->GetValue(0)) + 1;
        }
        const bool bPreview = preview && preview->isValid() && !preview->isNull();
        m_pDB->ExecuteSQL(
            QStringLiteral("INSERT INTO REPORT_FORMS (ID,NAME,XML_FILE,PREVIEW,CATALOG_ID,NUMBER_) "
                           "VALUES (?,?,?,?,?,?)"),
            {newId, name, Blob(xmlFile), bPreview ? *preview : Blob(QVariant()), catalogId,
             nNumber});
        return true;
    } catch (const CVXError&) {
        return false;
    }
}

bool CFormDocDatabaseMng::GetFormDoc(const QString& id, QString* name, QVariant* xmlFile,
                                     QVariant* preview, std::int32_t* catalogId,
                                     std::int32_t* number)
{
    if (!IsConnected())
        return false;
    try {
        const auto pRs = m_pDB->OpenRecordset(
            QStringLiteral("SELECT NAME,XML_FILE,PREVIEW,CATALOG_ID,NUMBER_ FROM REPORT_FORMS "
                           "WHERE ID='%1'")
                .arg(CGuidUtil::GuidToStr(CGuidUtil::StrToGuid(id))));
        if (!pRs || pRs->GetRecordCount() == 0)
            return false;
        const std::int32_t nCatalog = ToInt(pRs->GetValue(3));
        const std::int32_t nNumber = ToInt(pRs->GetValue(4));
        if (name)
            *name = pRs->GetValue(0).toString();
        if (catalogId)
            *catalogId = nCatalog;
        if (xmlFile)
            *xmlFile = pRs->GetValue(1);
        if (preview)
            *preview = pRs->GetValue(2);
        if (number)
            *number = nNumber;
        return true;
    } catch (const CVXError&) {
        return false;
    }
}

bool CFormDocDatabaseMng::SetFormDoc(const QString& id, const QString* name,
                                     const QVariant* xmlFile, const QVariant* preview,
                                     const std::int32_t* catalogId, const std::int32_t* number)
{
    if (!IsConnected())
        return false;
    try {
        const QString sId = CGuidUtil::GuidToStr(CGuidUtil::StrToGuid(id));
        const auto pRs = m_pDB->OpenRecordset(
            QStringLiteral("SELECT NAME FROM REPORT_FORMS WHERE ID='%1'").arg(sId));
        if (!pRs || pRs->GetRecordCount() == 0)
            return false;
        QStringList sets;
        QVariantList params;
        auto set = [&](const char* szColumn, const QVariant& value) {
            sets << QLatin1String(szColumn) + QStringLiteral("=?");
            params << value;
        };
        if (name)
            set("NAME", *name);
        if (catalogId)
            set("CATALOG_ID", *catalogId);
        if (xmlFile)
            set("XML_FILE", Blob(*xmlFile));
        if (preview)
            set("PREVIEW", Blob(*preview));
        if (number)
            set("NUMBER_", *number);
        if (!sets.isEmpty())
            m_pDB->ExecuteSQL(QStringLiteral("UPDATE REPORT_FORMS SET %1 WHERE ID='%2'")
                                  .arg(sets.join(u','), sId),
                              params);
        return true;
    } catch (const CVXError&) {
        return false;
    }
}

bool CFormDocDatabaseMng::DelCatalog(std::int32_t id)
{
    if (!IsConnected())
        return false;
    std::vector<CCatalogInfo> children;
    GetCatalogList(id, children);
    for (const CCatalogInfo& child : children)
        if (child.id > 0 && child.id != id)
            DelCatalog(child.id);
    try {
        m_pDB->ExecuteSQL(QStringLiteral("DELETE FROM REPORT_CATALOG WHERE ID=%1").arg(id));
        return true;
    } catch (const CVXError&) {
        return false;
    }
}

bool CFormDocDatabaseMng::DelFormDoc(const QString& id)
{
    if (!IsConnected())
        return false;
    try {
        m_pDB->ExecuteSQL(QStringLiteral("DELETE FROM REPORT_FORMS WHERE ID='%1'")
                              .arg(CGuidUtil::GuidToStr(CGuidUtil::StrToGuid(id))));
        return true;
    } catch (const CVXError&) {
        return false;
    }
}

std::uint64_t CFormDocDatabaseMng::Find(const QString& text, std::int32_t target, bool matchCase,
                                        bool wholeWord, const QStringList* /*reserved*/,
                                        std::vector<CFindInfo>& out)
{
    out.clear();
    if (!IsConnected() || target != 0)
        return 0;
    const bool bFile = m_pDB->GetType() == DB_ACCESS;
    const QString sPattern = u'%' + text + u'%';
    try {
        const QString sSql =
            bFile       ? QStringLiteral("SELECT ID,NAME FROM REPORT_FORMS")
            : matchCase ? QStringLiteral("SELECT ID,NAME FROM REPORT_FORMS WHERE NAME LIKE ?")
                        : QStringLiteral(
                              "SELECT ID,NAME FROM REPORT_FORMS WHERE UPPER(NAME) LIKE UPPER(?)");
        const auto pRs =
            m_pDB->OpenRecordset(sSql, bFile ? QVariantList() : QVariantList{sPattern});
        const bool bKeepCase = bFile && matchCase;
        for (; pRs && !pRs->IsEOF(); pRs->MoveNext()) {
            const QString sName = pRs->GetValue(1).toString();
            if (bFile && !LikeIgnoringCase(sName, sPattern))
                continue;
            bool bMatch = true;
            if (wholeWord)
                bMatch = bKeepCase ? ContainsWholeWord(sName, text)
                                   : ContainsWholeWord(sName.toUpper(), text.toUpper());
            else if (bKeepCase)
                bMatch = !text.isEmpty() && sName.contains(text, Qt::CaseSensitive);
            if (bMatch)
                out.push_back({pRs->GetValue(0).toString(), sName});
        }
    } catch (const CVXError&) {
    }
    return out.size();
}

} // namespace VX_DB
