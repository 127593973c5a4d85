#pragma once

// One part of an apparatus: the piece of its description that carries a set of named clamps.
// The part knows which net each of its clamps is on.

#include <QString>
#include <QUuid>

#include <cstdint>
#include <map>

class CApparatus;
class CESurface;

class CPart
{
public:
    CPart(CApparatus* pApparatus, const QUuid& guid) : m_pApparatus(pApparatus), m_guid(guid) {}

    CApparatus* GetApparatus() const noexcept { return m_pApparatus; }
    // The mounting surface of the part's apparatus, or null.
    CESurface* FindProjectRecord() const;
    const QUuid& GetGUID() const noexcept { return m_guid; }

    // Clamps by name with the id of the net each one is on (0 = none).
    void AddClamp(const QString& sName, std::uint32_t nPUID = 0) { m_clamps[sName] = nPUID; }
    bool HasClamp(const QString& sName) const { return m_clamps.contains(sName); }
    std::uint32_t GetClampPUID(const QString& sName) const
    {
        const auto it = m_clamps.find(sName);
        return it == m_clamps.end() ? 0 : it->second;
    }

    // The same part of the same apparatus description.
    bool IsSame(const CPart& other) const noexcept
    {
        return m_pApparatus == other.m_pApparatus && m_guid == other.m_guid;
    }

private:
    CApparatus* m_pApparatus;
    QUuid m_guid;
    std::map<QString, std::uint32_t> m_clamps;
};
