#pragma once

// Moves one exchange record through a named exchange file: the archive header followed by the
// record.

#include "libs/dataexch/exchdatabase.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace VX_DataExch {

class CDataFileInMem;

class VX_DATAEXCH_EXPORT CExchDataManager
{
public:
    // Stores the record in the file. 0: stored; -1: the record could not be serialised or the
    // mapping not created; -2: the view could not be mapped.
    static std::int32_t SetExchangeData(CExchDataBase& record, CDataFileInMem& file,
                                        QString* pError = nullptr);
    // Loads the record from the file. 0: loaded; -1: the file holds no data; -2: the bytes are
    // no complete record of that kind, and the record is unchanged. The file stays mapped until
    // the caller releases it.
    static std::int32_t GetExchangeData(CExchDataBase& record, CDataFileInMem& file,
                                        QString* pError = nullptr);

    // The archive bytes of the record; false with *pError set when it cannot be written.
    static bool ToBytes(CExchDataBase& record, QByteArray& bytes, QString* pError = nullptr);
    // Reads the record from archive bytes; false with *pError set, and the record unchanged,
    // when they hold no complete record of that kind.
    static bool FromBytes(CExchDataBase& record, QByteArrayView bytes, QString* pError = nullptr);
};

} // namespace VX_DataExch
