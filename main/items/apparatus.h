#pragma once

// An apparatus placed in the project, with the parts of its description.

#include "main/items/bco.h"
#include "main/items/container/commonitembase.h"
#include "main/items/part.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <list>

class CESurface;

class CApparatus : public CCommonItemBase
{
public:
    static constexpr std::uint32_t kIDKind = 11;

    CApparatus(std::uint32_t nID, const QString& sDesignation)
        : CCommonItemBase(nID), m_sDesignation(sDesignation)
    {
    }
    CApparatus(const CApparatus&) = delete;
    CApparatus& operator=(const CApparatus&) = delete;

    std::uint32_t GetKind() const override { return kIDKind; }
    const QString& GetDesignation() const noexcept { return m_sDesignation; }
    // The mounting surface the apparatus is placed on, or null.
    CESurface* GetSurface() const noexcept { return m_pSurface; }
    void SetSurface(CESurface* pSurface) noexcept { m_pSurface = pSurface; }

    CPart& AddPart(const QUuid& guid) { return m_parts.emplace_back(this, guid); }
    std::list<CPart>& GetParts() noexcept { return m_parts; }

    // Interim until the apparatus keeps its description's designation and part clamps.
    CBCO GetFullBCO() const { return CBCO(); }
    CPart* FindPartByItemGUID(const QUuid& /*clamp*/) { return nullptr; }

    CPart* FindPartByGUID(const QUuid& guid)
    {
        for (CPart& part : m_parts)
            if (part.GetGUID() == guid)
                return &part;
        return nullptr;
    }

private:
    QString m_sDesignation;
    CESurface* m_pSurface = nullptr;
    std::list<CPart> m_parts;
};
