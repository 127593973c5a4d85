#pragma once

// A cable of the project: a cable description, the cores of it that wires use, its length and
// its number.

#include "main/items/cabledescription.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

class CCable
{
public:
    CCable(std::uint32_t nID, CCableDescription* pDescription)
        : m_nID(nID), m_pDescription(pDescription)
    {
    }

    std::uint32_t GetID() const noexcept { return m_nID; }
    CCableDescription* GetDescription() const noexcept { return m_pDescription; }
    bool IsMultiCore() const { return m_pDescription && m_pDescription->IsMultiCore(); }

    const std::vector<std::int32_t>& GetUsedCores() const noexcept { return m_usedCores; }
    void AddWire(std::int32_t nCoreID) { m_usedCores.push_back(nCoreID); }
    // Takes one use of the core back.
    void RemoveWire(std::int32_t nCoreID)
    {
        const auto it = std::find(m_usedCores.begin(), m_usedCores.end(), nCoreID);
        if (it != m_usedCores.end())
            m_usedCores.erase(it);
    }
    bool IsCoreUsed(std::int32_t nCoreID) const
    {
        return std::find(m_usedCores.begin(), m_usedCores.end(), nCoreID) != m_usedCores.end();
    }

    float GetLength() const noexcept { return m_fLength; }
    void SetLength(float fLength) noexcept { m_fLength = fLength; }
    const QString& GetNumber() const noexcept { return m_sNumber; }
    void SetNumber(const QString& sNumber) { m_sNumber = sNumber; }

private:
    std::uint32_t m_nID;
    CCableDescription* m_pDescription;
    std::vector<std::int32_t> m_usedCores;
    float m_fLength = 0.0f;
    QString m_sNumber;
};
