#pragma once

// One row of an allocation work area: the address of one number of the model's address space,
// the types admissible there, and what occupies it. Rows are copied by value into a vector with
// one row per address, so a row holds nothing but its texts.

#include "vg2data_export.h"

#include <QString>

class VG2DATA_EXPORT CworkAreaAllocationMemory
{
public:
    CworkAreaAllocationMemory() = default;
    CworkAreaAllocationMemory(const CworkAreaAllocationMemory&) = default;
    CworkAreaAllocationMemory& operator=(const CworkAreaAllocationMemory&) = default;
    CworkAreaAllocationMemory(CworkAreaAllocationMemory&&) noexcept = default;
    CworkAreaAllocationMemory& operator=(CworkAreaAllocationMemory&&) noexcept = default;
    virtual ~CworkAreaAllocationMemory() = default;

    QString m_sAddr;
    // Admissible type codes, each enclosed in "+": real module types, then logical elements.
    QString m_sTypes;
    QString m_sNode;
    // The apparatus' position; "%s(+%d)" in its following cells; "Резерв" for a reserve cell.
    QString m_sPOS;
    // The type code of the created module or logical element the cell belongs to.
    QString m_sOwner;
    QString m_sShinL;
    QString m_sShinR;
};
