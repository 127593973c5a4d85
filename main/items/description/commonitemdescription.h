#pragma once

// Common base of the component descriptions read from the component database. Descriptions are
// shared: every item that refers to one holds a use of it.

#include "main/compdb/ugodbsave.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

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

    struct SModelReference
    {
        std::int32_t nType = 0;
        QString strReference;
    };
    struct SPreciousMetal
    {
        QString strName;
        double dValue = 0.0;
    };
    struct SComprisedEntry
    {
        std::int32_t nId = 0;
        QString strPos, strGroup, strName, strGost;
        std::int32_t nQuantity = 0;
        QString strNotes;
    };

    QString m_strGroup, m_strName, m_strGost, m_strDocumentName, m_strDocumentForm, m_strOKP,
        m_strSupplier;
    std::int32_t m_nKind = 0;
    float m_fMass = 0.0f;
    bool m_bAvailable = false;
    bool m_bPurchasable = false;
    QString m_strAdditional;
    double m_dLength = 0.0, m_dWidth = 0.0, m_dDiameter = 0.0, m_dHeight = 0.0;
    std::map<QString, QString> m_Characteristics;
    std::vector<CDBLinkInfo> m_Links;
    std::vector<SPreciousMetal> m_Metals;
    std::vector<SModelReference> m_ModelReferences;
    std::vector<SComprisedEntry> m_Comprises;

private:
    std::int32_t m_nUseCount = 0;
    QUuid m_guid;
};
