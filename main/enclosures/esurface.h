#pragma once

// A mounting surface of an enclosure.

#include <QString>

#include <cstdint>

class CESurface
{
public:
    CESurface(std::int32_t nID, const QString& sName) : m_nID(nID), m_sName(sName) {}

    std::int32_t GetID() const noexcept { return m_nID; }
    const QString& GetName() const noexcept { return m_sName; }

private:
    std::int32_t m_nID;
    QString m_sName;
};
