#pragma once

// The description of a harness sheath: the common record and the six section sizes of table
// SHEATHES.

#include "main/items/container/containeddescription.h"

class CSDContainer;

// The description that every hop without a sheath of its own gets.
inline const QUuid kDefaultSheathGUID{"{9169AD47-39F6-49EA-9C07-C8F9A252E384}"};

class CSheathDescription : public CContainedDescription<CSDContainer>
{
public:
    // 0 read; the common codes; 11 no SHEATHES row; 1 a database error (not shown).
    std::int32_t LoadFromDB(const QUuid& guid) override;
    bool Load(CProjectLoadStruct& ls);
    void Save(omemstream& out) const;
    // True when equal; a different size sets 0x4000.
    bool IsSameAs(const CSheathDescription& fresh, std::uint32_t& nChanges) const;
    void UpdateFrom(const CSheathDescription& fresh);

    float m_fInternalDiameter = 0.0f;
    float m_fInternalX = 0.0f;
    float m_fInternalY = 0.0f;
    float m_fExternalDiameter = 0.0f;
    float m_fExternalX = 0.0f;
    float m_fExternalY = 0.0f;
};

// Setting a GUID re-keys the container, which must be complete wherever the class is used.
#include "main/items/sdcontainer.h"
