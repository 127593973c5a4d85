#pragma once

// The one error list that every check of the PLC data fills and the error bar shows. An error
// is kept once per group, level and message; an index beside the list finds duplicates.

#include "plc/data/elementerror.h"
#include "plc/data/vg2ptrlist.h"

#include <QSet>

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

    // Errors are never changed in place: the index refers to their messages.
    const Cvg2PtrList<CElementERROR>& GetListError() const { return m_listError; }

private:
    // The group, level and message of an error of the list (or of one being added), with their
    // hash computed once.
    struct SKey
    {
        size_t nHash;
        std::int32_t nGroup;
        std::int32_t nLevel;
        const QString* pMessage;
        bool operator==(const SKey& other) const
        {
            return nHash == other.nHash && nGroup == other.nGroup && nLevel == other.nLevel &&
                   *pMessage == *other.pMessage;
        }
        friend size_t qHash(const SKey& key, size_t nSeed = 0) { return key.nHash ^ nSeed; }
    };
    static SKey KeyOf(std::int32_t nGroup, std::int32_t nLevel, const QString& sMessage);
    void RebuildIndex();

    Cvg2PtrList<CElementERROR> m_listError;
    // One key per distinct error of the list; it points into the error's own message, so it is
    // rebuilt whenever errors leave the list.
    QSet<SKey> m_index;
};
