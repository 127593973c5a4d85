#pragma once

// The description of a cable lug: the common record and the type, diameter and section of
// table LUGS.

#include "main/items/container/containeddescription.h"

class CLDContainer;

class CLugDescription : public CContainedDescription<CLDContainer>
{
public:
    // 0 read; the common codes; 10 no LUGS row; 1 a database error (shown).
    std::int32_t LoadFromDB(const QUuid& guid) override;
    bool Load(CProjectLoadStruct& ls);
    void Save(omemstream& out) const;
    // True when the common fields and the lug's own values are equal.
    bool IsSameAs(const CLugDescription& fresh, std::uint32_t& nChanges) const;
    // Takes over the common fields and the lug's own values of a fresh copy.
    void UpdateFrom(const CLugDescription& fresh);

    // The unsigned 16-bit value of TYPE_.
    std::int32_t m_nType = 0;
    double m_dDiameter = 0.0;
    double m_dSection = 0.0;
};

// Setting a GUID re-keys the container, which must be complete wherever the class is used.
#include "main/items/ldcontainer.h"
