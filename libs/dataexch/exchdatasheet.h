#pragma once

// One sheet of an exchanged document.

#include "libs/dataexch/exchdatabase.h"

#include <QString>

#include <cstdint>

namespace VX_DataExch {

class VX_DATAEXCH_EXPORT CExchDataSheet : public CExchDataBase
{
public:
    bool Serialize(CExchArchive& ar) override;

    std::int32_t nID = 0;
    QString sName;
    QString sNumber; // decimal text
    QString sFormat;
    // After an export: the full path of the drawing file written for the sheet.
    QString sFilePath;
};

} // namespace VX_DataExch
