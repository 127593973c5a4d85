#include "libs/dataexch/exchdatasheet.h"

namespace VX_DataExch {

bool CExchDataSheet::Serialize(CExchArchive& ar)
{
    return SerializeWhole(*this, ar, [](CExchDataSheet& r, CExchArchive& a) {
        return a.Serialize(r.nID) && a.Serialize(r.sName) && a.Serialize(r.sNumber) &&
               a.Serialize(r.sFormat) && a.Serialize(r.sFilePath);
    });
}

} // namespace VX_DataExch
