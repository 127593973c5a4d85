#pragma once

// The description of a fastener: the common record and the two diameters of table FASTENERS.

#include "main/items/container/containeddescription.h"

class CFDContainer;

class CFastenerDescription : public CContainedDescription<CFDContainer>
{
public:
    // 0 read; the common codes; 13 no FASTENERS row; 1 a database error (shown).
    std::int32_t LoadFromDB(const QUuid& guid) override;
    bool Load(CProjectLoadStruct& ls);
    void Save(omemstream& out) const;

    float m_fDiameterMax = 0.0f;
    float m_fDiameterMin = 0.0f;
};

// Setting a GUID re-keys the container, which must be complete wherever the class is used.
#include "main/items/fdcontainer.h"
