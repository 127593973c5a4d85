#pragma once

// Moves one exchange record to and from bytes: the archive header followed by the record.

#include "libs/dataexch/exchdatabase.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace VX_DataExch {

class VX_DATAEXCH_EXPORT CExchDataManager
{
public:
    // The archive bytes of the record; false with *pError set when it cannot be written.
    static bool ToBytes(CExchDataBase& record, QByteArray& bytes, QString* pError = nullptr);
    // Reads the record from archive bytes; false with *pError set, and the record unchanged,
    // when they hold no complete record of that kind.
    static bool FromBytes(CExchDataBase& record, QByteArrayView bytes, QString* pError = nullptr);
};

} // namespace VX_DataExch
