#pragma once

// A cabinet of the plant with its mounting surfaces.

#include "plc/data/datasurface.h"

class VG2DATA_EXPORT CDataBox : public CDataBase
{
public:
    CDataBox() = default;
    CDataBox(const CDataBox&) = default;
    // Copies the name and the surfaces with their contents; the cabinet's own contents are
    // emptied, not copied. Assigning a cabinet to itself changes nothing.
    CDataBox& operator=(const CDataBox& other);
    virtual ~CDataBox() = default;

    // The surfaces are in archives from version 6 on.
    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError& errors, CcommAllData* pCommon, CzevAllDataOneModel* pModel,
                  Cvg2Project* pProject) override;

    // The first surface of exactly this name, or null.
    CDataSurface* GetSurfaceByName(const QString& sName);

    // By name, byte by byte.
    bool operator<(const CDataBox& other) const;
    bool operator>(const CDataBox& other) const;

    // The name under which the main library knows the enclosure.
    QString m_sName;
    Cvg2PtrList<CDataSurface> m_listSurface;
    // Kept in the archive; nothing fills it.
    Cvg2PtrList<CDataBoxContain> m_listContain;
};
