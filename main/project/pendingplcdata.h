#pragma once

// Base of the project's PLC data holders while the PLC records cannot be read yet. A holder
// serialises nothing; loading refuses an archive that still holds data rather than dropping it.

#include "libs/base/vg2archive.h"

class CProject;

class CPendingPLCData
{
public:
    explicit CPendingPLCData(const char* pszName) : m_pszName(pszName) {}
    CPendingPLCData(const CPendingPLCData&) = delete;
    CPendingPLCData& operator=(const CPendingPLCData&) = delete;
    virtual ~CPendingPLCData() = default;

    // True when saved; throws CVXError when the archive being read holds data.
    virtual bool Serialize(Cvg2Archive& ar);

    CProject* GetOwner() const { return m_pOwner; }
    void SetOwner(CProject* pOwner) { m_pOwner = pOwner; }

private:
    const char* m_pszName;
    CProject* m_pOwner = nullptr;
};
