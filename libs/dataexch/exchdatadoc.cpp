#include "libs/dataexch/exchdatadoc.h"

namespace VX_DataExch {

CExchDataDoc::CExchDataDoc() : dtDate(Now()) {}

bool CExchDataDoc::Serialize(CExchArchive& ar)
{
    return SerializeWhole(*this, ar, [](CExchDataDoc& r, CExchArchive& a) {
        return a.Serialize(r.nID) && a.Serialize(r.nType) && a.Serialize(r.sName) &&
               a.Serialize(r.sIndication) && a.Serialize(r.sProductName) && a.Serialize(r.sType) &&
               a.Serialize(r.sLitera) && a.Serialize(r.sEnterprise) && a.Serialize(r.sSheetCount) &&
               a.Serialize(r.sDeveloper) && a.Serialize(r.dtDate) && a.Serialize(r.sChecker) &&
               a.Serialize(r.sTechControl) && a.Serialize(r.sNormControl) &&
               a.Serialize(r.sApproved) && a.Serialize(r.sFreeSigner) && r.lstSheets.Serialize(a);
    });
}

QString CExchDataDoc::BuildViewStr(const QString& sPrefix) const
{
    return sPrefix + QStringLiteral(" - ") + sName;
}

} // namespace VX_DataExch
