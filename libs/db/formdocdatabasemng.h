#pragma once

// The report-form library in the component database: the catalogue tree (REPORT_CATALOG) and
// the forms filed in it (REPORT_FORMS). Works on a borrowed connection; a driver failure is
// caught in each operation and answered with false or the entries read so far.

#include "VX_DB_export.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <vector>

namespace VX_DB {

class CDatabaseMng;

class VX_DB_EXPORT CFormDocDatabaseMng
{
public:
    struct CCatalogInfo
    {
        std::int32_t id = 0;
        QString name;
        std::int32_t number = 0;
    };
    struct CFormDocInfo
    {
        QString id;
        QString name;
        std::int32_t number = 0;
    };
    struct CFindInfo
    {
        QString id;
        QString name;
    };

    explicit CFormDocDatabaseMng(CDatabaseMng* pDB) : m_pDB(pDB) {}
    CFormDocDatabaseMng(const CFormDocDatabaseMng&) = default;
    CFormDocDatabaseMng& operator=(const CFormDocDatabaseMng&) = default;
    virtual ~CFormDocDatabaseMng() = default;

    CDatabaseMng* GetDatabaseMng() const { return m_pDB; }

    std::uint64_t GetCatalogList(std::int32_t parentId, std::vector<CCatalogInfo>& out);
    std::uint64_t GetFormDocList(std::int32_t catalogId, std::vector<CFormDocInfo>& out);
    bool GetCatalog(std::int32_t id, QString* name, std::int32_t* parentId, std::int32_t* number);
    bool SetCatalog(std::int32_t id, const QString* name, const std::int32_t* parentId,
                    const std::int32_t* number);
    bool AddCatalog(std::int32_t& newId, const QString& name, std::int32_t parentId);
    // Blobs are QVariants holding a QByteArray; a null or empty preview leaves PREVIEW NULL.
    bool AddFormDoc(QString& newId, const QString& name, const QVariant& xmlFile,
                    const QVariant* preview, std::int32_t catalogId);
    bool GetFormDoc(const QString& id, QString* name, QVariant* xmlFile, QVariant* preview,
                    std::int32_t* catalogId, std::int32_t* number);
    bool SetFormDoc(const QString& id, const QString* name, const QVariant* xmlFile,
                    const QVariant* preview, const std::int32_t* catalogId,
                    const std::int32_t* number);
    // The catalogue with its whole sub-tree; its forms go by the cascading key.
    bool DelCatalog(std::int32_t id);
    bool DelFormDoc(const QString& id);
    // Target 0 (form names) is the only one; reserved is ignored.
    std::uint64_t Find(const QString& text, std::int32_t target, bool matchCase, bool wholeWord,
                       const QStringList* reserved, std::vector<CFindInfo>& out);

private:
    bool IsConnected() const;

    CDatabaseMng* m_pDB;
};

} // namespace VX_DB
