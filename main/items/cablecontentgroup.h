#pragma once

// The content of a cable: a tree of core groups (the cable itself, its screened or twisted
// bundles) whose leaves are the cores.

#include <QString>
#include <QUuid>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class CCableCore
{
public:
    std::int32_t GetID() const noexcept { return m_nID; }
    QString GetColorName() const { return m_strColor; }
    float GetExternalDiameter() const noexcept { return m_fExternalDiameter; }
    // Section and colour: "%.2f %s".
    QString GetSectionText() const
    {
        return QString::asprintf("%.2f ", double(m_fSection)) + m_strColor;
    }
    // Same values; the core id takes no part.
    bool IsSameCore(const CCableCore& other) const
    {
        return m_fSection == other.m_fSection && m_fExternalDiameter == other.m_fExternalDiameter &&
               m_nCoax == other.m_nCoax && m_strColor == other.m_strColor &&
               m_strMaterial == other.m_strMaterial;
    }

    std::int32_t m_nID = 0;
    float m_fSection = 0.0f;
    float m_fExternalDiameter = 0.0f;
    std::int32_t m_nCoax = 0;
    QString m_strColor;
    QString m_strMaterial;
    // The core's position in the content order; computed, never stored.
    QString m_strText;
};

class CCableContentGroup
{
public:
    CCableContentGroup() = default;
    CCableContentGroup(const CCableContentGroup& other) { *this = other; }
    CCableContentGroup& operator=(const CCableContentGroup& other)
    {
        if (this == &other)
            return *this;
        m_id = other.m_id;
        m_strName = other.m_strName;
        m_nScreenOrTwist = other.m_nScreenOrTwist;
        m_Cores = other.m_Cores;
        m_Groups.clear();
        for (const auto& pChild : other.m_Groups)
            m_Groups.push_back(std::make_unique<CCableContentGroup>(*pChild));
        return *this;
    }

    // Cores first, then each child in order, depth first.
    void CollectCores(std::vector<CCableCore*>& cores)
    {
        for (CCableCore& core : m_Cores)
            cores.push_back(&core);
        for (const auto& pChild : m_Groups)
            pChild->CollectCores(cores);
    }
    void CollectCores(std::vector<const CCableCore*>& cores) const
    {
        for (const CCableCore& core : m_Cores)
            cores.push_back(&core);
        for (const auto& pChild : m_Groups)
            std::as_const(*pChild).CollectCores(cores);
    }
    std::size_t CountCores() const
    {
        std::size_t n = m_Cores.size();
        for (const auto& pChild : m_Groups)
            n += pChild->CountCores();
        return n;
    }
    // Cores are matched by their values in any order, child groups by id.
    bool IsSameAs(const CCableContentGroup& other) const
    {
        if (m_id != other.m_id || m_strName != other.m_strName ||
            m_nScreenOrTwist != other.m_nScreenOrTwist || m_Cores.size() != other.m_Cores.size() ||
            m_Groups.size() != other.m_Groups.size())
            return false;
        for (const CCableCore& core : m_Cores) {
            bool bFound = false;
            for (const CCableCore& o : other.m_Cores)
                bFound = bFound || core.IsSameCore(o);
            if (!bFound)
                return false;
        }
        for (const auto& pChild : m_Groups) {
            const CCableContentGroup* pMatch = nullptr;
            for (const auto& pOther : other.m_Groups)
                if (!pMatch && pOther->m_id == pChild->m_id)
                    pMatch = pOther.get();
            if (!pMatch || !pChild->IsSameAs(*pMatch))
                return false;
        }
        return true;
    }

    QUuid m_id;
    QString m_strName;
    std::int32_t m_nScreenOrTwist = 0;
    std::vector<CCableCore> m_Cores;
    std::vector<std::unique_ptr<CCableContentGroup>> m_Groups;
};
