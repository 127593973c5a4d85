#pragma once

// Base of the exchange records. A record reads or writes itself through one Serialize by the
// archive's mode and stops at the first primitive that fails.

#include "VX_DataExch_export.h"

#include "libs/dataexch/excharchive.h"

#include <QDateTime>

#include <utility>

namespace VX_DataExch {

class VX_DATAEXCH_EXPORT CExchDataBase
{
public:
    virtual ~CExchDataBase();
    virtual bool Serialize(CExchArchive& ar) = 0;

protected:
    CExchDataBase() = default;
    CExchDataBase(const CExchDataBase&) = default;
    CExchDataBase(CExchDataBase&&) = default;
    CExchDataBase& operator=(const CExchDataBase&) = default;
    CExchDataBase& operator=(CExchDataBase&&) = default;

    // The current local time to the second: the date a new record carries.
    static QDateTime Now();

    // Writes through fields(record, ar); loading fills a fresh record and takes it over only
    // when every field arrived, so a failed read leaves the record as it was.
    template <class T, class Fields>
    static bool SerializeWhole(T& record, CExchArchive& ar, Fields fields)
    {
        if (!ar.IsLoading())
            return fields(record, ar);
        T loaded;
        if (!fields(loaded, ar))
            return false;
        record = std::move(loaded);
        return true;
    }
};

} // namespace VX_DataExch
