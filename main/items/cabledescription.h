#pragma once

// The description of a cable or wire type: its name and its cores, grouped in a tree.

#include "main/items/description/commonitemdescription.h"

#include <QString>

#include <cstdint>
#include <vector>

struct CCableCore
{
    std::int32_t m_nID = 0;
    QString m_sName;
};

struct CCableCoreGroup
{
    std::vector<CCableCore> m_cores;
    std::vector<CCableCoreGroup> m_groups;
};

class CCableDescription : public CCommonItemDescription
{
public:
    const QString& GetName() const noexcept { return m_sName; }
    void SetName(const QString& sName) { m_sName = sName; }
    CCableCoreGroup& GetCoreTree() noexcept { return m_cores; }

    // Every core, depth first: a group's own cores, then each sub-group in its order.
    std::vector<const CCableCore*> GetCoreList() const
    {
        std::vector<const CCableCore*> list;
        Collect(m_cores, list);
        return list;
    }
    // More than one core; a description of one core or none is a single wire of that type.
    bool IsMultiCore() const { return GetCoreList().size() > 1; }

private:
    static void Collect(const CCableCoreGroup& group, std::vector<const CCableCore*>& list)
    {
        for (const CCableCore& core : group.m_cores)
            list.push_back(&core);
        for (const CCableCoreGroup& sub : group.m_groups)
            Collect(sub, list);
    }

    QString m_sName;
    CCableCoreGroup m_cores;
};
