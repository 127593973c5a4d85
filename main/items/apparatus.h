#pragma once

// An apparatus placed in the project, with the parts of its description.

#include "main/items/part.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <list>

class CApparatus
{
public:
    CApparatus(std::uint32_t nID, const QString& sDesignation)
        : m_nID(nID), m_sDesignation(sDesignation)
    {
    }
    CApparatus(const CApparatus&) = delete;
    CApparatus& operator=(const CApparatus&) = delete;

    std::uint32_t GetID() const noexcept { return m_nID; }
    const QString& GetDesignation() const noexcept { return m_sDesignation; }

    CPart& AddPart(const QUuid& guid) { return m_parts.emplace_back(this, guid); }
    std::list<CPart>& GetParts() noexcept { return m_parts; }

    CPart* FindPartByGUID(const QUuid& guid)
    {
        for (CPart& part : m_parts)
            if (part.GetGUID() == guid)
                return &part;
        return nullptr;
    }

private:
    std::uint32_t m_nID;
    QString m_sDesignation;
    std::list<CPart> m_parts;
};
