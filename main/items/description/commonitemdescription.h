#pragma once

// Common base of the component descriptions read from the component database. Descriptions are
// shared: every item that refers to one holds a use of it.

#include "main/compdb/ugodbsave.h"
#include "main/items/description/cp1251less.h"
#include "main/items/description/preciousmetal.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

struct CProjectLoadStruct;
class omemstream;

class CCommonItemDescription
{
public:
    CCommonItemDescription() = default;
    // A copy keeps the use count: the cache stores copies of descriptions read into temporaries.
    CCommonItemDescription(const CCommonItemDescription&) = default;
    CCommonItemDescription& operator=(const CCommonItemDescription&) = default;

    virtual QUuid GetGUID() const;
    // Stored descriptions re-key their container before they take the new GUID.
    virtual void SetGUID(const QUuid& guid);
    virtual ~CCommonItemDescription();

    void AddRef() noexcept { ++m_nUseCount; }
    // Gives one use back and answers the uses left; below 1 the description is no longer needed.
    std::int32_t ReleaseRef() noexcept { return --m_nUseCount; }
    std::int32_t GetUseCount() const noexcept { return m_nUseCount; }

    // Reads the record's common fields, links, model references, characteristics, precious
    // metals and comprised entries from the component database: 0 read, 1 a database error
    // (what was read stays), 2 no such record or no supplier row for it.
    virtual std::int32_t LoadFromDB(const QUuid& guid);
    // Storing records in the database is not provided here: always 2.
    virtual std::int32_t SaveToDB() { return 2; }

    // A component made without the database: a new GUID, kind 5 and placeholder texts.
    QUuid InitNew();
    // Every field except the GUID and the use count.
    void CopyData(const CCommonItemDescription& other);

    const QString& GetName() const noexcept { return m_strName; }
    void SetName(const QString& strName) { m_strName = strName; }
    // Group and name, then the GOST text or else the document designation.
    QString GetFullName() const;
    QString GetKindText() const;
    // One of the holder's eight field names, else a technical characteristic; empty otherwise.
    QString GetFieldValue(const QString& strField) const;
    // The outline of placement view 1 to 6; true when any output is above 0.
    bool GetViewSize(int nView, double& dFirst, double& dSecond, double& dCircle) const;
    // True when equal; every difference ORs its bit into nChanges.
    bool Compare(const CCommonItemDescription& other, std::uint32_t& nChanges) const;

    // The record in the model stream. Reads the record to its end; false when an old record
    // names a link target that the identifier map does not know.
    bool Load(CProjectLoadStruct& ls);
    void Save(omemstream& out) const;

    struct SModelReference
    {
        std::int32_t nType = 0;
        QString strReference;
        bool operator==(const SModelReference&) const = default;
    };
    struct SComprisedEntry
    {
        std::int32_t nId = 0;
        QString strPos, strGroup, strName, strGost;
        std::int32_t nQuantity = 0;
        QString strNotes;
        bool operator==(const SComprisedEntry&) const = default;
    };

    QString m_strGroup, m_strName, m_strGost, m_strDocumentName, m_strDocumentForm, m_strOKP,
        m_strSupplier;
    std::int32_t m_nKind = 0;
    float m_fMass = 0.0f;
    bool m_bAvailable = false;
    bool m_bPurchasable = false;
    QString m_strAdditional;
    double m_dLength = 0.0, m_dWidth = 0.0, m_dDiameter = 0.0, m_dHeight = 0.0;
    std::map<QString, QString, CCp1251Less> m_Characteristics;
    std::vector<CDBLinkInfo> m_Links;
    std::vector<CPreciousMetal> m_Metals;
    std::vector<SModelReference> m_ModelReferences;
    std::vector<SComprisedEntry> m_Comprises;

private:
    std::int32_t m_nUseCount = 0;
    QUuid m_guid;
};
