#pragma once

// The two bases of every PLC record: each record reads and writes itself through one archive
// and checks itself into the project's error collector. Records are always deleted through their
// own class or their own list, never through these bases.

#include "vg2data_export.h"

class Cvg2Archive;
class CCollectorError;
class CcommAllData;
class CzevAllDataOneModel;
class Cvg2Project;

class VG2DATA_EXPORT CDataBase
{
public:
    CDataBase() = default;
    CDataBase(const CDataBase&) = default;
    CDataBase(CDataBase&&) = default;
    CDataBase& operator=(const CDataBase&) = default;
    CDataBase& operator=(CDataBase&&) = default;

    // Reads or writes the record by the archive's direction; false at the first failing value.
    virtual bool Serialize(Cvg2Archive& ar) = 0;
    // Adds what is wrong to errors; any of the three context pointers may be null.
    virtual void AutoTest(CCollectorError& errors, CcommAllData* pCommon,
                          CzevAllDataOneModel* pModel, Cvg2Project* pProject) = 0;

protected:
    ~CDataBase() = default;
};

// Marks the records of a PLC model.
class VG2DATA_EXPORT CDataBaseZEV : public CDataBase
{
protected:
    ~CDataBaseZEV() = default;
};
