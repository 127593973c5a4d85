#pragma once

// The one error list that every check of the PLC data fills and the error bar shows. An error
// is kept once per group, level and message; an index beside the list finds duplicates.

#include "plc/data/elementerror.h"
#include "plc/data/vg2ptrlist.h"

#include <QHash>

class VG2DATA_EXPORT CCollectorError
{
public:
    CCollectorError() = default;
    CCollectorError(const CCollectorError& other);
    CCollectorError& operator=(const CCollectorError& other);
    virtual ~CCollectorError();

    // Appends a copy unless an error of the same group, level and message (exact) is there;
    // true when it appended.
    bool AddError(TYPE_GROUP_ERROR nGroup, TYPE_LEVEL_ERROR nLevel, const QString& sMessage,
                  const CNavigationError& navigation);
    void RemoveAllError();
    // The errors of the group; with a node, only those whose target lies in that node.
    void RemoveAllErrorThisGroup(TYPE_GROUP_ERROR nGroup, const QString& sNode);

    bool Serialize(Cvg2Archive& ar);

    const Cvg2PtrList<CElementERROR>& GetListError() const { return m_listError; }

private:
    struct SKey
    {
        std::int32_t nGroup;
        std::int32_t nLevel;
        QString sMessage;
        bool operator==(const SKey&) const = default;
        friend size_t qHash(const SKey& key, size_t nSeed = 0)
        {
            return qHashMulti(nSeed, key.nGroup, key.nLevel, key.sMessage);
        }
    };
    static SKey KeyOf(const CElementERROR& error);
    void RebuildIndex();
    void Unindex(const CElementERROR& error);

    Cvg2PtrList<CElementERROR> m_listError;
    // How many errors of the list carry each key (a loaded list may repeat one).
    QHash<SKey, int> m_index;
};
