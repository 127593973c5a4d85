#include "libs/dataexch/exchdataproject.h"

namespace VX_DataExch {

CExchDataProject::CExchDataProject() : dtDate(Now()) {}

bool CExchDataProject::Serialize(CExchArchive& ar)
{
    return SerializeWhole(*this, ar, [](CExchDataProject& r, CExchArchive& a) {
        return a.Serialize(r.sText1) && a.Serialize(r.sText2) && a.Serialize(r.sName) &&
               a.Serialize(r.sText4) && a.Serialize(r.dtDate) && a.Serialize(r.sPath) &&
               a.Serialize(r.sExportFolder);
    });
}

} // namespace VX_DataExch
